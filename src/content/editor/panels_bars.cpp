/*
 * Builds the value column and the hidden DNA transfer screen, and wires both to one controller.
 * The column's bars are made by one helper that joins a fill image and a number to a bar
 * component; a table drives the statistic rows, and the finished bars go back to the caller in
 * `ValueBars`. The transfer screen goes into the controller's own fields instead, so the
 * controller must outlive the build step and be the one that handles presses. Widgets start with
 * placeholder zeros and empty fills. Text fitting comes last, once both parts exist.
 */
#include "content/editor/panels_bars.h"

#include "content/editor/panels_fit.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "engine/ui/image.h"
#include "framework/ui-effects/message_texts.h"

#include <string>

namespace vantrel::content::editor {
namespace {

using MyFramework::message_texts::LookUp;
using vantrel::editor::CubeC;
using vantrel::editor::RamVelichina;

constexpr float kColumnWidth = 300.0f;
constexpr float kRow = 27.0f;
constexpr float kBarHeight = 16.0f;
constexpr float kIcon = 22.0f;
// Reserved at the right end of each bar for its number; `AddBar` takes this and one spacing off
// the track's width.
constexpr float kValueWidth = 64.0f;
/// The DNA button: a full finger wide although its row is low.
constexpr float kAddDnaSize = 44.0f;
// Room above the statistic rows for the level and DNA line and the experience bar. Those end at
// one spacing + 27 + 4 + 27 below the top, so the spacing may be at most 26 before they run into
// the first row.
constexpr float kHeader = 84.0f;
/// The column stands under the Back button at the top left.
constexpr float kColumnTop = 88.0f;
// Sizes the table, the loop and the column's height. With fewer table entries than this the rest
// would be zeroed, and the loop would write through a null member pointer.
constexpr int kStatisticBars = 7;
constexpr float kTransferWidth = 460.0f;
constexpr float kTransferHeight = 300.0f;
/// Above the editor's panels, below message boxes.
constexpr int kTransferOrder = 60;

/// One statistic bar: its field, label key, icon and colour.
struct BarKind {
    // A pointer to member, so the loop can store each bar in its own named field without a switch.
    engine::Ref<RamVelichina> ValueBars::*field;
    // Serves twice: as the row's object name as it stands, and as the key looked up for the
    // caption.
    const char* key;
    const char* icon;
    glm::vec4 colour;
    bool health;
};

// The order here is the order of the rows from top to bottom. It doesn't affect which field a bar
// lands in, since each entry names its own.
const BarKind kBarKinds[kStatisticBars] = {
    {&ValueBars::hpValue, "Здоровье", "heart", theme::kPositive, true},
    {&ValueBars::speedValue, "Скорость", "play", theme::kAccent, false},
    {&ValueBars::attackValue, "Атака", "star", theme::kDanger, false},
    {&ValueBars::electroValue, "Электричество", "bolt", theme::kWarm, false},
    {&ValueBars::dartValue, "Дротики", "dart", theme::kWarm, false},
    {&ValueBars::shipValue, "Шипы", "spike", theme::kWarm, false},
    {&ValueBars::poisonValue, "Отрава", "drop", theme::kPositive, false},
};

/// A track with a filled bar and the bar's text on the right, hung from the top of `parent` at
/// `y`; the returned bar is wired to both.
RamVelichina& AddBar(engine::Object& parent, const std::string& name, float width, float y, glm::vec4 colour) {
    // Anchor and pivot both sit on the top edge, so `y` is zero or negative and counts downwards.
    auto row = Widget(parent, name).Size(width, kRow).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At(0.0f, y);
    auto track = Panel(row, "Track").Colour(theme::kTrack).Size(width - kValueWidth - theme::kSpacing, kBarHeight);
    track.Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(0.0f, 0.0f);
    auto fill = Widget(track, "Fill").Fill(2.0f);
    auto& image = fill.Object().AddComponent<engine::ui::Image>();
    // A filled image keeps its full rectangle and draws only the `fillAmount` share of it, so the
    // bar's level changes without resizing the widget.
    image.type = engine::ui::ImageType::Filled;
    image.fillMethod = engine::ui::FillMethod::Horizontal;
    image.fillAmount = 0.0f;
    image.colour = colour;
    image.raycastTarget = false;
    auto value = Label(row, "0", "Value").Style(theme::kCaption).Align(engine::TextAlignment::Right).NoWrap();
    value.Size(kValueWidth, kRow).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).At(0.0f, 0.0f);
    // The component lives on the row object, which owns it; the reference returned below is valid
    // only as long as that row exists.
    auto& bar = row.Object().AddComponent<RamVelichina>();
    bar.img = engine::Ref<engine::ui::Image>(&image);
    bar.t = engine::Ref<engine::ui::Text>(&value.Text());
    return bar;
}

/// Top left: level, experience, free DNA with the DNA button, then the seven statistic bars.
ValueBars AddColumn(engine::Object& canvas, CubeC& controller) {
    ValueBars bars;
    // The rows take 7 * 27 = 189, so the height is 84 + 189 = 273 plus two spacings left free at
    // the foot.
    const float height = kHeader + kStatisticBars * kRow + 2 * theme::kSpacing;
    auto column = Panel(canvas, "Values").Colour(theme::kPanel).Size(kColumnWidth, height);
    column.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(theme::kSpacing, -kColumnTop);
    const float inner = kColumnWidth - 2 * theme::kSpacing;

    Label(column, LookUp("Уровень"), "Level")
        .Style(theme::kBody)
        .Bold()
        .NoWrap()
        .Size(inner * 0.5f, kRow)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .At(theme::kSpacing, -theme::kSpacing);
    auto dnaRow = Widget(column, "Dna").Size(inner * 0.5f, kRow).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f});
    dnaRow.At(-theme::kSpacing, -theme::kSpacing);
    Icon(dnaRow, "dna", kIcon).Colour(theme::kAccent).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(0.0f, 0.0f);
    Label(dnaRow, "0", "DNK")
        .Style(theme::kBody)
        .Bold()
        .NoWrap()
        .Size(70.0f, kRow)
        .Anchor({0.0f, 0.5f})
        .Pivot({0.0f, 0.5f})
        .At(kIcon + 6.0f, 0.0f);
    // The button is 44 high in a row of 27 and centred on it, so it reaches 8.5 beyond the row
    // above and below. Making the row taller instead would push the layout under it.
    IconButton(dnaRow, "plus", "", "AddDna")
        .Size(kAddDnaSize, kAddDnaSize)
        .Anchor({1.0f, 0.5f})
        .Pivot({1.0f, 0.5f})
        .At(0.0f, 0.0f)
        .OnPress(controller, &CubeC::ViewAddDnaPanel);
    // The right edge is pinned to the left edge of the DNA row, so the button stands outside that
    // row and covers the last 48 units of the level label's box.
    auto sync = IconButton(dnaRow, "star", "", "SyncDna")
                    .Size(kAddDnaSize, kAddDnaSize)
                    .Colour(theme::kWarm)
                    .Anchor({0.0f, 0.5f})
                    .Pivot({1.0f, 0.5f})
                    .At(-4.0f, 0.0f);
    sync.Object().SetActive(false);

    // `exp` marks this bar as the experience bar; the statistic bars built below leave the flag
    // alone.
    RamVelichina& experience = AddBar(column, "LevelObj", inner, -theme::kSpacing - kRow - 4.0f, theme::kWarm);
    experience.exp = true;
    bars.levelObj = engine::Ref<RamVelichina>(&experience);

    for (int b = 0; b < kStatisticBars; ++b) {
        const BarKind& kind = kBarKinds[b];
        // Row 0 starts at -84 and row 6 at -84 - 6 * 27 = -246, ending at -273.
        const float y = -kHeader - float(b) * kRow;
        auto row = Widget(column, std::string(kind.key)).Size(inner, kRow).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At(0.0f, y);
        Icon(row, kind.icon, kIcon).Colour(kind.colour).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(0.0f, 0.0f);
        auto caption = Label(row, LookUp(kind.key), "Caption").Style(theme::kCaption).Colour(theme::kTextMuted).NoWrap();
        caption.Size(86.0f, kRow).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(kIcon + 6.0f, 0.0f);
        // Icon 22, gap 6 and caption space 90 give 118. With `inner` at 300 less two spacings, the
        // holder is 182 less two spacings, and `AddBar` then takes the number's 64 and one more
        // spacing, leaving a track of 118 less three spacings.
        const float barLeft = kIcon + 6.0f + 90.0f;
        auto holder = Widget(row, "Holder").Size(inner - barLeft, kRow).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).At(0.0f, 0.0f);
        RamVelichina& bar = AddBar(holder, "Bar", inner - barLeft, 0.0f, kind.colour);
        bar.hp = kind.health;
        // Member access binds tighter than `.*`, so this reads as `bars.*(kind.field)`.
        bars.*kind.field = engine::Ref<RamVelichina>(&bar);
    }
    bars.column = column.Object().SelfRef();
    bars.syncDna = sync.Object().SelfRef();
    return bars;
}

