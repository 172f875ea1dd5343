/*
 * Builds the modal consent window as one canvas: a shade, a box, an explanatory text, a toggle and
 * two buttons. A single MyGDPR component on the canvas root handles the toggle and both buttons,
 * and it keeps a reference to the toggle. Nothing is stored here; the answer goes through that
 * component's methods.
 */
#include "content/templates/service_windows.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/text/xml_io.h"
#include "ui/services/consent_dialog.h"

namespace vantrel::content {
namespace {

constexpr float kBoxWidth = 720.0f;
constexpr float kBoxHeight = 460.0f;

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

}  // namespace

/// A modal box: what personalised ads are, the consent toggle (on), the privacy page and the
/// button that takes the answer.
engine::Object& BuildConsentDialog(engine::World& world) {
    auto canvas = ScreenCanvas(world, std::string(MyGDPR::kTemplate)).Order(kConsentDialogOrder);
    auto& gdpr = canvas.Object().AddComponent<MyGDPR>();
    // One reference serves all three callbacks below, so they reach the same component on the
    // root.
    const engine::Ref<MyGDPR> dialog(gdpr);
    Shade(canvas);
    auto box = Panel(canvas, "Box").Size(kBoxWidth, kBoxHeight);
    Label(box, Text("Персонализированная реклама"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(48.0f, theme::kSpacing * 2.0f)
        .Top(theme::kSpacing * 2.0f);
    auto body = Label(box, Text("Согласие: пояснение"), "Text")
                    .Style(theme::kBody)
                    .Colour(theme::kTextMuted)
                    .Valign(engine::ui::VerticalAlignment::Top);
    body.Anchor({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f});
    // The anchors span the box's top edge, so the offsets are insets from it: the text is 720 - 72
    // = 648 wide and 250 - 84 = 166 high.
    body.Rect().SetOffsets({36.0f, -250.0f}, {-36.0f, -84.0f});
    // Switched on before OnChange is attached, so setting the initial state cannot reach Change.
    auto toggle = Toggle(box, Text("Разрешаю персонализированную рекламу"), "Consent").On(true).Size(kBoxWidth - 72.0f, 44.0f);
    toggle.At(0.0f, -60.0f).OnChange(dialog, &MyGDPR::Change);
    gdpr.toggle = engine::Ref<engine::ui::Toggle>(toggle.Toggle());

    // Half a button plus one spacing: the centres sit this far either side of the middle, which
    // leaves two spacings between the buttons.
    const float half = (theme::kButtonWidth + 60.0f) / 2.0f + theme::kSpacing;
    auto privacy = TextButton(box, Text("Конфиденциальность"), "Privacy")
                       .Size(theme::kButtonWidth + 60.0f, theme::kControlHeight)
                       .Bottom(theme::kSpacing * 2.0f)
                       .OnPress(dialog, &MyGDPR::OpenPrivacy);
    Quiet(privacy);
    // At sets both coordinates, so the height that Bottom gave is read back and only x moves.
    privacy.At(-half, privacy.Rect().anchoredPosition.y);
    auto done = IconButton(box, "check", Text("Готово"), "Done")
                    .Size(theme::kButtonWidth + 60.0f, theme::kControlHeight)
                    .Bottom(theme::kSpacing * 2.0f)
                    .OnPress(dialog, &MyGDPR::Close);
    done.At(half, done.Rect().anchoredPosition.y);
    return canvas;
}

}  // namespace vantrel::content
