#pragma once
/// How every ads result reaches game code: through the main-thread dispatcher's host that is
/// kept across scene loads, with no delay, so it runs at once on the main thread and at the
/// host's next frame when it comes from the service's thread.

#include <functional>
#include <utility>

#include "framework/core/my_corutine.h"

namespace MyFramework {

inline void PostToMainThread(std::function<void()> action) {
    MyCorutine::AddActionInMainThread(std::move(action), MyCorutine::Type::All);
}

}  // namespace MyFramework
