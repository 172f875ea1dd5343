/*
 * Walks a canvas's widget tree, collects quads and pointer targets in canvas units, and hands the
 * quads to the draw list as world-space vertices. AppendDraws drives this: Refresh resolves the
 * root rectangle, Gather and GatherObject recurse through the children and narrow the clip, and
 * AppendRun places each run on a plane in the world. The list of running canvases, the screen
 * size, the materials and the overlay camera are shared by all canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_mask.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/common.hpp>

namespace engine::ui {
namespace {

// Screen-overlay canvases sit this far behind the world, where no world camera looks.
constexpr float kOverlayPlaneZ = -100000.0f;
constexpr float kOverlayCameraDepth = 100.0f;
// Canvas draw orders leave room for this many runs each.
constexpr int kRunsPerCanvas = 100000;

glm::ivec2& ScreenPixels() {
    static glm::ivec2 size{1280, 720};
    return size;
}

std::vector<Canvas*>& RunningCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// One blended material per texture, depth-tested or not, shared by every canvas.
const Material& UiMaterial(const std::shared_ptr<Texture>& texture, bool depthTest) {
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::shared_ptr<Material> material;
    };
    static std::map<std::pair<const Texture*, bool>, Entry> cache;
    Entry& entry = cache[{texture.get(), depthTest}];
    // The key is just an address, which a new texture may get once the old one is gone, so an
    // entry whose texture has expired is built anew.
    if (!entry.material || entry.texture.expired()) {
        auto material = std::make_shared<Material>(Shader::Find("unlit"));
        material->SetTexture("_MainTex", texture);
        material->renderQueue = kQueueOverlay;
        material->blend = BlendMode::Alpha;
        material->depthWrite = false;
        material->depthTest = depthTest;
        material->cullBackFaces = false;
        entry = {texture, std::move(material)};
    }
    return *entry.material;
}

// The one camera that draws every screen-overlay canvas, made when first needed.
void PlaceOverlayCamera(World& world) {
    static Ref<Camera> overlay;
    if (!overlay) {
        Object& object = world.CreateObject("UiOverlayCamera");
        object.DontDestroyOnLoad();
        Camera& camera = object.AddComponent<Camera>();
        camera.clear = ClearFlags::DepthOnly;
        camera.cullingMask = 1u << kUiLayer;
        camera.depth = kOverlayCameraDepth;
        camera.nearClip = 1.0f;
        camera.farClip = 100.0f;
        overlay = Ref<Camera>(camera);
    }
    glm::vec2 screen = glm::vec2(Canvas::ScreenSize());
    overlay->orthographic = true;
    // Half the screen height as size, centred on the screen, makes one world unit one pixel: 1280
    // by 720 gives size 360 at (640, 360). The camera stands 10 units from the overlay plane,
    // inside its clip range of 1 to 100.
    overlay->orthographicSize = screen.y * 0.5f;
    overlay->GetObject().transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, kOverlayPlaneZ - 10.0f});
}

}  // namespace

// At least one pixel each way, since ScaleFactor takes logarithms of the size.
void Canvas::SetScreenSize(glm::ivec2 pixels) { ScreenPixels() = glm::max(pixels, glm::ivec2(1)); }
glm::ivec2 Canvas::ScreenSize() { return ScreenPixels(); }

float Canvas::ScaleFactor() const {
    glm::vec2 screen = glm::vec2(ScreenSize());
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return std::max(constantScale, 1e-3f);
    if (expand) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blends in log2 space, so doubling and halving weigh the same. A 3840 by 1080 screen with a
    // 1920 by 1080 reference gives 1 and 0; a match of 0.5 yields 2^0.5, about 1.41, where
    // `expand` would take the smaller ratio, 1.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::Size() const { return glm::vec2(ScreenSize()) / ScaleFactor(); }
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const { return screen / ScaleFactor(); }
glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const { return point * ScaleFactor(); }

void Canvas::OnCreated() {
    if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    RendererComponent::OnEnable();
    RunningCanvases().push_back(this);
    if (mode == CanvasMode::ScreenOverlay) GetObject().SetLayer(kUiLayer);
}

void Canvas::OnDisable() {
    RendererComponent::OnDisable();
    // The list holds raw pointers, so a canvas must leave it before it is destroyed.
    auto& running = RunningCanvases();
    running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

// Overlay canvases come first, then higher sort orders, so an overlay at 0 precedes a camera-space
// canvas at 5. Equal ones keep the order in which they were enabled.
std::vector<Canvas*> Canvas::AllByPriority() {
    std::vector<Canvas*> canvases = RunningCanvases();
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->mode != b->mode) return a->mode == CanvasMode::ScreenOverlay;
        return a->sortOrder > b->sortOrder;
    });
    return canvases;
}

void Canvas::Refresh() {
    quads.Clear();
    hitTargets.clear();
    auto root = GetObject().GetComponent<RectTransform>();
    if (!root) return;
    glm::vec2 size = Size();
    // The root fills the screen; pixels are canvas units times the scale factor.
    root->SetResolved({{0.0f, 0.0f}, size}, {});
    Gather(GetObject(), *root);
    // Added last, so the focus frame's quads come after those of the widgets.
    KeyboardFocus::AddFrame(*this, quads);
}

void Canvas::Gather(Object& parent, const RectTransform& parentRect) {
    for (Object* child : parent.Children())
        if (child->ActiveSelf()) GatherObject(*child, parentRect);
}

void Canvas::GatherObject(Object& object, const RectTransform& parentRect) {
    auto rect = object.GetComponent<RectTransform>();
    if (!rect) return;  // not a widget (a 3D model hung under one): drawn by its own renderers
    rect->Resolve(parentRect.Rect(), parentRect.Placement());
    // Shrunk to almost nothing is a way of hiding a widget: it would show as a speck.
    const glm::vec2 shrink = glm::abs(rect->Placement().scale);
    // Returns before the children are visited, so the whole subtree is neither drawn nor hit. The
    // clip has not been changed yet, so nothing needs restoring.
    if (shrink.x < kSmallestShownScale || shrink.y < kSmallestShownScale) return;
    UiRect area = rect->CanvasRect();
    UiDrawContext context{quads, ScaleFactor(), rect->Placement().scale.y};
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Running()) continue;
        graphic->Populate(context, area);
        if (graphic->raycastTarget) {
            // Just the part inside the clip takes the pointer; a graphic clipped away entirely
            // takes none.
            UiRect shown = quads.Clip() ? area.Intersect(*quads.Clip()) : area;
            if (shown.size.x > 0.0f && shown.size.y > 0.0f) hitTargets.push_back({graphic, shown});
        }
    }
    // The mask narrows the clip for the children only, as the object's own graphics are already
    // in, and the old clip comes back afterwards so that siblings are not cut. Nested masks
    // intersect: 0..100 outside and 50..150 inside leave 50..100.
    std::optional<UiRect> outerClip = quads.Clip();
    if (auto mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
        quads.SetClip(outerClip ? area.Intersect(*outerClip) : area);
    Gather(object, *rect);
    quads.SetClip(outerClip);
}

void Canvas::OnFrame() {
    // The first canvas to run in an input frame routes that frame's pointers for all of them.
    PointerRouter::Update();
}

void Canvas::AppendDraws(DrawList& list) {
    if (mode == CanvasMode::ScreenOverlay) PlaceOverlayCamera(GetWorld());
    if (mode == CanvasMode::CameraSpace && !camera) return;
    Refresh();
    worldVertices.clear();
    // Sort order 2 numbers its runs from 200000 and order 3 from 300000, so their runs do not
    // interleave while each canvas stays within its room.
    int order = sortOrder * kRunsPerCanvas;
    for (const UiRun& run : quads.Runs()) AppendRun(list, run, order++);
}

void Canvas::AppendRun(DrawList& list, const UiRun& run, int order) {
    // Canvas units to world: through screen pixels onto the overlay plane or the camera's plane.
    float scale = ScaleFactor();
    glm::vec3 origin{0.0f, 0.0f, kOverlayPlaneZ}, right{1, 0, 0}, up{0, 1, 0};
    glm::vec3 normal{0, 0, -1};
    int layer = kUiLayer;
    if (mode == CanvasMode::CameraSpace) {
        glm::vec2 target = glm::vec2(ScreenSize());
        // The plane is mapped from three points: pixel (0, 0) and its neighbours one pixel right
        // and one up, whose differences are the world steps per pixel.
        origin = camera->ScreenToWorld({0, 0}, planeDistance, target);
        right = camera->ScreenToWorld({1, 0}, planeDistance, target) - origin;
        up = camera->ScreenToWorld({0, 1}, planeDistance, target) - origin;
        normal = -camera->GetObject().transform.Forward();
        layer = GetObject().Layer();
    }
    // Earlier runs of this canvas stay in the vector ahead of this one, so only the part from
    // `start` on is passed to the list.
    std::size_t start = worldVertices.size();
    for (const UiVertex& v : run.vertices) {
        glm::vec2 pixel = v.position * scale;
        worldVertices.push_back(Vertex{origin + right * pixel.x + up * pixel.y, normal, v.colour, v.uv});
    }
    list.AddQuads(std::span(worldVertices).subspan(start), UiMaterial(run.texture, mode == CanvasMode::CameraSpace),
                  layer, order);
}

}  // namespace engine::ui
