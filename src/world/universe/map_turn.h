#pragma once
/// UniversCam (universe turn): turns the star map slowly about the world's forward axis through
/// the centre `univ` while the map is idle; the universe controller switches it off while the
/// camera flies. Degrees a second. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace vantrel {

class UniversCam : public engine::Component {
public:
    engine::Ref<engine::Object> univ;
    float speed = 1.0f;

    void OnFrame() override;
};

}  // namespace vantrel
