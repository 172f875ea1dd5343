#pragma once
/// Pictures that stand in for small meshes. A creature's parts are many small meshes of a few
/// dozen triangles each, and on a software rasteriser every triangle costs about as much as a
/// block of pixels, however few it covers. So while such a mesh is small on screen it is drawn as
/// one quad showing a picture of it, baked once into a shared atlas: its colour (before light) and
/// its surface normal and depth, so the quad is lit, shaded and depth-tested per pixel as the
/// mesh would be, and stays right as its owner turns and moves. The quad is blended by how much
/// of each pixel the mesh covers, so its outline is smooth.
///
/// A picture shows the mesh from one direction in the mesh's own space (one of a fixed set a few
/// degrees apart), so it holds while the mesh only turns about the line of sight, moves or scales
/// evenly; looking at it from elsewhere asks for another picture. Glows (materials that only add
/// light) are pictured too: their picture holds the light they add, and its quad adds it back.
/// Meshes scaled unevenly or sheared, other see-through materials and materials whose shader
/// cannot bake (`Material::impostors`) are always drawn as meshes.
///
/// Even light copies leave a creature's parts at some fifty triangles each, so a mesh is pictured
/// while it is at most `kMaxPixels` across. A picture is baked by the material's own shader (its
/// BAKE variant); the quad (the IMPOSTOR variant) turns the picture's normal back into the world,
/// lights it with the same code as the mesh and writes the depth the mesh's surface would have,
/// so parts still sink into the body where they meet it and catch the light as their creature
/// turns. A picture is kept per mesh shape (`Mesh::Revision`), look and view direction in the
/// mesh's own space (an octahedral grid of `kDirectionsAcross` squared directions, within about
/// 5 degrees). Only meshes that hold their shape from frame to frame (not skinned ones) take
/// part. Baking a new crowd is spread over frames (`kBakesPerFrame`; the rest are drawn as meshes
/// meanwhile). The quad covers only the rectangle where the mesh's vertices fall, as every pixel
/// it covers is shaded, and it is blended by the picture's coverage instead of dropping the
/// pixels outside the mesh: on the software rasteriser a shader that drops pixels costs four
/// times as much a quad, and the blend gives the parts smooth outlines (where nothing is covered
/// the fragment lies at the far plane and changes nothing; opaque pictures are drawn after the
/// opaque meshes, so they blend over the bodies).
///
/// The bookkeeping (which pictures exist, where, which are to be baked this frame) is plain CPU
/// work and testable without a context; `Bake` draws the waiting pictures and needs one. A
/// picture that cannot be had this frame (the frame's baking budget is spent) leaves its mesh to
/// be drawn as it is. Owned by a `Renderer`; main thread only.

#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/vertex.h"

#include <glm/mat3x3.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// A picture's place in the atlas and the view it was baked from, in the mesh's own space.
struct ImpostorSlot {
    int x = 0, y = 0;  ///< the slot's lower left texel
    int size = 0;      ///< texels across
    glm::vec3 right{1, 0, 0}, up{0, 1, 0}, towardsEye{0, 0, -1};  ///< the picture's axes
    /// Where in the picture the mesh lies, from -1 to 1 across the slot's drawn texels: the
    /// quad covers only this, so fewer pixels are shaded for nothing.
    glm::vec2 shownMin{-1.0f}, shownMax{1.0f};
};

/// Where and how big a mesh appears, worked out once for asking the atlas for its picture (see
/// `ImpostorAtlas::Place`).
struct ImpostorPlacement {
    glm::mat3 linear{1.0f};        ///< the mesh's turn and scale in the world
    float scale = 1.0f;            ///< its even scale
    glm::vec3 centre{0.0f};        ///< of its bounds, in its own space
    float radius = 0.0f;           ///< of its bounds, in its own space
    glm::vec3 worldCentre{0.0f};
    glm::vec3 towardsEye{0.0f, 0.0f, -1.0f};  ///< in the world, unit length
    int size = 0;                  ///< texels across its picture would take
    std::uint32_t direction = 0;   ///< the view direction's cell, in the mesh's own space
};

/// A picture to be drawn this frame: where, and of what (both live until the frame is drawn).
struct ImpostorBake {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    ImpostorSlot slot;
    /// From the mesh's space into the picture's: its bounding sphere becomes the unit sphere,
    /// x right, y up and z away from the viewer, so an identity projection draws it.
    glm::mat4 meshToPicture{1.0f};
};

