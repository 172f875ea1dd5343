#include "content/ui/pause_menu.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "framework/core/layer_masks.h"
#include "framework/text/localization.h"
#include "ui/screens/pause.h"
#include "ui/screens/performance_control.h"
#include "ui/services/navigation.h"
#include "ui/settings/settings.h"
#include "ui/settings/settings_button.h"
#include "world/camera/game_camera.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::content {
namespace {

using MyFramework::LocalizedText;
using screens::Pause;

constexpr float kRingButtonWidth = 240.0f;
constexpr float kPauseButtonSide = 64.0f;
constexpr float kSettingsWidth = 920.0f;
constexpr float kSettingsHeight = 560.0f;
constexpr float kRowHeight = 76.0f;
constexpr float kLabelWidth = 240.0f;
constexpr float kOptionGap = 8.0f;
constexpr float kTipHeight = 80.0f;
/// Clear of a corner button 240 wide at twice the spacing from the edge, with a gap.
constexpr float kTipSideClearance = 240.0f + theme::kSpacing * 3.0f;
/// The still is a little blurred: the world reads as a backdrop, not as play.
constexpr float kStillBlur = 6.0f;

/// The six places round the ring's middle, canvas units: top, upper right, lower right, bottom,
/// lower left, upper left.
constexpr glm::vec2 kRingPlaces[] = {{0.0f, 190.0f},  {300.0f, 95.0f},   {300.0f, -85.0f},
                                     {0.0f, -180.0f}, {-300.0f, -85.0f}, {-300.0f, 95.0f}};
/// Five buttons leave the bottom free, so the ring stays even from side to side.
constexpr glm::vec2 kFivePlaces[] = {{0.0f, 190.0f}, {300.0f, 95.0f}, {300.0f, -85.0f}, {-300.0f, -85.0f}, {-300.0f, 95.0f}};
/// Four stand at the top, the right, the bottom and the left of the middle.
constexpr glm::vec2 kFourPlaces[] = {{0.0f, 190.0f}, {300.0f, 5.0f}, {0.0f, -180.0f}, {-300.0f, 5.0f}};

/// The places for a ring of `count` buttons, balanced round the middle.
std::span<const glm::vec2> RingPlaces(std::size_t count) {
    if (count == std::size(kFourPlaces)) return kFourPlaces;
    if (count == std::size(kFivePlaces)) return kFivePlaces;
    return kRingPlaces;
}

struct RingEntry {
    const char* name;
    const char* icon;
    const char* key;
    engine::Callback<> press;
    bool cancel = false;
    bool danger = false;
};

void AddRing(engine::Object& menu, const std::vector<RingEntry>& entries) {
    auto middle = Panel(menu, "PauseTitle").Size(260.0f, 96.0f).At(0.0f, 5.0f).Colour(theme::kPanelRaised);
    Label(middle, LocalizedText("Пауза"), "Text")
        .Style(theme::kHeading)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Valign(engine::ui::VerticalAlignment::Middle)
        .Fill(theme::kSpacing);
    const std::span<const glm::vec2> places = RingPlaces(entries.size());
    for (std::size_t i = 0; i < entries.size() && i < places.size(); ++i) {
        const RingEntry& entry = entries[i];
        auto button = IconButton(menu, entry.icon, LocalizedText(entry.key), entry.name)
                          .Size(kRingButtonWidth, theme::kControlHeight)
                          .At(places[i].x, places[i].y)
                          .OnPress(entry.press);
        if (entry.danger) button.Colour(theme::kDanger);
        if (entry.cancel) button.Cancel();
    }
}

/// A row of the settings panel: its caption on the left and its controls beside it.
engine::Object& AddRow(engine::Object& panel, const char* name, const char* key, int row) {
    const float top = 86.0f + float(row) * kRowHeight;
    auto line = Widget(panel, name)
                    .Size(kSettingsWidth - 2.0f * theme::kSpacing * 2.0f, theme::kControlHeight)
                    .Anchor({0.5f, 1.0f})
                    .Pivot({0.5f, 1.0f})
                    .At(0.0f, -top);
    Label(line, LocalizedText(key), "Caption")
        .Style(theme::kBody)
        .Valign(engine::ui::VerticalAlignment::Middle)
        .Size(kLabelWidth, theme::kControlHeight)
        .Anchor({0.0f, 0.5f})
        .Pivot({0.0f, 0.5f})
        .At(0.0f, 0.0f);
    return line.Object();
}

/// How many lines an option's caption may take: one, or two in a row of many narrow options
/// (the longest languages say "very hard" in two words that share no line in a fifth of the row).
enum class OptionLines { One, Two };

/// A two-line option is as tall as the row allows, its caption kept clear of the check under it.
constexpr float kTwoLineOptionHeight = kRowHeight - kOptionGap;
constexpr float kCaptionTopInset = 4.0f;
constexpr float kCaptionBottomInset = 14.0f;

/// The option buttons of one setting in a row: each stores its value and shows a check while it
/// is the one in force.
void AddOptions(engine::Object& row, SettinsGex::OPTION option, std::initializer_list<const char*> keys,
                OptionLines lines = OptionLines::One) {
    const float room = kSettingsWidth - 4.0f * theme::kSpacing - kLabelWidth;
    const float width = (room - kOptionGap * float(keys.size() - 1)) / float(keys.size());
    const float height = lines == OptionLines::Two ? kTwoLineOptionHeight : theme::kControlHeight;
    int value = 0;
    for (const char* key : keys) {
        auto button = TextButton(row, LocalizedText(key), row.Name() + "-" + std::to_string(value))
                          .Size(width, height)
                          .Anchor({0.0f, 0.5f})
                          .Pivot({0.0f, 0.5f})
                          .At(kLabelWidth + float(value) * (width + kOptionGap), 0.0f)
                          .Colour(theme::kPanelRaised);
        if (auto text = button.Text()) {
            text->colour = theme::kText;
            text->fontSize = theme::kCaption;
            if (lines == OptionLines::Two) {
                text->wrap = true;
                text->GetObject().GetComponent<engine::ui::RectTransform>()->SetOffsets(
                    {theme::kSpacing * 0.5f, kCaptionBottomInset}, {-theme::kSpacing * 0.5f, -kCaptionTopInset});
            }
        }
        auto mark = Panel(button, "Chosen")
                        .Colour(theme::kAccent)
                        .Size(width - 24.0f, 5.0f)
                        .Anchor({0.5f, 0.0f})
                        .Pivot({0.5f, 0.0f})
                        .At(0.0f, 6.0f);
        mark.Image().raycastTarget = false;
        auto& choice = button.Object().AddComponent<SettinsGex>();
        choice.opt = option;
        choice.i = value;
        choice.marker = mark.Object().SelfRef();
        button.OnPress(choice, &SettinsGex::Click);
        ++value;
    }
}

/// Shows the settings panel in place of the ring, and back.
class PauseSettingsPanel : public engine::Component {
public:
    engine::Ref<engine::Object> ring, panel;
    void Open() { Show(true); }
    void Close() { Show(false); }

private:
    void Show(bool settings) {
        if (engine::Object* shown = ring.TryGet()) shown->SetActive(!settings);
        if (engine::Object* shown = panel.TryGet()) shown->SetActive(settings);
    }
};

engine::Object& AddSettingsPanel(engine::Object& menu, SettingsApplier& applier, PauseSettingsPanel& switcher) {
    auto panel = Panel(menu, "PauseSettings").Size(kSettingsWidth, kSettingsHeight).Colour(theme::kPopup);
    Label(panel, LocalizedText("Настройки"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Size(kSettingsWidth - 40.0f, 44.0f)
        .Top(24.0f);
    engine::Object& volume = AddRow(panel, "VolumeRow", "Громкость", 0);
    auto slider = Slider(volume, "VolumeSlider")
                      .Range(0.0f, 1.0f)
                      .Size(kSettingsWidth - 4.0f * theme::kSpacing - kLabelWidth, 36.0f)
                      .Anchor({0.0f, 0.5f})
                      .Pivot({0.0f, 0.5f})
                      .At(kLabelWidth, 0.0f);
    applier.soundLevelSlider = engine::Ref<engine::ui::Slider>(slider.Slider());
    slider.OnChange(engine::Ref<SettingsApplier>(applier), &SettingsApplier::SetSound);
    AddOptions(AddRow(panel, "GraphicsRow", "Графика", 1), SettinsGex::OPTION::GRAFICA,
               {"Низкая", "Средняя", "Высокая", "Максимальная"});
    AddOptions(AddRow(panel, "BatteryRow", "Энергосбережение", 2), SettinsGex::OPTION::BATTERY, {"Выкл.", "Вкл."});
    AddOptions(AddRow(panel, "DifficultyRow", "Сложность", 3), SettinsGex::OPTION::HARD,
               {"Очень легко", "Легко", "Нормально", "Сложно", "Очень сложно"}, OptionLines::Two);
    AddOptions(AddRow(panel, "ControlRow", "Управление", 4), SettinsGex::OPTION::CONTROL, {"Джойстик", "Касание"});
    IconButton(panel, "back", LocalizedText("Назад"), "SettingsBack")
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(24.0f)
        .OnPress(switcher, &PauseSettingsPanel::Close)
        .Cancel();
    panel.Object().SetActive(false);
    return panel.Object();
}

/// The frozen world: a camera that draws once, blurred, into a texture the menu shows.
void AddStill(engine::World& world, Pause& pause, engine::Object& menu, const PauseMenuSetup& setup) {
    engine::Object& holder = world.CreateObject("PauseStill");
    auto& still = holder.AddComponent<engine::Camera>();
    still.renderOnRequest = true;
    still.blurRadius = kStillBlur;
    still.depth = -20.0f;
    if (const engine::Camera* lens = setup.camera.TryGet()) still.backgroundColour = lens->backgroundColour;
    still.SetEnabled(false);
    pause.blurCamera = engine::Ref<engine::Camera>(still);
    auto backdrop = Widget(menu, "BlurImage").Fill();
    auto& image = backdrop.Object().AddComponent<engine::ui::RawImage>();
    image.uvRect = {0.0f, 1.0f, 1.0f, 0.0f};  // the texture's rows run bottom up
    image.raycastTarget = false;
    backdrop.Object().SetActive(false);
    pause.blurImage = engine::Ref<engine::ui::RawImage>(image);
}

void AddPerformance(engine::Object& menu) {
    auto corner =
        Panel(menu, "Fps").Size(200.0f, 70.0f).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-theme::kSpacing, -theme::kSpacing);
    auto line = [&](const char* name, float down) {
        return Label(corner, "", name)
            .Style(theme::kCaption)
            .Align(engine::TextAlignment::Right)
            .NoWrap()
            .Size(176.0f, 26.0f)
            .Anchor({1.0f, 1.0f})
            .Pivot({1.0f, 1.0f})
            .At(-theme::kSpacing, -down);
    };
    auto now = line("FpsNow", 8.0f);
    auto average = line("FpsAvg", 36.0f);
    auto& counter = corner.Object().AddComponent<screens::PerformanceControl>();
    counter.fpsText = engine::Ref<engine::ui::Text>(&now.Text());
    counter.fpsAvg = engine::Ref<engine::ui::Text>(&average.Text());
}

/// The tip runs along the bottom between the corners, where the scenes keep their own buttons
/// (the universe's "Back", the game's sticks): room for two lines of the longest tip.
void AddTipLine(engine::Object& menu, Pause& pause) {
    auto line = Panel(menu, "Tips").Row(kTipHeight, kTipSideClearance).Bottom(theme::kSpacing * 2.0f);
    auto text = Label(line, "", "Text")
                    .Style(theme::kBody)
                    .Align(engine::TextAlignment::Centre)
                    .Valign(engine::ui::VerticalAlignment::Middle)
                    .Fill(theme::kSpacing * 0.5f);
    pause.tips = line.Object().GetComponent<engine::ui::RectTransform>();
    pause.tipText = engine::Ref<engine::ui::Text>(&text.Text());
}

}  // namespace

screens::Pause& BuildPauseMenu(engine::World& world, const PauseMenuSetup& setup) {
    engine::Object& holder = world.CreateObject("Pause");
    auto& applier = holder.AddComponent<SettingsApplier>();
    applier.applyControl = setup.applyControl;
    // The game camera paces the play at its own rate; the settings leave it so.
    if (const engine::Camera* lens = setup.camera.TryGet()) applier.applyFrameCap = !lens->GetObject().GetComponent<CamContrl>();
    auto& navigation = holder.AddComponent<Bddg>();
    auto& pause = holder.AddComponent<Pause>();
    pause.editor = setup.editor;
    pause.multi = setup.multi;
    if (setup.editor) pause.p = 0.0f;
    pause.mainCamera = setup.camera;

    auto canvas = ScreenCanvas(world, "PauseCanvas").Order(setup.order);
    IconButton(canvas, "pause", "", "PauseButton")
        .Size(kPauseButtonSide, kPauseButtonSide)
        .Anchor({setup.buttonRight ? 1.0f : 0.0f, 1.0f})
        .Pivot({setup.buttonRight ? 1.0f : 0.0f, 1.0f})
        .At(setup.buttonRight ? -setup.buttonX : setup.buttonX, -setup.buttonY)
        .OnPress(pause, &Pause::Toggle);

    auto menu = Widget(canvas, "PauseMenu").Fill();
    pause.menu = menu.Object().SelfRef();
    if (setup.still) AddStill(world, pause, menu.Object(), setup);
    Shade(menu);
    auto ring = Widget(menu, "PauseRing").Fill();
    auto& switcher = menu.Object().AddComponent<PauseSettingsPanel>();
    switcher.ring = ring.Object().SelfRef();

    std::vector<RingEntry> entries;
    entries.push_back({"Resume", "play", "Продолжить", engine::Callback<>(engine::Ref<Pause>(pause), &Pause::Toggle), true});
    if (setup.planet)
        entries.push_back(
            {"ToEditor", "edit", "Редактор", engine::Callback<>(engine::Ref<Bddg>(navigation), &Bddg::ToRedFromGame)});
    if (setup.multi && !setup.toEditor.Empty()) entries.push_back({"ToEditor", "edit", "Редактор", setup.toEditor});
    if (setup.multi && !setup.toLobby.Empty()) entries.push_back({"ToLobby", "back", "Лобби", setup.toLobby});
    else if (!setup.universe)
        entries.push_back({"ToUniverse", "globe", "Вселенная", engine::Callback<>(engine::Ref<Pause>(pause), &Pause::Uny)});
    entries.push_back({"ToMainMenu", "home", "Главное меню", engine::Callback<>(engine::Ref<Pause>(pause), &Pause::MainMenu)});
    entries.push_back({"Quit", "close", "Выход", engine::Callback<>(engine::Ref<Pause>(pause), &Pause::Out), false, true});
    entries.push_back({"PauseSettingsButton", "settings", "Настройки",
                       engine::Callback<>(engine::Ref<PauseSettingsPanel>(switcher), &PauseSettingsPanel::Open)});
    AddRing(ring.Object(), entries);
    switcher.panel = AddSettingsPanel(menu.Object(), applier, switcher).SelfRef();
    AddTipLine(ring.Object(), pause);
    AddPerformance(ring.Object());
    menu.Object().SetActive(false);
    return pause;
}

}  // namespace vantrel::content
