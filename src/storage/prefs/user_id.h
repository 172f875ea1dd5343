#pragma once
/// `UserID`: names the player's installation and account. The local id comes from the device
/// identifier and is kept in document 0; the cloud id appears once the player has signed in to the
/// games service; `GetUserId` is the one the servers see. Also the user id sum, the id given to the
/// ads service, the text forms used by chat commands, and the cipher's key material.
/// Values are read from document 0 on first use and cached; main thread, except that the writer
/// threads read the key material (made before they start).

#include "platform/crypto/des_cbc.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MyFramework {

class UserID {
public:
    UserID() = delete;

    using Bytes = std::vector<std::uint8_t>;

    static Bytes GetUserIDLocal();
    /// Empty while the player is not signed in; once set it stays for the process.
    static std::optional<Bytes> GetUserIDCloud();
    static Bytes GetUserId();
    /// The install's secret, 32 random bytes kept beside the local id in document 0: made on first
    /// use and sent with the id when connecting, so that the servers know the id is ours.
    static Bytes GetUserSecret();
    static std::int32_t GetUserIDSum();
    static std::string GetUserIDToAds();
    static std::string UserIDToString(const Bytes& id);
    static Bytes StringToUserID(std::string_view str);
    static std::pair<platform::DesKey, platform::DesKey> GetUserId64();

    /// The games service's answer to "who is signed in": the raw player id, or nothing. Set by
    /// the cloud sign-in once it exists; until then the player is never signed in.
    static void SetSignedInPlayer(std::function<std::optional<std::string>()> playerId);
    /// The signed-in account's credential, which stands for the secret once the cloud id is the
    /// player's id (so that every install on one account is one player to the servers).
    static void SetSignedInSecret(std::function<std::optional<Bytes>()> secret);

    /// Drops the cached values (the store calls this when it is closed).
    static void ForgetCachedIds();
};

}  // namespace MyFramework
