#pragma once
/// AddDnkText ("add DNA text"): the "+N" that rises over the player's creature when it gains
/// DNA. It hangs under the creature, starts at `pos1`, drifts up towards `pos0`, shows whole for
/// `kHoldSeconds` so it can be read and then fades out, all within 3 s of game time. Its texts stay upright and above the creature however the creature
/// turns: the positions are offsets from the creature in its own units (they grow with it) but
/// along the world's axes, so up is always up the screen. Dark copies of the texts behind them
/// (`outlines`) fade with them and keep the number readable over the busy pond. Times are game
/// seconds. Main thread only.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/world_text.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace vantrel {

class AddDnkText : public engine::Component {
public:
    /// The longest a pop-up shows, in game seconds.
    static constexpr float kShowSeconds = 3.0f;
    /// How long it shows whole before it fades, in game seconds.
    static constexpr float kHoldSeconds = 0.6f;
    /// Below this alpha it is gone.
    static constexpr float kGoneAlpha = 0.05f;
    /// The alpha its fade aims at: a little past transparent, so it ends in finite time.
    static constexpr float kFadeTarget = -0.2f;

    /// The first text (the gain) and the optional second (a score); the icon beside them.
    engine::Ref<engine::ui::WorldText> dna;
    engine::Ref<engine::ui::WorldText> score;
    engine::Ref<engine::SpriteRenderer> icon;
    /// Dark copies of the first text and of the icon, a little offset behind them; they show the
    /// same gain and fade with it, faster: `outlineAlpha` times the cube of its alpha.
    std::vector<engine::Ref<engine::ui::WorldText>> outlines;
    std::vector<engine::Ref<engine::SpriteRenderer>> outlineIcons;
    float outlineAlpha = 0.85f;
    glm::vec3 pos1{0.0f, 2.4f, -2.0f};
    glm::vec3 pos0{0.0f, 4.6f, -2.0f};
    float timeStartView = 0;
    /// Where it is now, as an offset like `pos1` and `pos0`.
    glm::vec3 offset{0.0f};

    /// The first text's colour, opaque, and the fade's target colour.
    static inline glm::vec4 col1{1, 1, 1, 1};
    static inline glm::vec4 col0{1, 1, 1, kFadeTarget};

    /// Shows `str` (and `second`, when there is a second text) from the start position.
    void NewText(const std::string& str, const std::string& second);

    void OnCreated() override;
    void OnFrame() override;

private:
    /// The texts it fades: the first, then the second when there is one.
    std::vector<engine::Ref<engine::ui::WorldText>> Texts() const;
    void SetAlpha(float alpha);
    /// Places it at `offset` from the creature, along the world's axes, and upright.
    void PlaceAt(glm::vec3 offset);
    /// Hangs under the player's creature when it is not there yet.
    void FollowPlayersCreature();
};

}  // namespace vantrel
