#pragma once
/// `Rigidbody2D`: makes its object a body of the 2D physics. Every collider on the object and
/// below it (down to the next body) moves with it. Dynamic bodies are moved by forces and
/// contacts, kinematic ones only by their velocity or by game code moving the object, static
/// ones not at all. The physics owns the pose between steps: after each step it writes the
/// body's x, y and turn to the object (z and any tilt stay); moving the object from game code
/// moves the body there at the next step or query.
///
/// Units: world units, seconds, degrees for angles, mass in the game's own unit (explicit: the
/// shapes' areas do not change it). Forces added with `AddForce` last the whole physics step,
/// however many sub-steps it takes. Main thread only.

#include "engine/physics2d/not_copied.h"
#include "engine/physics2d/plane_projection.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class Physics2DWorld;

enum class BodyType2D { Dynamic, Kinematic, Static };
/// Force: applied over the whole step; Impulse: a change of momentum at once.
enum class ForceMode2D { Force, Impulse };
/// Interpolate: between steps the object is drawn part way from the previous step's pose to
/// the last one, so a 10 Hz simulation looks smooth at 60 frames a second.
enum class Interpolation2D { None, Interpolate };

class Rigidbody2D : public Component {
public:
    BodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(BodyType2D type);
    float Mass() const { return mass_; }
    /// Values at or below zero are refused (logged).
    void SetMass(float mass);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// A body that is not simulated takes part in nothing: no motion, contacts or queries.
    /// Switching it off ends its contacts at the next step.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    Interpolation2D Interpolation() const { return interpolation_; }
    void SetInterpolation(Interpolation2D interpolation) { interpolation_ = interpolation; }

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    /// Degrees a second, counter-clockwise seen from above.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The body's pose in the simulation (which may be ahead of the drawn object).
    glm::vec2 Position() const;
    float Rotation() const;

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// For kinematic bodies: arrive at `position` / `degrees` by the end of the next step,
    /// sweeping through what lies between (contacts on the way are seen).
    void MovePosition(glm::vec2 position);
    void MoveRotation(float degrees);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    friend class Physics2DWorld;

    /// Puts the object at `pose` and remembers what the transform then reads.
    void WritePose(const PlanarPose& pose);
    /// Part way from `from` to `to` (0 to 1), turning the short way.
    static PlanarPose Blend(const PlanarPose& from, const PlanarPose& to, float alpha);

    struct Link {
        Physics2DWorld* world = nullptr;
        b2Body* body = nullptr;
        PlanarPose written;   ///< the pose last written to (or read from) the transform
        /// The transform's world stamp when it last read as `written`: while it holds, the
        /// object has not moved and its pose need not be projected again.
        std::uint64_t writtenStamp = 0;
        PlanarPose previous;  ///< the pose after the step before the last
        PlanarPose current;   ///< the pose after the last step
        glm::vec2 stepForce{0.0f};  ///< the forces added for this step, summed as Box2D sums them
        float stepTorque = 0.0f;
        bool hasMoveTarget = false;
        bool hasRotationTarget = false;
        PlanarPose moveTarget;
        std::vector<Collider2D*> colliders;
    };

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    Interpolation2D interpolation_ = Interpolation2D::None;
    // Velocities set before the body joins the simulation.
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
    NotCopied<Link> link_;
};

}  // namespace engine
