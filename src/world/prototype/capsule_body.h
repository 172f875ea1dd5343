#pragma once
/// `ProceduralBody::Capsula`: the capsule body of the land prototype's sculpting scene. It builds
/// its object's skinned mesh as a capsule (`MeshDraft::Capsula`) that can be lengthened and bent
/// ring by ring, binds it to the body's bones, turns a selected bone and keeps the object's mesh
/// collider on the bent shape. The surface sculpting is `Deformation` (capsule_sculpting.h) on
/// the same object, which the body tells after every rebuild.
///
/// The object carries a `SkinnedMeshRenderer`, an `engine::Collider` (made by `Deformation` if
/// missing) and the bones, set by the scene before the component is added. Lengths are mesh
/// units, bends radians, bone angles degrees. Main thread only.
///
/// `ProceduralBody::Bone` marks a bone's pick marker with the bone's number.

#include "engine/physics3d/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <span>
#include <vector>

namespace vantrel::ProceduralBody {

/// The first collider that the main camera's ray through a screen point (pixels, y up) meets
/// within `maxDistance`.
std::optional<engine::RaycastHit3D> CameraRay(engine::World& world, glm::vec2 screen, float maxDistance);
/// Bakes the renderer's bent mesh into the collider, emptied first.
void BakeIntoCollider(engine::SkinnedMeshRenderer& renderer, engine::Collider& collider);

/// Bone: the number of the bone whose marker this is.
class Bone : public engine::Component {
public:
    int number = 0;
};

/// Capsula (capsule): the bendable, lengthening capsule body.
class Capsula : public engine::Component {
public:
    /// Rays from the camera to the body reach this far; vertices count as near within this.
    static constexpr float kPickDistance = 10.0f, kNearestVertex = 100.0f;
    /// A bend array of this many entries or fewer is made anew.
    static constexpr std::size_t kShortBendArray = 9;
    /// Radians of bend per pixel of finger travel.
    static constexpr float kBendPerPixel = 0.0314f;

    float radius = 1.0f;            ///< the sphere's radius
    int horizontalSegments = 16;    ///< columns around the body (H)
    int verticalSegments = 16;      ///< rows of the sphere from pole to pole (V)
    int capsulaSegments = 16;       ///< cylinder rings per 2 units of length
    float heigh = 2.0f;             ///< the cylinder's length
    float segments0 = 0.0f;         ///< `capsulaSegments` as taken when the body was enabled
    std::vector<float> naklonKoef;  ///< bend in radians by ring index of the whole mesh
    std::vector<engine::Ref<engine::Object>> bones;
    std::vector<glm::vec3> bonePows;  ///< each bone's local Euler angles
    /// The bone that the angle slider turns (shared by every body, as the scene has one).
    static inline int numBone = 0;

    void OnEnable() override;

    /// Sets the cylinder's length, rebuilds the body and sculpts it again.
    void ChangeDl(float length);
    /// Bends for each consecutive pair of rings (num[i], num[i + 1]) by |delta[i + 1]| x 0.0314
    /// radians (negative for a rightward move): every ring from num[i + 1] up by the whole bend,
    /// the rings between the pair by a ramp; then rebuilds.
    void Poworot(std::span<const int> num, std::span<const glm::vec2> delta);
    /// Turns the selected bone to `ugl` degrees about x, keeping its other angles.
    void PworotX(float ugl);
    /// Bakes the bent mesh into the object's mesh collider.
    void UpdateCollider();
    /// Publishes the fresh mesh's vertices as the undeformed shape for the sculpting.
    void SetVer0();
    /// The vertex of the current (bent) mesh nearest to a world position, among those nearer
    /// than 100; 0 when none is.
    int FindVertice(glm::vec3 pos) const;
    /// The vertex nearest to where the main camera's ray through a screen point (pixels, y up)
    /// meets a collider within 10 units; 0 without a hit.
    int FindVerticeScreenPoint(glm::vec2 pos0) const;
    /// The ring under a screen point (`FindVerticeScreenPoint` / (H + 1)).
    int FindNumKoef(glm::vec2 pos) const;
    /// Cylinder rings for the current length: truncation of `segments0` x `heigh` x 0.5.
    int CountSegmentsCapsula() const;
    float GetHeigh() const { return heigh; }
    const std::vector<glm::vec3>& GetVectorsBone() const { return bonePows; }
    void SetVectorsBone(std::vector<glm::vec3> angles) { bonePows = std::move(angles); }

private:
    /// Makes the bend array when it is missing or too short, and lets it grow with the rings.
    void EnsureBends();
    /// Builds the mesh anew from the settings and the bends, and binds it to the bones.
    void Build();
    /// Each vertex follows the two bones of the stretch of the chain nearest to it in the rest
    /// pose, by how far along the stretch it lies.
    void WeighVertices(engine::SkinnedMeshRenderer& renderer) const;

    bool restBound = false;
};

}  // namespace vantrel::ProceduralBody
