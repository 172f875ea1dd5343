/*
 * Fills a pooled scoreboard row as a player's row or a team header, and passes a moderator's press
 * on to the match console. Both Init overloads settle the row's kind through IsTeam first, then
 * activate the object, write the texts, and apply colours and place. SetColor saves the starting
 * text colour the first time it runs, and ResetColor goes back to that one. Widgets other than the
 * nickname are skipped when gone, while a missing nickname makes Init, SetData and SetColor return
 * without touching the row.
 */
#include "multiplayer/match/rating_view_case.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "creature/combat/specifications.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/text/localization.h"
#include "multiplayer/match/new_monstr_control.h"

namespace vantrel::multiplayer {
namespace {

constexpr std::int32_t kMedals = 3;
constexpr std::string_view kEllipsis = "\u2026";

void Show(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (engine::ui::Image* i = image.TryGet()) i->SetEnabled(shown);
}

void Paint(const engine::Ref<engine::ui::Text>& text, glm::vec4 colour) {
    if (engine::ui::Text* t = text.TryGet()) t->colour = colour;
}

/// "Team N" in the player's language, N counted from 1.
std::string TeamName(std::int32_t team) {
    std::string name = MyFramework::LocalizedText(RatingViewCase::kTeamNameKey);
    // A translation without the placeholder is shown unchanged; the 3 is the length of "{0}".
    if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(team + 1));
    return name;
}

// Alpha is ignored, and the margin absorbs rounding. The palette's white team, at 0.9, does not
// count as white.
bool White(glm::vec4 colour) { return colour.r > 0.99f && colour.g > 0.99f && colour.b > 0.99f; }

}  // namespace

bool RatingViewCase::Alive() const { return bool(nickname); }

// The weights add up to 1, so mixing towards white by this share lands on kLeastLuminance exactly.
// Team blue (0.2, 0.2, 0.9) has luminance 0.25, giving a share of 0.333 and the colour (0.47,
// 0.47, 0.93). The divisor stays above 0.5, because brighter colours have already returned.
glm::vec4 RatingViewCase::Legible(glm::vec4 colour) {
    const float luminance = 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
    if (luminance >= kLeastLuminance) return colour;
    const float towardsWhite = (kLeastLuminance - luminance) / (1.0f - luminance);
    return {colour.r + (1.0f - colour.r) * towardsWhite, colour.g + (1.0f - colour.g) * towardsWhite,
            colour.b + (1.0f - colour.b) * towardsWhite, colour.a};
}

// Dereferences nickname unchecked, so callers test Alive first, and needs the new text to be set
// already because it measures it.
void RatingViewCase::FitName() {
    engine::ui::Text& name = *nickname;
    // The full size is recorded once and restored on every fill; otherwise a short name would
    // inherit the reduced size of the long one before it.
    if (nameSize <= 0.0f) nameSize = name.fontSize;
    name.fontSize = nameSize;
    const engine::ui::RectTransform* rect = name.GetObject().GetComponent<engine::ui::RectTransform>().TryGet();
    const float room = rect == nullptr ? 0.0f : rect->Rect().size.x > 0.0f ? rect->Rect().size.x : rect->sizeDelta.x;
    if (room <= 0.0f) return;
    const float wanted = name.PreferredWidth();
    if (wanted <= room) return;
    // With a size of 24, room for 120 and a wanted width of 160, the first try is 18.
    name.fontSize = std::max(kSmallestName, nameSize * room / wanted);
    // Glyphs do not scale quite in proportion: a step smaller until it fits.
    while (name.fontSize > kSmallestName && name.PreferredWidth() > room)
        name.fontSize = std::max(kSmallestName, name.fontSize * 0.95f);
    if (name.PreferredWidth() <= room) return;
    // Still too long at the smallest size: cut at a whole character and end with an ellipsis.
    std::string shown = name.GetText();
    while (!shown.empty() && name.PreferredWidth() > room) {
        // The appended ellipsis is never stored in shown, so this matches only where the name's
        // own text ends in one.
        if (shown.size() >= kEllipsis.size() && shown.ends_with(kEllipsis)) shown.resize(shown.size() - kEllipsis.size());
        // Steps back over UTF-8 continuation bytes, so that the resize below drops the lead byte
        // with them. At worst shown becomes empty and the ellipsis stands alone.
        std::size_t cut = shown.size();
        while (cut > 0 && (static_cast<unsigned char>(shown[cut - 1]) & 0xC0u) == 0x80u) --cut;
        shown.resize(cut > 0 ? cut - 1 : 0);
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        name.SetText(shown + std::string(kEllipsis));
    }
}

