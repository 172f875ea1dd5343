/*
 * Makes playing creatures from the creature template: the player's, bots and network creatures. In
 * each case the template is copied and its plain assembly is replaced by a builder that takes over
 * the same set-up. The player's builder does its work in `OnStart`, so its record has to be in
 * place before the object is activated; the other two are activated first and then built by a
 * direct call. The bot and network builds write into the caller's record.
 */
#include "creature/scene/creature_spawn.h"

#include "creature/combat/mob_generator.h"
#include "creature/combat/specifications.h"
#include "creature/model/achievements.h"
#include "creature/scene/creature_photo.h"
#include "creature/scene/display_creature.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_screen.h"
#include "framework/scenes/scenes.h"
#include "platform/log/log_sink.h"
#include "storage/saves/creature_store.h"
#include "world/mobs/generation_mobs.h"
#include "world/spawn/respaun.h"

#include <algorithm>

namespace vantrel {
namespace {

/// A copy of the creature template, inactive, with `Builder` in place of its plain assembly.
template <class Builder>
Builder* CopyWithBuilder(engine::World& world, const char* name, glm::vec3 position) {
    engine::Object* original = CreatureTemplate(world);
    if (!original) return nullptr;
    engine::Object& copy = world.Instantiate(*original);
    // Inactive while the components are swapped and the caller fills in the builder, so that
    // `OnStart` does not run on a half-prepared creature.
    copy.SetActive(false);
    copy.SetName(name);
    copy.transform.SetLocalPosition(position);
    auto plain = copy.GetComponent<CreateCreature>();
    if (!plain) {
        platform::LogError("creature assembly", "the creature template has no CreateCreature");
        world.DestroyImmediate(copy);
        return nullptr;
    }
    // The builder is constructed from the plain assembly, which carries over the references to
    // body, bones and collider; the plain one must stay until this is done.
    Builder& builder = copy.AddComponent<Builder>(static_cast<const CreateCreature&>(*plain));
    world.DestroyImmediate(*plain);
    return &builder;
}

}  // namespace

// Picks the planet, then the record, then builds. The planet comes from `simple` if set, else from
// the save, or from `planetTemp` when nothing is saved. A record already in `creatureCache` is
// used as it is. Display creatures start neither the mob generator nor the corner picture.
void NewSpawn::OnStart() {
    bool saving = Specifications::Saving();
    std::int32_t planet = simple ? simple->planet : (saving ? SavesManager::GetPlanet() : SavesManager::planetTemp);
    // A new player's starting creature is stored when it first swims, so that what it earns (the
    // level-up and every later save write into the stored record) is kept across a restart.
    if (saving && !simple && !SavesManager::HasCreature(planet))
        SavesManager::SaveCreatue(SavesManager::LoadCreature(planet, false), planet);
    if (!creatureCache)
        creatureCache = saving ? SavesManager::LoadCreature(SavesManager::GetPlanet(), false)
                               : Creature::GetSimpleCreature(planet, false);
    CreatureTeloData data;
    bool display = simple || GetObject().GetComponent<SimpleCreature>();
    CreateNewCreature(*creatureCache, display, data, false, toFastScreen, usedParts);
    if (saving) CopyAchievementLevels(planet);
    auto spec = GetObject().GetComponent<Specifications>();
    // The planet's mobs are generated around the creature, and the generator starts the world.
    if (!display && spec && spec->isMonstr)
        if (engine::Ref<engine::Object> spawner = GetWorld().Find(GenerationMobs::kObjectName))
            if (auto generator = spawner->GetComponent<world::GenerationMobs>()) generator->StartGenerationMobs();
    if (!display && spec && spec->isMonstr && MyFramework::Scenes::SceneNow() == MyFramework::Scene::SingleGame)
        TakeCornerPicture(planet);
}

// Does nothing without a widget to show the picture in. The side is at least 1 pixel, even at a
// screen height of 0.
void NewSpawn::TakeCornerPicture(std::int32_t planet) {
    if (!im) return;
    const int side = std::max(1, int(kPictureShare * float(MyFramework::MyScreen::height)));
    const Creature record = Specifications::Saving() ? SavesManager::LoadCreature(planet, false) : *creatureCache;
    // The picture arrives frames later, so the callback holds its own reference to the widget and
    // not this builder; if the widget is gone by then, the picture is dropped.
    engine::Ref<engine::ui::RawImage> picture = im;
    TakeImageCreature(
        GetWorld(), record, true,
        [picture](const platform::Image& image) {
            engine::ui::RawImage* shown = picture.TryGet();
            if (!shown) return;
            shown->texture = std::make_shared<engine::Texture>(image);  // the one shown before goes with it
            shown->GetObject().SetActive(true);
        },
        side, side, kPictureZoom, true);
}

void NewSpawn::CopyAchievementLevels(std::int32_t planet) {
    bodyRecord.levelspeed = SavesManager::GetLevelStatistic(Achievements::Плавец, planet);
    bodyRecord.levelhp = SavesManager::GetLevelStatistic(Achievements::Травоядное, planet);
    bodyRecord.leveldamage = SavesManager::GetLevelStatistic(Achievements::Плотоядное, planet);
}

// Runs the steps of the assembly by hand: the body first, since the parts hang on its bones, then
// the parts that are not disabled, and the hand-over last. Parts are fresh copies, not taken from
// the pool.
void BotSpawn::NewBot(Creature& creature, bool decorBot) {
    CreatureTeloData data;
    CreateTelo(creature.telo, false, data);
    for (ChastParameters& part : creature.chast)
        if (part.status != ChastParameters::ChastStatus::Disable) AddChast(part, false, false, nullptr);
    ConfigCreature(decorBot);
}

void NewSpawnNet::SpaunNet(Creature& creature, CreatureTeloData& data) {
    // Has to be set before the build, which reads it to decide on merging duplicates and on which
    // parts act.
    options.multiplayer = true;
    CreateNewCreature(creature, false, data, false, false, nullptr);
}

// Returned inactive and without a creature; the caller activates it and calls `SpaunNet`.
NewSpawnNet* NetCreatureTemplate(engine::World& world, const std::string& name) {
    return CopyWithBuilder<NewSpawnNet>(world, name.c_str(), glm::vec3(0));
}

NewSpawn* SpawnPlayerCreature(engine::World& world, std::optional<Creature> record, glm::vec3 position) {
    NewSpawn* spawn = CopyWithBuilder<NewSpawn>(world, NewSpawn::kObjectName, position);
    if (!spawn) return nullptr;
    // An empty record is allowed: `OnStart` then loads the saved creature or a simple one.
    spawn->creatureCache = std::move(record);
    spawn->GetObject().SetActive(true);
    return spawn;
}

BotSpawn* SpawnBot(engine::World& world, Creature& record, glm::vec3 position, bool decorBot) {
    BotSpawn* spawn = CopyWithBuilder<BotSpawn>(world, BotSpawn::kObjectName, position);
    if (!spawn) return nullptr;
    spawn->GetObject().SetActive(true);
    spawn->NewBot(record, decorBot);
    return spawn;
}

NewSpawnNet* SpawnNetCreature(engine::World& world, Creature& record, glm::vec3 position) {
    NewSpawnNet* spawn = CopyWithBuilder<NewSpawnNet>(world, "MonstrNet", position);
    if (!spawn) return nullptr;
    spawn->GetObject().SetActive(true);
    // The body data is dropped after the build; a caller that needs it goes through
    // `NetCreatureTemplate` and `SpaunNet`.
    CreatureTeloData data;
    spawn->SpaunNet(record, data);
    return spawn;
}

}  // namespace vantrel
