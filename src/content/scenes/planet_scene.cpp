#include "content/scenes/planet_scene.h"

#include "content/look/palette.h"
#include "content/look/planet_look.h"
#include "content/scenes/music_player.h"
#include "content/scenes/planet_backdrop.h"
#include "content/scenes/pond_scene.h"
#include "content/scenes/water_stage.h"
#include "content/templates/screen_templates.h"
#include "content/templates/tap_cursor.h"
#include "content/templates/virtual_stick.h"
#include "content/ui/growth_prompt.h"
#include "content/ui/pause_menu.h"
#include "content/ui/theme.h"
#include "content/ui/tips_and_training.h"
#include "content/ui/widget_builders.h"
#include "content/world/mob_generation_setup.h"
#include "content/world/planet_templates.h"
#include "creature/scene/creature_spawn.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/ochered.h"
#include "framework/input/control_settings.h"
#include "framework/text/localization.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/settings_record.h"
#include "ui/hud/stats_panel.h"
#include "ui/settings/settings.h"
#include "world/background/fon_move.h"
#include "world/camera/game_camera.h"
#include "world/mobs/generation_mobs.h"
#include "world/planet/leave_to_editor.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"
#include "world/universe/planet_sphere.h"

#include <optional>
#include <string>
#include <utility>

