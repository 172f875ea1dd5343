#pragma once
// The main menu's rings of bubbles as a player's mouse meets them: where a bubble stands on the
// screen, a tap on it, and the wait for a ring's transition to end. Shared by the menu journeys.

#include <optional>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "player.h"
#include "ui/menus/bubble_visuals.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/menu_bubble.h"

#include <glm/geometric.hpp>

namespace journeys {

class MenuRings {
public:
    explicit MenuRings(Player& player) : player_(player) {}

    /// Where a bubble is on the screen (pixels, y up); none when it is hidden or off screen.
    std::optional<glm::vec2> OnScreen(std::string_view name) {
        engine::Object* bubble = player_.Find(name);
        if (!bubble) return std::nullopt;
        return OnScreen(*bubble);
    }
    std::optional<glm::vec2> OnScreen(engine::Object& bubble) {
        if (!bubble.ActiveInHierarchy()) return std::nullopt;
        const auto size = player_.Size();
        const glm::vec3 at = engine::Camera::Main()->WorldToScreen(bubble.transform.Position(),
                                                                   {float(size.width), float(size.height)});
        if (at.x < 0.0f || at.y < 0.0f || at.x > float(size.width) || at.y > float(size.height)) return std::nullopt;
        return glm::vec2(at);
    }
    /// Taps a bubble as a player does: the mouse goes down on it and up again at once.
    bool TapBubble(std::string_view name) {
        auto at = OnScreen(name);
        if (!at) {
            ADD_FAILURE() << name << " is not on the screen";
            return false;
        }
        player_.PointerMove(*at, false);
        player_.PointerDown(*at, false);
        player_.Frames(1);
        player_.PointerUp(*at, false);
        player_.Frames(1);
        return true;
    }
    /// Lets the ring's transition (and the camera's zoom) run to its end.
    void Settle() {
        for (int i = 0; i < 600; ++i) {
            const auto* driver = vantrel::menus::ButtonsControl::buttonsControl.TryGet();
            if (driver && !driver->Enabled() && !vantrel::menus::MainMenuObject::block) break;
            player_.Frames(1);
        }
        player_.Frames(2);
    }

    /// Every bubble on the screen has its caption inside its round coloured cell: the corners of
    /// the caption's box lie within the circle, whatever the language.
    void ExpectCaptionsInsideTheirCells() {
        for (engine::Object* root : player_.World().Roots()) {
            for (const auto& bubble : root->GetComponentsInChildren<vantrel::menus::MainMenuObject>()) {
                engine::Object& object = bubble->GetObject();
                if (!OnScreen(object)) continue;
                auto caption = object.GetComponentInChildren<engine::ui::WorldText>();
                auto cell = object.GetComponentInChildren<vantrel::menus::BubbleColor>();
                if (!caption || !cell || caption->GetText().empty()) continue;
                auto face = cell->GetObject().GetComponent<engine::SpriteRenderer>();
                if (!face) continue;
                // The cell's disc fills 0.9 of its sprite; both sizes in the bubble's own units.
                const float radius = 0.45f * face->sprite.size.x;
                const glm::vec2 box = caption->Size() * glm::vec2(caption->GetObject().transform.LocalScale());
                EXPECT_LE(0.5f * glm::length(box), radius) << object.Path() << " \"" << caption->GetText() << "\"";
            }
        }
    }

private:
    Player& player_;
};

}  // namespace journeys
