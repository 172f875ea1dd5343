/*
 * Builds the service part of the main menu on a given canvas: two corner buttons, the community
 * window, the birth-date question and the rating prompt. AddMenuServices runs the builders in
 * drawing order, and the buttons reach the component methods through engine::Ref. The corner
 * opener is made before the window it opens, so its target is filled in afterwards, and the menu
 * is handed a reference to the birth-date question. The windows are left inactive, while the
 * corner buttons are usable from the start.
 */
#include "content/templates/service_windows.h"

#include <array>

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/part_catalogue_scene.h"
#include "framework/text/xml_io.h"
#include "ui/menus/main_menu.h"
#include "ui/services/age_question.h"
#include "ui/services/review_prompt.h"
#include "ui/services/small_windows.h"

namespace vantrel::content {
namespace {

constexpr float kPromptWidth = 700.0f;
constexpr float kPromptHeight = 360.0f;
constexpr float kCommunityWidth = 760.0f;
constexpr float kCommunityHeight = 480.0f;
// Three links share a row of the community box: 3 * 232 = 696 of its 760 units, which leaves 64
// for the two gaps and both margins.
constexpr float kLinkWidth = 232.0f;
constexpr float kLinkHeight = 52.0f;
constexpr float kCornerButtonWidth = 280.0f;
constexpr float kCornerButtonHeight = 50.0f;
/// Clear of the frame piece in the corner.
constexpr float kCornerInset = 104.0f;

// The key is the Russian phrase itself, looked up in "texts". The result is a plain string, so a
// caption has the wording found when its widget was built.
std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

/// "Enjoying the game?": five stars that start the review, rate, not now and the store page.
void AddReviewPrompt(engine::Object& canvas) {
    auto holder = Widget(canvas, "ReviewPrompt").Fill();
    // The component sits on the holder, which stays active. Only the inner "Review" panel is
    // switched off below, and it is handed over as rating.obj.
    auto& rating = holder.Object().AddComponent<AppRating>();
    const engine::Ref<AppRating> prompt(rating);
    auto panel = Widget(holder, "Review").Fill();
    Shade(panel);
    auto box = Panel(panel, "Box").Size(kPromptWidth, kPromptHeight);
    Label(box, Text("Нравится Vantrel?"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(48.0f, theme::kSpacing * 2.0f)
        .Top(theme::kSpacing * 2.0f);
    Label(box, Text("Оценка в магазине очень помогает игре"), "Text")
        .Style(theme::kBody)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Row(64.0f, theme::kSpacing * 3.0f)
        .Top(theme::kSpacing * 2.0f + 52.0f);
    // The whole row is one button, so it makes no difference which star is pressed. Its width is
    // five steps of 52 plus 16 for the edges, 276 in all.
    auto stars = TextButton(box, "", "Stars").Size(5.0f * 52.0f + 16.0f, 64.0f).Colour(theme::kPanelRaised).At(0.0f, 10.0f);
    stars.OnPress(prompt, &AppRating::RateAndReview);
    // Subtracting 2 centres the five icons: their x runs -104, -52, 0, 52, 104, with 8 units
    // between icons of 44.
    for (int i = 0; i < 5; ++i) Icon(stars, "star", 44.0f).Colour(theme::kWarm).At((static_cast<float>(i) - 2.0f) * 52.0f, 0.0f);

    constexpr float kChoiceWidth = 212.0f;
    // The distance between the centres of neighbouring buttons: a button's width and one gap. "Not
    // now" goes to -third and "Rate" to +third, while the store page button keeps its middle
    // position.
    const float third = kChoiceWidth + theme::kSpacing;
    auto later = TextButton(box, Text("Не сейчас"), "NotNow").Size(kChoiceWidth, theme::kControlHeight);
    Quiet(later).Bottom(theme::kSpacing * 2.0f).Cancel().OnPress(prompt, &AppRating::Boolshit);
    // At sets both coordinates, so the height that Bottom has just chosen is read back and passed
    // in again; a plain 0 here would lose it.
    later.At(-third, later.Rect().anchoredPosition.y);
    auto page = TextButton(box, Text("Страница игры"), "StorePage").Size(kChoiceWidth, theme::kControlHeight);
    Quiet(page).Bottom(theme::kSpacing * 2.0f).OnPress(prompt, &AppRating::DirectlyOpen);
    auto rate = IconButton(box, "star", Text("Оценить"), "Rate").Size(kChoiceWidth, theme::kControlHeight);
    rate.Bottom(theme::kSpacing * 2.0f).OnPress(prompt, &AppRating::Cool);
    rate.At(third, rate.Rect().anchoredPosition.y);
    panel.Object().SetActive(false);
    rating.obj = panel.Object().SelfRef();
}

/// The birth-date question: it stays hidden (its View shows nothing).
void AddAgeQuestion(engine::Object& canvas, menus::MainMenu& menu) {
    auto panel = Panel(canvas, "AgeQ").Size(620.0f, 300.0f);
    auto& question = panel.Object().AddComponent<AgeQ>();
    const engine::Ref<AgeQ> ageQ(question);
    Label(panel, Text("Дата рождения"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(44.0f, 24.0f)
        .Top(20.0f);
    std::vector<std::string> years;
    // Newest year first and both ends included, which makes 101 entries: entry i stands for
    // maxYear - i, so the last one is maxYear - 100. The loop relies on maxYear having its value
    // as soon as the component is added.
    for (int year = question.maxYear; year >= question.maxYear - 100; --year) years.push_back(std::to_string(year));
    auto y = Dropdown(panel, "Year").Options(std::move(years)).Size(170.0f, theme::kControlHeight).At(-190.0f, 10.0f);
    y.OnChange(ageQ, &AgeQ::ChangeYear);
    auto m = Dropdown(panel, "Month").Size(210.0f, theme::kControlHeight).At(0.0f, 10.0f).OnChange(ageQ, &AgeQ::ChangeMonth);
    auto d = Dropdown(panel, "Day").Size(120.0f, theme::kControlHeight).At(190.0f, 10.0f).OnChange(ageQ, &AgeQ::EnterData);
    // The component reads the three lists through these references, so they must name the same
    // dropdowns whose changes are bound to it above.
    question.y = engine::Ref<engine::ui::Dropdown>(y.Dropdown());
    question.m = engine::Ref<engine::ui::Dropdown>(m.Dropdown());
    question.d = engine::Ref<engine::ui::Dropdown>(d.Dropdown());
    auto apply = TextButton(panel, Text("Готово"), "Apply").Size(theme::kButtonWidth, theme::kControlHeight).Bottom(20.0f);
    apply.OnPress(ageQ, &AgeQ::Apply);
    question.applyButton = engine::Ref<engine::ui::Button>(apply.Button());
    question.change = true;
    panel.Object().SetActive(false);
    // The panel is inactive by now; this reference is how the menu gets to the question without
    // searching the canvas.
    menu.ageQ = ageQ;
}

/// The community window: the six social pages, the maker's other games, the site and the
/// privacy page.
engine::Object& AddCommunityWindow(engine::Object& canvas) {
    auto window = Widget(canvas, "Community").Fill();
    Shade(window);
    auto box = Panel(window, "Box").Size(kCommunityWidth, kCommunityHeight);
    auto& social = box.Object().AddComponent<SocialLins>();
    auto& games = box.Object().AddComponent<OtherGames>();
    auto& close = box.Object().AddComponent<CloseWindow>();
    auto& toggle = box.Object().AddComponent<BWindow>();
    // The toggle sits on the box but its target is the full-screen window, so the shade belongs to
    // what gets closed, not just the box.
    toggle.tr = window.Object().SelfRef();
    Label(box, Text("Сообщество"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(48.0f, 24.0f)
        .Top(20.0f);

    // The name is the fixed object name, while the caption may be a translated string and is
    // therefore owned here. The member pointer lets one loop bind a different method to each
    // button.
    struct Link {
        const char* name;
        std::string caption;
        void (SocialLins::*open)();
    };
    const std::array<Link, 6> links{{{"VK", "VK", &SocialLins::ToVK},
                                     {"Facebook", "Facebook", &SocialLins::ToFacebook},
                                     {"TikTok", "TikTok", &SocialLins::ToTiktok},
                                     {"Telegram", "Telegram", &SocialLins::ToTelegram},
                                     {"TelegramChat", Text("Чат в Telegram"), &SocialLins::ToTelegramChat},
                                     {"Instagram", "Instagram", &SocialLins::ToInstagram}}};
    // Three columns, filled row by row: i % 3 picks the column and i / 3 the row. For i = 4 that
    // is the middle column (x = 0) of the second row, one button height and one gap below 130. A
    // seventh link would start a third row and run into the games title at height 0.
    for (std::size_t i = 0; i < links.size(); ++i) {
        const float x = (static_cast<float>(i % 3) - 1.0f) * (kLinkWidth + theme::kSpacing);
        const float y = 130.0f - static_cast<float>(i / 3) * (kLinkHeight + theme::kSpacing);
        TextButton(box, links[i].caption, links[i].name)
            .Size(kLinkWidth, kLinkHeight)
            .At(x, y)
            .OnPress(engine::Ref<SocialLins>(social), links[i].open);
    }
    Label(box, Text("Другие наши игры"), "GamesTitle")
        .Style(theme::kBody)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(36.0f, 24.0f)
        .At(0.0f, 0.0f);
    // These captions are proper names and go to the buttons as they are, without a lookup through
    // Text.
    const std::array<std::pair<const char*, void (OtherGames::*)()>, 3> others{{{"Tide Garden", &OtherGames::OpenFirst},
                                                                                {"Reef Runner", &OtherGames::OpenSecond},
                                                                                {"Spore Drift", &OtherGames::OpenThird}}};
    for (std::size_t i = 0; i < others.size(); ++i) {
        // The same column step as the links above, so the three games line up under them: one step
        // left, the middle, one step right.
        const float x = (static_cast<float>(i) - 1.0f) * (kLinkWidth + theme::kSpacing);
        auto game = TextButton(box, others[i].first, "Game" + std::to_string(i + 1)).Size(kLinkWidth, kLinkHeight).At(x, -56.0f);
        Quiet(game).OnPress(engine::Ref<OtherGames>(games), others[i].second);
    }
    // The bottom row keeps the column step too: the site on the left, the privacy page in the
    // middle without a call to At, Close on the right. The 24 given to At repeats the one given to
    // Bottom, because At sets the height as well.
    const float x = kLinkWidth + theme::kSpacing;
    auto site = TextButton(box, Text("Сайт игры"), "Site").Size(kLinkWidth, theme::kControlHeight).Bottom(24.0f).At(-x, 24.0f);
    Quiet(site).OnPress(engine::Ref<CloseWindow>(close), &CloseWindow::OpenSite);
    auto policy = TextButton(box, Text("Конфиденциальность"), "Policy").Size(kLinkWidth, theme::kControlHeight).Bottom(24.0f);
    Quiet(policy).OnPress(engine::Ref<CloseWindow>(close), &CloseWindow::OpenPolicy);
    IconButton(box, "close", Text("Закрыть"), "Close")
        .Size(kLinkWidth, theme::kControlHeight)
        .Bottom(24.0f)
        .Cancel()
        .OnPress(engine::Ref<BWindow>(toggle), &BWindow::Close)
        .At(x, 24.0f);
    window.Object().SetActive(false);
    return window.Object();
}

/// Two buttons in the lower left corner: the leaderboard and the community window; returns the
/// community button's opener.
BWindow& AddCornerButtons(engine::World& world, engine::Object& canvas) {
    auto corner = Widget(canvas, "Corner").Size(2.0f * kCornerButtonWidth + theme::kSpacing, kCornerButtonHeight);
    // Anchor and pivot are both the lower left corner, so the offsets run from the canvas corner
    // to the strip's own corner and the strip grows up and to the right.
    corner.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(kCornerInset, theme::kSpacing * 1.5f);
    auto& catalogue = ChastiTelaScene::Of(world);
    auto leaderboard = IconButton(corner, "star", Text("Таблица лидеров"), "LeaderboardButton")
                           .Size(kCornerButtonWidth, kCornerButtonHeight)
                           .Left(0.0f)
                           .OnPress(engine::Ref<ChastiTelaScene>(catalogue), &ChastiTelaScene::ViewRating);
    leaderboard.Object().AddComponent<ViewButtonController>();
    // A second BWindow, apart from the one inside the community window: this one stays on the
    // active corner strip, so it can open a window that is still inactive. Its target is empty
    // until the caller sets it.
    auto& opener = corner.Object().AddComponent<BWindow>();
    IconButton(corner, "globe", Text("Сообщество"), "CommunityButton")
        .Size(kCornerButtonWidth, kCornerButtonHeight)
        .Right(0.0f)
        .OnPress(engine::Ref<BWindow>(opener), &BWindow::OpenWindows);
    return opener;
}

}  // namespace

void AddMenuServices(engine::World& world, engine::Object& canvas, menus::MainMenu& menu) {
    // The windows come after the corner buttons, so that their shades cover them.
    BWindow& opener = AddCornerButtons(world, canvas);
    // Completes the opener: without this target the community button has no window to open.
    opener.tr = AddCommunityWindow(canvas).SelfRef();
    AddAgeQuestion(canvas, menu);
    // Added last, so the prompt and its shade lie over everything else built here.
    AddReviewPrompt(canvas);
}

}  // namespace vantrel::content
