#pragma once
/// `RatingViewCase` ("rating row"): one row of the match scoreboard. A row is either a player's
/// (place or medal, creature portrait with his team's mark, name, match DNA) or a team's header
/// (place, "Team N", the team's total). Rows are copies of one template and are pooled by the
/// board (`Rating`): a row is filled again and again and never made or destroyed while the
/// number of players stays the same.
///
/// Colours: a row remembers the text colour it had when first coloured (`startColor`) and goes
/// back to it on `ResetColor`. A player whose own colour is white is shown in his team's colour.
/// A row whose objects were destroyed (it lost its `nickname`) ignores every call. Main thread.

#include <cstdint>
#include <functional>

#include <glm/vec4.hpp>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace vantrel {
class Specifications;
}

namespace vantrel::multiplayer {

class NewMonstrControl;

class RatingViewCase : public engine::Component {
public:
    /// The player of the row; empty on a team header.
    engine::Ref<NewMonstrControl> monstrControl;
    /// The medal pictures of places 1, 2 and 3.
    engine::Sprite gold, silver, bronze;
    /// The row's background, the medal, the team mark behind the portrait and its rim.
    engine::Ref<engine::ui::Image> main, icon, backIcon, backIcon0;
    engine::Ref<engine::ui::Text> number, score;
    /// The player's name, as plain text: markup in a name shows as typed and never takes effect.
    engine::Ref<engine::ui::Text> nickname;
    /// The name's font size; a long name is set smaller, down to `kSmallestName`, to fit, and
    /// one still too long there is cut with an ellipsis.
    float nameSize = 0;
    static constexpr float kSmallestName = 14.0f;
    /// The key of a team header's text, "Team {0}" in the player's language.
    static constexpr const char* kTeamNameKey = "Команда {0}";
    engine::Ref<engine::ui::RawImage> iconCreature;
    /// Backgrounds of a player who may play in full and of one who may not.
    static constexpr glm::vec4 canFullPlay{0, 0, 0, 0};
    static constexpr glm::vec4 noCanFullPlay{0, 0, 0, 0.2f};
    /// The texts' colour on a kind change.
    static constexpr glm::vec4 kKindTextColour{0.9255f, 0.9255f, 0.9255f, 1};
    glm::vec4 startColor{1};
    bool colorInit = false;
    bool isTeam = false;

    /// Makes the row a player's row at `number` (1 is first), its texts in their starting colour.
    void Init(const Specifications& spec, std::int32_t place, glm::vec4 colorUser);
    /// Makes the row the header of `team` (0-based; shown as team + 1) with its total.
    void Init(std::int32_t team, std::int32_t total, std::int32_t place, glm::vec4 colorTeam, glm::vec4 colorUser);
    /// The player's name, background, score, place and team mark.
    void SetData(const Specifications& spec, std::int32_t place);
    /// A dark colour lifted towards white until it reads on the board's dark panel (luminance
    /// `kLeastLuminance`); the team marks keep the true colour.
    static glm::vec4 Legible(glm::vec4 colour);
    static constexpr float kLeastLuminance = 0.5f;
    /// Colours the texts: `colorUser`, or `colorTeam` when `colorUser` is white, made legible.
    void SetColor(glm::vec4 colorTeam, glm::vec4 colorUser);
    void ResetColor();
    void IsTeam(bool team);
    /// The place: a medal for 1 to 3, the number above.
    void SetPlace(std::int32_t place);
    /// Whether the row still has its objects.
    bool Alive() const;
    /// The row's press: a moderator opens the match console for the row's player.
    void Moderation();
    /// Opens the match console for a player (set by the scene).
    static inline std::function<void(NewMonstrControl& target)> onModeration;

private:
    void FitName();
};

}  // namespace vantrel::multiplayer
