#pragma once
/// MainMenuObject ("main-menu object"): a floating bubble of the main menu. The player drags it
/// about (its body follows the finger), and a short tap runs the action named by the bubble's
/// own object name: "Play" opens the play ring, "SingleGame" chooses the single-player slot,
/// "Universe" loads the universe, "Out" quits, and so on (`RunAction`). Taps go through the
/// bubble's `ButtonGex` first, so that a tap on the middle of the ring shown does nothing.
/// While a bubble is held its caption is shown again as the tooltip (menu_tooltip.h).
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/world_text.h"
#include "ui/menus/bubble_area.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace vantrel::menus {

class ButtonGex;

class MainMenuObject : public engine::Component {
public:
    /// A release within this many world units of the press is a tap.
    static constexpr float kTapDistance = 0.3f;
    /// The tint of a pressed bubble.
    static constexpr glm::vec4 pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};

    /// True while the camera zooms: releases are no taps then.
    static inline bool block = false;
    /// 0.25 while a panel is open, 1 on the bubbles; the menu bots swim only at 1.
    static inline float alfa = 1.0f;
    /// Where a free bubble floats: the menu renews it each frame (none before its first). A
    /// bubble past its edge, pushed or dragged, is sent back in, and none is dragged out of it.
    static inline std::optional<BubbleArea> area;
    /// How fast a bubble outside the area goes back in: its speed per world unit outside.
    static constexpr float kReturnRate = 6.0f;

    // ---- Set in the scene
    /// The caption's key in the text table.
    std::string text1;
    /// Shown when the menu opens; the other bubbles wait hidden for their ring.
    bool startObject = false;
    /// A key-binding bubble for slot `keyIndex` (0..4: Y, X, A, B, pause).
    bool setBoardKey = false;
    int keyIndex = 0;
    /// How hard the body follows the finger.
    float k = 4.0f;
    engine::Ref<engine::ui::WorldText> caption;
    /// The diameter of the round room the caption has (world units at the bubble's scale 1): a
    /// caption whose box would reach past that circle shrinks until its corners are inside.
    float captionWidth = 3.0f;

    // ---- Worked out
    /// The looked-up caption, one word a line.
    std::string text;
    bool initText = false;
    int touchId = -1;
    bool down = false;
    glm::vec3 downPos{0.0f}, upPos{0.0f}, deltaPos{0.0f};
    glm::vec4 cellColor{1.0f};

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    /// What a tap on a bubble of this name does. Public for the Escape key, which presses the
    /// back bubble of the ring shown.
    void RunAction();
    /// A tap as the player makes it: through the bubble's ring button, then the named action.
    bool Tap();

    /// `c` with its alpha moved towards `target` by `speed` per second of frame time.
    static glm::vec4 ColorAlfa(glm::vec4 c, float target, float speed, float frameTime);

private:
    void SetUpCaption();
    void FitCaption(engine::ui::WorldText& shown);
    void Press();
    void Drag();
    void Release();
    /// Sends a free bubble outside the area back in.
    void KeepInArea();
    /// The bubble's radius as drawn, world units.
    float Radius() const;
    glm::vec3 TouchInWorld(int id) const;
    /// The bubble under pointer `id`, if any.
    engine::Object* TouchedBubble(int id) const;
    void ChangeColor(glm::vec4 colour);
    engine::Task ColourTask(glm::vec4 colour);
    engine::SpriteRenderer* Face() const;
    engine::Rigidbody2D* Body() const;

    engine::TaskHandle colourChange;
};

}  // namespace vantrel::menus
