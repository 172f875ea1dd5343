/*
 * Reshapes a creature's body mesh from a length and six control points, each with a position and a
 * force. Start2 gives the renderer its own mesh `q` and copies the positions into `allVert`, the
 * working array. Dlina writes the lengthwise z values there, and Deform2 then writes the widths
 * and the caps, using the `dl` and `deltaZ` that Dlina left, so it has to run after a length
 * change. Nothing shows until Update0 copies the array into the mesh; ReColc also refreshes the
 * collider.
 */
#include "creature/scene/body_deformer.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace vantrel {
namespace {

std::optional<BodyModelParamaters>& InstalledModel() {
    // Empty until SetCurrent is called; being local to the function, it is constructed on first
    // use, whatever the order of static initialisation.
    static std::optional<BodyModelParamaters> model;
    return model;
}

/// The ring position 0..1 of line j of n. A model with a single ring has it at the top, where a
/// plain j / (n - 1) would divide by zero.
float RingPosition(std::size_t j, std::size_t n) {
    if (n < 2) return 0.0f;
    // Five lines give 0, 0.25, 0.5, 0.75 and 1.
    return float(j) / float(n - 1);
}

void SetZ(std::vector<glm::vec3>& vertices, const VertData& vertex, float z) {
    // An index that is negative or past the end is skipped, so writes made before Start2 has
    // filled the array do nothing.
    if (vertex.index >= 0 && std::size_t(vertex.index) < vertices.size()) vertices[std::size_t(vertex.index)].z = z;
}

void SetX(std::vector<glm::vec3>& vertices, const VertData& vertex, float x) {
    if (vertex.index >= 0 && std::size_t(vertex.index) < vertices.size()) vertices[std::size_t(vertex.index)].x = x;
}

float Clamped(float factor) { return std::clamp(factor, NewBehaviourScript1::min, NewBehaviourScript1::max); }

}  // namespace

const BodyModelParamaters& BodyModelParamaters::Current() {
    static const BodyModelParamaters empty;
    return InstalledModel() ? *InstalledModel() : empty;
}

void BodyModelParamaters::SetCurrent(BodyModelParamaters model) { InstalledModel() = std::move(model); }

bool BodyModelParamaters::Installed() { return InstalledModel().has_value(); }

void CreatureTeloData::InitBodyKoefs(const BodyModelParamaters& model) {
    // Sized only once, while all three are empty. Deform2 indexes them by the model's line counts,
    // so one CreatureTeloData must stay with models of the same layout.
    if (forceKoefsBody.empty() && forceKoefsTop.empty() && forceKoefsBottom.empty()) {
        forceKoefsBody.resize(model.bodyLines.size());
        forceKoefsTop.resize(model.topLines.size());
        forceKoefsBottom.resize(model.bottomLines.size());
    }
    // Back to the neutral 1 on each call, because Deform2 builds its factors by multiplying and
    // would otherwise compound the previous shape.
    std::fill(forceKoefsBody.begin(), forceKoefsBody.end(), 1.0f);
    std::fill(forceKoefsTop.begin(), forceKoefsTop.end(), 1.0f);
    std::fill(forceKoefsBottom.begin(), forceKoefsBottom.end(), 1.0f);
}

void CreatureTeloData::SetDl(float dl, const BodyModelParamaters& model) {
    // The shortfall from full length. At dl = 1 it is 0 and koefNow equals the model's koefs; at
    // dl = 0.8 it is 0.2, which takes off 0.2 of koefDl1 and 0.04 of koefDl2.
    float a = 1.0f - dl;
    for (std::size_t i = 0; i < 6; ++i) {
        float linear = model.koefs[i] - a * model.koefDl1[i];
        float aa = a * a;
        koefNow[i] = linear - aa * model.koefDl2[i];
    }
}

const BodyModelParamaters& NewBehaviourScript1::Model() const { return model ? *model : BodyModelParamaters::Current(); }

void NewBehaviourScript1::OnStart() {
    // A length that is zero, negative or nearly zero counts as unset and becomes full length.
    if (dl < 0.0001f) dl = 1.0f;
    Start2();
}

void NewBehaviourScript1::Start2() {
    if (st) return;
    if (!skinnedMesh) skinnedMesh = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    // Returns with `st` still false, so a later call tries again once a mesh is there.
    if (!skinnedMesh || !skinnedMesh->sharedMesh) return;
    const engine::Mesh& original = *skinnedMesh->sharedMesh;
    allVert.clear();
    allVert.reserve(original.Vertices().size());
    for (const engine::Vertex& vertex : original.Vertices()) allVert.push_back(vertex.position);
    // A separate copy, so deforming this creature leaves the mesh it was built from unchanged for
    // others that share it.
    q = std::make_shared<engine::Mesh>(original.Vertices(), original.Indices());
    skinnedMesh->sharedMesh = q;  // may release the original: it is not read after this
    st = true;
}

