#pragma once
/// The root of a tree of widgets. It lays its widgets out once a frame (each `RectTransform`
/// inside its parent's rectangle), gathers their quads in tree order into runs of one texture,
/// and hands them to the renderer as a few quad draws. Pointers are routed to its widgets by the
/// pointer router (pointer_router.h).
///
/// Two ways to show:
///   - `ScreenOverlay`: over everything, in screen pixels, drawn by one shared overlay camera
///     that only sees `kUiLayer` (the UI is placed far behind the world's cameras, so they never
///     draw it themselves);
///   - `CameraSpace`: on a plane `planeDistance` in front of `camera`, filling its view and drawn
///     by that camera on the canvas object's layer, depth-tested, so 3D models hung under
///     widgets show in front of panels.
///
/// The scaler: with a reference resolution, one canvas unit is `ScaleFactor()` screen pixels,
/// chosen between fitting the reference width (`matchWidthOrHeight` 0) and height (1), on a
/// logarithmic scale (or, with `expand`, fitting both); with a reference of (0, 0), `constantScale` pixels a unit.
///
/// A widget scaled (with its parents) below `kSmallestShownScale` of its size is hidden: neither
/// it nor its children draw or take presses. Shrinking a panel to a hundredth is a way of hiding
/// it while it keeps running, and would otherwise leave a speck of it on the screen.
///
/// The size of the window in pixels is process-wide (`SetScreenSize`): the window code sets it
/// on every resize and screenshots set the size they draw at. Main thread only.

#include "engine/render/camera.h"
#include "engine/render/renderer_component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_quads.h"

#include <vector>

namespace engine::ui {

/// The layer of screen-overlay canvases.
inline constexpr int kUiLayer = 5;

enum class CanvasMode { ScreenOverlay, CameraSpace };

/// A graphic that catches pointers, with its rectangle in canvas units as last drawn, clipped to
/// its masks.
struct HitTarget {
    Ref<Graphic> graphic;
    UiRect area;
};

class Canvas : public RendererComponent {
public:
    /// Below this scale a widget is hidden (see above).
    static constexpr float kSmallestShownScale = 0.02f;

    CanvasMode mode = CanvasMode::ScreenOverlay;
    Ref<Camera> camera;           ///< CameraSpace: the camera whose view it fills
    float planeDistance = 10.0f;  ///< CameraSpace: world units in front of the camera
    int sortOrder = 0;            ///< higher canvases draw over lower ones and take pointers first

    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    /// Instead of matching: the largest scale at which the reference fits, so the canvas is at
    /// least the reference resolution both ways and a layout made for it is never cut off.
    bool expand = false;
    float constantScale = 1.0f;

    static void SetScreenSize(glm::ivec2 pixels);
    static glm::ivec2 ScreenSize();

    /// Screen pixels per canvas unit now.
    float ScaleFactor() const;
    /// The canvas's size in canvas units now.
    glm::vec2 Size() const;
    /// Screen pixels (y up) to canvas units and back.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 point) const;

    /// Lays the tree out and gathers its quads and hit targets; drawing and pointer routing call
    /// this, and tests may too. Needs no GL context.
    void Refresh();
    const UiQuads& Quads() const { return quads; }
    /// Pointer-catching graphics, in drawing order (the last is on top).
    const std::vector<HitTarget>& HitTargets() const { return hitTargets; }

    /// Running canvases, those that take pointers first at the front.
    static std::vector<Canvas*> AllByPriority();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override { return {glm::vec3(0.0f), -1.0f}; }

private:
    void Gather(Object& parent, const RectTransform& parentRect);
    void GatherObject(Object& object, const RectTransform& parentRect);
    void AppendRun(DrawList& list, const UiRun& run, int order);

    UiQuads quads;
    std::vector<HitTarget> hitTargets;
    std::vector<Vertex> worldVertices;
};

}  // namespace engine::ui
