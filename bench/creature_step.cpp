// Live creatures' cost. creature_step_ms_50_creatures: 50 mobs of 20 parts each (mouths, eyes,
// tails, accelerators and every weapon), of three levels, built by the mob builder from the
// pond's creature template, swimming among grass and meat from the pond's pools and served by
// the update queue, as in the pond; no drawing. The figure is the median milliseconds of one
// 10 Hz game step: the six frames at 60 a second that make up 0.1 s, physics step included.
// creature_step_share is that time over the step's 100 ms: the share of one core the creatures
// of a pond take.
#include "figures.h"

#include "app/common/game_setup.h"
#include "content/creature/body_skins.h"
#include "content/scenes/game_layers.h"
#include "content/world/food_templates.h"
#include "creature/combat/specifications.h"
#include "creature/model/creature_record.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/move_base.h"
#include "creature/parts/player_move.h"
#include "creature/parts/visible_control.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "framework/core/ochered.h"
#include "framework/core/random_generate.h"
#include "world/mobs/bot_move.h"
#include "world/pond/pond_filler.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {

using vantrel::ChastParameters;
using vantrel::Creature;
using vantrel::TypeDetal;
using Mirror = ChastParameters::Mirror;

constexpr int kCreatures = 50;
constexpr int kPartsEach = 20;
constexpr std::array<std::int32_t, 3> kLevels{1, 3, 5};
constexpr int kColumns = 10;
constexpr float kSpacing = 4.0f;  // world units between neighbours at the start: within reach of a fight
constexpr std::int32_t kGrass = 60;
constexpr std::int32_t kMeat = 15;
constexpr int kFramesPerStep = 6;  // 0.1 s at 60 frames a second
constexpr int kWarmUpSteps = 20;
constexpr int kMeasuredSteps = 150;
constexpr double kStepMs = 100.0;

/// A small seeded generator, so every run builds the same mobs.
struct Scatter {
    std::uint32_t state;
    explicit Scatter(std::uint32_t seed) : state(seed) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float low, float high) { return low + (high - low) * Next(); }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[std::min(from.size() - 1, static_cast<std::size_t>(Next() * float(from.size())))];
    }
};

/// The catalogue's part ids of each kind.
std::map<TypeDetal, std::vector<std::int32_t>> PartsByKind() {
    std::map<TypeDetal, std::vector<std::int32_t>> kinds;
    const vantrel::ChastiTela& catalogue = vantrel::ChastiTela::Current();
    for (std::int32_t id = 1; id <= std::int32_t(catalogue.Size()); ++id)
        if (const vantrel::Cube* entry = catalogue.Entry(id)) kinds[entry->typeDetal].push_back(id);
    return kinds;
}

/// One mob's record: a mouth at the head, a tail at the back and, along the flanks, eyes,
/// accelerators, spikes, darts, discharge, poison and passive discharge, then more of any kind
/// up to exactly `kPartsEach` instances; kinds, places and sizes drawn from `scatter`.
Creature MixedRecord(Scatter& scatter, const std::map<TypeDetal, std::vector<std::int32_t>>& kinds) {
    static const std::vector<TypeDetal> mouths{TypeDetal::Хоботок, TypeDetal::Клюв, TypeDetal::Хоботок2, TypeDetal::Челюсть,
                                               TypeDetal::Всеядная};
    static const std::vector<TypeDetal> eyes{TypeDetal::Глаз, TypeDetal::ГлазНаНожке, TypeDetal::Фасеточный};
    static const std::vector<TypeDetal> flanks{TypeDetal::Ускоритель, TypeDetal::Шип, TypeDetal::Стрела, TypeDetal::ПРазряд};
    static const std::vector<TypeDetal> singles{TypeDetal::Разряд, TypeDetal::Яд};
    static const std::vector<TypeDetal> any{TypeDetal::Глаз,   TypeDetal::Ускоритель, TypeDetal::Шип,
                                            TypeDetal::Стрела, TypeDetal::ПРазряд,    TypeDetal::Хвост};
    const vantrel::ChastiTela& catalogue = vantrel::ChastiTela::Current();
    const float hue = scatter.Next();
    const vantrel::Colour tint{0.4f + 0.6f * hue, 0.3f + 0.5f * scatter.Next(), 0.9f - 0.6f * hue, 1.0f};
    const vantrel::Colour marks{0.3f, 0.2f, 0.4f, 1.0f};
    vantrel::MaterialCollectionKey key(1 + int(scatter.Next() * 8), tint, marks, marks, 1.0f, false, 0.5f, 1, {0.9f, 1, 1, 1},
                                       0.0f, false);
    std::vector<ChastParameters> parts;
    int made = 0;
    auto add = [&](TypeDetal kind, float x, float y, float degrees, Mirror mirror) {
        auto found = kinds.find(kind);
        if (found == kinds.end() || found->second.empty()) return;
        const std::int32_t id = scatter.Pick(found->second);
        const vantrel::Cube* entry = catalogue.Entry(id);
        const float z = entry && vantrel::PartTemplates()[std::size_t(id - 1)].onBody ? -0.5f : 0.0f;
        parts.emplace_back(id, glm::vec3{x, y, z}, glm::vec3{degrees, 90, 0}, scatter.Range(0.7f, 1.0f), 0, mirror, 1,
                           std::vector<vantrel::MaterialCollectionKey>{key, key});
        made += mirror == Mirror::Mirror ? 2 : 1;
    };
    auto flank = [&](TypeDetal kind) {
        const float y = scatter.Range(-0.9f, 0.9f);
        add(kind, scatter.Range(0.45f, 0.75f), y, -60.0f * y, Mirror::Mirror);
    };
    add(scatter.Pick(mouths), 0.0f, 1.05f, -90.0f, Mirror::Left);
    add(TypeDetal::Хвост, 0.0f, -1.05f, 90.0f, Mirror::Left);
    flank(scatter.Pick(eyes));
    for (TypeDetal kind : flanks) flank(kind);
    for (TypeDetal kind : singles) add(kind, 0.0f, scatter.Range(-0.4f, 0.4f), 0.0f, Mirror::Left);
    while (kPartsEach - made >= 2) flank(scatter.Pick(any));
    if (made < kPartsEach) add(TypeDetal::Ускоритель, 0.0f, -0.6f, 90.0f, Mirror::Left);

    vantrel::TeloParameters body = vantrel::TeloParameters::Default();
    body.dlina = scatter.Range(0.5f, 0.85f);
    body.material = key;
    return Creature(body, std::move(parts), vantrel::StatisticsCreature{}, "Mob", 1, false);
}

