/*
 * Prepares a mob generator: it resolves lists of part names to catalogue indices, sets the level
 * and mob counts, and builds the mob template last. The template is a copy of the creature
 * template whose builder and steering components are swapped for the mob's own, so the original
 * stays as it was.
 */
#include "content/world/mob_generation_setup.h"

#include "creature/combat/specifications.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/player_move.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/display_creature.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"
#include "world/mobs/bot_move.h"
#include "world/mobs/generation_mobs.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace vantrel::content {
namespace {

/// The catalogue indices of the named parts, in the order given.
std::vector<std::int32_t> Parts(std::initializer_list<std::string_view> names) {
    // Names form the outer loop, so the result keeps the caller's order whatever the catalogue's
    // order is. A name must equal `nameChast` exactly; one that matches nothing is skipped without
    // a message and just shortens the list.
    const auto templates = PartTemplates();
    std::vector<std::int32_t> indices;
    for (std::string_view name : names)
        for (std::size_t i = 0; i < templates.size(); ++i)
            if (name == templates[i].nameChast) indices.push_back(static_cast<std::int32_t>(i));
    return indices;
}

}  // namespace

engine::Object* BuildMobTemplate(engine::World& world, engine::Object* parent) {
    engine::Object* original = CreatureTemplate(world);
    if (!original) {
        platform::LogError("mob generation", "no creature template to make the mob template from");
        return nullptr;
    }
    engine::Object& mob = world.Instantiate(*original, parent);
    mob.SetActive(false);
    mob.SetName(BotSpawn::kObjectName);
    // `BotSpawn` is constructed from the plain builder's data, so the plain one may be destroyed
    // only afterwards. Without a `CreateCreature` on the copy, no `BotSpawn` is added.
    if (auto plain = mob.GetComponent<CreateCreature>()) {
        mob.AddComponent<BotSpawn>(static_cast<const CreateCreature&>(*plain));
        world.DestroyImmediate(*plain);
    }
    auto spec = mob.GetComponent<Specifications>();
    auto& steering = mob.AddComponent<BotMove>();
    steering.spec = spec;
    // The same order holds for steering: `CopyMove` reads the player's component, so it has to run
    // before that is destroyed.
    if (auto player = mob.GetComponent<Move>()) {
        player->CopyMove(steering);
        world.DestroyImmediate(*player);
    }
    // Whatever steering the copied specifications referred to, they must now follow the mob's,
    // since the player's `Move` is gone.
    if (spec) spec->move = engine::Ref<MoveBase>(&steering);
    return &mob;
}

void SetUpMobGeneration(world::GenerationMobs& generator) {
    generator.glaza = Parts({"Глаз", "Глаз Зоркий", "Глаз Фасеточный", "Глаз Ночной", "Глаз Фасеточный Большой"});
    generator.glazaNaNogke = Parts({"Глаз", "Глаз на Ножке", "Глаз на Ножке Длинный"});
    generator.hvosti = Parts({"Хвост", "Хвост Плавник", "Хвост Веер"});
    generator.uskoriteli = Parts({"Хвост", "Ускоритель", "Ускоритель Реактивный", "Ускоритель Турбо"});
    generator.chelustiPlot = Parts({"Челюсть", "Челюсть Зубастая", "Челюсть Акулья", "Челюсть Титан"});
    generator.chelustiTrav = Parts({"Хоботок", "Хоботок Кусачий", "Хоботок Клешня"});
    generator.chelustVseyad = Parts({"Клюв", "Всеядная Пасть", "Клюв Крючком", "Всеядная Пасть Большая", "Клюв Костяной"});
    generator.hobotoki = Parts({"Хоботок", "Хоботок Длинный", "Хоботок Сосущий"});
    generator.yads = Parts({"Яд", "Яд Едкий", "Яд Смертельный"});
    generator.ships = Parts({"Шип", "Шип Длинный", "Стрела", "Шип Роговой", "Стрела Отравленная"});
    generator.electros = Parts(
        {"Разряд Пассивный", "Разряд", "Разряд Пассивный Шоковый", "Разряд Молния", "Разряд Пассивный Грозовой"});
    generator.dlevel = kMobLevelsAround;
    generator.numLevel = kMobsPerLevel;
    // On failure `obj0` keeps its earlier value, though the lists and counts above are already
    // set.
    if (engine::Object* made = BuildMobTemplate(generator.GetWorld(), &generator.GetObject())) generator.obj0 = made->SelfRef();
}

}  // namespace vantrel::content
