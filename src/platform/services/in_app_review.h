#pragma once
/// The store's in-app review service as the desktop build has it. A phone's store asks for a
/// review flow, then launches it as a sheet of its own over the game; here the sheet is the
/// game's star sheet (the screen template "ReviewSheet"), which shows while `SheetShown()` and
/// passes the player's stars to `Answer`. Every answer comes on the service's own thread,
/// "Review", never under its lock; whoever asks hands it to the main thread. Thread-safe; the
/// destructor stops and joins the thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/threads/named_thread.h"

namespace platform {

/// What the store hands back for a launch.
struct ReviewInfo {
    int id = 0;
};

enum class ReviewErrorCode { NoError = 0, InvalidRequest = 1, PlayerClosedSheet = 2 };

class LocalReviewService {
public:
    LocalReviewService();
    ~LocalReviewService();
    LocalReviewService(const LocalReviewService&) = delete;
    LocalReviewService& operator=(const LocalReviewService&) = delete;

    /// Asks for a review flow; `done` gets the flow's information, or nothing and the reason.
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, std::string error)> done);
    /// Brings up the sheet for an information that came from `RequestReviewFlow` (a second
    /// launch of the same one is an invalid request); `done` runs when the player has answered.
    void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> done);

    bool SheetShown() const;
    /// The player's answer from the sheet: 1 to 5 stars, 0 when the sheet was closed.
    void Answer(int stars);
    /// The stars of the last answer (0 none yet or closed).
    int LastStars() const;

    static std::string_view ErrorName(ReviewErrorCode code);

private:
    void Post(std::function<void()> job);
    void Loop();

    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    int lastIssued = 0;
    std::optional<int> launchable;  ///< the one information not launched yet
    bool sheetShown = false;
    int lastStars = 0;
    std::function<void(ReviewErrorCode)> pendingLaunch;
    std::unique_ptr<NamedThread> thread;
};

}  // namespace platform