namespace vantrel::content {
namespace {

/// The floor's two texture layers slide a little against each other as the player swims.
constexpr float kFloorParallax = 0.004f;
constexpr float kFloorParallax2 = -0.003f;
constexpr float kFloorDrift = 0.02f;

/// The corner picture's place: bottom left, clear of the stick's usual thumb.
constexpr float kPictureSide = 144.0f;
constexpr float kEditorButtonWidth = 200.0f;

/// The planet asked for on the command line, played once the player's files are open.
std::optional<std::int32_t>& AskedPlanet() {
    static std::optional<std::int32_t> asked;
    return asked;
}

/// The planet to play: the one asked for (stored as the current one), else the current one.
std::int32_t CurrentPlanet() {
    if (std::optional<std::int32_t> asked = std::exchange(AskedPlanet(), std::nullopt);
        asked && MyFramework::MyPlayerPrefs::IsLoaded())
        SavesManager::SetPlanet0101(*asked);
    return MyFramework::MyPlayerPrefs::IsLoaded() ? SavesManager::GetPlanet() : SavesManager::planetTemp;
}

/// Every other planet has the greener water, so neighbouring planets look apart until the
/// planet's own colours paint the world.
WaterPalette PlanetWater(std::int32_t planet) { return (planet & 1) ? AlgaeWater() : PondWater(); }

void AddMovingFloor(engine::World& world, engine::Object& floor, engine::Object* creature) {
    engine::Object& object = world.CreateObject("PlaneMove");
    auto& move = object.AddComponent<FonMove>();
    move.fon = floor.GetComponent<engine::MeshRenderer>();
    if (creature) move.mob = creature->SelfRef();
    move.koef = kFloorParallax;
    move.koef2 = kFloorParallax2;
    move.speedFon = kFloorDrift;
}

/// Bottom left: the creature's picture in a round frame, shown once it has been taken.
engine::ui::RawImage& AddCornerPicture(engine::Object& canvas) {
    auto frame = Panel(canvas, "Picture")
                     .Size(kPictureSide, kPictureSide)
                     .Anchor({0.0f, 0.0f})
                     .Pivot({0.0f, 0.0f})
                     .At(theme::kSpacing, theme::kSpacing);
    frame.Image().raycastTarget = false;
    auto picture = Widget(frame, "im").Fill(theme::kSpacing * 0.5f);
    auto& image = picture.Object().AddComponent<engine::ui::RawImage>();
    image.raycastTarget = false;
    picture.Object().SetActive(false);
    return image;
}

/// Top right, under the DNA: back to the editor.
void AddEditorButton(engine::Object& canvas) {
    auto button = IconButton(canvas, "edit", MyFramework::LocalizedText("Редактор"), "EditorButton")
                      .Size(kEditorButtonWidth, theme::kControlHeight)
                      .Anchor({1.0f, 1.0f})
                      .Pivot({1.0f, 1.0f})
                      .At(-theme::kSpacing, -(2.0f * theme::kSpacing + 64.0f));
    auto& leave = button.Object().AddComponent<LeaveToEditor>();
    button.OnPress(leave, &LeaveToEditor::ToEditor);
}

/// Under the editor and training buttons: the creature's statistics, a panel that slides down
/// from above the screen to the left side and goes back up at the next tap on the water.
void AddStatistics(engine::Object& canvas) {
    auto holder = Widget(canvas, "Stats").Fill();
    auto& slide = holder.Object().AddComponent<stats>();
    auto& figures = holder.Object().AddComponent<CreatureFigures>();
    slide.figures = engine::Ref<CreatureFigures>(figures);
    constexpr float kWidth = 380.0f;
    constexpr float kUnderPause = 188.0f;  // left, below the status panel and the pause button
    constexpr float kRowHeight = 40.0f;
    auto panel = Panel(holder, "StatsPanel")
                     .Size(kWidth, 96.0f + kRowHeight * float(CreatureFigures::kRows))
                     .Colour(theme::kPanelOverPlay)
                     .Anchor({0.0f, 1.0f})
                     .Pivot({0.0f, 1.0f})
                     .At(theme::kSpacing, -kUnderPause);
    Label(panel, MyFramework::LocalizedText("Статистика"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Valign(engine::ui::VerticalAlignment::Middle)
        .Row(48.0f, 20.0f)
        .Top(18.0f);
    const char* const keys[CreatureFigures::kRows] = {"Уровень", "ДНК", "Пловец", "Травоядное", "Плотоядное", "Смерти"};
    for (int row = 0; row < CreatureFigures::kRows; ++row) {
        auto line = Widget(panel, "Row" + std::to_string(row)).Row(kRowHeight, 24.0f).Top(78.0f + kRowHeight * float(row));
        Label(line, MyFramework::LocalizedText(keys[row]), "Name")
            .Style(theme::kBody)
            .Colour(theme::kTextMuted)
            .Valign(engine::ui::VerticalAlignment::Middle)
            .Size(kWidth - 150.0f, kRowHeight)
            .Left(0.0f);
        auto value = Label(line, "0", "Value")
                         .Style(theme::kBody)
                         .Bold()
                         .Align(engine::TextAlignment::Right)
                         .Valign(engine::ui::VerticalAlignment::Middle)
                         .Size(90.0f, kRowHeight)
                         .Right(0.0f);
        figures.values[std::size_t(row)] = engine::Ref<engine::ui::Text>(value.Text());
    }
    IconButton(canvas, "star", MyFramework::LocalizedText("Статистика"), "StatsButton")
        .Size(kEditorButtonWidth, theme::kControlHeight)
        .Anchor({1.0f, 1.0f})
        .Pivot({1.0f, 1.0f})
        .At(-theme::kSpacing, -(4.0f * theme::kSpacing + 64.0f + 2.0f * theme::kControlHeight))
        .OnPress(slide, &stats::on);
}

/// A quiet button: a raised dark face with light text and icon, beside the bright main choice.
void Quiet(ButtonBuilder& button) {
    button.Colour(theme::kPanelRaised);
    for (engine::Object* child : button.Object().Children()) {
        if (auto text = child->GetComponent<engine::ui::Text>()) text->colour = theme::kText;
        if (auto icon = child->GetComponent<engine::ui::Image>()) icon->colour = theme::kText;
    }
}

/// The bonus offer, hidden until leaving pays one: the offer's text and its two answers.
engine::Object& AddBonusPanel(engine::Object& canvas, Respaun& spawner) {
    // Opaque: it is shown over the loading screen, whose own text lies under it.
    auto panel = Panel(canvas, "bunusButt").Size(640.0f, 250.0f).Colour(theme::kPopup);
    Icon(panel, "dna", 44.0f).Colour(theme::kWarm).Top(22.0f);
    Label(panel, "", "DnkBonus")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Valign(engine::ui::VerticalAlignment::Middle)
        .Row(80.0f, 24.0f)
        .Top(70.0f);
    IconButton(panel, "play", MyFramework::LocalizedText("Смотреть видео"), "WatchButton")
        .Size(270.0f, theme::kControlHeight)
        .Anchor({0.5f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-theme::kSpacing * 0.5f, 24.0f)
        .OnPress(spawner, &Respaun::RedBonus);
    auto goOn = IconButton(panel, "check", MyFramework::LocalizedText("Продолжить"), "ContinueButton");
    goOn.Size(270.0f, theme::kControlHeight)
        .Anchor({0.5f, 0.0f})
        .Pivot({0.0f, 0.0f})
        .At(theme::kSpacing * 0.5f, 24.0f)
        .OnPress(spawner, &Respaun::Red);
    Quiet(goOn);
    panel.Object().SetActive(false);
    return panel;
}

/// The spawner "Resp" with the generator of the planet's mobs, which the player's creature starts.
/// The spawner alone fills the water: food, mobs and decor come out of its pools around the player.
engine::Object& AddPlanetSpawner(engine::World& world, engine::Object* creature) {
    engine::Object& spawner = world.CreateObject("Resp");
    auto& respaun = spawner.AddComponent<Respaun>();
    if (creature) respaun.gamer = creature->SelfRef();
    auto& generator = spawner.AddComponent<world::GenerationMobs>();
    SetUpMobGeneration(generator);
    if (creature) generator.tranMonst = creature->SelfRef();
    generator.resp = engine::Ref<Respaun>(&respaun);
    return spawner;
}

/// The pause menu, its ring leading to the editor too; the frozen world behind it.
void AddPlanetPause(engine::World& world, engine::Object& camera) {
    PauseMenuSetup pause;
    pause.camera = camera.GetComponent<engine::Camera>();
    pause.planet = true;
    pause.buttonY = PauseMenuSetup::kUnderStatusPanel;
    BuildPauseMenu(world, pause);
}

/// The stick steers when the saved choice is the stick, the tap cursor otherwise.
void ApplyControlChoice() { MyFramework::ControlSettings::JoyContrl = !Settings().controll(); }

}  // namespace

void PlayPlanet(std::int32_t planet) { AskedPlanet() = planet; }

void BuildPlanetScene(engine::World& world) {
    AddGamePartCatalogue(world);  // first: it opens the player's files
    const std::int32_t planet = CurrentPlanet();
    const WaterPalette water = PlanetWater(planet);
    const auto seed = std::uint32_t(planet) * 7919u + 11u;
    WaterStage stage = BuildWaterStage(world, water, seed);
    engine::Object& floor = AddGameFloor(world);
    DrawFloorInWater(floor, *stage.water);  // first: what follows keeps the floor's material
    engine::Object& cursor = BuildTapCursor(world);
    engine::Object* creature = AddGamePlayersCreature(world);
    AddMovingFloor(world, floor, creature);

    engine::Object& camera = *stage.camera;
    // The water covers the whole view each frame, so clearing the colour under it is wasted work.
    if (auto lens = camera.GetComponent<engine::Camera>()) lens->clear = engine::ClearFlags::DepthOnly;
    // The planet's palette: the game's water, grass and ground are the sea, lowlands and shores
    // the planet shows on the map. The camera only lends it its colours: it must not spin.
    AddPlanetColours(camera).speedVr = 0.0f;
    auto& follow = camera.AddComponent<CamContrl>();
    if (creature) follow.obj = creature->SelfRef();
    follow.ground = floor.GetComponent<engine::MeshRenderer>();
    camera.AddComponent<MyFramework::Ochered>();
    FollowFloorWithView(camera, floor, stage.water);

    ApplyControlChoice();
    VirtualStickSetup steering;
    if (creature) steering.creature = creature->SelfRef();
    steering.camera = camera.GetComponent<engine::Camera>();
    steering.cursor = cursor.SelfRef();
    BuildVirtualStick(world, steering);

    engine::Object& spawner = AddPlanetSpawner(world, creature);
    PlanetBackdropSetup backdrop;
    backdrop.camera = camera.SelfRef();
    if (creature) backdrop.creature = creature->SelfRef();
    backdrop.water = water.far;
    backdrop.waterBackdrop = stage.water;
    backdrop.floor = floor.SelfRef();
    backdrop.seed = seed;
    BuildPlanetBackdrop(world, backdrop);
    // The spawner's templates and maxima: grass, viruses, nets, currents, rocks, crystals, decor,
    // bubbles and spots around the player, in the backdrop's layers.
    if (auto respaun = spawner.GetComponent<Respaun>())
        SetUpPlanetSpawner(*respaun, world.Find("fonGr").TryGet(), world.Find("fonPered").TryGet());
    AddGameDnkPopup(world, creature);

    engine::Object& hud = AddGameHud(world);
    engine::ui::RawImage& picture = AddCornerPicture(hud);
    if (creature)
        if (auto spawn = creature->GetComponent<NewSpawn>()) spawn->im = engine::Ref<engine::ui::RawImage>(&picture);
    AddEditorButton(hud);
    AddStatistics(hud);
    if (auto respaun = spawner.GetComponent<Respaun>()) {
        respaun->bunusButt = AddBonusPanel(hud, *respaun).SelfRef();
        respaun->offerScreenOrder = kMessageBoxOrder - 1;
    }
    AddPlanetTraining(hud);  // first the steering chooser for a new player, then the slides
    AddMusic(world);
    AddPlanetPause(world, camera);
    AddGrowthPrompt(world);  // after a new level: keep swimming or find a new planet
}

}  // namespace vantrel::content
