/*
 * Builds the widgets of the party browser and of its detail view, and hands the components that
 * drive them references to the parts they work on. No party data is put in here: the labels that
 * will hold it start empty and the portraits transparent. One card is built as an inactive
 * template for the grid, and the list and the detail view both end switched off. The references a
 * component needs are set before its builder returns.
 */
#include "content/scenes/party_browser_screen.h"

#include <string>

#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/localization.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "multiplayer/social/party_browser.h"
#include "multiplayer/social/party_creature_button.h"
#include "multiplayer/social/party_creature_view.h"

namespace vantrel::content {
namespace {

using multiplayer::PartyCreatureButton;
using multiplayer::PartyCreatureView;
using multiplayer::PartysCreatures;
using MyFramework::LocalizedText;

constexpr float kPanelWidth = 920.0f;
constexpr float kPanelHeight = 640.0f;
// Four cards and the three 16-unit gaps between them take 4 * 200 + 3 * 16 = 848 units, within the
// list's width of 920 - 32 = 888. A wider card or a fifth column needs a wider panel.
constexpr float kCardWidth = 200.0f;
constexpr float kCardHeight = 262.0f;
constexpr float kPicture = 170.0f;
constexpr float kViewWidth = 720.0f;
constexpr float kViewHeight = 560.0f;
constexpr float kViewPicture = 300.0f;
constexpr float kSendWidth = 220.0f;

engine::Ref<engine::ui::Text> TextOf(LabelBuilder& label) { return engine::Ref<engine::ui::Text>(label.Text()); }

/// A card of the grid: the picture (pressed to open), the name, the date or share, "soon".
PartyCreatureButton& BuildCard(engine::Object& parent) {
    // The card is laid out from both ends: the picture takes 12 to 182 units from the top, and the
    // two text lines stand in the 80 units left below it.
    auto card = Panel(parent, "PartyCard").Size(kCardWidth, kCardHeight).Colour(theme::kPanelRaised);
    auto& button = card.Object().AddComponent<PartyCreatureButton>();
    auto picture = TextButton(card, "", "Picture").Size(kPicture, kPicture).Top(12.0f).Colour(theme::kPopup);
    auto raw = Widget(picture, "Portrait").Fill(6.0f);
    auto& image = raw.Object().AddComponent<engine::ui::RawImage>();
    // The image is fully transparent until it is given another colour, so no blank square shows
    // while there is no portrait. It also takes no pointer hits, which leaves the press to the
    // picture button it lies on.
    image.colour = glm::vec4(0.0f);
    image.raycastTarget = false;
    picture.OnPress(button, &PartyCreatureButton::Press);
    button.pictureButton = engine::Ref<engine::ui::Button>(picture.Button());
    button.texture = engine::Ref<engine::ui::RawImage>(image);
    // The name and the line below it are placed from the card's bottom edge: the line covers 12 to
    // 38 units and the name 40 to 70, which leaves 10 clear under the picture.
    auto name = Label(card, "", "Name")
                    .Style(theme::kBody)
                    .Bold()
                    .NoWrap()
                    .Align(engine::TextAlignment::Centre)
                    .Anchor({0.5f, 0.0f})
                    .Pivot({0.5f, 0.0f})
                    .Size(kCardWidth - 12.0f, 30.0f)
                    .At(0.0f, 40.0f);
    auto line = Label(card, "", "Line")
                    .Style(theme::kCaption)
                    .Colour(theme::kWarm)
                    .NoWrap()
                    .Align(engine::TextAlignment::Centre)
                    .Anchor({0.5f, 0.0f})
                    .Pivot({0.5f, 0.0f})
                    .Size(kCardWidth - 12.0f, 26.0f)
                    .At(0.0f, 12.0f);
    // This label hangs on the picture rather than on the card, so it is centred over the portrait
    // in both directions.
    auto soon = Label(picture, "", "Soon")
                    .Style(theme::kBody)
                    .Bold()
                    .Colour(theme::kWarm)
                    .Align(engine::TextAlignment::Centre)
                    .Valign(engine::ui::VerticalAlignment::Middle);
    // The component knows its labels by number only: 1 is the name, 2 the line under it, 3 the
    // word over the picture.
    button.text1 = TextOf(name);
    button.text2 = TextOf(line);
    button.text3 = TextOf(soon);
    return button;
}

// Places a text line in the column right of the portrait. `y` counts from the parent's top edge,
// so lower lines have more negative values. The column starts at 300 + 48 = 348 units and is 720 -
// 300 - 72 = 348 wide, which leaves a margin of 24 on the right. The builder is returned so that
// the caller can restyle the line.
LabelBuilder Caption(engine::Object& parent, std::string_view text, std::string name, float y) {
    return Label(parent, text, std::move(name))
        .Style(theme::kBody)
        .NoWrap()
        .Align(engine::TextAlignment::Left)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .Size(kViewWidth - kViewPicture - 72.0f, 32.0f)
        .At(kViewPicture + 48.0f, y);
}

/// One labelled line of the detail view: the label, muted, and its value after it.
engine::Ref<engine::ui::Text> ValueLine(engine::Object& parent, const char* key, std::string name, float y) {
    // The label's name is made before the next line moves `name` away. "Level" gives the objects
    // "LevelLabel" and, 24 units lower, "Level".
    Caption(parent, LocalizedText(key), name + "Label", y).Colour(theme::kTextMuted).Style(theme::kCaption);
    auto value = Caption(parent, "", std::move(name), y - 24.0f).Bold();
    return TextOf(value);
}

// Builds the detail view from the top down: the portrait on the left, the name, values and vote
// buttons on its right, the prize panel below. The component sits on the shade itself, the object
// switched off at the end, so it starts inactive together with its widgets.
PartyCreatureView& BuildDetailView(engine::Object& canvas) {
    auto shade = Shade(canvas);
    shade.Name("PartyCreatureView");
    auto& view = shade.Object().AddComponent<PartyCreatureView>();
    auto box = Panel(shade, "Box").Size(kViewWidth, kViewHeight).Colour(theme::kPopup);
    auto frame =
        Panel(box, "PortraitFrame").Size(kViewPicture, kViewPicture).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(24.0f, -24.0f);
    frame.Colour(theme::kPanelRaised);
    auto raw = Widget(frame, "Portrait").Fill(8.0f);
    auto& image = raw.Object().AddComponent<engine::ui::RawImage>();
    image.colour = glm::vec4(0.0f);
    image.raycastTarget = false;
    view.texture = engine::Ref<engine::ui::RawImage>(image);
    // Narrower than the other lines to keep clear of the close button: it ends at 348 + 300 = 648
    // units, and the button starts at 720 - 14 - 52 = 654.
    auto name =
        Caption(box, "", "PartyCreatureName", -24.0f).Style(theme::kTitle).Bold().Size(kViewWidth - kViewPicture - 120.0f, 44.0f);
    view.text = TextOf(name);
    view.level = ValueLine(box, "Уровень", "Level", -80.0f);
    view.totalDNA = ValueLine(box, "Всего ДНК", "TotalDna", -140.0f);
    const engine::Ref<PartyCreatureView> self(view);
    // Voting and taking the vote back have a button and a slot each. The second one ends 336 units
    // from the top, 8 above the prize panel, whose top edge lies at 560 - 20 - 196 = 344.
    auto vote = IconButton(box, "check", LocalizedText("Голосовать"), "Vote")
                    .Size(kViewWidth - kViewPicture - 72.0f, 56.0f)
                    .Anchor({0.0f, 1.0f})
                    .Pivot({0.0f, 1.0f})
                    .At(kViewPicture + 48.0f, -212.0f)
                    .OnPress(self, &PartyCreatureView::Press);
    auto cancel = TextButton(box, LocalizedText("Отменить голос"), "Unvote")
                      .Size(kViewWidth - kViewPicture - 72.0f, 56.0f)
                      .Anchor({0.0f, 1.0f})
                      .Pivot({0.0f, 1.0f})
                      .At(kViewPicture + 48.0f, -280.0f)
                      .Colour(theme::kDanger)
                      .OnPress(self, &PartyCreatureView::Cansel);
    view.confirm = engine::Ref<engine::ui::Button>(vote.Button());
    view.cansel = engine::Ref<engine::ui::Button>(cancel.Button());
    IconButton(box, "close", "", "CloseView")
        .Size(52.0f, 52.0f)
        .Anchor({1.0f, 1.0f})
        .Pivot({1.0f, 1.0f})
        .At(-14.0f, -14.0f)
        .Cancel()
        .OnPress(self, &PartyCreatureView::Hide);

    // The creators' prize panel along the bottom.
    auto creator = Panel(box, "CreatorPanel").Size(kViewWidth - 48.0f, 196.0f).Colour(theme::kPanel).Bottom(20.0f);
    // Held as an object of its own, so the prize panel can be switched apart from the rest of the
    // view.
    view.creatorPanel = creator.Object().SelfRef();
    Label(creator, LocalizedText("Владелец"), "OwnerLabel")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .NoWrap()
        .Align(engine::TextAlignment::Left)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .Size(200.0f, 28.0f)
        .At(18.0f, -12.0f);
    // The owner's line is 404 units wide and ends at 422, which leaves 12 before the send button
    // at 672 - 18 - 220 = 434.
    auto owner = Label(creator, "", "OwnerId")
                     .Style(theme::kBody)
                     .Bold()
                     .NoWrap()
                     .Align(engine::TextAlignment::Left)
                     .Anchor({0.0f, 1.0f})
                     .Pivot({0.0f, 1.0f})
                     .Size(kViewWidth - 48.0f - 36.0f - kSendWidth - 12.0f, 30.0f)
                     .At(18.0f, -40.0f);
    view.id = TextOf(owner);
    // The fields along the bottom; the send button top right, beside the owner.
    const float placeWidth = 150.0f, rewardWidth = 200.0f, kindWidth = 220.0f, gap = 12.0f;
    auto placeField = InputField(creator, LocalizedText("Место"), "Place")
                          .Size(placeWidth, 52.0f)
                          .Anchor({0.0f, 0.0f})
                          .Pivot({0.0f, 0.0f})
                          .At(18.0f, 18.0f)
                          .Limit(4);
    // At nine digits the largest reward is 999999999, which still fits a signed 32-bit integer.
    auto rewardField = InputField(creator, LocalizedText("Награда"), "Reward")
                           .Size(rewardWidth, 52.0f)
                           .Anchor({0.0f, 0.0f})
                           .Pivot({0.0f, 0.0f})
                           .At(18.0f + placeWidth + gap, 18.0f)
                           .Limit(9);
    // The starting choice is given by its position, so a change in the order of the options
    // changes it too.
    auto kind = Dropdown(creator, "RewardType")
                    .Options({LocalizedText("Премиум"), LocalizedText("ДНК")})
                    .Value(1)
                    .Size(kindWidth, 52.0f)
                    .Anchor({0.0f, 0.0f})
                    .Pivot({0.0f, 0.0f})
                    .At(18.0f + placeWidth + rewardWidth + 2.0f * gap, 18.0f);
    TextButton(creator, LocalizedText("Отправить"), "SendReward")
        .Size(kSendWidth, 52.0f)
        .Anchor({1.0f, 1.0f})
        .Pivot({1.0f, 1.0f})
        .At(-18.0f, -14.0f)
        .OnPress(self, &PartyCreatureView::SendReward);
    view.place = engine::Ref<engine::ui::InputField>(placeField.Field());
    view.reward = engine::Ref<engine::ui::InputField>(rewardField.Field());
    view.rewardType = engine::Ref<engine::ui::Dropdown>(kind.Dropdown());
    // The prize panel is switched off by itself, so switching the shade on does not bring it up.
    creator.Object().SetActive(false);
    shade.Object().SetActive(false);
    return view;
}

}  // namespace

engine::Object& BuildPartyBrowser(engine::Object& canvas) {
    auto root = Widget(canvas, "PartyBrowser").Fill();
    // Unlike the detail view's component, this one sits on a root that stays active; only the
    // shade below it, held as `panel`, is switched off.
    auto& browser = root.Object().AddComponent<PartysCreatures>();
    const engine::Ref<PartysCreatures> self(browser);

    auto shade = Shade(root);
    shade.Name("PartyPanel");
    browser.panel = shade.Object().SelfRef();
    auto panel = Panel(shade, "Parties").Size(kPanelWidth, kPanelHeight).Colour(theme::kPopup);
    // 190 units are kept free on both sides, although only the back button, ending at 16 + 160 =
    // 176, needs that much; the equal margins keep the title in the middle of the panel.
    auto title = Label(panel, LocalizedText(PartysCreatures::kTitleKey), "PartiesTitle")
                     .Style(theme::kTitle)
                     .Bold()
                     .NoWrap()
                     .Align(engine::TextAlignment::Centre)
                     .Size(kPanelWidth - 2.0f * 190.0f, 44.0f)
                     .Top(14.0f);
    browser.title = TextOf(title);
    auto heading = Label(panel, LocalizedText("Голосуйте за лучшее существо"), "PartyHeading")
                       .Style(theme::kBody)
                       .Colour(theme::kWarm)
                       .NoWrap()
                       .Align(engine::TextAlignment::Centre)
                       .Size(kPanelWidth - 2.0f * 190.0f, 30.0f)
                       .Top(58.0f);
    browser.title2 = TextOf(heading);
    TextButton(panel, LocalizedText("Назад"), "PartiesBack")
        .Size(160.0f, 52.0f)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .At(16.0f, -16.0f)
        .Cancel()
        .OnPress(self, &PartysCreatures::Hide);
    IconButton(panel, "help", "", "PartiesHelp")
        .Size(52.0f, 52.0f)
        .Anchor({1.0f, 1.0f})
        .Pivot({1.0f, 1.0f})
        .At(-16.0f, -16.0f)
        .OnPress(self, &PartysCreatures::Ask);

    // The list's top edge lies 640 - 16 - 528 = 96 units below the panel's, 8 under the heading,
    // which ends at 58 + 30 = 88.
    auto list = ScrollList(panel, "PartyList").Size(kPanelWidth - 32.0f, kPanelHeight - 112.0f).Bottom(16.0f);
    auto& layout = list.Object().AddComponent<MyFramework::ScrollViewLayout>();
    layout.scroll = engine::Ref<engine::ui::ScrollView>(list.Scroll());
    layout.settings.space = {16.0f, 16.0f};
    layout.settings.columns = 4;
    // The own vote's card wears a warm ring.
    auto marker = Panel(list.Content(), "OwnVote").Size(kCardWidth + 10.0f, kCardHeight + 10.0f).Colour(theme::kWarm);
    marker.Object().SetActive(false);
    layout.selectObject = marker.Object().GetComponent<engine::ui::RectTransform>();
    // The template lives in the list's own content, so it has to be inactive or it would show
    // there as an empty card.
    PartyCreatureButton& prefab = BuildCard(list.Content());
    prefab.GetObject().SetActive(false);
    browser.scroll = engine::Ref<MyFramework::ScrollViewLayout>(layout);
    browser.partyCreatureButtonPrefab = engine::Ref<PartyCreatureButton>(prefab);
    // The detail view is built on the canvas, beside the browser's root and not under it, so
    // switching off or removing the returned root does not take the view along.
    browser.partyCreatureView = engine::Ref<PartyCreatureView>(BuildDetailView(canvas));
    shade.Object().SetActive(false);
    return root;
}

}  // namespace vantrel::content