class ImpostorAtlas {
public:
    static constexpr int kAtlasSize = 2048;     ///< texels across, both ways
    static constexpr float kMaxPixels = 64.0f;  ///< larger meshes on screen are drawn as meshes
    static constexpr int kBakesPerFrame = 64;   ///< spreads the pictures of a new crowd over frames
    static constexpr int kDirectionsAcross = 48;  ///< view directions per side of the direction grid
    static constexpr int kFramesKept = 120;     ///< a picture unused this long may be replaced

    ImpostorAtlas() = default;
    ~ImpostorAtlas();
    ImpostorAtlas(const ImpostorAtlas&) = delete;
    ImpostorAtlas& operator=(const ImpostorAtlas&) = delete;

    /// Starts a frame: pictures used from now on count as used in it.
    void BeginFrame();

    /// Whether `mesh` drawn with `material` at `objectToWorld`, as `camera` sees it on a viewport
    /// `viewportHeight` pixels high, may be drawn as a picture at all, and where; needs nothing of
    /// the atlas. The picture itself may still not be had this frame (see `Quad`).
    static std::optional<ImpostorPlacement> Place(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld,
                                                  const CameraView& camera, float viewportHeight);
    /// The quad that stands in for a mesh placed by `Place`, as 4 world-space corners in the
    /// order (0,1,2) (0,2,3). Each corner carries what the material's IMPOSTOR variant reads:
    /// normal = the picture's right axis in the world, colour.rgb = the direction the camera looks
    /// at the picture, colour.a = its world radius (negative when the mesh is drawn mirrored),
    /// uv = the atlas coordinates. False (and nothing written) when its picture cannot be had
    /// this frame (the frame's baking budget is spent, or the atlas is full): then the mesh is
    /// drawn as a mesh.
    bool Quad(const Mesh& mesh, const Material& material, const ImpostorPlacement& at, std::array<Vertex, 4>& corners);

    /// The pictures asked for since the last `Bake` that are not drawn yet.
    const std::vector<ImpostorBake>& Waiting() const { return waiting; }
    /// Draws the waiting pictures with `draw` (a renderer's mesh draw with the material's BAKE
    /// variant, the picture's matrix and an identity projection), each into its slot of the
    /// atlas's framebuffer. Needs a GL context; leaves the framebuffer bound.
    template <typename DrawFunction>
    void Bake(DrawFunction&& draw) {
        if (waiting.empty()) return;
        BindForBaking();
        if (waiting.empty()) {  // the context was new: nothing asked for is kept
            EndBaking();
            return;
        }
        for (const ImpostorBake& bake : waiting) {
            BeginSlot(bake.slot);
            draw(bake);
        }
        EndBaking();
        waiting.clear();
    }
    /// The atlas's textures: colour (rgb, a = coverage) and normal and depth (rgb = normal,
    /// a = depth; both multiplied by coverage). Needs a GL context.
    unsigned ColourTexture();
    unsigned NormalTexture();

    /// How many pictures are kept.
    std::size_t PictureCount() const { return pictures.size(); }

private:
    struct Key {
        std::uint64_t mesh;
        std::size_t look;
        std::uint32_t direction;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Picture {
        ImpostorSlot slot;
        std::uint64_t lastUsed = 0;
    };

    bool Allocate(int size, int& x, int& y);
    void Release(int size, int x, int y);
    /// Frees the pictures unused for `kFramesKept` frames; if that leaves nothing of the size
    /// wanted, the atlas starts afresh with the next frame (its pictures are baked again as
    /// they are asked for).
    void MakeRoom(int size);
    void Forget();
    void CreateGpu();
    void BindForBaking();
    void BeginSlot(const ImpostorSlot& slot);
    void EndBaking();

    std::unordered_map<Key, Picture, KeyHash> pictures;
    std::vector<ImpostorBake> waiting;
    /// Free slots by size class (16, 32, 64 texels): texel corners. Big cells split into smaller
    /// slots on demand.
    std::array<std::vector<std::pair<int, int>>, 3> freeSlots;
    int nextCell = 0;  ///< 64-texel cells not handed out yet start here
    std::uint64_t frame = 0;
    bool startAfresh = false;
    unsigned framebuffer = 0, colour = 0, normal = 0, depth = 0;
    unsigned generation = 0;
};

/// The cell of the view-direction grid that `towardsEye` (a unit vector) falls in, and back: the
/// direction at the cell's centre. An octahedral map: cells are about 180 / `across` degrees wide.
std::uint32_t DirectionCell(glm::vec3 towardsEye, int across);
glm::vec3 CellDirection(std::uint32_t cell, int across);

}  // namespace engine
