#pragma once
/// Draws a planned frame with OpenGL ES: binds the target, clears, and issues one draw per batch
/// with the material's program, properties, the shader globals and the built-in values:
///   _ObjectToWorld (mat4), _MatrixVP (mat4), _MatrixMVP (mat4, the two multiplied), _WorldSpaceCameraPos (vec4), _Time (vec4: seconds,
///   seconds / 20, sin, cos), _ScreenParams (vec4: width, height, 1 / width, 1 / height).
/// Properties neither the material nor the globals set read as white (vec4) or zero.
/// Small meshes of materials that allow it are drawn as pictures from the renderer's
/// `ImpostorAtlas`: pictures a frame asks for are baked with the material's BAKE variant before
/// the frame is drawn, and drawn back with its IMPOSTOR variant, which reads the atlas as
/// _ImpostorColour and _ImpostorNormal (sampler2D).
/// Triangles that appear clockwise on screen face the viewer.
///
/// Frame cost. Without a GPU the frame is drawn by Mesa's software rasteriser, which shades
/// vertices on one thread and pays for every texture fetch on every pixel, so frames are kept
/// lean: the water reads two texels a pixel from one packed texture without mipmaps, indices are
/// 16-bit, a vertex takes one matrix product, and meshes are built with as many rings as their
/// size on screen needs. On that rasteriser a frame costs what its triangles cost: each one is
/// set up on the main thread and shaded in at least one 4 x 4 block, however few pixels it
/// covers; hence the lighter copies (`mesh_simplify.h`), the merging in world space
/// (`world_space_merge.h`) and the pictures (`impostor_atlas.h`).
///
/// Hand-overs. A camera's frame is planned and drawn in three steps (see `FramePlanner`). The
/// renderer flushes once the opaque meshes are sent and again once the pictures are, and after
/// the background (the water, the sky) when more follows in the same step, so the rasteriser's
/// threads shade what was sent while the rest of the frame is set up. Each step uploads into
/// buffers of its own: writing into buffers an earlier step's draws still read would make the
/// driver wait. More flushes than these cost more than they gain: each one makes the rasteriser
/// load and store the tiles it touches again. For the same reason the opaque part and the
/// pictures are handed over on their own only when they hold enough triangles to keep the
/// rasteriser busy (`kHandOverTriangles` in the source); a light frame goes in one piece.
///
/// Clears. A camera's colour is not cleared where its first draw is a backdrop copied over its
/// whole view (below), and the window surface's depth is cleared only when a draw first tests or
/// writes it, so a camera that lays only flat things over the frame (the UI's) clears nothing.
///
/// Backdrops of a material with `resolution` below 1 are shaded into a smaller texture of the
/// renderer's and stretched over the view with smooth filtering: the water covers every pixel of
/// the frame, and its soft look shaded at half the width and height costs a quarter. A backdrop
/// whose material sets "_HoldFrames" to n > 1 (a slow one: the menu's water) is shaded only every
/// n frames into that texture and copied over the view in between.
///
/// Needs a GL context; one per context, main thread only.

#include "engine/render/frame_planner.h"
#include "engine/render/render_texture.h"
#include "platform/picture/image.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

/// The material property that keeps a backdrop's shading for that many frames (see above).
inline constexpr const char* kHoldFramesProperty = "_HoldFrames";

/// What one `Render` call draws of a list. A camera's frame may be drawn in two calls: the first
/// clears as the camera says and draws the list as gathered so far, the second goes on from the
/// first item the first did not draw, without clearing.
struct DrawRange {
    std::size_t firstItem = 0;
    bool clear = true;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts a frame, however many cameras then draw it: the picture atlas counts frames to tell
    /// which pictures have gone unused.
    void BeginFrame();

    /// Draws what `camera` sees of `list` (from `range.firstItem` on) into `target`, or into the
    /// window's surface of `surfaceWidth` x `surfaceHeight` pixels when target is null. Each part
    /// of the plan that more is drawn after is handed to the driver as soon as it is sent (see
    /// `FramePlanner`), so a software rasteriser shades it while the rest is planned.
    void Render(const CameraView& camera, const DrawList& list, const RenderTexture* target, int surfaceWidth, int surfaceHeight,
                DrawRange range = {});

    /// Draws `material` over the whole target (or surface) with a full-screen triangle: for
    /// post passes such as the blur. The shader reads the triangle's uv from the vertex.
    void Blit(const Material& material, const RenderTexture* target, int surfaceWidth, int surfaceHeight);

    /// Fills the window's surface of `surfaceWidth` x `surfaceHeight` pixels with one colour and
    /// draws nothing else: what a window shows while its first scene is still being built.
    static void ClearSurface(glm::vec4 colour, int surfaceWidth, int surfaceHeight);

