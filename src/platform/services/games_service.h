#pragma once
/// The phone platform's games service (sign-in, the player's id and the leaderboard screen) as the
/// desktop build has it: a local account kept in its own folder, which signs in on request, with
/// the interactive sign-in standing in for the platform's own sign-in screen, and a leaderboard
/// kept in memory for this run. The leaderboard screen itself is the game's template
/// "Leaderboard", which reads `Scores()`.
///
/// The account (a player id and a 256-bit credential, and whether it is signed in) lives in the
/// file "account" of its folder, so two data folders pointed at one account folder are one player.
/// Without a folder the account lives in memory for this run. The interactive sign-in asks its
/// box (set by the game) and is cancelled when the player declines.
///
/// Sign-in answers arrive on the service's own thread, "GamesService"; whoever asks hands them to
/// the main thread. Thread-safe; the destructor joins the thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/threads/named_thread.h"

namespace platform {

class LocalGamesService {
public:
    enum class SignInOutcome : std::uint8_t { Success, Cancelled, Failed };
    /// Shows the sign-in box and calls `answer(true)` when the player signs in, `answer(false)`
    /// when he declines. Called on the service's thread; it may answer from any thread.
    using SignInBox = std::function<void(std::function<void(bool)> answer)>;

    /// `available` false stands for a platform that refuses every sign-in (no account).
    /// `accountFolder` empty keeps the account in memory.
    explicit LocalGamesService(bool available = true, std::filesystem::path accountFolder = {});
    ~LocalGamesService();
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    bool IsSignedIn() const;
    /// The signed-in player's id ("" when signed out), and the account's credential (empty then).
    std::string PlayerId() const;
    std::vector<std::uint8_t> Credential() const;

    /// Signs in; without `interactive` only an account already signed in succeeds (else
    /// `Cancelled`, as the platform answers when it would need the player). `done` runs on the
    /// service's thread.
    void SignIn(bool interactive, std::function<void(SignInOutcome)> done);
    /// The same with a plain yes or no.
    void SignIn(bool interactive, std::function<void(bool)> done);
    void SetSignInBox(SignInBox box);

    /// Adds `delta` to leaderboard `board`.
    void AddScore(int board, std::int64_t delta);
    /// Sets leaderboard `board` to `score`.
    void ReportScore(int board, std::int64_t score);
    std::map<int, std::int64_t> Scores() const;

private:
    void Loop();
    void Post(std::function<void()> job);
    void LoadAccount();
    bool StoreAccount();
    /// Makes (when needed) and signs in the account; false when it cannot be kept.
    bool SignInNow();

    const bool available;
    const std::filesystem::path folder;
    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    bool signedIn = false;
    std::string playerId;
    std::vector<std::uint8_t> credential;
    SignInBox box;
    std::map<int, std::int64_t> scores;
    std::unique_ptr<NamedThread> thread;
};

}  // namespace platform
