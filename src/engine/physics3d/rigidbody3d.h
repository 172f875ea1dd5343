#pragma once
/// `Rigidbody3D`: a simulated body of the 3D world (`Physics3DWorld`), upright capsule, sphere or
/// box around its object's origin. It falls, takes forces for one step and lands on grounds and
/// other bodies. Its object follows it; what game code does to the object's position and
/// rotation between steps moves the body the same way. Settings are read when the body joins the
/// simulation, at the first step or ray after it starts running; later changes need `Rebuild()`.
/// Sizes are world units; the object's scale does not change them. Main thread only.

#include "engine/scene/component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <variant>

class btRigidBody;

namespace engine {

class Physics3DWorld;

/// An upright capsule: `height` is the straight middle part, without the two half spheres.
struct CapsuleBody {
    float radius = 0.5f;
    float height = 1.0f;
};
struct SphereBody {
    float radius = 0.5f;
};
struct BoxBody {
    glm::vec3 size{1.0f};
};
using BodyShape = std::variant<CapsuleBody, SphereBody, BoxBody>;

class Rigidbody3D : public Component {
public:
    Rigidbody3D();
    /// A copy (an instantiated template) joins the simulation with a body of its own.
    Rigidbody3D(const Rigidbody3D& other);
    ~Rigidbody3D() override;

    BodyShape shape = CapsuleBody{};
    float mass = 1.0f;          ///< kilograms; at most 0 makes a still body
    float linearDrag = 0.0f;    ///< share of the speed lost a second, 0..1
    float angularDrag = 0.05f;  ///< share of the turn speed lost a second, 0..1
    float friction = 0.6f;
    bool freezeRotation = false;  ///< forces and contacts never turn it
    bool useGravity = true;
    /// Draws the body part way between its last two steps in each late frame, so that a body
    /// stepped ten times a second moves smoothly on screen.
    bool interpolate = true;

    /// A force in world space (newtons) for the next step; forces of one step add up.
    void AddForce(glm::vec3 force);
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    /// Takes the settings anew (shape, mass, drag, flags) while it runs.
    void Rebuild();
    /// Whether it is in a simulation now.
    bool Simulated() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    friend class Physics3DWorld;
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
    };

    /// Makes the Bullet body from the settings and puts it into the simulation.
    void Join();
    void Leave();
    /// Moves the body by what game code did to the object since the physics last wrote it.
    void TakeObjectChanges();
    /// After a step: the pose the body reached, and the object placed for drawing.
    void TakeStepResult();
    Pose BodyPose() const;
    void WriteToObject(const Pose& pose);

    Physics3DWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::shared_ptr<void> parts_;               ///< the shape and motion state the body needs alive
    glm::vec3 pendingForce_{0.0f};              ///< forces for the next step
    glm::vec3 stepForce_{0.0f};                 ///< the forces of the step being taken
    std::optional<glm::vec3> pendingVelocity_;  ///< set before the body joined
    Pose stepFrom_, stepTo_, written_;
};

}  // namespace engine
