/*
 * Builds the widgets of the match HUD's ranking corner and wires them into the components that run
 * them. AddScoreboard makes the board with its scroll list, gives Rating an inactive row to use as
 * its prefab and a second row for the local player, then hands SetupRaiting the board, the own
 * place, the room's name and two markers for the play mode mark. Both rows come from BuildRow, so
 * a change to a column shows in the list and in the own place alike. Players' names, places and
 * scores are not filled in here: the rows only receive references to the widgets that show them.
 */
#include "content/match/scoreboard_board.h"

#include <string>

#include "content/match/medal_pictures.h"
#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/text/localization.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "multiplayer/lobby/room_list.h"
#include "multiplayer/match/rating.h"
#include "multiplayer/match/rating_show.h"
#include "multiplayer/match/rating_view_case.h"

namespace vantrel::content {
namespace {

using engine::ui::Image;
using multiplayer::Rating;
using multiplayer::RatingViewCase;
using multiplayer::SetupRaiting;

constexpr float kBoardWidth = kScoreboardWidth;
// Leaves 10 units on either side of the 360 wide board.
constexpr float kRowWidth = 340.0f;
constexpr float kRowHeight = 48.0f;
constexpr float kRowGap = 4.0f;
/// Four rows keep the board and the own place above the ability buttons on a 720-high screen.
constexpr int kRowsShown = 4;
constexpr float kTitleHeight = 48.0f;
constexpr float kRim = 2.0f;
/// Under the DNA panel (64 high) of the HUD's top right.
constexpr float kBoardTop = 64.0f + 2.0f * theme::kSpacing;
constexpr float kPlaceSlot = 40.0f;
constexpr float kPortraitSlot = 44.0f;
constexpr float kScoreWidth = 60.0f;
constexpr float kScoreRight = 8.0f;
constexpr float kDnaIcon = 18.0f;

/// The room's name and levels, written when the label shows.
class RoomNameLabel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    void OnEnable() override {
        engine::ui::Text* label = text.TryGet();
        // The reference is set only after the component has been added, so an enable that comes
        // earlier must pass quietly.
        if (label == nullptr) return;
        // The room data is read at each enable; a change made while the label stays shown appears
        // only after it is next enabled.
        const auto texts = multiplayer::HeaderTexts(multiplayer::RoomNameData::roomData,
                                                    [](const std::string& key) { return MyFramework::LocalizedText(key); });
        // A room "Arena" with level text "5" gives "Arena  ·  5"; without a level the separator is
        // dropped too.
        std::string line = texts.level.empty() ? texts.name : texts.name + "  \u00b7  " + texts.level;
        // The label is a single line that does not wrap, so line breaks inside the texts become
        // spaces.
        for (char& c : line) {
            if (c == '\n') c = ' ';
        }
        label->SetText(line);
    }
};

PanelBuilder BoardPanel(engine::Object& parent, std::string name) { return RimmedPanel(parent, std::move(name), kRim); }

// Makes a square image that ignores the pointer, so it cannot take presses meant for the row
// beneath it. The returned reference lets the row view recolour or swap it later.
engine::Ref<Image> Disc(engine::Object& parent, const char* name, std::string_view sprite, float size, glm::vec4 colour) {
    auto widget = Widget(parent, name).Size(size, size);
    auto& image = widget.Object().AddComponent<Image>();
    image.sprite = UiSprite(sprite);
    image.colour = colour;
    image.raycastTarget = false;
    return engine::Ref<Image>(image);
}

/// One row: place or medal, portrait on the team's disc, name, DNA.
RatingViewCase& BuildRow(engine::Object& parent, const char* name) {
    // Anchor and pivot are both the top left corner, so a row's position is counted from its
    // parent's top left, with y negative downwards. The own row's offset in AddScoreboard relies
    // on this.
    auto row = Widget(parent, name).Size(kRowWidth, kRowHeight).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f});
    auto& plate = row.Object().AddComponent<Image>();
    plate.sprite = UiSprite("rounded");
    plate.type = engine::ui::ImageType::Sliced;
    plate.sliceBorder = RoundedBorder();
    plate.sliceScale = RoundedSliceScale();
    plate.colour = RatingViewCase::canFullPlay;
    plate.raycastTarget = false;
    auto& view = row.Object().AddComponent<RatingViewCase>();
    view.main = engine::Ref<Image>(plate);
    // Each row carries all three medals, so it can change rank without being rebuilt; the textures
    // behind them are made once and shared.
    view.gold = MedalSprite(1);
    view.silver = MedalSprite(2);
    view.bronze = MedalSprite(3);

    auto place = Widget(row, "Place").Size(kPlaceSlot, kPlaceSlot).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(4.0f, 0.0f);
    auto& medal = place.Object().AddComponent<Image>();
    medal.preserveAspect = true;
    medal.raycastTarget = false;
    view.icon = engine::Ref<Image>(medal);
    // The number is a child of the medal's slot, so both share one centre and the column keeps its
    // width whichever is shown.
    auto number = Label(place, "", "Number")
                      .Style(theme::kBody)
                      .Bold()
                      .Align(engine::TextAlignment::Centre)
                      .Valign(engine::ui::VerticalAlignment::Middle)
                      .NoWrap();
    view.number = engine::Ref<engine::ui::Text>(number.Text());

    // Starts at x = 4 + 40 + 4 = 48, just right of the place slot.
    auto portrait = Widget(row, "Portrait")
                        .Size(kPortraitSlot, kPortraitSlot)
                        .Anchor({0.0f, 0.5f})
                        .Pivot({0.0f, 0.5f})
                        .At(4.0f + kPlaceSlot + 4.0f, 0.0f);
    // Creation order is drawing order here: the team disc, then the ring, then the creature. The
    // creature is 38 units wide on a 44 unit disc, so 3 units of team colour and ring stay visible
    // at each side.
    view.backIcon = Disc(portrait, "TeamMark", "circle", kPortraitSlot, glm::vec4(1.0f));
    view.backIcon0 = Disc(portrait, "Rim", "ring", kPortraitSlot, theme::kFrame);
    auto picture = Widget(portrait, "Creature").Size(kPortraitSlot - 6.0f, kPortraitSlot - 6.0f);
    auto& raw = picture.Object().AddComponent<engine::ui::RawImage>();
    // Fully transparent at first, so a row without a portrait shows the bare disc instead of a
    // blank square.
    raw.colour = glm::vec4(0.0f);
    raw.raycastTarget = false;
    view.iconCreature = engine::Ref<engine::ui::RawImage>(raw);

    // Gives 4 + 40 + 4 + 44 + 8 = 100. The right side takes 8 + 60 + 4 + 18 + 6 = 96 for the
    // score, the helix and their gaps, which leaves the name 340 - 100 - 96 = 144 units. Widening
    // any column narrows the name by as much.
    const float nameLeft = 4.0f + kPlaceSlot + 4.0f + kPortraitSlot + 8.0f;
    // Rich text is off because players choose their names: markup in a name is shown as typed and
    // cannot restyle the row.
    auto nickname = Label(row, "", "Nickname")
                        .Style(theme::kBody)
                        .Bold()
                        .Rich(false)
                        .NoWrap()
                        .Align(engine::TextAlignment::Left)
                        .Valign(engine::ui::VerticalAlignment::Middle)
                        .Anchor({0.0f, 0.5f})
                        .Pivot({0.0f, 0.5f})
                        .Size(kRowWidth - nameLeft - (kScoreRight + kScoreWidth + 4.0f + kDnaIcon + 6.0f), kRowHeight)
                        .At(nameLeft, 0.0f);
    view.nickname = engine::Ref<engine::ui::Text>(nickname.Text());

    // Measured from the right edge: the icon covers 72 to 90 units in, and the name ends 6 units
    // before it.
    Icon(row, "dna", kDnaIcon)
        .Colour(theme::kWarm)
        .Anchor({1.0f, 0.5f})
        .Pivot({1.0f, 0.5f})
        .At(-(kScoreRight + kScoreWidth + 4.0f), 0.0f);
    auto score = Label(row, "0", "Score")
                     .Style(theme::kBody)
                     .NoWrap()
                     .Align(engine::TextAlignment::Right)
                     .Valign(engine::ui::VerticalAlignment::Middle)
                     .Anchor({1.0f, 0.5f})
                     .Pivot({1.0f, 0.5f})
                     .Size(kScoreWidth, kRowHeight)
                     .At(-kScoreRight, 0.0f);
    view.score = engine::Ref<engine::ui::Text>(score.Text());
    // A moderator's press on a player's row opens the console (the plate takes presses only then).
    auto& press = row.Object().AddComponent<engine::ui::Button>();
    // The callback holds a reference to the view on the same object, so each row opens moderation
    // for its own player.
    press.AddListener(engine::Callback<>(engine::Ref<RatingViewCase>(view), &RatingViewCase::Moderation));
    return view;
}

