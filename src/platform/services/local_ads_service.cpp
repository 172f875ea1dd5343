/*
 * Simulates a rewarded-video service whose public methods mostly just record requests under the
 * lock, while Loop on the worker thread turns them, and the passing of time, into events. Each
 * pass of Loop handles start-up, show requests, the reward and the close in that order, gathers
 * the callbacks and runs them with the lock released. Init must come before any event can arrive,
 * and Subscribe should precede it so that the start-up event has a receiver. Times all come from
 * settings.clock, in milliseconds.
 */
#include "platform/services/local_ads_service.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/log/log_sink.h"
#include "platform/services/rewarded_clip.h"

namespace platform {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(10);
constexpr size_t kAppKeyLength = 9;

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsAppKey(std::string_view key) {
    return key.size() == kAppKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

LocalAdsService::LocalAdsService(LocalAdsSettings s) : settings(std::move(s)) {
    // Filling in the default here lets the other methods call the clock without checking that one
    // is set.
    if (!settings.clock) settings.clock = SteadyMs;
}

LocalAdsService::~LocalAdsService() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    thread.reset();  // joins
}

void LocalAdsService::SetConsent(bool given) {
    std::lock_guard guard(lock);
    consent = given;
}

bool LocalAdsService::ConsentGiven() const {
    std::lock_guard guard(lock);
    return consent;
}

void LocalAdsService::SetPauseGameDuringAds(bool on) {
    std::lock_guard guard(lock);
    pauseGame = on;
}

void LocalAdsService::Subscribe(AdsEvents e) {
    std::lock_guard guard(lock);
    events = std::move(e);
}

void LocalAdsService::Init(std::string_view appKey) {
    if (!IsAppKey(appKey)) {
        LogError("Ads", "the app key is not nine lower-case hexadecimal digits; the service stays off");
        return;
    }
    {
        std::lock_guard guard(lock);
        // A repeated Init returns here, so it neither restarts the thread nor moves the start-up
        // time.
        if (thread) return;
        readyAt = settings.clock() + settings.startUpMs;
    }
    thread = std::make_unique<NamedThread>("AdsService", [this] { Loop(); });
    thread->Start();
}

bool LocalAdsService::IsRewardedVideoAvailable() {
    std::lock_guard guard(lock);
    return ready && !showing;
}

void LocalAdsService::ShowRewardedVideo() {
    {
        std::lock_guard guard(lock);
        // Requests are counted rather than flagged so that several made before the next pass are
        // each answered.
        ++showRequests;
    }
    Wake();
}

void LocalAdsService::Close() {
    {
        std::lock_guard guard(lock);
        // Only a video on screen or on its way can be closed.
        if (showing || showRequests > 0) {
            closeRequested = true;
            // The moment of the click is kept because Loop may notice it later, after the clip's
            // end has passed.
            closedAt = settings.clock();
        }
    }
    Wake();
}

void LocalAdsService::SetApplicationPaused(bool paused) {
    {
        std::lock_guard guard(lock);
        const int64_t now = settings.clock();
        // A repeated pause keeps the first time. For a video shown at 1000, paused at 4000 and
        // resumed at 9000, shownAt moves to 6000, so 3000 ms count as watched both before and
        // after the break.
        if (paused && !appPausedAt) {
            appPausedAt = now;
        } else if (!paused && appPausedAt) {
            shownAt += now - *appPausedAt;  // the time away does not count as watched
            appPausedAt.reset();
        }
    }
    Wake();
}

void LocalAdsService::Wake() { wake.notify_all(); }

LocalAdsService::Playback LocalAdsService::Now() const {
    std::lock_guard guard(lock);
    Playback playback;
    playback.showing = showing;
    playback.rewarded = rewarded;
    playback.lengthMs = settings.clipMs;
    // The minimum holds the time at the clip's length while a finished video waits to be closed.
    if (showing) playback.elapsedMs = std::min(PlayClock(settings.clock()) - shownAt, settings.clipMs);
    playback.frame = RewardedClip::FrameAt(playback.elapsedMs);
    return playback;
}

void LocalAdsService::Loop() {
    std::unique_lock guard(lock);
    while (!stopping) {
        // Work out what happened, then answer outside the lock.
        std::vector<std::function<void()>> answers;
        const int64_t now = settings.clock();
        if (!ready && readyAt && now >= *readyAt) {
            ready = true;
            answers.push_back(events.initializationCompleted);
        }
        for (; showRequests > 0; --showRequests) {
            // The first request in a pass sets showing, so with three waiting, one is shown and
            // two fail.
            if (!ready || showing) {
                answers.push_back(events.rewardedVideoFailedToShow);
                continue;
            }
            showing = true;
            rewarded = false;
            shownAt = now;
            answers.push_back(events.rewardedVideoShown);
            // The handler is tested here because the wrapping lambda is never empty itself and
            // would pass the check made before each call below.
            if (pauseGame && events.pauseGame) answers.push_back([pause = events.pauseGame] { pause(true); });
        }
        // A video closed before its end earns nothing, however late the service sees the close.
        const int64_t watchedUntil = closeRequested ? std::min(PlayClock(now), closedAt) : PlayClock(now);
        // Testing this before the close means that a reward reached in the same pass is reported
        // ahead of the closed event.
        if (showing && !rewarded && watchedUntil - shownAt >= settings.clipMs) {
            rewarded = true;
            answers.push_back(events.rewardEarned);
        }
        bool closing = false;
        if (closeRequested) {
            closeRequested = false;
            if (showing) {
                closing = true;
                answers.push_back(events.rewardedVideoClosed);
                if (pauseGame && events.pauseGame) answers.push_back([pause = events.pauseGame] { pause(false); });
            }
        }
        if (!answers.empty()) {
            // Handlers may call this service again, which would deadlock if the lock were still
            // held.
            guard.unlock();
            for (const auto& answer : answers) {
                if (answer) answer();
            }
            guard.lock();
            // The video leaves the screen only once the closed event has been answered, so a
            // new request never meets the closed event of the one before.
            if (closing) showing = false;
            // Requests may have arrived while the lock was free, so the state is examined again
            // before any waiting.
            continue;
        }
        // Nothing signals that start-up is due or the clip has ended, so the loop also wakes every
        // 10 ms to look at the clock.
        wake.wait_for(guard, kPoll);
    }
}

}  // namespace platform
