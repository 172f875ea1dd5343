/*
 * Keeps one local player account and a set of leaderboard totals, and answers sign-in requests
 * from a worker thread. SignIn hands its work to Post, which queues it for Loop in first-in,
 * first-out order; the job then settles the outcome and, when a fresh sign-in is needed, goes
 * through the box to SignInNow, which creates the account if there is none and stores it. One
 * mutex guards the queue, account, box and scores. It is not recursive, so code that already holds
 * it must not call the public getters.
 */
#include "platform/services/games_service.h"

#include <sstream>

#include "platform/crypto/hmac_sha256.h"
#include "platform/files/file_io.h"
#include "platform/log/log_sink.h"

namespace platform {
namespace {

constexpr const char* kModule = "games";
constexpr const char* kAccountFile = "account";
constexpr std::size_t kCredentialBytes = 32;
constexpr std::size_t kMaxAccountFile = 4096;

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 15]);
    }
    return text;
}

// Turns pairs of hex digits back into bytes, so "0a" becomes 10. An odd length, or a pair that
// stoul rejects, gives an empty vector, which LoadAccount then refuses because it is not 32 bytes
// long.
std::vector<std::uint8_t> FromHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    if (text.size() % 2 != 0) return {};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        try {
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
        } catch (const std::exception&) {
            return {};
        }
    }
    return bytes;
}

}  // namespace

// The account is read before the thread starts, so LoadAccount can set the fields without taking
// the lock.
LocalGamesService::LocalGamesService(bool isAvailable, std::filesystem::path accountFolder)
    : available(isAvailable),
      folder(std::move(accountFolder)),
      thread(std::make_unique<NamedThread>("GamesService", [this] { Loop(); })) {
    LoadAccount();
    thread->Start();
}

LocalGamesService::~LocalGamesService() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    thread->Join();
}

void LocalGamesService::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return stopping || !jobs.empty(); });
            // The thread leaves only once the queue is empty, so jobs already queued at shutdown
            // still run before the destructor's Join returns.
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        if (job) job();
    }
}

void LocalGamesService::Post(std::function<void()> job) {
    {
        std::lock_guard guard(lock);
        jobs.push_back(std::move(job));
    }
    wake.notify_all();
}

void LocalGamesService::LoadAccount() {
    if (folder.empty()) return;
    const auto bytes = ReadWholeFile(folder / kAccountFile, kMaxAccountFile);
    if (!bytes) return;
    std::istringstream lines(std::string(bytes->begin(), bytes->end()));
    std::string id, secret, state;
    std::getline(lines, id);
    std::getline(lines, secret);
    std::getline(lines, state);
    auto key = FromHex(secret);
    // After a refusal the fields stay empty, and an empty playerId is what makes SignInNow create
    // a new account.
    if (id.empty() || key.size() != kCredentialBytes) {
        LogWarning(kModule, "the account file in " + folder.string() + " does not read; a new account will be made");
        return;
    }
    playerId = id;
    credential = std::move(key);
    // Any other text, or a missing third line, counts as signed out, while the id and key stay
    // loaded for the next sign-in.
    signedIn = state == "signed-in";
}

// Writes the id, the key as 64 hex digits and the state, one per line, in the order LoadAccount
// reads them. The caller must hold the lock. With no folder there is nothing to write, which
// counts as success.
bool LocalGamesService::StoreAccount() {
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string text = playerId + "\n" + Hex(credential) + "\n" + (signedIn ? "signed-in" : "signed-out") + "\n";
    if (WriteFileAtomically(folder / kAccountFile, text)) return true;
    LogWarning(kModule, "the account cannot be kept in " + folder.string());
    return false;
}

bool LocalGamesService::SignInNow() {
    std::lock_guard guard(lock);
    if (playerId.empty()) {
        // One draw of 38 bytes serves both values: the first 32 become the credential and the last
        // 6 the id, so a tail of 0a 1b 2c 3d 4e 5f gives "player.0a1b2c-3d4e5f". If the draw
        // fails, nothing has been assigned yet.
        std::vector<std::uint8_t> fresh(kCredentialBytes + 6);
        if (!SystemRandomBytes(fresh)) return false;
        // The platform's ids carry dots and dashes; the cloud id cleans them.
        const std::vector<std::uint8_t> tag(fresh.begin() + kCredentialBytes, fresh.end());
        playerId = "player." + Hex({tag.begin(), tag.begin() + 3}) + "-" + Hex({tag.begin() + 3, tag.end()});
        credential.assign(fresh.begin(), fresh.begin() + kCredentialBytes);
    }
    signedIn = true;
    return StoreAccount();
}

bool LocalGamesService::IsSignedIn() const {
    std::lock_guard guard(lock);
    return signedIn;
}

std::string LocalGamesService::PlayerId() const {
    std::lock_guard guard(lock);
    return signedIn ? playerId : std::string();
}

std::vector<std::uint8_t> LocalGamesService::Credential() const {
    std::lock_guard guard(lock);
    return signedIn ? credential : std::vector<std::uint8_t>();
}

void LocalGamesService::SetSignInBox(SignInBox signInBox) {
    std::lock_guard guard(lock);
    box = std::move(signInBox);
}

void LocalGamesService::SignIn(bool interactive, std::function<void(SignInOutcome)> done) {
    Post([this, interactive, done = std::move(done)] {
        auto finish = [done](SignInOutcome outcome) {
            if (done) done(outcome);
        };
        if (!available) return finish(SignInOutcome::Failed);
        if (IsSignedIn()) return finish(SignInOutcome::Success);
        if (!interactive) return finish(SignInOutcome::Cancelled);
        // The box is copied under the lock but called without it, because its answer may come at
        // once and SignInNow takes the same lock.
        SignInBox ask;
        {
            std::lock_guard guard(lock);
            ask = box;
        }
        if (!ask) return finish(SignInNow() ? SignInOutcome::Success : SignInOutcome::Failed);
        // The answer holds a pointer to this service, so the service must still exist when it is
        // given; finish then runs on whichever thread answers.
        ask([this, finish](bool accepted) {
            if (!accepted) return finish(SignInOutcome::Cancelled);
            finish(SignInNow() ? SignInOutcome::Success : SignInOutcome::Failed);
        });
    });
}

void LocalGamesService::SignIn(bool interactive, std::function<void(bool)> done) {
    // Naming the function type selects the outcome overload. Cancelled and Failed both reach the
    // caller as false.
    SignIn(interactive, std::function<void(SignInOutcome)>([done = std::move(done)](SignInOutcome outcome) {
               if (done) done(outcome == SignInOutcome::Success);
           }));
}

void LocalGamesService::AddScore(int board, std::int64_t delta) {
    std::lock_guard guard(lock);
    // A board not seen before starts at 0, so adding 50 and then -20 leaves 30, whereas
    // ReportScore replaces the total even with a lower one.
    scores[board] += delta;
}

void LocalGamesService::ReportScore(int board, std::int64_t score) {
    std::lock_guard guard(lock);
    scores[board] = score;
}

std::map<int, std::int64_t> LocalGamesService::Scores() const {
    std::lock_guard guard(lock);
    return scores;
}

}  // namespace platform
