/*
 * Imitates a store's review flow with a small state machine and a worker thread that delivers the
 * answers. RequestReviewFlow issues an id, LaunchReviewFlow spends it to raise the sheet and holds
 * the caller's callback, and Answer lowers the sheet and queues that callback through Post. State
 * changes happen at once under the lock, while callbacks run later from Loop without it, so they
 * may call back into the service.
 */
#include "platform/services/in_app_review.h"

#include <algorithm>

namespace platform {

LocalReviewService::LocalReviewService() : thread(std::make_unique<NamedThread>("Review", [this] { Loop(); })) {
    thread->Start();
}

LocalReviewService::~LocalReviewService() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    thread->Join();
}

void LocalReviewService::Post(std::function<void()> job) {
    {
        std::lock_guard guard(lock);
        jobs.push_back(std::move(job));
    }
    wake.notify_all();
}

void LocalReviewService::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;  // stopping, all answers given
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        if (job) job();
    }
}

void LocalReviewService::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, std::string)> done) {
    ReviewInfo info;
    {
        std::lock_guard guard(lock);
        info.id = ++lastIssued;
        // Only the newest id can be launched: after requests that issued 1 and 2, launching 1 is
        // answered with InvalidRequest.
        launchable = info.id;
    }
    Post([done = std::move(done), info] {
        if (done) done(info, "");
    });
}

void LocalReviewService::LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> done) {
    {
        std::lock_guard guard(lock);
        // A launch refused because a sheet is already up leaves launchable untouched, so that id
        // can still be used after the sheet is answered.
        if (launchable == info.id && !sheetShown) {
            launchable.reset();
            sheetShown = true;
            pendingLaunch = std::move(done);
            return;
        }
    }
    Post([done = std::move(done)] {
        if (done) done(ReviewErrorCode::InvalidRequest);
    });
}

bool LocalReviewService::SheetShown() const {
    std::lock_guard guard(lock);
    return sheetShown;
}

void LocalReviewService::Answer(int stars) {
    std::function<void(ReviewErrorCode)> done;
    {
        std::lock_guard guard(lock);
        // Without a sheet there is no callback to answer, so a second click on the sheet changes
        // nothing.
        if (!sheetShown) return;
        sheetShown = false;
        // Out-of-range values are pulled in, so 7 is kept as 5 and -1 as 0; the latter also
        // reports PlayerClosedSheet below.
        lastStars = std::clamp(stars, 0, 5);
        done = std::move(pendingLaunch);
    }
    const ReviewErrorCode code = stars > 0 ? ReviewErrorCode::NoError : ReviewErrorCode::PlayerClosedSheet;
    Post([done = std::move(done), code] {
        if (done) done(code);
    });
}

int LocalReviewService::LastStars() const {
    std::lock_guard guard(lock);
    return lastStars;
}

std::string_view LocalReviewService::ErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::PlayerClosedSheet: return "PlayerClosedSheet";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unknown";
}

}  // namespace platform