void RatingViewCase::Init(const Specifications& spec, std::int32_t place, glm::vec4 colorUser) {
    if (!Alive()) return;
    // Must precede SetData: a change of kind switches the team mark on, and SetData then hides it
    // for a player without a team.
    IsTeam(false);
    GetObject().SetActive(true);
    SetData(spec, place);
    SetColor(colorUser, colorUser);
    // The colours just set are undone at once; what stays from SetColor is the recorded starting
    // colour.
    ResetColor();
}

void RatingViewCase::Init(std::int32_t team, std::int32_t total, std::int32_t place, glm::vec4 colorTeam, glm::vec4 colorUser) {
    if (!Alive()) return;
    IsTeam(true);
    GetObject().SetActive(true);
    // Drops the player of an earlier fill, so a press on the header finds no target in Moderation.
    monstrControl = {};
    nickname->SetText(TeamName(team));
    FitName();
    if (engine::ui::Image* background = main.TryGet()) background->colour = canFullPlay;
    if (engine::ui::Text* s = score.TryGet()) s->SetText(std::to_string(total));
    SetColor(colorTeam, colorUser);
    SetPlace(place);
}

void RatingViewCase::SetData(const Specifications& spec, std::int32_t place) {
    if (!Alive()) return;
    monstrControl = spec.GetObject().GetComponent<NewMonstrControl>();
    nickname->SetText(spec.nameNet);
    FitName();
    if (engine::ui::Image* background = main.TryGet()) {
        background->colour = spec.canFullPlay ? canFullPlay : noCanFullPlay;
        // Only a moderator's board takes presses; for everyone else the taps go through to play.
        background->raycastTarget = NewMonstrControl::localModerator;
    }
    if (engine::ui::Text* s = score.TryGet()) s->SetText(std::to_string(spec.dnk));
    SetPlace(place);
    Show(backIcon, spec.team >= 0);
    if (engine::ui::Image* mark = backIcon.TryGet(); mark && spec.team >= 0) mark->colour = spec.colorTeam;
    ResetColor();
}

void RatingViewCase::SetPlace(std::int32_t place) {
    const bool medal = place >= 1 && place <= kMedals;
    Show(icon, medal);
    if (engine::ui::Text* n = number.TryGet()) n->SetText(medal ? std::string() : std::to_string(place));
    if (engine::ui::Image* i = icon.TryGet(); i && medal) i->sprite = place == 1 ? gold : place == 2 ? silver : bronze;
}

void RatingViewCase::SetColor(glm::vec4 colorTeam, glm::vec4 colorUser) {
    // Read before any painting below, and only once, since later the nickname may already carry a
    // player's colour.
    if (!colorInit && nickname) {
        startColor = nickname->colour;
        colorInit = true;
    }
    if (!Alive()) return;
    const glm::vec4 c = Legible(White(colorUser) ? colorTeam : colorUser);
    Paint(nickname, c);
    Paint(score, c);
    Paint(number, c);
}

void RatingViewCase::ResetColor() {
    // Before the first SetColor, startColor is only its default and must not be painted.
    if (!colorInit) return;
    Paint(nickname, startColor);
    Paint(score, startColor);
    Paint(number, startColor);
}

void RatingViewCase::IsTeam(bool team) {
    // A refill of the same kind leaves colours and marks as they are.
    if (team == isTeam) return;
    isTeam = team;
    if (engine::ui::RawImage* portrait = iconCreature.TryGet()) portrait->SetEnabled(!team);
    Show(backIcon, !team);
    Show(backIcon0, !team);
    Paint(nickname, kKindTextColour);
    Paint(score, kKindTextColour);
    Paint(number, kKindTextColour);
}

}  // namespace vantrel::multiplayer

namespace vantrel::multiplayer {

void RatingViewCase::Moderation() {
    NewMonstrControl* target = monstrControl.TryGet();
    const NewMonstrControl* own = NewMonstrControl::localObj.TryGet();
    if (target == nullptr || own == nullptr || !NewMonstrControl::localModerator || !onModeration) return;
    onModeration(*target);
}

}  // namespace vantrel::multiplayer
