#pragma once
/// Shapes a creature's body mesh from its record: the body is one skinned mesh made of rings along
/// its length (the "body lines"), closed by a top and a bottom cap. `NewBehaviourScript1` stretches
/// the rings for the body length and widens or narrows them around six movable width controls.
/// `BodyModelParamaters` says which vertices form which ring and where the controls sit;
/// `CreatureTeloData` holds one creature's working factors.
///
/// Mesh space: x across the body, z along it (the top ring at z = 0, the bottom end towards -z),
/// y its thickness. All arithmetic is float32 in the order written, so a body comes out the same
/// on every machine. The deformer works on its own copy of the mesh; the template's mesh is never
/// changed. Main thread only.

#include "engine/physics3d/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel {

/// One vertex of a body line: its rest position in the mesh and its index there.
struct VertData {
    glm::vec3 position{0, 0, 0};
    std::int32_t index = 0;
};

/// ModelLineParam ("model line parameters"): the vertices of one ring or cap line.
struct ModelLineParam {
    std::vector<VertData> vertData;
};

/// BodyModelParamaters ("body model parameters"): the shared description of the body mesh.
struct BodyModelParamaters {
    /// Rings from the top end (position 0) to the bottom end (position 1).
    std::vector<ModelLineParam> bodyLines;
    /// Vertices of the caps beyond the first and the last ring.
    std::vector<ModelLineParam> topLines;
    std::vector<ModelLineParam> bottomLines;
    /// Where the six width controls sit at full length, and how they move for shorter bodies.
    std::array<float, 6> koefs{0, 0.11f, 0.37f, 0.63f, 0.89f, 1};
    std::array<float, 6> koefDl1{2, 1, 0.9f, 0, -0.1f, 0};
    std::array<float, 6> koefDl2{4, 2, 1, 2, 1.5155f, 0};

    /// The process-wide body model (`modelParam`); content installs it with the body mesh.
    static const BodyModelParamaters& Current();
    static void SetCurrent(BodyModelParamaters model);
    static bool Installed();
};

/// CreatureTeloData ("creature body data"): one creature's working arrays of the deformation.
struct CreatureTeloData {
    std::vector<float> forceKoefsBody;
    std::vector<float> forceKoefsTop;
    std::vector<float> forceKoefsBottom;
    /// The six widths of the body (from `TeloParameters` `shirina`).
    std::array<float, 6> force{0, 0, 0, 0, 0, 0};
    /// Where the six controls sit for the current length.
    std::array<float, 6> koefNow{0, 0, 0, 0, 0, 0};

    /// Creates the working arrays on first use (one per line of `model`) and sets them all to 1.
    void InitBodyKoefs(const BodyModelParamaters& model);
    /// The control positions for body length dl.
    void SetDl(float dl, const BodyModelParamaters& model);
};

/// NewBehaviourScript1 ("body deformer"): shapes the body mesh of its object's skinned renderer.
class NewBehaviourScript1 : public engine::Component {
public:
    // Named constants of the deformation.
    static constexpr float maxz = -0.002f;
    static constexpr float minz = -0.032f;
    static constexpr float zkoef = 0.5f;
    static constexpr float advkoef = 5.0f;
    static constexpr float powMin = 0.2f;
    static constexpr float powMax = 1.1f;
    static constexpr float dlMax0 = 0.7f;
    static constexpr float k0 = 0.2f;
    static constexpr float kkPow = 4.0f;
    static constexpr float minDl = 0.2f;
    static constexpr float min = 0.45f;
    static constexpr float max = 1.55f;

    /// The private copy of the body mesh that is deformed, and its working vertex positions.
    std::shared_ptr<engine::Mesh> q;
    std::vector<glm::vec3> allVert;
    /// The body length in use.
    float dl = 1;
    bool st = false;
    /// The body's bone root; without one only the renderer's height follows the length.
    engine::Ref<engine::Object> armature;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
    float oldDl = -1;
    /// The shift of the bottom end along the length for the current length.
    float deltaZ = 0;
    /// The body model the lines come from; the installed one when null.
    const BodyModelParamaters* model = nullptr;

    void OnStart() override;
    /// Makes the private mesh copy, once.
    void Start2();
    /// Sets the body length.
    void Dlina(float length, CreatureTeloData& creatureTeloData);
    /// Applies the six width controls at positions `koef` with widths `force`.
    void Deform2(const std::array<float, 6>& koef, const std::array<float, 6>& force, CreatureTeloData& creatureTeloData);
    /// One control's effect on a ring at position p (0 top, 1 bottom), times the factor so far.
    float DeformAction(float p, float koef, float force, float koefKoef) const;
    /// The same for a cap (p 0 for the top, 1 for the bottom).
    float DeformActionSphere(float p, float koef, float force, float koefKoef) const;
    /// Writes the vertices into the mesh; without `simple` also refreshes the bounds.
    void Update0(bool simple);
    /// The editor's refresh of mesh and renderer; the body's mesh collider (on the creature layer,
    /// what parts snap onto) takes the new triangles too, and is made by the first refresh.
    void ReColc();
    /// The body's mesh collider, made with its current shape on first use: the editor's body has
    /// one, the game's creatures (which never refresh through `ReColc`) none.
    engine::Collider& BodyCollider();
    /// The second texture coordinates, which let the skin texture follow the stretch. The mesh
    /// has one set of texture coordinates, so these ride in each vertex colour's red and green.
    void UVSUpdate();

private:
    const BodyModelParamaters& Model() const;
    /// The exponent and the falloff numerator shared by both kinds of ring.
    float Spread(float p, float koef) const;
};

}  // namespace vantrel
