#pragma once
/// Sky things that keep to the main camera after each frame's moves. FaceCamera turns every child
/// of its object to the camera's rotation, so that the flat sprites of stars and nebulae read as
/// round lights from wherever the orbit camera looks. Main thread only.

#include "engine/scene/component.h"

namespace vantrel {

class FaceCamera : public engine::Component {
public:
    void OnLateFrame() override;
};

/// KeepAround: holds its object at the main camera's place, unturned, after each frame's moves:
/// the sky's sphere, which must never come nearer or be left behind.
class KeepAround : public engine::Component {
public:
    void OnLateFrame() override;
};

}  // namespace vantrel
