#pragma once
/// FonMove (background move): the animated water material on the object "PlaneMove". Its two
/// texture layers, "_DecalTex2" and "_DecalTex", slide with the player at their own parallax
/// factors; with no player (menus) each offset drifts on its own toward a random target and
/// draws a new one when it gets there. Offsets in texture widths, kept in [0, 1) by their
/// fractional part. Main thread only.

#include "engine/render/material.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <memory>

namespace vantrel {

class FonMove : public engine::Component {
public:
    /// An offset this close to its drift target has reached it.
    static constexpr float kReached = 0.01f;

    /// The renderer whose material is animated.
    engine::Ref<engine::RendererComponent> fon;
    /// The player's creature; none outside a game.
    engine::Ref<engine::Object> mob;
    float koef = 0.0f;
    float koef2 = 0.0f;
    /// Drift speed without a player, texture widths per second.
    float speedFon = 0.0f;

    std::shared_ptr<engine::Material> m;
    glm::vec2 posF{0.0f}, posF2{0.0f};
    /// Without a player: the drift targets (p1, p2) and the drifting values (p01, p02) of the
    /// two layers, before the base offsets are added.
    glm::vec2 p1{0.0f}, p2{0.0f}, p01{0.0f}, p02{0.0f};
    /// Base offsets of the two layers, moved by the player's level-ups.
    static inline float x01 = 0.0f, y01 = 0.0f, x02 = 0.0f, y02 = 0.0f;

    static constexpr const char* kDecalTex2 = "_DecalTex2_ST";
    static constexpr const char* kDecalTex = "_DecalTex_ST";

    void OnStart() override;
    void OnFrame() override;

private:
    /// One drifting value without a player: toward `target`, a new target once reached.
    float DriftToward(float& value, float& target, float step);
    /// `p01`/`p02` hold the drifting values themselves, before the base offsets are added.
    void DriftOnItsOwn(float seconds);
};

}  // namespace vantrel
