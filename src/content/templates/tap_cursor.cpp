/*
 * Builds a marker of three sprites (glow, ring and dot) under one "Cursor" object and animates it.
 * The cursor's z position is the only switch: `TapCursorLook` reads it each frame and turns the
 * children on or off to match.
 */
#include "content/templates/tap_cursor.h"

#include <cmath>

#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"

namespace vantrel::content {
namespace {

constexpr float kBreathsPerSecond = 0.8f;
constexpr float kBreathDepth = 0.08f;  ///< of the ring's size

engine::SpriteRenderer& Picture(engine::Object& object, std::string_view sprite, glm::vec4 colour) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = UiSprite(sprite);
    // One unit across, so an object's scale is directly its width in the world.
    renderer.sprite.size = {1.0f, 1.0f};
    renderer.colour = colour;
    return renderer;
}

}  // namespace

void TapCursorLook::OnFrame() {
    const bool shown = GetObject().transform.Position().z > kHiddenCursorBelowZ;
    // Only the children are switched; the cursor itself stays active so that this method can show
    // them again.
    for (engine::Object* child : GetObject().Children()) {
        if (child->ActiveSelf() != shown) child->SetActive(shown);
    }
    if (!shown || !ring) return;
    // Unscaled time, so the ring keeps breathing while the game is paused under a box.
    const double time = engine::Runtime::Current().Time().UnscaledTime();
    // The scale swings between 0.92 and 1.08, once every 1.25 seconds. The time stays a double
    // until after the sine, as a float would grow coarse in a long session.
    const float breath = 1.0f + kBreathDepth * static_cast<float>(std::sin(time * kBreathsPerSecond * 2.0 * 3.14159265358979));
    ring->transform.SetLocalScale(glm::vec3(breath, breath, 1.0f));
}

engine::Object& BuildTapCursor(engine::World& world) {
    engine::Object& cursor = world.CreateObject("Cursor");
    // Below `kHiddenCursorBelowZ` (-100), so the marker starts hidden.
    cursor.transform.SetPosition({0.0f, 0.0f, -150.0f});
    engine::Object& glow = world.CreateObject("Glow", &cursor);
    Picture(glow, "circle", {theme::kAccent.r, theme::kAccent.g, theme::kAccent.b, 0.18f});
    engine::Object& ring = world.CreateObject("Ring", &cursor);
    Picture(ring, "ring", theme::kAccent);
    engine::Object& dot = world.CreateObject("Dot", &cursor);
    dot.transform.SetLocalScale({0.22f, 0.22f, 1.0f});
    Picture(dot, "circle", theme::kText);
    cursor.AddComponent<TapCursorLook>().ring = engine::Ref<engine::Object>(&ring);
    return cursor;
}

}  // namespace vantrel::content
