/*
 * Builds three hidden dialog screens and the part panel buttons that open them. A single `Updt`
 * component on the part panel is the hub: the builders write their panels, texts and controls into
 * its fields, and most buttons call its methods. `UpgradeControls` adapts the two calls whose
 * arguments don't fit a plain press or drop-down callback. Confirming a deletion goes to the
 * `CubeC` controller instead, which therefore has to exist before the build. The part panel's
 * button rectangles are also published through `Svoictva`.
 */
#include "content/editor/panels_dialogs.h"

#include "content/editor/panels_fit.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/part_upgrades.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/fade_panel.h"
#include "framework/ui-effects/message_texts.h"

#include <string>

namespace vantrel::content::editor {
namespace {

using MyFramework::message_texts::LookUp;
using vantrel::editor::CubeC;
using vantrel::editor::Updt;

constexpr float kWidth = 600.0f;
constexpr float kHeight = 440.0f;
constexpr float kSmallHeight = 360.0f;
/// Above the editor's panels and the value column's transfer, below message boxes.
constexpr int kDialogOrder = 65;
// A quarter of the width inside margins of two spacings, which is 150 less one spacing. The
// upgrade table's columns are fractions of this unit.
constexpr float kColumn = (kWidth - 4 * theme::kSpacing) / 4.0f;
/// The width of the part panel the buttons stand on (panels_part_panel.cpp).
constexpr float kPartPanelWidth = 400.0f;

/// UpgradeControls: the part panel's upgrade button (the dialog for the step chosen last) and the
/// dialog's step drop-down.
class UpgradeControls : public engine::Component {
public:
    engine::Ref<Updt> upgrades;
    // `Upd0` takes a flag, so a press can't be bound to it directly; this passes the fixed
    // `false`.
    void Open() {
        if (upgrades) upgrades->Upd0(false);
    }
    // The chosen index is dropped: the upgrade component holds the drop-down itself in
    // `updateScale`.
    void Step(int /*entry*/) {
        if (upgrades) upgrades->ChangeKoef();
    }
};

void ButtonSound() { MyFramework::GameConstants::PlayPressButtonSound(); }

/// A dialog: a faded screen with a shaded backdrop and a panel; the panel is returned.
PanelBuilder Dialog(engine::Object& canvas, const std::string& name, std::string_view titleKey, float height,
                    engine::Ref<engine::Object>& into) {
    auto screen = ScreenCanvas(canvas.GetWorld(), name).Order(kDialogOrder);
    // The fade sits on the screen object, the same one handed out through `into`, so it belongs to
    // the backdrop and panel together.
    auto& fade = screen.Object().AddComponent<MyFramework::ViewImages>();
    fade.clickSound = engine::Callback<>(&ButtonSound);
    Shade(screen);
    auto panel = Panel(screen, "Panel").Colour(theme::kPopup).Size(kWidth, height);
    Label(panel, LookUp(titleKey), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Size(kWidth - 40.0f, 48.0f)
        .Top(12.0f);
    // The caller's field gets the whole screen while the return value is the inner panel: the
    // first is for showing and hiding, the second for adding content. The screen is switched off
    // before its content is added, so nothing shows during the build.
    into = screen.Object().SelfRef();
    screen.Object().SetActive(false);
    return panel;
}

// Places a label by its top left corner, with `y` negative downwards, and returns a reference for
// the upgrade component to keep. The text starts empty.
engine::Ref<engine::ui::Text> Text(engine::Object& panel, const std::string& name, float size, glm::vec4 colour, float x, float y,
                                   float width, float height, engine::TextAlignment align = engine::TextAlignment::Left) {
    auto label = Label(panel, "", name).Style(size).Colour(colour).Align(align).Size(width, height);
    label.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(x, y);
    // Keeps short text at the top of a tall box, so the lines of neighbouring table columns start
    // at the same height.
    label.Text().verticalAlignment = engine::ui::VerticalAlignment::Top;
    return engine::Ref<engine::ui::Text>(&label.Text());
}

/// Name and description under the title.
void NameAndDescription(engine::Object& panel, engine::Ref<engine::ui::Text>& name, engine::Ref<engine::ui::Text>& description) {
    // The name takes -62 to -92 and the description -94 to -142, so a dialog's own content has to
    // start below -142; the first to do so starts at -150.
    name = Text(panel, "Name", theme::kBody, theme::kText, 2 * theme::kSpacing, -62.0f, kWidth - 4 * theme::kSpacing, 30.0f);
    name->bold = true;
    description = Text(panel, "Description", theme::kCaption, theme::kTextMuted, 2 * theme::kSpacing, -94.0f,
                       kWidth - 4 * theme::kSpacing, 48.0f);
}

// Lays out a four-part table (ability, now, after, increase) over the price, the required level
// and the controls. The parts are 1.6, 0.9, 0.9 and 0.6 units wide, 4.0 in all, so they start at
// 0, 1.6, 2.5 and 3.4 units; widening one means moving those after it.
void AddUpgradeDialog(engine::Object& canvas, Updt& upgrades, UpgradeControls& controls) {
    auto panel = Dialog(canvas, "UpgradeDialog", "Улучшение", kHeight, upgrades.panel);
    NameAndDescription(panel, upgrades.tname, upgrades.topis);
    const float top = -150.0f, x0 = 2 * theme::kSpacing;
    // The two captions are set once and not stored, unlike the texts below, which the upgrade
    // component keeps.
    Text(panel, "NowCaption", theme::kCaption, theme::kTextMuted, x0 + kColumn * 1.6f, top, kColumn, 22.0f)
        ->SetText(LookUp("Сейчас"));
    Text(panel, "AfterCaption", theme::kCaption, theme::kTextMuted, x0 + kColumn * 2.5f, top, kColumn, 22.0f)
        ->SetText(LookUp("Будет"));
    // The table body runs from -174 to -284, just clear of the price line at -290.
    upgrades.t1 = Text(panel, "Abilities", theme::kCaption, theme::kText, x0, top - 24.0f, kColumn * 1.6f, 110.0f);
    upgrades.t3 = Text(panel, "Now", theme::kCaption, theme::kText, x0 + kColumn * 1.6f, top - 24.0f, kColumn * 0.9f, 110.0f);
    upgrades.t2 = Text(panel, "After", theme::kCaption, theme::kText, x0 + kColumn * 2.5f, top - 24.0f, kColumn * 0.9f, 110.0f);
    upgrades.td = Text(panel, "Increase", theme::kCaption, theme::kPositive, x0 + kColumn * 3.4f, top - 24.0f, kColumn * 0.6f,
                       110.0f);
    upgrades.tcena = Text(panel, "Price", theme::kBody, theme::kText, x0, -290.0f, kColumn * 2.0f, 30.0f);
    upgrades.tLevel = Text(panel, "RequiredLevel", theme::kBody, theme::kText, x0 + kColumn * 2.0f, -290.0f, kColumn * 2.0f,
                           30.0f);

    Label(panel, LookUp("Шаг"), "StepCaption")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .NoWrap()
        .Size(90.0f, 40.0f)
        .Anchor({0.0f, 0.0f})
        .Pivot({0.0f, 0.0f})
        .At(x0, 2 * theme::kSpacing + 8.0f);
    // The entries have indices 0 to 4 in this order, with the maximum last. Only that one is
    // looked up, as the others are plain numbers.
    auto step =
        Dropdown(panel, "Step").Options({"+1", "+5", "+10", "+50", LookUp("Максимум")}).Size(130.0f, theme::kControlHeight);
    step.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(x0 + 90.0f, 2 * theme::kSpacing);
    upgrades.updateScale = engine::Ref<engine::ui::Dropdown>(&step.Dropdown());
    // The listener is bound to `controls`, not to the upgrade component, because a drop-down
    // callback passes an `int`.
    step.Dropdown().AddListener(engine::Callback<int>(engine::Ref<UpgradeControls>(&controls), &UpgradeControls::Step));

    auto confirm =
        IconButton(panel, "plus", LookUp("Улучшить"), "Confirm").Size(theme::kButtonWidth - 40.0f, theme::kControlHeight);
    // Cancel is the button width less 70 and ends two spacings from the right, so its left edge
    // lies at minus two spacings, minus the button width, plus 70. Adding 30 here instead leaves a
    // gap of 40 between the two buttons.
    confirm.Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At(-2 * theme::kSpacing - theme::kButtonWidth + 30.0f, 2 * theme::kSpacing);
    confirm.OnPress(upgrades, &Updt::UpdX);
    // Kept so that the upgrade component can reach its own confirm button.
    upgrades.UpdateButton = engine::Ref<engine::ui::Button>(&confirm.Button());
    TextButton(panel, LookUp("Отмена"), "Cancel")
        .Cancel()
        .Size(theme::kButtonWidth - 70.0f, theme::kControlHeight)
        .Anchor({1.0f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-2 * theme::kSpacing, 2 * theme::kSpacing)
        .OnPress(upgrades, &Updt::Net);
}

// `controller` may be null. The dialog is then still built and Cancel works, but the confirm
// button has no press bound.
void AddDeleteDialog(engine::Object& canvas, Updt& upgrades, CubeC* controller) {
    auto panel = Dialog(canvas, "DeleteB", "Удаление детали", kSmallHeight, upgrades.panel2);
    NameAndDescription(panel, upgrades.tname2, upgrades.topis2);
    upgrades.t12 = Text(panel, "Abilities", theme::kCaption, theme::kText, 2 * theme::kSpacing, -150.0f,
                        kWidth - 4 * theme::kSpacing, 100.0f);
    upgrades.tcena2 = Text(panel, "Refund", theme::kBody, theme::kWarm, 2 * theme::kSpacing, -256.0f,
                           kWidth - 4 * theme::kSpacing, 30.0f);
    auto remove = TextButton(panel, LookUp("Удалить"), "Confirm")
                      .Colour(theme::kDanger)
                      .Size(theme::kButtonWidth - 40.0f, theme::kControlHeight);
    // The same sum as in the upgrade dialog, but with a third spacing in place of the 40, so the
    // gap to Cancel is exactly one spacing.
    remove.Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At(-3 * theme::kSpacing - theme::kButtonWidth + 70.0f, 2 * theme::kSpacing);
    if (controller) remove.OnPress(*controller, &CubeC::Delete);
    TextButton(panel, LookUp("Отмена"), "Cancel")
        .Cancel()
        .Size(theme::kButtonWidth - 70.0f, theme::kControlHeight)
        .Anchor({1.0f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-2 * theme::kSpacing, 2 * theme::kSpacing)
        .OnPress(upgrades, &Updt::Net);
}

void AddRequirementsDialog(engine::Object& canvas, Updt& upgrades) {
    auto panel = Dialog(canvas, "RequirementsDialog", "Чего не хватает", kSmallHeight, upgrades.panel3);
    NameAndDescription(panel, upgrades.trebN, upgrades.trebOpis);
    // The texts are appended in order, so `treb[0]` is the upper line at -160 and `treb[1]` the
    // lower at -200.
    for (int line = 0; line < 2; ++line)
        upgrades.treb.push_back(Text(panel, "Line" + std::to_string(line), theme::kBody, theme::kText, 2 * theme::kSpacing,
                                     -160.0f - float(line) * 40.0f, kWidth - 4 * theme::kSpacing, 34.0f));
    TextButton(panel, LookUp("Назад"), "Back")
        .Cancel()
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(2 * theme::kSpacing)
        .OnPress(upgrades, &Updt::TrebovaniaBack);
}

}  // namespace

void BuildPartDialogs(engine::Object& canvas, engine::Object& partPanel) {
    // Added before any dialog, since the builders store their widgets in its fields and bind
    // presses to it.
    auto& upgrades = partPanel.AddComponent<Updt>();
    upgrades.colR = theme::kDanger;
    upgrades.colG = theme::kPositive;
    // Read once, at build time: a controller created later isn't picked up by the delete dialog.
    CubeC* controller = CubeC::cubeC.TryGet();
    auto& controls = partPanel.AddComponent<UpgradeControls>();
    controls.upgrades = engine::Ref<Updt>(&upgrades);
    AddUpgradeDialog(canvas, upgrades, controls);
    AddDeleteDialog(canvas, upgrades, controller);
    AddRequirementsDialog(canvas, upgrades);

    // The part panel's buttons at its foot: upgrade and delete side by side, the requirements
    // over them.
    const float inner = kPartPanelWidth - 2 * theme::kSpacing;
    // With `inner` at 400 less two spacings, each half is (400 less three spacings) / 2. The
    // second button starts at two spacings plus one half and so ends one spacing short of the
    // panel's right edge.
    const float half = (inner - theme::kSpacing) * 0.5f;
    auto upgrade = IconButton(partPanel, "plus", LookUp("Улучшить"), "Updt").Size(half, theme::kControlHeight);
    upgrade.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing, theme::kSpacing);
    upgrade.OnPress(controls, &UpgradeControls::Open);
    auto remove = TextButton(partPanel, LookUp("Удалить"), "Delete").Colour(theme::kDanger).Size(half, theme::kControlHeight);
    // Only opens the confirmation through the upgrade component; the deletion itself is bound to
    // the dialog's own confirm button.
    remove.Anchor({0.0f, 0.0f})
        .Pivot({0.0f, 0.0f})
        .At(2 * theme::kSpacing + half, theme::kSpacing)
        .OnPress(upgrades, &Updt::Delete0);
    auto needs = TextButton(partPanel, LookUp("Требования"), "Trebovania").Size(inner, theme::kControlHeight - 8.0f);
    // Starts one spacing above the lower pair, which ends at one spacing plus the control height.
    needs.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing, 2 * theme::kSpacing + theme::kControlHeight);
    needs.OnPress(upgrades, &Updt::Trebovania);
    // These fields belong to the class, not to an instance, so there is one set for the whole
    // program and a second build replaces it with the new panel's buttons.
    vantrel::editor::Svoictva::upgt = upgrade.Object().GetComponent<engine::ui::RectTransform>();
    vantrel::editor::Svoictva::delete_ = remove.Object().GetComponent<engine::ui::RectTransform>();
    vantrel::editor::Svoictva::treb = needs.Object().GetComponent<engine::ui::RectTransform>();
    // The dialogs have their own screens, so each is fitted separately from the part panel. This
    // has to come after the builders, which set the three references and create the labels.
    for (const engine::Ref<engine::Object>& dialog : {upgrades.panel, upgrades.panel2, upgrades.panel3})
        if (dialog) FitTexts(*dialog);
    FitTexts(partPanel);
}

}  // namespace vantrel::content::editor
