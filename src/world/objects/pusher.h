#pragma once
/// Tolk ("push"): a fixed pusher: every solid collider inside its trigger has its body pushed
/// by `f` times `k` each physics step, for as long as it stays. Triggers (eyes, mouth zones)
/// are not pushed. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace vantrel {

class Tolk : public engine::Component {
public:
    /// The push, force units; multiplied by `k` when the pusher starts.
    glm::vec2 f{0.0f};
    float k = 1;

    void OnStart() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnPhysicsStep() override;

private:
    std::vector<engine::Ref<engine::Collider2D>> staying;
};

}  // namespace vantrel
