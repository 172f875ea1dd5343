#pragma once
/// DecorMobContrl (decoration-mob control): the depth behind the play layer, on the main camera
/// of the single game and of rooms. In the single game the far plane `fon` shows a blurred
/// photograph of one large background creature from the spawner's pool `botsDecorPull`: the
/// creature is placed far off, photographed once by `cam` into the far plane's texture and given
/// back to its pool; then only the texture's offset drifts, slowly and with the player. Once it
/// has drifted out of view a new creature is photographed. In both modes the two decor layers
/// `fonGr` (back) and `fonPeredTrans` (front) follow the player at their own parallax factors.
/// Positions in world units; texture offsets in texture widths. Main thread only.

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace vantrel {

class PullObjects;

class DecorMobContrl : public engine::Component {
public:
    /// The texture drifts this much per second along the creature's heading (backwards).
    static constexpr float kDrift = 0.01f;
    /// The player's movement moves the texture by this much per world unit.
    static constexpr float kPlayerParallax = 0.004f;
    /// Beyond this offset from the base (times the player's scale) the creature is out of view.
    static constexpr float kOutOfView = 0.51f;
    /// How far from the player the creature is placed (times the player's scale), and the
    /// spread along the other axis.
    static constexpr float kPlaceDistance = 49.0f;
    static constexpr std::int32_t kPlaceSpreadFrom = -50, kPlaceSpreadTo = 50;
    /// The photograph is taken at this fraction of the screen's width on each side: it is shown
    /// blurred and faded far below, where a finer one looks no different and costs far more to
    /// take, blur and read each frame. Its blur (in its own texels) is set with this in mind.
    static constexpr int kPhotoReduction = 4;
    /// Where creatures are photographed: far from the play, behind the main camera.
    static constexpr float kPhotoOffset = 300.0f;
    static constexpr float kPhotoDepth = -500.0f;
    static constexpr float kCameraDepth = -505.0f;
    /// The decor layers' depths: the back layer's, and the front one's per unit of player scale.
    static constexpr float kBackLayerDepth = 7.0f;
    static constexpr float kFrontLayerDepth = -10.0f;

    /// The far plane's renderer, its material's "_MainTex" the photograph.
    engine::Ref<engine::RendererComponent> fon;
    /// The names under which `fon`'s material takes the photograph and its tiling and offset
    /// (another name when that material draws more than the photograph).
    std::string photoTexture = "_MainTex";
    std::string photoTiling = "_MainTex_ST";
    /// The camera that photographs the background creature (draws on request, blurs).
    engine::Ref<engine::Camera> cam;
    /// The player's creature; none outside a game.
    engine::Ref<engine::Object> mob;
    engine::Ref<engine::Object> fonGr;
    engine::Ref<engine::Object> fonPeredTrans;
    float koefGr = 0.0f;
    float koefGrPered = 0.0f;
    /// In a room only the decor layers move.
    bool multiplayer = false;
    /// Keep one render texture for every creature instead of making one for each.
    bool init = false;
    /// The pool of background creatures; the spawner's `botsDecorPull` when empty.
    engine::Ref<PullObjects> pool;

    std::shared_ptr<engine::Material> m;
    float rx = 0.0f, ry = 0.0f, ru = 0.0f;
    glm::vec2 pos{0.0f}, pos0{0.0f}, posM0{0.0f}, pos2{0.0f}, up0{0.0f};
    glm::vec3 posGr{0.0f}, posGrPered{0.0f};
    glm::vec2 posMob0{0.0f}, mobPos{0.0f};
    /// Choose and photograph a new creature.
    bool reset = false;
    std::shared_ptr<engine::RenderTexture> rendT;
    /// The base texture offset, moved by the player's level-ups.
    static inline float sdvigX = 0.0f, sdvigY = 0.0f;

    /// Places `creature` far off beside the player (see the class comment).
    void NewPos(engine::Object& creature);
    /// Moves the camera before `creature` and has it photograph it into the far plane's texture.
    void CamContr(engine::Object& creature);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    PullObjects* Pool() const;
    void ReturnPhotographed();
    void ChooseCreature();
    void Drift();
    void MoveLayers();
    void ReleaseTexture();

    /// The creature being photographed; it goes back to its pool once the camera has drawn.
    engine::Ref<engine::Object> photographed;
};

}  // namespace vantrel
