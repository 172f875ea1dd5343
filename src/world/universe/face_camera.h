#pragma once
/// FaceCamera: turns every child of its object to the main camera's rotation after each frame's
/// moves, so that the flat sprites of stars and nebulae read as round lights from wherever the
/// orbit camera looks. Main thread only.

#include "engine/scene/component.h"

namespace vantrel {

class FaceCamera : public engine::Component {
public:
    void OnLateFrame() override;
};

}  // namespace vantrel
