#pragma once
/// A receiver of pointers routed by `MultitouchControl`: each call gets one screen position
/// (pixels, y up) per pointer the receiver holds, in the order it got them; a pointer not
/// concerned by the call stands at `MultitouchControl::noTouch`. Implemented by components.

#include <vector>

#include <glm/vec2.hpp>

namespace MyFramework {

class IMultiTouch {
public:
    virtual ~IMultiTouch() = default;
    virtual void ClickDown(const std::vector<glm::vec2>& touch) = 0;
    virtual void ClickUp(const std::vector<glm::vec2>& touch) = 0;
    virtual void ClickMove(const std::vector<glm::vec2>& touch) = 0;
};

}  // namespace MyFramework
