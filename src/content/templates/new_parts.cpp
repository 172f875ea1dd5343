/*
 * Builds the hidden notice that lists newly unlocked parts, on a canvas in front of the editor's
 * camera. A scroll list holds one inactive tile as the pattern for the real ones, NewPartOpen
 * works with that list, and ViewImages runs the fade. The close button starts the fade's Hide, and
 * the fade reports back to NewPartOpen::Closed through onNeedSave.
 */
#include "content/templates/new_parts.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/panels/new_parts_notice.h"
#include "engine/render/camera.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/fade_panel.h"
#include "framework/ui-effects/message_texts.h"
#include "framework/ui-effects/scroll_list_layout.h"

namespace vantrel::content {
namespace {

using MyFramework::message_texts::LookUp;

constexpr float kWidth = 720.0f;
constexpr float kHeight = 620.0f;
constexpr float kTile = 150.0f;
constexpr float kTileHeight = 196.0f;
constexpr float kHeader = 108.0f;
// Four tiles and three gaps of 12 take 4 * 150 + 3 * 12 = 636 units of the list's 680. In height
// the list gets 620 - 108 - 92 = 420, enough for two rows: 2 * 196 + 12 = 404.
constexpr int kColumns = 4;
constexpr float kFooter = 92.0f;
/// World units between the camera and the notice's plane: in front of the body and its parts.
constexpr float kPlaneDistance = 2.0f;

/// The hidden tile: a raised card with the model in front of its image and the name below.
void AddTileTemplate(engine::Object& content) {
    auto tile = Panel(content, editor::NewPartOpen::kTemplateName).Colour(theme::kPanelRaised).Size(kTile, kTileHeight);
    // The image covers 10 to 140 units from the tile's top and the name 142 to 190, so a taller
    // name would run into the model.
    auto image = Widget(tile, "Image").Size(kTile - 20.0f, kTile - 20.0f).Top(10.0f);
    auto name = Label(tile, "", "Name")
                    .Style(theme::kCaption)
                    .Align(engine::TextAlignment::Centre)
                    .Size(kTile - 12.0f, 48.0f)
                    .Bottom(6.0f);
    auto& view = tile.Object().AddComponent<editor::NewPartView>();
    view.text = engine::Ref<engine::ui::Text>(&name.Text());
    view.obj = image.Object().SelfRef();
    // Inactive, so the pattern itself never takes a place among the visible tiles.
    tile.Object().SetActive(false);
}

void ButtonSound() { MyFramework::GameConstants::PlayPressButtonSound(); }

}  // namespace

engine::Object& BuildNewPartNotice(engine::Object& camera, engine::Object& covered) {
    auto notice = CameraCanvas(camera.GetWorld(), camera.GetComponent<engine::Camera>(), kPlaneDistance,
                               ChastiTelaScene::kNewPartObjectName);
    auto shade = Shade(notice);
    auto panel = Panel(notice, "Panel").Colour(theme::kPopup).Size(kWidth, kHeight);
    Label(panel, LookUp("Новые части"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Top(20.0f)
        .Size(kWidth - 40.0f, 40.0f);
    Label(panel, LookUp("Новые части: пояснение"), "Hint")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Top(64.0f)
        .Size(kWidth - 40.0f, 30.0f);
    auto list =
        ScrollList(panel, editor::NewPartOpen::kScrollName).Size(kWidth - 40.0f, kHeight - kHeader - kFooter).Top(kHeader);
    // The layout is told its scroll view explicitly, and its column count must agree with the
    // widths chosen above.
    auto& layout = list.Object().AddComponent<MyFramework::ScrollViewLayout>();
    layout.scroll = engine::Ref<engine::ui::ScrollView>(list.Scroll());
    layout.settings.columns = kColumns;
    layout.settings.space = {12, 12};
    AddTileTemplate(list.Content());

    auto& open = notice.Object().AddComponent<editor::NewPartOpen>();
    open.covered = covered.SelfRef();
    auto& fade = notice.Object().AddComponent<MyFramework::ViewImages>();
    fade.needSave = true;
    // The shade dims the editor behind; the card pops.
    fade.rootImage = engine::Ref<engine::ui::Image>(&shade.Image());
    // Taken from the shade's own colour, so the fade works with the strength the shade was built
    // with and follows it if that changes.
    fade.rootAlpha = shade.Image().colour.a;
    fade.rootObject = panel.Object().GetComponent<engine::ui::RectTransform>();
    fade.onNeedSave = engine::Callback<>(engine::Ref<editor::NewPartOpen>(&open), &editor::NewPartOpen::Closed);
    fade.clickSound = engine::Callback<>(&ButtonSound);
    // Bound to the fade and not to NewPartOpen::Closed, so the card fades out before the closing
    // is handled.
    TextButton(panel, LookUp("Ок"), "Close")
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(24.0f)
        .OnPress(fade, &MyFramework::ViewImages::Hide);
    notice.Object().SetActive(false);
    return notice.Object();
}

}  // namespace vantrel::content
