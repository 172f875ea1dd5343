#pragma once
/// Where an object is: position, rotation and scale relative to its parent, and the world pose
/// that follows from the chain of parents. Space is left-handed with y up; cameras look along
/// +z. Euler angles are in degrees, applied z first, then x, then y, and read back in [0, 360).
/// Lengths are in world units. Every object has exactly one transform, owned by the object.
/// The world matrix is kept until this transform, a parent or the chain of parents changes, so
/// asking for it again is cheap: a frame asks for it many times for every drawn thing. Main
/// thread only.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

class Object;

/// The rotation of the Euler angles (degrees, applied z, x, y).
glm::quat EulerToRotation(glm::vec3 degrees);
/// Euler angles of a rotation, each in [0, 360).
glm::vec3 RotationToEuler(const glm::quat& rotation);

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Relative to the parent.
    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    glm::vec3 LocalEulerAngles() const { return RotationToEuler(localRotation_); }
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(glm::vec3 scale);
    void SetLocalEulerAngles(glm::vec3 degrees);

    // In the world.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// The world scale, taken axis by axis along the chain (exact unless a parent is both
    /// rotated and scaled unevenly).
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const { return RotationToEuler(Rotation()); }
    void SetPosition(glm::vec3 position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToRotation(degrees)); }

    /// The matrix from this object's space to the world.
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const { return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f)); }
    /// A direction turned by the world rotation (not scaled).
    glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }

    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }

    /// Sets the local values so that the world pose becomes the one given.
    void SetWorldPose(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale);
    /// Copies the local values of another transform.
    void CopyLocal(const Transform& other);

    /// Marks this transform changed, so its kept world matrix and those of every transform below
    /// it are made again when next asked for. The setters call it; the scene calls it when the
    /// object moves to another parent.
    void WorldChanged();
    /// How many changes any transform has had: while it stays the same, nothing has moved.
    static std::uint64_t ChangeCount();
    /// A stamp of the world matrix: while it stays the same, this transform has not moved in
    /// the world (a parent's move changes it too).
    std::uint64_t WorldStamp() const {
        KeptLocalToWorld();
        return keptAt_;
    }

private:
    const Transform* ParentTransform() const;
    /// The kept world matrix, brought up to date first; valid until this transform next changes.
    const glm::mat4& KeptLocalToWorld() const;

    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The kept world matrix, and stamps of the change count: when it was made (0: never), when
    // it was last found to hold and when this transform last changed. A change stamps only its
    // own transform, so moving a creature's root costs nothing per part until a part is drawn;
    // then each transform is checked once against its parent, and not again until any transform
    // changes.
    mutable glm::mat4 localToWorld_{1.0f};
    // The matrix of the local values alone and when it was made: when only a parent moved, the
    // world matrix is made again from it with one product.
    mutable glm::mat4 local_{1.0f};
    mutable std::uint64_t localKeptAt_ = 0;
    mutable std::uint64_t keptAt_ = 0;
    mutable std::uint64_t heldAt_ = 0;
    std::uint64_t changedAt_ = 0;
};

}  // namespace engine
