#pragma once
/// `ChastLandGame` (land part): puts a part of the walking body into its start pose when the
/// scene starts: `transUgl` takes the local angles `ugl0Vec` (degrees) and position `pos0Vec`.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace vantrel {

class ChastLandGame : public engine::Component {
public:
    engine::Ref<engine::Object> transUgl;
    glm::vec3 ugl0Vec{0.0f};
    glm::vec3 pos0Vec{0.0f};

    void OnStart() override;
};

}  // namespace vantrel