/// TransferAmount: one button of the DNA transfer, moving its fixed number of points.
class TransferAmount : public engine::Component {
public:
    engine::Ref<CubeC> controller;
    int amount = 0;
    // `OnPress` is given a method without arguments, so the amount has to sit in a component on
    // each button. A press does nothing once the controller is gone.
    void Press() {
        if (controller) controller->SetTestPartLevel(amount);
    }
};

/// One of the transfer panel's two figures: a small caption over a bold number, in the panel's left
/// or right half. Returns the number's label.
LabelBuilder FigureColumn(engine::Object& panel, std::string name, std::string_view caption, std::string numberName, float width,
                          bool right) {
    // Used as both anchor and pivot, so the column hugs that side of the panel whatever its width.
    const float side = right ? 1.0f : 0.0f;
    auto column = Widget(panel, std::move(name))
                      .Size(width, 40.0f)
                      .Anchor({side, 1.0f})
                      .Pivot({side, 1.0f})
                      .At(right ? -theme::kSpacing : theme::kSpacing, -110.0f);
    Label(column, caption, "Caption")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Size(width, 18.0f)
        .Top(0.0f);
    return Label(column, "0", std::move(numberName))
        .Style(theme::kBody)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Size(width, 24.0f)
        .Bottom(0.0f);
}

