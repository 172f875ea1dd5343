#pragma once
/// The phone platform's games service (sign-in and the leaderboard screen) as the desktop build
/// has it: a local profile that signs in on request, with the interactive sign-in standing in for
/// the platform's own sign-in screen, and a leaderboard kept in memory for this run. The
/// leaderboard screen itself is the game's template "Leaderboard", which reads `Scores()`.
/// Sign-in answers arrive on the service's own thread, "GamesService"; whoever asks hands them to
/// the main thread. Thread-safe; the destructor joins the thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/threads/named_thread.h"

namespace platform {

class LocalGamesService {
public:
    /// `available` false stands for a platform that refuses every sign-in (no account).
    explicit LocalGamesService(bool available = true);
    ~LocalGamesService();
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    bool IsSignedIn() const;
    /// Signs in; without `interactive` only a profile already signed in succeeds. `done(true)` on
    /// success.
    void SignIn(bool interactive, std::function<void(bool)> done);
    /// Adds `delta` to leaderboard `board`.
    void AddScore(int board, std::int64_t delta);
    std::map<int, std::int64_t> Scores() const;

private:
    void Loop();

    const bool available;
    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    bool signedIn = false;
    std::map<int, std::int64_t> scores;
    std::unique_ptr<NamedThread> thread;
};

}  // namespace platform
