/*
 * Sets up a palette when the camera starts, then moves the camera toward `obj` after each frame's
 * updates. The palette lives in static members, so other code can read it without a camera
 * reference, and the instance keeps copies of the colours as first drawn. Jumps and smooth
 * following both leave the camera's z as it was.
 */
#include "world/camera/game_camera.h"

#include "engine/render/renderer_component.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/core/random_generate.h"

#include <algorithm>

namespace vantrel {

namespace {

CamContrl::Services& services() {
    static CamContrl::Services instance;
    return instance;
}

constexpr glm::vec4 kMatchGrass{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void CamContrl::SetServices(Services newServices) { services() = std::move(newServices); }

glm::vec4 CamContrl::mulColor(glm::vec4 col0, float k) {
    return {std::min(col0.r * k, 1.0f), std::min(col0.g * k, 1.0f), std::min(col0.b * k, 1.0f), col0.a};
}

void CamContrl::OnCreated() {
    engine::Runtime::Current().Time().SetFrameCap(kFrameRate);
    camContrl = engine::Ref<CamContrl>(this);
}

void CamContrl::OnEnable() {
    if (obj) SetPosition();
}

void CamContrl::Start() {
    planet = services().getPlanet ? services().getPlanet() : 0;
    if (!multi) {
        // Single-player draws the palette, a match uses the fixed grass and `color`, and with both
        // flags set the static colours stay as they are.
        DrawPlanetPalette();
    } else if (!multi2) {
        travaColor = kMatchGrass;
        mainColor = mainColor0 = color;
    }
    if (obj) SetPosition();
}

void CamContrl::DrawPlanetPalette() {
    if (auto source = GetObject().GetComponent<PlanetColourSource>()) {
        // The shared generator is put back afterwards, so seeding it with the planet id doesn't
        // disturb other random draws. The three colours come from one sequence, so reordering
        // these calls would change every planet's look.
        auto kept = MyFramework::RandomGenerate::GetRandom();
        MyFramework::RandomGenerate::SetSeed(planet);
        mainColor0L = mainColor0 = source->GetColorNow();
        travaColorL = travaColor = source->GetColorNow();
        groungColorL = groungColor = source->GetColorNow();
        MyFramework::RandomGenerate::SetRandom(kept);
    }
    mainColor = mainColor0;
    PaintWorld(mainColor0);
    // Painting comes before the doubling, so the ground and backgrounds get the plain colour. A
    // channel of 0.3 ends as 0.6, and 0.7 is capped at 1.
    mainColor0 = mulColor(mainColor0, 2.0f);
    mainColor = mainColor0;
    travaColor.a = 1.0f;
}

void CamContrl::PaintWorld(glm::vec4 c) {
    if (ground && ground->material) ground->material->SetColour("_Color", c);
    if (bubblePlart)
        for (auto& key : bubblePlart->simulation.settings.colourOverLife) key.colour = {c.r, c.g, c.b, key.colour.a};
    if (cam1) cam1->backgroundColour = c;
    if (cam2) cam2->backgroundColour = c;
    if (cam3) cam3({c.r, c.g, c.b, kOverlayAlpha});
}

void CamContrl::SetPosition() { SetPosition(obj->transform.Position()); }

void CamContrl::SetPosition(glm::vec3 posV) {
    auto& transform = GetObject().transform;
    pos = transform.Position().z;
    q = {posV.x, posV.y, pos};
    transform.SetPosition(q);
}

void CamContrl::OnLateFrame() {
    if (!obj) return;
    auto& transform = GetObject().transform;
    const glm::vec3 p = transform.Position();
    const glm::vec3 t = obj->transform.Position();
    const auto frameTime = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    // At 30 frames per second this closes a tenth of the gap per frame. The clamp keeps a frame
    // longer than a third of a second from overshooting.
    const float a = std::clamp(kFollowRate * frameTime, 0.0f, 1.0f);
    q = {p.x + (t.x - p.x) * a, p.y + (t.y - p.y) * a, p.z};
    pos = p.z;
    transform.SetPosition(q);
}

}  // namespace vantrel
