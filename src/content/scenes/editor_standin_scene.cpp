/*
 * Puts together a screen that shows the current planet's creature, with its details above and
 * buttons to play or leave. The part catalogue is made first, because the planet and creature are
 * then read from the player's saves. Both feed the rest: the planet picks the water and appears in
 * the details, and the creature is shown in the water and described in the panel. The body is set
 * swimming later, by a callback handed to InstantiateCreature.
 */
#include "content/scenes/editor_standin_scene.h"

#include "content/creature/body_skins.h"
#include "content/look/palette.h"
#include "content/scenes/water_stage.h"
#include "content/sounds/synthesiser.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/runtime.h"
#include "framework/scenes/scenes.h"
#include "framework/text/localization.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <string>

namespace vantrel::content {
namespace {

using MyFramework::Scene;

constexpr glm::vec3 kShownAt{0.0f, 0.4f, -1.0f};
constexpr float kShownScale = 1.6f;
constexpr float kInfoWidth = 520.0f;

// Falls back to the planet held in memory when the preferences are not loaded. EditedCreature
// makes the same test, so both values come from the same kind of source.
std::int32_t EditedPlanet() {
    return MyFramework::MyPlayerPrefs::IsLoaded() ? SavesManager::GetPlanet() : SavesManager::planetTemp;
}

// Without loaded preferences there is no saved creature to read, so a simple one is made for the
// planet.
Creature EditedCreature(std::int32_t planet) {
    if (MyFramework::MyPlayerPrefs::IsLoaded()) return SavesManager::LoadCreature(planet, false);
    return Creature::GetSimpleCreature(planet, false);
}

void AddPartCatalogue(engine::World& world) {
    engine::Object& object = world.CreateObject(ChastiTelaScene::kObjectName);
    // The object stays inactive until game and materialSetUp are set, so the catalogue never
    // becomes active with its default settings.
    object.SetActive(false);
    auto& catalogue = object.AddComponent<ChastiTelaScene>();
    catalogue.game = false;
    catalogue.materialSetUp = CreatureMaterialsSetUp(false);
    object.SetActive(true);
}

/// The creature in the middle of the water, its body swimming in place once it has posed.
void AddShownCreature(engine::World& world, Creature creature) {
    // InstantiateCreature gets only a raw pointer to this count. The callback captures the shared
    // pointer without using it, which keeps the count alive for as long as the callback is held.
    auto used = std::make_shared<UsedParts>();
    auto shown = std::make_shared<engine::Ref<engine::Object>>();
    auto swim = [used, shown] {
        engine::Object* made = shown->TryGet();
        if (!made) return;
        if (auto assembly = made->GetComponent<CreateCreature>(); assembly && assembly->bodyAnimation)
            assembly->bodyAnimation->AnimationSpeed(1.0f);
    };
    // The object does not exist yet when the callback is written, so the callback shares a
    // reference that is filled in after this call. Until then, or once the object is gone, it
    // finds nothing and returns.
    engine::Object* made = InstantiateCreature(world, creature, false, kShownAt, swim, true, used.get());
    // A creature that cannot be made leaves the water empty, and the rest of the screen is still
    // built.
    if (!made) return;
    made->SetName("Shown creature");
    made->transform.SetLocalScale(glm::vec3(kShownScale));
    *shown = made->SelfRef();
}

void Play() { MyFramework::Scenes::LoadSceneAsync(Scene::SingleGame, false); }

// The universe scene may be absent from the running build, so its presence is checked before
// choosing where to go.
void Back() {
    const bool universe = engine::Runtime::Current().HasScene(static_cast<int>(Scene::Universe));
    MyFramework::Scenes::LoadSceneAsync(universe ? Scene::Universe : Scene::MainMenu, false);
}

/// Top: the creature's name and, under it, its level and DNA.
void AddInfo(engine::Object& canvas, const Creature& creature, std::int32_t planet) {
    auto panel = Panel(canvas, "Info").Size(kInfoWidth, 104.0f).Top(theme::kSpacing * 2.0f);
    // An unnamed creature is shown under a general localised word, so the title is never blank for
    // want of a name.
    const std::string name = creature.name().empty() ? MyFramework::LocalizedText("Существо") : creature.name();
    Label(panel, name, "Name")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .NoWrap()
        .Row(44.0f, 16.0f)
        .Top(12.0f);
    // A stored level below 1 is shown as 1: planet 3 with level 0 and dnk 25 reads as planet 3,
    // level 1, 25 DNA. The typed 1 gives std::max two arguments of the same type.
    const std::string line = MyFramework::LocalizedText("Планета") + " " + std::to_string(planet) + "   " +
                             MyFramework::LocalizedText("ур.") + " " +
                             std::to_string(std::max(creature.statistic.level[0], std::int32_t{1})) + "   " +
                             std::to_string(creature.statistic.dnk) + " DNA";
    Label(panel, line, "Details")
        .Style(theme::kBody)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .NoWrap()
        .Row(32.0f, 16.0f)
        .Bottom(12.0f);
}

void AddButtons(engine::Object& canvas) {
    IconButton(canvas, "play", MyFramework::LocalizedText("Играть"), "PlayButton")
        .Size(theme::kButtonWidth + 40.0f, theme::kControlHeight + 8.0f)
        .Bottom(theme::kSpacing * 4.0f)
        .OnPress(engine::Callback<>(&Play));
    IconButton(canvas, "back", MyFramework::LocalizedText("Назад"), "BackButton")
        .Cancel()
        .Size(theme::kButtonWidth - 40.0f, theme::kControlHeight)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .At(theme::kSpacing * 2.0f, -theme::kSpacing * 2.0f)
        .OnPress(engine::Callback<>(&Back));
}

}  // namespace

void BuildEditorStandInScene(engine::World& world) {
    Respaun::dnk0 = 0;        // a planet visit ends where the creature is edited
    AddPartCatalogue(world);  // first: it opens the player's files
    const std::int32_t planet = EditedPlanet();
    Creature creature = EditedCreature(planet);
    // The lowest bit of the planet number picks the water: planet 3 gets algae water and planet 4
    // pond water.
    WaterStage stage = BuildWaterStage(world, (planet & 1) ? AlgaeWater() : PondWater(), 5u);
    AddShownCreature(world, creature);
    auto canvas = ScreenCanvas(world);
    AddInfo(canvas, creature, planet);
    AddButtons(canvas);

    auto& music = stage.camera->AddComponent<engine::AudioSource>();
    music.clip = CalmMusicLoop(4u);
    music.music = true;
    music.volume = 0.5f;
    music.playOnAwake = true;
}

}  // namespace vantrel::content