/// Whether the record's mouth bites: such a mob hunts meat and weaker creatures and fights back.
bool BitingMouth(const Creature& record) {
    const vantrel::ChastiTela& catalogue = vantrel::ChastiTela::Current();
    for (const ChastParameters& part : record.chast) {
        const vantrel::Cube* entry = catalogue.Entry(part.id);
        if (!entry) continue;
        switch (entry->typeDetal) {
            case TypeDetal::Клюв:
            case TypeDetal::Хоботок2:
            case TypeDetal::Челюсть:
            case TypeDetal::Всеядная: return true;
            default: break;
        }
    }
    return false;
}

/// As the pond makes a mob: the player's steering of the template gives way to the mob's own,
/// which takes over its speeds.
vantrel::BotMove& SteersItself(engine::Object& made) {
    vantrel::BotMove* mob = made.GetComponent<vantrel::BotMove>().TryGet();
    if (!mob) mob = &made.AddComponent<vantrel::BotMove>();
    auto spec = made.GetComponent<vantrel::Specifications>();
    mob->spec = spec;
    if (auto steering = made.GetComponent<vantrel::Move>()) {
        steering->CopyMove(*mob);
        made.GetWorld().DestroyImmediate(*steering);
    }
    if (spec) spec->move = engine::Ref<vantrel::MoveBase>(mob);
    return *mob;
}

/// The pond without its player and screens: the framework, the part catalogue, the creature
/// template with its statistics, the spawner with the food pools and their filler, the update
/// queue on the main camera, and the mobs.
struct Pond {
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    engine::Physics2DWorld physics{runtime};
    int mobs = 0;

