/*
 * Reshapes a body mesh by scaling the x of its outline vertices, working on positions in memory
 * and passing them to the renderer and the collider from OnFrame. Start2 has to build the tables
 * before the outline can change: index finds the vertices, vert keeps their rest x and vert0 the x
 * reached so far. Deform1 scales from vert0 and stores the result back, so changes add up until
 * ShirinaReset returns to vert. Changes set p, and the next OnFrame writes v0 out through
 * WriteMesh.
 */
#include "creature/scene/fixed_layout_deformer.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_time.h"
#include "platform/log/log_sink.h"

#include <cmath>
#include <string>
#include <variant>

namespace vantrel {
namespace {

using Indices = std::array<std::array<std::int32_t, NewBehaviourScript6::kPositions>, NewBehaviourScript6::kLines>;

/// The mesh collider of an object: its 3D collider that holds triangles.
engine::Ref<engine::Collider> FindMeshCollider(const engine::Object& object) {
    for (const auto& collider : object.GetComponents<engine::Collider>())
        if (std::holds_alternative<engine::physics3d::MeshShape>(collider->Shape())) return collider;
    return {};
}

/// Gives the collider the mesh's current triangles and restarts it, so queries see the new shape.
void Refresh(engine::Collider& collider, const engine::Mesh& mesh) {
    engine::physics3d::MeshShape shape;
    shape.vertices.reserve(mesh.Vertices().size());
    for (const engine::Vertex& vertex : mesh.Vertices()) shape.vertices.push_back(vertex.position);
    shape.indices = mesh.Indices();
    collider.SetShape(std::move(shape));
    collider.SetEnabled(false);
    collider.SetEnabled(true);
}

/// The quadratic falloff of a widening: the factor at distance c from its centre, and whether it
/// has come back to 1 there (then nothing more changes).
struct Falloff {
    float f;
    bool done;
};

// The change fades with the square of the distance. With v 1.2 and b 0.05, distance 8 gives 1.2 -
// 0.16 = 1.04, and distance 9 gives 0.9975, which ends the widening. A v of exactly 1 is done at
// the centre, so nothing moves.
Falloff FalloffAt(float v, float b, int c) {
    float cc = float(c * c);
    float d = b * (b * cc);
    if (v < 1.0f) {
        float f = v + d;
        return {f, f * 0.005f >= 0.005f};
    }
    float f = v - d;
    return {f, f * 0.005f <= 0.005f};
}

}  // namespace

Indices NewBehaviourScript6::LineIndices() {
    Indices idx{};
    // The first two positions of each line are the vertices of the top cap.
    constexpr std::int32_t kTop[kLines][2] = {{17, 16}, {15, 14}, {13, 12}, {11, 10}, {8, 9}, {6, 7}, {4, 5}, {1, 3}};
    // Lines 4 to 7 pass four vertices of the shoulder and two of the neck before their length.
    constexpr std::int32_t kShoulder[4][6] = {{602, 600, 598, 596, 222, 223},
                                              {603, 601, 599, 597, 220, 221},
                                              {607, 606, 605, 604, 218, 219},
                                              {611, 610, 609, 608, 217, 216}};
    for (int k = 0; k < kLines; ++k) {
        idx[std::size_t(k)][0] = kTop[k][0];
        idx[std::size_t(k)][1] = kTop[k][1];
    }
    for (int i = 2; i < kPositions; ++i) {
        const auto at = std::size_t(i);
        idx[0][at] = i < 8 ? 597 - i : 522 + i;
        idx[1][at] = 531 - i;
        idx[2][at] = 18 + 2 * (i - 2);
        idx[3][at] = 19 + 2 * (i - 2);
        if (i < 8) {
            for (int k = 0; k < 4; ++k) idx[std::size_t(kFirstNegativeLine) + std::size_t(k)][at] = kShoulder[k][i - 2];
            continue;
        }
        idx[4][at] = 223 + 2 * (i - 7);
        idx[5][at] = 224 + 2 * (i - 8);
        idx[6][at] = 411 - i;
        idx[7][at] = i < 14 ? 471 - i : 390 + i;
    }
    return idx;
}

// The highest index in the tables is 611, which gives 612. It is worked out once and kept, because
// HasLayout asks for it on every edit.
std::size_t NewBehaviourScript6::RequiredVertices() {
    static const std::size_t required = [] {
        std::int32_t highest = 0;
        for (const auto& line : LineIndices())
            for (std::int32_t vertex : line) highest = std::max(highest, vertex);
        return std::size_t(highest) + 1;
    }();
    return required;
}

void NewBehaviourScript6::OnStart() {
    Start2();
    dl = 1.0f;
}

void NewBehaviourScript6::Start2() {
    time = MyFramework::MyTime::time.load();
    meshCol = FindMeshCollider(GetObject());
    // Until st is set each call tries again, so a renderer or mesh that arrives late is still
    // picked up.
    if (st) return;
    if (!m) m = GetObject().GetComponent<engine::MeshRenderer>();
    if (!m || !m->mesh) return;
    const engine::Mesh& original = *m->mesh;
    if (original.Vertices().size() < RequiredVertices()) {
        platform::LogWarning("body deformer", "the mesh of \"" + GetObject().Name() + "\" has " +
                                                  std::to_string(original.Vertices().size()) +
                                                  " vertices, fewer than the body layout needs; the deformer stays off");
        SetEnabled(false);
        return;
    }
    // The swap on the next line may release the renderer's old mesh, so original must not be read
    // after it.
    q = std::make_shared<engine::Mesh>(original.Vertices(), original.Indices());
    m->mesh = q;
    v0.clear();
    v0.reserve(q->Vertices().size());
    for (const engine::Vertex& vertex : q->Vertices()) v0.push_back(vertex.position);
    if (meshCol) Refresh(*meshCol, *q);
    // Has to be filled before the loop below, because X finds its vertex through it.
    index = LineIndices();
    st = true;
    for (int k = 0; k < kLines; ++k)
        for (int i = 0; i < kPositions; ++i)
            vert[std::size_t(k)][std::size_t(i)] = vert0[std::size_t(k)][std::size_t(i)] = X(k, i);
}

void NewBehaviourScript6::Deform1(std::int32_t a0, float value) {
    Start2();
    if (!HasLayout()) return;
    float v = std::fabs(value);
    // This equals 0.05 times dl: a smaller length factor gives a gentler falloff that reaches more
    // positions.
    float b = 0.05f - (1.0f - dl) * 0.05f;
    for (int c = 0; c <= 100; ++c) {
        Falloff falloff = FalloffAt(v, b, c);
        if (falloff.done) break;
        // At the centre both sides are the same position, which is widened once.
        const std::int32_t sides[2] = {a0 + c, a0 - c};
        const int count = c == 0 ? 1 : 2;
        for (int s = 0; s < count; ++s) {
            std::int32_t j = sides[s];
            if (j < 0 || j >= kPositions) continue;
            for (int k = 0; k < kLines; ++k) {
                if (k < kFirstNegativeLine) Edit(k, falloff.f, j);
                else Edit2(k, falloff.f, j);
            }
            // Storing the result lets the next call build on it: two widenings by 1.2 give 1.44
            // times the rest x at the centre, and a third stops at 1.49.
            for (int k = 0; k < kLines; ++k) vert0[std::size_t(k)][std::size_t(j)] = X(k, j);
        }
    }
    p = true;
}

void NewBehaviourScript6::Edit(std::int32_t line, float f, std::int32_t j) {
    if (!HasLayout() || line < 0 || line >= kLines || j < 0 || j >= kPositions) return;
    float r = vert[std::size_t(line)][std::size_t(j)] * kMaxWidening;
    float s = vert0[std::size_t(line)][std::size_t(j)] * f;
    // With rest x 0.4, current x 0.56 and f 1.2, the product 0.672 exceeds 0.596, so the cap is
    // used. A narrowing has no limit.
    X(line, j) = f >= 1.0f && s > r ? r : s;
}

void NewBehaviourScript6::Edit2(std::int32_t line, float f, std::int32_t j) {
    if (!HasLayout() || line < 0 || line >= kLines || j < 0 || j >= kPositions) return;
    // Here x is negative: a widening makes it smaller, so the cap is the lower bound.
    float r = vert[std::size_t(line)][std::size_t(j)] * kMaxWidening;
    float s = vert0[std::size_t(line)][std::size_t(j)] * f;
    X(line, j) = f >= 1.0f && s < r ? r : s;
}

void NewBehaviourScript6::ShirinaReset() {
    if (!HasLayout()) return;
    // The current x in vert0 goes back as well; otherwise the next Deform1 would scale from the
    // old width.
    for (int k = 0; k < kLines; ++k)
        for (int i = 0; i < kPositions; ++i)
            X(k, i) = vert0[std::size_t(k)][std::size_t(i)] = vert[std::size_t(k)][std::size_t(i)];
    // The reset must show as well, not wait for the next change.
    p = true;
}

void NewBehaviourScript6::def(std::int32_t a) {
    if (a < 0 || std::size_t(a) >= v0.size()) return;
    // vert0 keeps its value, so a later Deform1 or reset that covers this vertex replaces the
    // dent.
    v0[std::size_t(a)].x += -0.01f;
    p = true;
}

void NewBehaviourScript6::Dlina(float length) {
    Start2();
    // Replaces the whole local scale: a length of 1.5 gives z 150, while x and y are fixed.
    GetObject().transform.SetLocalScale({98.5f, 98.5f, length * 100.0f});
    p = true;
}

void NewBehaviourScript6::WriteMesh() {
    if (!q) return;
    std::vector<engine::Vertex>& vertices = q->EditVertices();
    for (std::size_t i = 0; i < vertices.size() && i < v0.size(); ++i) vertices[i].position = v0[i];
    if (m) m->mesh = q;
    if (!meshCol) meshCol = FindMeshCollider(GetObject());
    if (meshCol) Refresh(*meshCol, *q);
}

void NewBehaviourScript6::OnFrame() {
    // Pending changes are written before the check below, which may switch the component off.
    if (p) {
        p = false;
        WriteMesh();
    }
    float now = MyFramework::MyTime::time.load();
    if (now - time <= kCheckPeriod) return;
    if (!GetWorld().Find(kEditorCreatureName)) SetEnabled(false);
    time = now;
}

}  // namespace vantrel