void NewBehaviourScript1::Dlina(float length, CreatureTeloData& creatureTeloData) {
    dl = length;
    Start2();
    if (skinnedMesh) {
        engine::Transform& transform = skinnedMesh->GetObject().transform;
        glm::vec3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x, length, position.z});
    }
    if (!armature) return;
    glm::vec3 root = armature->transform.LocalPosition();
    // The armature root is placed by the same length as the mesh object, with a fixed offset:
    // length 0.8 gives 1.436.
    armature->transform.SetLocalPosition({root.x, length + 0.636f, root.z});
    // The transforms above are set on each call, but the vertex work is skipped for an unchanged
    // length.
    if (oldDl == length) return;
    const BodyModelParamaters& body = Model();
    creatureTeloData.SetDl(length, body);
    oldDl = length;
    // Scales the model's own z, not the value in allVert, so repeated calls do not accumulate.
    for (const ModelLineParam& line : body.bodyLines)
        for (const VertData& vertex : line.vertData) SetZ(allVert, vertex, vertex.position.z * length);
    if (!body.bodyLines.empty() && !body.bodyLines.front().vertData.empty()) {
        const VertData& first = body.bodyLines.front().vertData.front();
        float topShift = first.position.z - first.position.z * length;
        for (const ModelLineParam& line : body.topLines)
            for (const VertData& vertex : line.vertData) SetZ(allVert, vertex, topShift + vertex.position.z);
    }
    if (!body.bodyLines.empty() && !body.bodyLines.back().vertData.empty()) {
        const VertData& last = body.bodyLines.back().vertData.front();
        // How far the last body ring moved. With its z at 1.0 and length 0.8 the shift is 0.2, so
        // a cap vertex at 1.1 lands at 0.9, still 0.1 beyond the ring. Deform2 reuses the stored
        // value.
        deltaZ = last.position.z - last.position.z * length;
        for (const ModelLineParam& line : body.bottomLines)
            for (const VertData& vertex : line.vertData) SetZ(allVert, vertex, vertex.position.z - deltaZ);
    }
}

void NewBehaviourScript1::Deform2(const std::array<float, 6>& koef, const std::array<float, 6>& force,
                                  CreatureTeloData& creatureTeloData) {
    const BodyModelParamaters& body = Model();
    creatureTeloData.InitBodyKoefs(body);
    std::size_t n = body.bodyLines.size();
    // Each pass feeds the previous result back in as the last argument, so the six control points
    // combine into one factor per line.
    for (std::size_t i = 0; i < 6; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            creatureTeloData.forceKoefsBody[j] = DeformAction(RingPosition(j, n), koef[i], force[i], creatureTeloData.forceKoefsBody[j]);
        // The caps have no position of their own along the body: the top is treated as position 0
        // and the bottom as 1, so all lines of a cap get the same factor.
        for (float& factor : creatureTeloData.forceKoefsTop) factor = DeformActionSphere(0.0f, koef[i], force[i], factor);
        for (float& factor : creatureTeloData.forceKoefsBottom) factor = DeformActionSphere(1.0f, koef[i], force[i], factor);
    }
    for (std::size_t j = 0; j < n; ++j) {
        // Limited only after all six passes, so intermediate products may leave the range. The
        // result scales the model's x, which keeps repeated calls from compounding.
        float f = Clamped(creatureTeloData.forceKoefsBody[j]);
        for (const VertData& vertex : body.bodyLines[j].vertData) SetX(allVert, vertex, f * vertex.position.x);
    }
    for (std::size_t j = 0; j < body.topLines.size(); ++j) {
        float f = Clamped(creatureTeloData.forceKoefsTop[j]);
        for (const VertData& vertex : body.topLines[j].vertData) {
            SetX(allVert, vertex, f * vertex.position.x);
            SetZ(allVert, vertex, f * vertex.position.z);
        }
    }
    if (body.bottomLines.empty() || body.bottomLines.front().vertData.empty()) return;
    // The bottom cap is scaled about the z of its first vertex, so that it grows from where it
    // joins rather than from the origin.
    float z0 = body.bottomLines.front().vertData.front().position.z;
    for (std::size_t j = 0; j < body.bottomLines.size(); ++j) {
        float f = Clamped(creatureTeloData.forceKoefsBottom[j]);
        for (const VertData& vertex : body.bottomLines[j].vertData) {
            SetX(allVert, vertex, f * vertex.position.x);
            // With z0 = 1.0, a vertex at 1.1, f = 1.5 and deltaZ = 0.2, the distance grows from
            // 0.1 to 0.15 and the vertex ends at 0.95.
            float fromCap = f * (vertex.position.z - z0);
            SetZ(allVert, vertex, (z0 + fromCap) - deltaZ);
        }
    }
}

