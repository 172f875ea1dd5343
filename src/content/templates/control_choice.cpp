#include "content/templates/control_choice.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/input/change_control.h"
#include "framework/input/control_settings.h"
#include "framework/text/xml_io.h"
#include "storage/saves/settings_record.h"
#include "ui/screens/training.h"

namespace vantrel::content {
namespace {

// Layout of the box, canvas units.
constexpr float kBoxWidth = 820.0f;
constexpr float kBoxHeight = 500.0f;
constexpr float kCardWidth = 370.0f;
constexpr float kCardHeight = 330.0f;
constexpr float kCardGap = 24.0f;
constexpr float kPictureSize = 104.0f;
constexpr int kPanelOrder = 100;  ///< over every screen

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

/// The stick: a soft ring with its knob pushed up and to the right.
void StickPicture(engine::Object& card) {
    auto area = Widget(card, "Picture").Size(kPictureSize, kPictureSize).Top(22);
    Icon(area, "circle", kPictureSize).Colour(theme::kAccentSoft);
    Icon(area, "circle", kPictureSize * 0.62f).Colour(theme::kTrack);
    Icon(area, "knob", kPictureSize * 0.44f).Colour(theme::kAccent).At(18, 18);
}

/// The tap: a bright dot with two fading rings around it.
void TapPicture(engine::Object& card) {
    auto area = Widget(card, "Picture").Size(kPictureSize, kPictureSize).Top(22);
    Icon(area, "circle", kPictureSize).Colour({theme::kAccent.r, theme::kAccent.g, theme::kAccent.b, 0.16f});
    Icon(area, "circle", kPictureSize * 0.66f).Colour(theme::kAccentSoft);
    Icon(area, "circle", kPictureSize * 0.3f).Colour(theme::kAccent);
}

/// One choice: picture, name, how it plays, and the button that takes it.
void Card(engine::Object& box, const char* name, float x, void (*picture)(engine::Object&), std::string_view title,
          std::string_view line, const engine::Ref<MyFramework::ChangeControl>& chooser,
          void (MyFramework::ChangeControl::*choose)()) {
    auto card = Panel(box, std::string(name) + "Card").Size(kCardWidth, kCardHeight).At(x, -10).Colour(theme::kPanelRaised);
    picture(card);
    Label(card, title).Style(theme::kTitle).Bold().Align(engine::TextAlignment::Centre).Row(48, 16).Top(134);
    // Room for two lines: the longer languages wrap.
    Label(card, line)
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Valign(engine::ui::VerticalAlignment::Top)
        .Row(56, 22)
        .Top(186);
    IconButton(card, "check", Text("Выбрать"), name).Bottom(20).OnPress(chooser, choose);
}

}  // namespace

engine::Object& ControlType(engine::World& world) {
    auto canvas = ScreenCanvas(world, kControlTypeName).Order(kPanelOrder);
    // On the root, so that the choice removes the whole panel.
    auto& chooser = canvas.Object().AddComponent<MyFramework::ChangeControl>();
    Shade(canvas);
    auto box = Panel(canvas, "Box").Size(kBoxWidth, kBoxHeight);
    engine::Ref<MyFramework::ChangeControl> ref(&chooser);
    Label(box, Text("Выберите управление")).Style(theme::kTitle).Bold().Align(engine::TextAlignment::Centre).Row(48, 24).Top(22);
    const float offset = (kCardWidth + kCardGap) * 0.5f;
    Card(box, "Joystick", -offset, StickPicture, Text("Джойстик"), Text("Ведите пальцем, существо плывёт за ним"), ref,
         &MyFramework::ChangeControl::Joy);
    Card(box, "Alternative", offset, TapPicture, Text("Касание"), Text("Коснитесь места, куда плыть"), ref,
         &MyFramework::ChangeControl::Alternative);
    Label(box, Text("Это можно изменить в настройках"))
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Row(28, 24)
        .Bottom(18);
    return canvas;
}

engine::Object* ViewSelectControl(engine::World& world) {
    if (!SettingsParam::NeedsControlChoice()) return nullptr;
    return &ControlType(world);
}

void InstallControlChoice(std::function<void()> applyToSettingsScreen) {
    // The choice is saved and steers at once: the stick for the stick, the tap cursor otherwise.
    auto save = [](bool alternative) {
        Settings().controll(alternative);
        MyFramework::ControlSettings::JoyContrl = !alternative;
    };
    MyFramework::ChangeControl::SetServices({save, std::move(applyToSettingsScreen)});
    // A tutorial of the single game offers the chooser before its first slide.
    Training::SetControlOffer([](engine::World& world) { return ViewSelectControl(world); });
}

}  // namespace vantrel::content