/// The DNA transfer: the account's DNA points, the creature's free DNA and the amounts to move.
void AddTransferPanel(engine::Object& canvas, CubeC& controller) {
    // `canvas` is needed here only to reach its world; the transfer gets a screen of its own,
    // which is what lets it have its own order.
    auto screen = ScreenCanvas(canvas.GetWorld(), "DnaTransfer").Order(kTransferOrder);
    Shade(screen);
    auto panel = Panel(screen, "Panel").Colour(theme::kPopup).Size(kTransferWidth, kTransferHeight);
    const float inner = kTransferWidth - 2 * theme::kSpacing;
    Label(panel, LookUp("Очки ДНК"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Size(inner, 40.0f)
        .Top(18.0f);
    Label(panel, LookUp("Очки ДНК: пояснение"), "Hint")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Size(inner, 44.0f)
        .Top(60.0f);
    auto points = FigureColumn(panel, "Balance", LookUp("На счёте"), "Points", inner * 0.5f, false);
    auto free = FigureColumn(panel, "Creature", LookUp("У существа"), "Dna", inner * 0.5f, true);

    // Two spacings are the gaps between three buttons. At a spacing of 10, `inner` is 440 and each
    // button (440 - 20) / 3 = 140 wide, with left edges at 10, 160 and 310. The gap count is
    // fixed, so it has to change along with the number of amounts.
    const float buttonWidth = (inner - 2 * theme::kSpacing) / float(kTransferAmounts.size());
    for (std::size_t a = 0; a < kTransferAmounts.size(); ++a) {
        const int amount = kTransferAmounts[a];
        auto button = IconButton(panel, "dna", "+" + std::to_string(amount), "Give" + std::to_string(amount));
        button.Size(buttonWidth, theme::kControlHeight).Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f});
        // The Back button ends one spacing plus one control height above the panel's foot; this
        // row starts one spacing higher.
        button.At(theme::kSpacing + float(a) * (buttonWidth + theme::kSpacing), theme::kControlHeight + 2 * theme::kSpacing);
        auto& transfer = button.Object().AddComponent<TransferAmount>();
        transfer.controller = engine::Ref<CubeC>(&controller);
        transfer.amount = amount;
        button.OnPress(transfer, &TransferAmount::Press);
    }
    TextButton(panel, LookUp("Назад"), "Back")
        .Cancel()
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(theme::kSpacing)
        .OnPress(controller, &CubeC::HideHobotok);

    // The controller knows these widgets under other names: `info` is the whole screen with its
    // shade, `textRotActive` the account's points and `poisDamText` the creature's free DNA.
    controller.info = screen.Object().SelfRef();
    controller.textRotActive = engine::Ref<engine::ui::Text>(&points.Text());
    controller.poisDamText = engine::Ref<engine::ui::Text>(&free.Text());
    screen.Object().SetActive(false);
}

}  // namespace

// The order matters: `AddTransferPanel` sets `controller.info`, which the second `FitTexts`
// dereferences. Only the column joins `toDelete`; the transfer screen is reached through `info`.
ValueBars BuildValueBars(engine::Object& canvas, CubeC& controller) {
    ValueBars bars = AddColumn(canvas, controller);
    AddTransferPanel(canvas, controller);
    controller.toDelete.push_back(bars.column);
    FitTexts(*bars.column);
    FitTexts(*controller.info);
    return bars;
}

}  // namespace vantrel::content::editor