    Pond() {
        runtime.Time().SetFrameCap(60.0);  // on the manual clock the cap costs no waiting
        vantrel::content::ApplyGameLayers(physics);
        vantrel::content::InstallCreatureLook(true);
        MyFramework::RandomGenerate::SetSeed(20261229);
        engine::World& world = runtime.GetWorld();
        app::AddFrameworkManager(world);

        engine::Object& catalogueObject = world.CreateObject(vantrel::ChastiTelaScene::kObjectName);
        catalogueObject.SetActive(false);
        auto& catalogue = catalogueObject.AddComponent<vantrel::ChastiTelaScene>();
        catalogue.game = true;
        catalogue.materialSetUp = vantrel::content::CreatureMaterialsSetUp(true);
        catalogueObject.SetActive(true);

        engine::Object& camera = world.CreateObject("Main Camera");
        camera.transform.SetLocalPosition({kSpacing * kColumns / 2, kSpacing * 2, -20.0f});
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<MyFramework::Ochered>();

        engine::Object& centre = world.CreateObject("PondCentre");
        centre.transform.SetLocalPosition({kSpacing * (kColumns - 1) / 2, kSpacing * 2, 0.0f});
        engine::Object& spawner = world.CreateObject("Resp");
        spawner.AddComponent<vantrel::Respaun>();
        vantrel::content::FoodPools food = vantrel::content::BuildFoodPools(world, &spawner);
        auto& filler = spawner.AddComponent<vantrel::PondFiller>();
        filler.player = centre.SelfRef();
        if (food.grass) filler.stocks.push_back({engine::Ref<vantrel::PullObjects>(food.grass), kGrass, 1.3f, 0.5f, true});
        if (food.meat) filler.stocks.push_back({engine::Ref<vantrel::PullObjects>(food.meat), kMeat, 1.1f, 0.5f, true});
        runtime.RunFrame();  // the catalogue and the spawner start

        engine::Object* original = vantrel::CreatureTemplate(world);
        if (!original) return;
        // A mob's statistics come with the template; a template without them gets them here.
        vantrel::Specifications* statistics = original->GetComponent<vantrel::Specifications>().TryGet();
        if (!statistics) statistics = &original->AddComponent<vantrel::Specifications>();
        const auto kinds = PartsByKind();
        Scatter scatter(4242u);
        for (int i = 0; i < kCreatures; ++i) {
            statistics->level = kLevels[std::size_t(i) % kLevels.size()];
            Creature record = MixedRecord(scatter, kinds);
            const bool bites = BitingMouth(record);
            glm::vec3 at{kSpacing * float(i % kColumns), kSpacing * float(i / kColumns), 0.0f};
            vantrel::BotSpawn* mob = vantrel::SpawnBot(world, record, at);
            if (!mob) continue;
            ++mobs;
            vantrel::BotMove& move = SteersItself(mob->GetObject());
            move.SetType(bites);
            move.sdacha = bites;
            // As the spawner hands out a mob: queued with the mob movers, its decisions reset.
            for (auto& mover : mob->GetObject().GetComponentsInChildren<vantrel::ControllPosition>(true))
                if (MyFramework::Ochered* queue = MyFramework::Ochered::ochered.TryGet()) queue->botMove.Add(*mover);
            move.NewPosition();
        }
        statistics->level = 1;
    }

    ~Pond() { runtime.Quit(); }

    /// Without drawing no camera reports what it sees, and unseen creatures rest (animations,
    /// eyes and bodies pause). The camera of a pond this size would see every creature and
    /// every piece of food, so each step first tells them so, as a drawn frame would.
    void EverythingInView() {
        for (engine::Object* root : runtime.GetWorld().Roots())
            for (auto& watch : root->GetComponentsInChildren<vantrel::VisibleControl>())
                if (watch->LastState() != vantrel::VisibleControl::State::Visible) watch->OnBecameVisible();
    }

    /// Mobs still in the pond and alive.
    int Alive() {
        int alive = 0;
        for (engine::Object* root : runtime.GetWorld().Roots())
            if (root->Name() == vantrel::BotSpawn::kObjectName && root->ActiveSelf())
                if (auto statistics = root->GetComponent<vantrel::Specifications>(); statistics && statistics->isAlive()) ++alive;
        return alive;
    }

    /// One step's milliseconds: of the clock on the wall, and of this thread's processor time,
    /// which a busy machine inflates less.
    struct StepTime {
        double wall = 0.0;
        double processor = 0.0;
    };

    StepTime Step() {
        EverythingInView();
        const double processorStart = bench::ThreadProcessorMs();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerStep; ++i) runtime.RunFrame();
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return {wall, bench::ThreadProcessorMs() - processorStart};
    }
};

}  // namespace

VANTREL_FIGURE(creature_step_ms_50_creatures) {
    Pond pond;
    if (pond.mobs != kCreatures) {
        std::fprintf(stderr, "vantrel-bench: %d of %d mobs were built\n", pond.mobs, kCreatures);
        return 0.0;
    }
    for (int i = 0; i < kWarmUpSteps; ++i) pond.Step();
    std::vector<double> wall;
    std::vector<double> processor;
    for (int i = 0; i < kMeasuredSteps; ++i) {
        const Pond::StepTime time = pond.Step();
        wall.push_back(time.wall);
        processor.push_back(time.processor);
    }
    std::fprintf(stderr, "vantrel-bench: %d of %d mobs alive after %.1f s of play; a step's median processor time %.3f ms\n",
                 pond.Alive(), kCreatures, double(kWarmUpSteps + kMeasuredSteps) * kStepMs / 1000.0, bench::Median(processor));
    return bench::Median(wall);
}

VANTREL_FIGURE(creature_step_share) { return bench::Figure("creature_step_ms_50_creatures") / kStepMs; }
