/*
 * Supplies the player's ids, secret and cipher key material. The local id, install secret, sum and
 * key material are looked up in a process-wide cache, then in document 0, and are made and stored
 * there when missing. The sum and the key material derive from the local id, so asking for either
 * may create that id first. The cloud id and account secret come from functions set at sign-in and
 * are not stored here.
 */
#include "storage/prefs/user_id.h"

#include "framework/text/byte_converter.h"
#include "platform/crypto/sha256.h"
#include "storage/prefs/device_id.h"
#include "storage/prefs/player_prefs.h"

#include <charconv>
#include <mutex>
#include <random>

namespace MyFramework {
namespace {

// Names of the values in document 0. Renaming one makes an existing install look as if it had
// none, and a new value is then made.
constexpr const char* kLocalKey = "user_id";
constexpr const char* kSumKey = "user_id_sum";
constexpr const char* kSecretKey = "user_secret";
constexpr std::size_t kSecretSize = 32;
constexpr const char* kMaterialKey1 = "UserId64_1";
constexpr const char* kMaterialKey2 = "UserId64_2";
constexpr std::size_t kMaterialSize = 8;
constexpr std::size_t kAdsTextLimit = 26;

struct Cache {
    std::mutex lock;  // the key material is read by the writer threads
    std::optional<UserID::Bytes> local;
    std::optional<UserID::Bytes> cloud;
    std::optional<UserID::Bytes> secret;
    std::int32_t sum = 0;
    std::optional<std::pair<platform::DesKey, platform::DesKey>> material;
    std::function<std::optional<std::string>()> signedInPlayer;
    std::function<std::optional<UserID::Bytes>()> signedInSecret;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The whole text must be a number in range: "12a", "+5" and a value beyond 64 bits give nothing,
// so the caller keeps them as plain text.
std::optional<std::int64_t> ParseSigned64(std::string_view text) {
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Lowest byte first: 258 gives 2, 1 and six zeros, and -1 gives eight bytes of 255.
UserID::Bytes LittleEndian(std::int64_t value) {
    UserID::Bytes bytes(8);
    for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
    return bytes;
}

std::string DeviceIdentifier() {
    const auto& settings = MyPlayerPrefs::Settings();
    std::string text = settings.deviceIdentifier ? settings.deviceIdentifier() : DataFolderDeviceId(settings.dataDir);
    // A platform that gives no identifier would leave the player without a stable id; a random
    // one, stored once with the local id below, stands in.
    if (text.empty()) text = RandomDeviceId();
    return text;
}

// Hashes the label followed by the id and keeps the first eight digest bytes. The same id gives
// the same key again, and the differing labels make two keys from one id.
platform::DesKey DeriveMaterial(std::string_view label, const UserID::Bytes& local) {
    std::vector<std::uint8_t> input(label.begin(), label.end());
    input.insert(input.end(), local.begin(), local.end());
    const auto digest = platform::Sha256(input);
    platform::DesKey key{};
    std::copy_n(digest.begin(), kMaterialSize, key.begin());
    return key;
}

}  // namespace

UserID::Bytes UserID::GetUserIDLocal() {
    auto& cache = TheCache();
    {
        std::lock_guard guard(cache.lock);
        if (cache.local && !cache.local->empty()) return *cache.local;
    }
    Bytes local = MyPlayerPrefs::GetBytes(kLocalKey);
    if (local.empty()) {
        local = StringToUserID(DeviceIdentifier());
        MyPlayerPrefs::SetBytes(kLocalKey, local);
        MyPlayerPrefs::ForceSave(0);
    }
    std::lock_guard guard(cache.lock);
    cache.local = local;
    return local;
}

// With a cloud id present, the account's secret wins and is asked for on each call, uncached; if
// it is missing or empty, the install's own secret is used.
UserID::Bytes UserID::GetUserSecret() {
    auto& cache = TheCache();
    if (GetUserIDCloud()) {
        std::function<std::optional<Bytes>()> accountSecret;
        {
            // The function is copied out so that it runs without the lock and may itself call into
            // this class.
            std::lock_guard guard(cache.lock);
            accountSecret = cache.signedInSecret;
        }
        if (accountSecret) {
            if (auto secret = accountSecret(); secret && !secret->empty()) return *secret;
        }
    }
    {
        std::lock_guard guard(cache.lock);
        if (cache.secret) return *cache.secret;
    }
    Bytes secret = MyPlayerPrefs::GetBytes(kSecretKey);
    if (secret.size() != kSecretSize) {
        // Made once per install; a damaged one is made anew (the servers then refuse the old id).
        std::random_device source;
        secret.resize(kSecretSize);
        for (auto& byte : secret) byte = static_cast<std::uint8_t>(source());
        MyPlayerPrefs::SetBytes(kSecretKey, secret);
        MyPlayerPrefs::ForceSave(0);
    }
    std::lock_guard guard(cache.lock);
    cache.secret = secret;
    return secret;
}

std::optional<UserID::Bytes> UserID::GetUserIDCloud() {
    auto& cache = TheCache();
    std::lock_guard guard(cache.lock);
    // Runs under the cache lock, which is not re-entrant, so the function must not call back into
    // methods that take it. An answer is kept until ForgetCachedIds; no answer means asking again
    // next time.
    if (!cache.cloud && cache.signedInPlayer) {
        if (auto player = cache.signedInPlayer()) cache.cloud = Bytes(player->begin(), player->end());
    }
    return cache.cloud;
}

// The local id is fetched even when the cloud id wins, so it is made and stored in either case.
UserID::Bytes UserID::GetUserId() {
    auto cloud = GetUserIDCloud();
    auto local = GetUserIDLocal();
    return cloud ? *cloud : local;
}

std::int32_t UserID::GetUserIDSum() {
    auto& cache = TheCache();
    if (cache.sum != 0) return cache.sum;
    std::int32_t sum = MyPlayerPrefs::GetInt(kSumKey, 0);
    // Zero stands for "not known yet", both in the cache and in the document, so a sum that really
    // is zero is worked out again on each call.
    if (sum == 0) {
        sum = MyBitConverter::GetBytesSumInt(GetUserIDLocal());
        MyPlayerPrefs::SetInt(kSumKey, sum);
        MyPlayerPrefs::ForceSave(0);
    }
    cache.sum = sum;
    return sum;
}

std::string UserID::GetUserIDToAds() {
    const Bytes local = GetUserIDLocal();
    std::string text = MyBitConverter::BytesToString(local);
    // A text of 25 characters is returned as it is; from 26 on, the id's byte sum, as eight bytes,
    // is converted instead.
    if (text.size() < kAdsTextLimit) return text;
    return MyBitConverter::BytesToString(LittleEndian(static_cast<std::int64_t>(MyBitConverter::GetBytesSumUlong(local))));
}

std::string UserID::UserIDToString(const Bytes& id) {
    if (id.size() == 8) {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(id[static_cast<std::size_t>(i)]) << (8 * i);
        return std::to_string(static_cast<std::int64_t>(value));
    }
    return {id.begin(), id.end()};
}

UserID::Bytes UserID::StringToUserID(std::string_view str) {
    if (auto value = ParseSigned64(str)) return LittleEndian(*value);
    return {str.begin(), str.end()};
}

std::pair<platform::DesKey, platform::DesKey> UserID::GetUserId64() {
    auto& cache = TheCache();
    {
        std::lock_guard guard(cache.lock);
        if (cache.material) return *cache.material;
    }
    // Read with the cache lock released: GetUserIDLocal below takes the same lock, and the store
    // calls take the store lock.
    const Bytes u1 = MyPlayerPrefs::GetBytes(kMaterialKey1);
    const Bytes u2 = MyPlayerPrefs::GetBytes(kMaterialKey2);
    std::pair<platform::DesKey, platform::DesKey> material{};
    // Both halves must have the right size; if one is damaged, both are derived anew and
    // overwritten, so a stored half is not paired with a new one.
    if (u1.size() == kMaterialSize && u2.size() == kMaterialSize) {
        std::copy(u1.begin(), u1.end(), material.first.begin());
        std::copy(u2.begin(), u2.end(), material.second.begin());
    } else {
        const Bytes local = GetUserIDLocal();
        material = {DeriveMaterial("vantrel-user-key-1", local), DeriveMaterial("vantrel-user-key-2", local)};
        MyPlayerPrefs::SetBytes(kMaterialKey1, material.first);
        MyPlayerPrefs::SetBytes(kMaterialKey2, material.second);
        MyPlayerPrefs::ForceSave(0);
    }
    std::lock_guard guard(cache.lock);
    cache.material = material;
    return material;
}

// A cloud id already cached outlives the change of function until ForgetCachedIds is called.
void UserID::SetSignedInPlayer(std::function<std::optional<std::string>()> playerId) {
    std::lock_guard guard(TheCache().lock);
    TheCache().signedInPlayer = std::move(playerId);
}

void UserID::SetSignedInSecret(std::function<std::optional<Bytes>()> secret) {
    std::lock_guard guard(TheCache().lock);
    TheCache().signedInSecret = std::move(secret);
}

// Clears memory only: document 0 and the two sign-in functions stay, so the next call reads the
// stored values again.
void UserID::ForgetCachedIds() {
    auto& cache = TheCache();
    std::lock_guard guard(cache.lock);
    cache.local.reset();
    cache.cloud.reset();
    cache.secret.reset();
    cache.sum = 0;
    cache.material.reset();
}

}  // namespace MyFramework
