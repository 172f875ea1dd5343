#pragma once
/// NewBehaviourScript6 ("body deformer 6"): the older body deformer, for a body mesh with a fixed
/// vertex layout. The body's outline is eight lines of 68 vertices each, running from the top
/// of the body to its bottom: lines 0 to 3 on the side of positive x, lines 4 to 7 on the side of
/// negative x. Which vertex of the mesh sits at each of the 68 positions of a line is fixed in
/// code, so the mesh must have at least 612 vertices in that layout.
///
/// A scene places it on an object with a `MeshRenderer` (and, optionally, a mesh `Collider`)
/// and binds its operations to controls: `Deform` widens or narrows the body around a position,
/// `ShirinaReset` puts the rest width back, `def` dents one vertex and `Dlina` stretches the
/// object to a body length. Changes are written into the mesh once a frame. It works on its own
/// copy of the renderer's mesh, so a shared mesh is never changed. Every few seconds it checks
/// that the editor's creature object "Monstr0" still exists and switches itself off when it does
/// not. Positions are mesh units; times are seconds of `MyTime::time`. Main thread only.

#include "engine/physics3d/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel {

class NewBehaviourScript6 : public engine::Component {
public:
    /// Lines of the outline, and positions along each line.
    static constexpr int kLines = 8;
    static constexpr int kPositions = 68;
    /// The first lines on the side of negative x.
    static constexpr int kFirstNegativeLine = 4;
    /// A widening stops at this factor of a vertex's rest x.
    static constexpr float kMaxWidening = 1.49f;
    /// Seconds between the checks for the editor's creature object.
    static constexpr float kCheckPeriod = 3.0f;
    /// The editor's creature object; without it the deformer has nothing to serve.
    static constexpr const char* kEditorCreatureName = "Monstr0";

    using Line = std::array<float, kPositions>;

    /// The renderer whose mesh is deformed (`m`), the private copy of its mesh (`q`) and the
    /// working vertex positions (`v0`).
    engine::Ref<engine::MeshRenderer> m;
    std::shared_ptr<engine::Mesh> q;
    std::vector<glm::vec3> v0;
    /// The body length factor of the falloff; 1 once started.
    float dl = 0;
    /// The vertex index of each position of each line (`index0` .. `index7`).
    std::array<std::array<std::int32_t, kPositions>, kLines> index{};
    /// The rest x of those vertices (`vert0` .. `vert7`) and their current x (`vert00` .. `vert07`).
    std::array<Line, kLines> vert{};
    std::array<Line, kLines> vert0{};
    /// The tables are built.
    bool st = false;
    /// Vertex changes wait to be written into the mesh.
    bool p = false;
    /// The mesh collider, when the object has one.
    engine::Ref<engine::Collider> meshCol;
    /// When the editor's creature object was last checked for.
    float time = 0;

    /// The vertex indices of the eight lines.
    static std::array<std::array<std::int32_t, kPositions>, kLines> LineIndices();
    /// The fewest vertices a mesh needs for the layout.
    static std::size_t RequiredVertices();

    void OnStart() override;
    void OnFrame() override;

    /// Takes the mesh and builds the tables, once; every call restarts the check period and looks
    /// for the mesh collider. A mesh without the layout is refused with one log line, and the
    /// deformer switches itself off.
    void Start2();
    /// Widens (`value` above 1) or narrows (below 1) the body around position `a0` (0 top .. 67
    /// bottom) with a quadratic falloff; the sign of `value` is not used.
    void Deform(std::int32_t a0, float value) { Deform1(a0, value); }
    void Deform1(std::int32_t a0, float value);
    /// Scales the current x of position `j` of a line on the positive side by `f`; a widening
    /// stops at `kMaxWidening` times the rest x.
    void Edit(std::int32_t line, float f, std::int32_t j);
    /// The same for a line on the negative side.
    void Edit2(std::int32_t line, float f, std::int32_t j);
    /// Puts every line back to its rest width.
    void ShirinaReset();
    /// Moves vertex `a` 0.01 towards negative x.
    void def(std::int32_t a);
    /// Stretches the object to a body length (its local z scale).
    void Dlina(float length);

private:
    bool HasLayout() const { return st && v0.size() >= RequiredVertices(); }
    float& X(std::int32_t line, std::int32_t j) { return v0[std::size_t(index[std::size_t(line)][std::size_t(j)])].x; }
    void WriteMesh();
};

}  // namespace vantrel