/// A place marker for a moved widget: where it stands, as a sibling of it.
engine::Ref<engine::Object> Marker(engine::Object& hud, const char* name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at) {
    // Only the position matters; the size of one unit is nominal, and no image is added, so
    // nothing is drawn.
    auto marker = Widget(hud, name).Size(1.0f, 1.0f).Anchor(anchor).Pivot(pivot).At(at.x, at.y);
    return marker.Object().SelfRef();
}

}  // namespace

void AddScoreboard(engine::Object& hud, engine::Object& playMode) {
    // Four rows with a gap after each, plus one gap above the first: 4 * (48 + 4) + 4 = 212. The
    // board adds the 48 high title and one spacing at the bottom, and the own place below is
    // positioned from that sum.
    const float listHeight = float(kRowsShown) * (kRowHeight + kRowGap) + kRowGap;
    const float boardHeight = kTitleHeight + listHeight + theme::kSpacing;
    auto board = BoardPanel(hud, "Rating")
                     .Size(kBoardWidth, boardHeight)
                     .Anchor({1.0f, 1.0f})
                     .Pivot({1.0f, 1.0f})
                     .At(-theme::kSpacing, -kBoardTop);
    // The Russian word is the localization key; the text is looked up once, while the board is
    // built.
    Label(board, MyFramework::LocalizedText("Рейтинг"), "RatingTitle")
        .Style(theme::kBody)
        .Bold()
        .Colour(theme::kWarm)
        .NoWrap()
        .Align(engine::TextAlignment::Centre)
        .Valign(engine::ui::VerticalAlignment::Middle)
        .Anchor({0.5f, 1.0f})
        .Pivot({0.5f, 1.0f})
        .Size(kBoardWidth - 2.0f * 56.0f, kTitleHeight)
        .At(0.0f, -4.0f);

    // One row gap is added on both sides of the row, 340 + 8 = 348, matching the spacing given to
    // the layout below.
    auto list = ScrollList(board, "RatingList").Size(kRowWidth + 2.0f * kRowGap, listHeight).Top(kTitleHeight);
    auto& layout = list.Object().AddComponent<MyFramework::ScrollViewLayout>();
    layout.scroll = engine::Ref<engine::ui::ScrollView>(list.Scroll());
    layout.settings.space = {kRowGap, kRowGap};
    RatingViewCase& prefab = BuildRow(list.Content(), "RatingRowTemplate");
    // The template lives in the list's content but stays inactive, so it is never seen as a row
    // itself.
    prefab.GetObject().SetActive(false);

    auto& rating = board.Object().AddComponent<Rating>();
    rating.scroll = engine::Ref<MyFramework::ScrollViewLayout>(layout);
    rating.prefab = engine::Ref<RatingViewCase>(prefab);

    // The local player's own place, under the board.
    auto own = BoardPanel(hud, "OwnPlace")
                   .Size(kBoardWidth, kRowHeight + 2.0f * kRowGap + 2.0f * kRim)
                   .Anchor({1.0f, 1.0f})
                   .Pivot({1.0f, 1.0f})
                   .At(-theme::kSpacing, -(kBoardTop + boardHeight + kRowGap));
    RatingViewCase& local = BuildRow(own, "OwnRow");
    // Centres the row in its panel: (360 - 340) / 2 = 10 from the left, and 4 + 2 = 6 down, past
    // the gap and the rim.
    local.GetObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition = {(kBoardWidth - kRowWidth) * 0.5f,
                                                                                     -kRowGap - kRim};
    local.GetObject().SetActive(false);
    if (Image* plate = local.main.TryGet()) plate->raycastTarget = false;
    rating.textLocal = engine::Ref<RatingViewCase>(local);

    // The room's name, in the board's place while it is hidden.
    auto name = BoardPanel(hud, "RoomName")
                    .Size(kBoardWidth, 48.0f)
                    .Anchor({1.0f, 1.0f})
                    .Pivot({1.0f, 1.0f})
                    .At(-theme::kSpacing, -kBoardTop);
    auto nameText = Label(name, "", "RoomNameText")
                        .Style(theme::kCaption)
                        .Bold()
                        .NoWrap()
                        .Align(engine::TextAlignment::Centre)
                        .Valign(engine::ui::VerticalAlignment::Middle)
                        .Anchor({0.5f, 0.5f})
                        .Size(kBoardWidth - 2.0f * 52.0f, 44.0f);
    auto& label = name.Object().AddComponent<RoomNameLabel>();
    label.text = engine::Ref<engine::ui::Text>(nameText.Text());

    // Placed on the HUD itself and not on a panel, so hiding the board or the room's name does not
    // disable the component that switches them.
    auto& show = hud.AddComponent<SetupRaiting>();
    show.nameRoom = name.Object().SelfRef();
    show.activeObjects = {own.Object().SelfRef()};
    show.ratingScale = board.Object().SelfRef();
    // The team or solo mark: at the board's title while it shows, beside the room's name after.
    show.tr1 = playMode.SelfRef();
    // With the left pivot, minus spacing minus 360 is the board's left edge, so the mark starts 8
    // units inside it; the marker by the room's name starts 4 units inside.
    show.tr1_0 = Marker(hud, "PlayModeOnBoard", {1.0f, 1.0f}, {0.0f, 1.0f},
                        {-theme::kSpacing - kBoardWidth + 8.0f, -kBoardTop + 2.0f});
    show.tr1_1 = Marker(hud, "PlayModeByName", {1.0f, 1.0f}, {0.0f, 1.0f}, {-theme::kSpacing - kBoardWidth + 4.0f, -kBoardTop});
    // Drawn over the board: the last of the HUD's children.
    playMode.SetParent(nullptr, false);
    playMode.SetParent(&hud, false);
}

}  // namespace vantrel::content