    /// The seconds given to shaders as _Time.
    void SetTime(float seconds) { time = seconds; }

    /// Draw calls issued since the last `ResetStatistics`.
    int DrawCalls() const { return drawCalls; }
    void ResetStatistics() { drawCalls = 0; }

private:
    void DrawBatch(const struct DrawBatch& batch, const glm::mat4& viewProjection, glm::vec3 eye, glm::vec2 size);
    /// Clears the bound view as a camera asks: the colour if `colour`, and the depth, which on the
    /// window's surface waits for the first draw that tests or writes it (`pendingDepth`).
    void Clear(bool colour, glm::vec4 background);
    void ClearPendingDepth();
    /// Clears `bits` (GL buffer bits) inside `view` alone.
    void ClearView(glm::ivec4 view, unsigned bits);
    /// True when `batch` is a backdrop whose copy covers the whole view opaquely, so clearing the
    /// colour under it is wasted work.
    bool CopiedOverView(const struct DrawBatch& batch) const;
    /// `variant`: a keyword added to the material's own (BAKE, IMPOSTOR), or null.
    bool UseMaterial(const Material& material, const glm::mat4& objectToWorld, const glm::mat4& viewProjection,
                     glm::vec3 eye, glm::vec2 size, const char* variant = nullptr);
    void BakePictures(const RenderTexture* target, int surfaceWidth, int surfaceHeight, int x, int y, int w, int h);
    /// Draws a backdrop batch whose material asks for a lower resolution: shaded into `reduced`,
    /// then stretched over the view of `bound`.
    void DrawReduced(const struct DrawBatch& batch, const glm::mat4& viewProjection, glm::vec3 eye);

    /// Where the current `Render` draws: its target (null: the surface) and the view's pixels.
    struct BoundView {
        const RenderTexture* target = nullptr;
        int surfaceWidth = 0, surfaceHeight = 0;
        glm::ivec4 viewport{0};
    };
    BoundView bound;

    /// The buffers a plan's quads and merged meshes are uploaded to. A frame is drawn in three
    /// steps (see `FramePlanner`), each with buffers of its own: writing into buffers an earlier
    /// step's draws still read would make the driver wait for them.
    struct Streams {
        unsigned quadArray = 0, quadVertices = 0;
        std::size_t quadCapacity = 0;
        unsigned mergedArray = 0, mergedVertices = 0, mergedIndices = 0;
        std::size_t mergedVertexCapacity = 0, mergedIndexCapacity = 0;
    };
    void Upload(Streams& streams, const DrawPlan& plan);
    /// Draws a plan uploaded to `streams`, handing the background to the driver before the rest
    /// (see `BackgroundEnds`).
    void DrawPlanned(const DrawPlan& plan, Streams& streams, const glm::mat4& viewProjection, glm::vec3 eye, glm::vec2 size);

    unsigned quadIndices = 0;  ///< shared by every step's quads: quad q's corners at 4q
    Streams streams[3];
    const Streams* drawing = &streams[0];  ///< the streams `DrawBatch` reads
    /// The material and program of the last draw: the next draw of the same material only
    /// changes the matrices. Forgotten at the start of every `Render` and `Blit`.
    const Material* lastMaterial = nullptr;
    const ShaderProgram* lastProgram = nullptr;
    std::shared_ptr<Texture> white;
    ImpostorAtlas atlas;
    Mesh fullScreen;
    Mesh stretchQuad;                        ///< the view as two triangles, uv 0..1
    std::shared_ptr<Material> stretch;       ///< draws `reduced` over the view, or null without its shader
    std::shared_ptr<RenderTexture> reduced;  ///< a backdrop shaded at its material's resolution
    /// What `reduced` holds: shaded for this material, at this size, in this frame.
    struct HeldBackdrop {
        const Material* material = nullptr;
        int width = 0, height = 0;
        std::uint64_t frame = 0;
    };
    HeldBackdrop held;
    /// A depth clear of the window's surface asked for and not done yet: done, on that view, before
    /// the surface's next draw that tests or writes depth, so it reads as cleared as it would have.
    struct PendingDepthClear {
        bool due = false;
        glm::ivec4 viewport{0};
    };
    PendingDepthClear pendingDepth;
    std::uint64_t frame = 0;  ///< frames begun
    float time = 0.0f;
    int drawCalls = 0;
};

/// The pixels of `target` (or of the window's surface when null), rows from the top.
platform::Image ReadPixels(const RenderTexture* target, int surfaceWidth, int surfaceHeight);

}  // namespace engine
