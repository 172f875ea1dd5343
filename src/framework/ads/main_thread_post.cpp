/*
 * Forwards actions to a settable post function, or queues them in order while none is set, with
 * one lock over both.
 */
#include "framework/ads/main_thread_post.h"

#include <mutex>
#include <vector>

namespace MyFramework {
namespace {

std::mutex postLock;
MainThreadPost currentPost;
std::vector<Action> kept;

}  // namespace

void SetAdsMainThreadPost(MainThreadPost post) {
    std::vector<Action> waiting;
    {
        std::lock_guard guard(postLock);
        currentPost = post;
        if (currentPost) waiting.swap(kept);
    }
    for (auto& action : waiting) post(std::move(action));
}

void PostToMainThread(Action action) {
    MainThreadPost post;
    {
        std::lock_guard guard(postLock);
        if (!currentPost) {
            kept.push_back(std::move(action));
            return;
        }
        // Copied so that the call happens after the lock is released; an action that runs at once
        // and posts another would otherwise lock the mutex twice.
        post = currentPost;
    }
    post(std::move(action));
}

}  // namespace MyFramework
