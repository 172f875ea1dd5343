#pragma once
/// MenuPanels: the transitions the main menu's rings share, on the menu's main camera. Opening a
/// ring of the menu (play, settings, about) zooms the camera out, fades in a blurred still of
/// the menu behind the ring and freezes the demo creatures; closing it does the reverse and
/// sends the shown creature out. It also fades the volume panel in and out. A new transition
/// stops the one running. Main thread only.

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine::ui {
class Graphic;
}

namespace vantrel::menus {

class MenuPanels : public engine::Component {
public:
    /// The camera's half-height on the bubbles and with a ring open.
    static constexpr float kMenuZoom = 7.0f;
    static constexpr float kPanelZoom = 9.0f;
    static constexpr float kZoomRate = 4.0f;
    static constexpr float kBlurFadeRate = 2.0f;
    static constexpr float kVolumeFadeRate = 8.0f;
    /// The alpha of the menu's shade while a ring is open; the bots swim only above this.
    static constexpr float kPanelAlfa = 0.25f;
    static constexpr float kBotsAwake = 0.9f;
    static constexpr float kBlurTexels = 10.0f;

    /// The panels of the running menu.
    static inline engine::Ref<MenuPanels> panels;

    // ---- Set in the scene
    engine::Ref<engine::Camera> camera;           ///< the main camera that zooms
    engine::Ref<engine::Camera> blurCam;          ///< draws the still, once, into its texture
    engine::Ref<engine::SpriteRenderer> blurImg;  ///< "BlurPlane": shows the still
    /// What the still shows of the live menu behind it (the water): not drawn while the still
    /// covers it whole, which spares a full-screen pass each frame.
    engine::Ref<engine::Component> behindStill;
    engine::Ref<engine::Object> volume;  ///< the volume panel (widgets)
    /// The title, which makes way for the top of an open ring as the still fades in.
    engine::Ref<engine::ui::Graphic> title;

    void OnEnable() override;
    void OnDestroyed() override;

    void OpenPanel();
    void ClosePanel();
    void VolumeOn();
    void VolumeOff();
    /// The volume panel is open or opening (not closing): Escape closes it before its ring.
    bool VolumeOpen() const { return volumeOpen; }
    /// The menu bots swim while the menu is on its bubbles and hold still while a ring is open.
    static void BotsAlfa();
    /// The volume panel's alpha (0..1) times each widget's own.
    void SetVolumeAlpha(float alpha);

private:
    engine::Task CameraZoom(float target);
    engine::Task PlusBlur();
    engine::Task MinusBlur();
    engine::Task FadeVolume(bool in);
    void StopTransitions();
    void ShowBlur(engine::SpriteRenderer& plane, float alpha);

    std::vector<engine::TaskHandle> running;
    struct GraphicAlpha {
        engine::Ref<engine::ui::Graphic> graphic;
        float alpha = 1.0f;
    };
    std::vector<GraphicAlpha> volumeGraphics;
    float volumeAlpha = 0.0f;
    bool volumeOpen = false;
};

}  // namespace vantrel::menus
