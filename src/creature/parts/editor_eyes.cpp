/*
 * Makes the editor creature's pupils follow the finger. Glaz0Touch turns the touch into a world
 * point, sledV, and a held flag, sled; GlazPush finds that component by object name at start and
 * reads both each frame. From them it picks a target and eases the pupil towards it, or back to
 * the eyeball's centre after release.
 */
#include "creature/parts/editor_eyes.h"

#include "creature/materials/renderers.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace vantrel {

void Glaz0Touch::OnStart() {
    sled = false;
    if (!rod0) rod0 = GetWorld().Find(kCreatureName);
    trans = ObjectRef();
}

void Glaz0Touch::OnFrame() {
    using MyFramework::InputManager;
    if (InputManager::IsTouchDown()) {
        sled = true;
    } else if (InputManager::IsTouchUp()) {
        sled = false;
    } else if (sled) {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        const glm::vec2 screen{float(MyFramework::MyScreen::width), float(MyFramework::MyScreen::height)};
        const glm::vec3 world = camera->ScreenToWorld(InputManager::GetTouchPosition(), 0.0f, screen);
        sledV = {world.x, world.y};
    }
}

Renderers* GlazPush::Groups() const { return GetObject().GetComponent<Renderers>().TryGet(); }

void GlazPush::OnStart() {
    if (engine::Ref<engine::Object> editorCreature = GetWorld().Find(Glaz0Touch::kObjectName))
        gl = editorCreature->GetComponent<Glaz0Touch>();
    Renderers* groups = Groups();
    if (passiveGlaz) {
        // A passive eye needs no frames, yet its parts are still looked up, the pupil as a child
        // of the first group's object.
        SetEnabled(false);
        if (engine::Ref<engine::Object> group = groups ? groups->FirstRendererObject(0) : engine::Ref<engine::Object>{}) {
            zr = group->Find("Zr");
            yabl = group;
        }
        return;
    }
    // A pupil assigned beforehand is kept. While either part is empty, OnFrame does nothing.
    if (zr || !groups) return;
    zr = groups->FirstRendererObject(0);
    yabl = groups->FirstRendererObject(1);
}

void GlazPush::Ugl(glm::vec2 finger) {
    const glm::vec3 pupil = zr->transform.Position();
    const glm::vec3 centre = yabl->transform.Position();
    const glm::vec2 towards = finger - glm::vec2(pupil);
    // The offset from the centre points to the finger: towards (3, 4) with c 5 and r 1 gives (0.6,
    // 0.8). Closer than kMinFingerDistance c stops shrinking, so the offset fades out and nothing
    // is divided by zero.
    const float c = std::max(kMinFingerDistance, glm::length(towards));
    const float r = sc * travel;
    a1 = {centre.x + towards.x * r / c, centre.y + towards.y * r / c, centre.z - depth * sc};
}

void GlazPush::OnFrame() {
    if (!zr || !yabl) return;
    // Read each frame, so travel and depth follow an eye that is being resized.
    sc = zr->transform.LossyScale().x;
    if (gl && gl->sled) {
        Ugl(gl->sledV);
    } else {
        const glm::vec3 centre = yabl->transform.Position();
        a1 = {centre.x, centre.y, centre.z - depth * sc};
    }
    // The clamp makes a long frame land on the target instead of overshooting. With a share of
    // 0.25, a gap of 2 shrinks to 1.5.
    const float share = std::clamp(kEasePerSecond * float(GetWorld().Time().DeltaTime()), 0.0f, 1.0f);
    a2 = zr->transform.Position();
    // Only x and y are eased; the depth is taken over at once.
    a2 = {a2.x + (a1.x - a2.x) * share, a2.y + (a1.y - a2.y) * share, a1.z};
    zr->transform.SetPosition(a2);
}

}  // namespace vantrel
