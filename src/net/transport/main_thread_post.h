#pragma once
/// How the network layers hand work to the game's main thread. The owner passes a function that
/// queues an action for the main thread's next frame (the framework's dispatcher in the game, a
/// queue pumped by hand in tests). An empty function runs the action at once, on the calling thread.

#include <functional>

namespace MyFramework::Network {

using MainThreadAction = std::function<void()>;
using MainThreadPost = std::function<void(MainThreadAction action)>;

inline void PostOrRun(const MainThreadPost& post, MainThreadAction action) {
    if (post) post(std::move(action));
    else action();
}

}  // namespace MyFramework::Network
