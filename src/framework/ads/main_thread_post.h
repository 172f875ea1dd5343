#pragma once
/// How the ads code hands a result to the main thread: the app sets this at start to the
/// main-thread dispatcher (the host kept across scene loads, no delay), which runs an action at
/// once when called on the main thread and at its next frame otherwise. Actions posted before it
/// is set are kept and handed over when it is set, so no result is lost and none runs elsewhere.

#include <functional>

namespace MyFramework {

using Action = std::function<void()>;
using MainThreadPost = std::function<void(Action)>;

/// Any thread. An empty function stops handing over (actions are kept again).
void SetAdsMainThreadPost(MainThreadPost post);
/// Hands `action` to the main thread. Any thread; never runs it under a lock of ours.
void PostToMainThread(Action action);

}  // namespace MyFramework