// Turns the distance between a line and a control point into a falloff value, 0 at the point
// itself. Close by it is proportional to the distance; further out it becomes a power of it, with
// an exponent that depends on the body length.
float NewBehaviourScript1::Spread(float p, float koef) const {
    float x = std::fabs(koef - p);
    float s = x * advkoef;
    float e;
    if (dl > dlMax0) {
        e = powMin;
    } else {
        float half = dl + (-minDl);
        float t = half + half;
        // The exponent falls from powMax by up to 0.9 as dl rises half a unit above minDl. At
        // minDl + 0.25, t is 0.5 and the exponent is powMax - 0.45.
        e = t < 0.0f ? powMax : std::min(t, 1.0f) * (-0.90000004f) + powMax;
    }
    float c = std::min(x / k0, 1.0f);
    // The fourth power keeps the linear part dominant until close to k0: halfway there c4 is
    // 0.0625, and from k0 on only the power term remains.
    float c4 = c * (c * (c * c));
    float near = s * (1.0f - c4);
    float far = c4 * std::pow(s, e);
    return near + far;
}

float NewBehaviourScript1::DeformAction(float p, float koef, float force, float koefKoef) const {
    if (koef < -0.4f) return 1.0f;
    float y = Spread(p, koef);
    // The share of the force that reaches this line. It is 1 at the control point and, at dl = 1,
    // drops to about 0.105 where y is 1. At dl = 0.15 the slope is zero and the force acts evenly
    // along the body.
    float g = (y * y) * ((dl + (-0.15f)) / (-0.95f)) + 1.0f;
    // Without the floor, distant lines would get a negative share and be pushed the opposite way.
    g = std::max(g, 0.0f);
    // Moves the factor from 1 towards the force by that share: force 1.5 with g = 0.5 gives 1.25,
    // times what came before.
    return ((force - 1.0f) * g + 1.0f) * koefKoef;
}

float NewBehaviourScript1::DeformActionSphere(float p, float koef, float force, float koefKoef) const {
    if (koef < -0.4f) return 1.0f;
    float y = Spread(p, koef);
    // The falloff grows in step with the length here: y = 0.5 at dl = 1 gives 0.75, so a force of
    // 1.4 yields 1.3.
    float g = 1.0f - (y * y) * dl;
    g = std::max(g, 0.0f);
    return ((force - 1.0f) * g + 1.0f) * koefKoef;
}

void NewBehaviourScript1::UVSUpdate() {
    if (!q) return;
    std::vector<engine::Vertex>& vertices = q->EditVertices();
    float vScale = 1.0f / (((maxz - minz) / dl) * zkoef);
    for (std::size_t i = 0; i < vertices.size() && i < allVert.size(); ++i) {
        // Vertex colour carries position: red is 0 at x = -0.0075, 0.5 at the middle and 1 at
        // 0.0075, while green runs along z from minz, scaled by the length.
        vertices[i].colour.r = (allVert[i].x + 0.0075f) * 66.66667f;
        vertices[i].colour.g = vScale * (allVert[i].z + (-minz));
    }
}

void NewBehaviourScript1::Update0(bool simple) {
    (void)simple;  // the engine's mesh bounds follow its vertices by themselves
    if (!q) return;
    std::vector<engine::Vertex>& vertices = q->EditVertices();
    for (std::size_t i = 0; i < vertices.size() && i < allVert.size(); ++i) vertices[i].position = allVert[i];
    // Normals are derived from the positions, so this has to follow the copy.
    q->RecalculateNormals();
    UVSUpdate();
}

void NewBehaviourScript1::ReColc() {
    Update0(false);
    if (skinnedMesh) skinnedMesh->sharedMesh = q;
    // Update0 alone leaves the collider in its earlier shape; it is rebuilt only here.
    if (q) BodyCollider().SetMeshShape(*q);
}

engine::Collider& NewBehaviourScript1::BodyCollider() {
    for (const auto& collider : GetObject().GetComponents<engine::Collider>())
        if (std::holds_alternative<engine::physics3d::MeshShape>(collider->Shape())) return *collider;
    // Added with an empty shape, then filled from the deformed mesh, or from the renderer's mesh
    // if Start2 has not made a copy yet.
    auto& collider = GetObject().AddComponent<engine::Collider>(engine::physics3d::MeshShape{});
    if (q) collider.SetMeshShape(*q);
    else if (skinnedMesh && skinnedMesh->sharedMesh) collider.SetMeshShape(*skinnedMesh->sharedMesh);
    return collider;
}

}  // namespace vantrel
