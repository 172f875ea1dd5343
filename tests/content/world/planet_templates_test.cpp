/*
 * Sets up the pond's water, camera and spawner, then checks what the spawner's pools hold and how
 * their objects look. The fixture switches the spawner's own updating off, so each test decides
 * when the pools are made and when the water is filled. The tests set limits and colours first,
 * because the spawner and the camera code read them from fields and statics. Two tests save
 * pictures for people to judge and check only rough brightness or colour; the last one runs the
 * whole start with the mob generator.
 */
#include "content/world/planet_templates.h"

#include "content/creature/body_skins.h"
#include "content/look/palette.h"
#include "content/scenes/water_stage.h"
#include "content/world/mob_generation_setup.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_materials.h"
#include "creature/parts/controll_position.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "framework/core/layer_masks.h"
#include "framework/core/ochered.h"
#include "framework/core/platform_random.h"
#include "support/runtime_fixture.h"
#include "world/camera/game_camera.h"
#include "world/food/food.h"
#include "world/mobs/bot_move.h"
#include "world/mobs/generation_mobs.h"
#include "world/objects/bubble.h"
#include "world/objects/net.h"
#include "world/objects/rock.h"
#include "world/objects/water_flow.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <cmath>

namespace vantrel::content {
namespace {

/// The water of the pond with its camera and update queue, and a spawner set up for a planet.
class PlanetTemplates : public engine_test::RuntimeFixture {
protected:
    PlanetTemplates() {
        // A fixed seed makes the random choices repeat from run to run.
        MyFramework::PlatformRandom::Seed(21);
        // This static outlives a test, so a player's transform left by an earlier one is dropped
        // before anything is placed.
        ControllPosition::gamerTransform = {};
        stage = BuildWaterStage(world(), PondWater(), 5u);
        // The update queue lives on the camera object and is reached through the static
        // Ochered::ochered, which the mob test reads.
        stage.camera->AddComponent<MyFramework::Ochered>();
        back.transform.SetPosition({0, 0, 4.0f});
        front.transform.SetPosition({0, 0, 2.0f});
        resp.SetEnabled(false);  // the test runs the steps
        SetUpPlanetSpawner(resp, &back, &front, maxima);
    }
    // StartRespaun() makes the pools and WarmUp() fills the water from them, so the order is
    // fixed. Limits changed after this call come too late for the filling.
    void Warm() {
        resp.StartRespaun();
        resp.WarmUp();
    }

    // Members are built in this order before the constructor's body runs, so the physics world
    // exists before the objects below it and is destroyed after them.
    engine::Physics2DWorld physics{runtime};
    WaterStage stage;
    engine::Object& back = world().CreateObject("FonGr");
    engine::Object& front = world().CreateObject("FonGrPered");
    Respaun& resp = world().CreateObject("Resp").AddComponent<Respaun>();
    // Kept as a member because the first test compares the pools' counts with the same values the
    // spawner was given.
    PlanetMaxima maxima;
};

TEST_F(PlanetTemplates, EveryKindHasATemplateWithItsPooledPartAndTheWarmUpFillsItToItsMaximum) {
    EXPECT_TRUE(resp.travaPrefab->GetComponent<Trava>());
    EXPECT_TRUE(resp.myasoPrefab->GetComponent<Myaso>());
    EXPECT_TRUE(resp.virus->GetComponent<VirusControl>());
    EXPECT_EQ(resp.virus->Layer(), MyFramework::LayerMasks::kMeat) << "eyes see a virus as meat";
    EXPECT_TRUE(resp.setka->GetComponent<SendControl>());
    EXPECT_TRUE(resp.flow->GetComponent<FlowControl>());
    auto rock = resp.rockPrefab->GetComponent<RockControllPosition>();
    ASSERT_TRUE(rock);
    // A rock needs places for crystals to grow on; the kinds test relies on them for its crowned
    // rock.
    EXPECT_GE(rock->cristallPlace.size(), 2u);
    EXPECT_EQ(resp.cristallPrefab.size(), 3u);
    for (auto& crystal : resp.cristallPrefab) EXPECT_TRUE(crystal->GetComponent<CristallPositionControl>());
    EXPECT_TRUE(resp.bubbleGame->GetComponent<BubbleGameTrigger>());
    EXPECT_TRUE(resp.bubble->GetComponent<ControllPosition>());
    EXPECT_TRUE(resp.pyatno->GetComponent<ControllPosition>());

    Warm();
    EXPECT_EQ(Respaun::travaPull->count, maxima.grass);
    EXPECT_EQ(Respaun::virusPull->count, maxima.viruses);
    EXPECT_EQ(Respaun::sendPull->count, maxima.nets);
    EXPECT_EQ(Respaun::flowPull->count, maxima.flows);
    // Rocks and crystals share one maximum, so their counts are added; the sum may go over it, as
    // a rock can bring crystals of its own.
    EXPECT_GE(Respaun::rockPull->count + Respaun::cristalPull->count, maxima.rocks);
    EXPECT_EQ(Respaun::backDecorPull->count, maxima.backDecor);
    EXPECT_EQ(Respaun::bubblePull->count, maxima.bubbles);
    EXPECT_EQ(Respaun::pitnoPull->count, maxima.spots);
    EXPECT_TRUE(Respaun::myasoPull) << "the dying mobs' meat";
}

TEST_F(PlanetTemplates, TheFilledWaterShowsFoodDecorAndCurrentsAroundThePlayer) {
    testing_render::OffscreenWindow();
    auto renderer = std::make_unique<engine::Renderer>();
    CamContrl::mainColor0 = {0.7f, 0.9f, 1.0f, 1.0f};
    // These replace the limits from the fixture's set-up and must come before Warm(), which fills
    // up to them.
    resp.maxTrav = 60;
    resp.maxDekor = 10;
    resp.maxPyatno = 20;
    resp.maxBackDecor = 20;
    resp.maxBubbleGame = 14;
    Warm();
    // The view where the spawner put things: ahead of the player's (upward) heading.
    auto& lens = *stage.camera->GetComponent<engine::Camera>();
    lens.orthographicSize = 9.0f;
    stage.camera->transform.SetPosition({0.0f, 24.0f, -10.0f});
    Frames(40);
    platform::Image shot = engine::RenderSystem::Screenshot(*renderer, 1280, 720, float(runtime.Time().Time()));
    testing_render::SaveScreenshot(shot, "planet-water-objects-1280x720");
    // The mean over the whole picture; it catches a black or nearly black one, while the look
    // itself is judged from the saved file.
    EXPECT_GT(testing_render::BrightnessOf(shot, {0, 0, 1, 1}), 0.15f);
}

TEST_F(PlanetTemplates, EachKindIsKnownAtAGlanceInTheWater) {
    testing_render::OffscreenWindow();
    auto renderer = std::make_unique<engine::Renderer>();
    CamContrl::mainColor = CamContrl::mainColor0 = {0.75f, 0.95f, 1.0f, 1.0f};
    CamContrl::groungColor = {0.62f, 0.55f, 0.45f, 1.0f};
    CamContrl::travaColor = {0.5f, 0.95f, 0.45f, 1.0f};
    // With each limit at zero and no WarmUp(), the water holds only what is placed by hand below.
    resp.maxBot = resp.maxTrav = resp.maxDekor = resp.maxPyatno = resp.maxBackDecor = 0;
    resp.maxBubbleGame = resp.maxVirus = resp.maxSetka = resp.maxFlow = 0;
    resp.StartRespaun();
    // The pool is kept as a pointer to the spawner's static reference, hence the double
    // dereference where it is used.
    struct Placed {
        engine::Ref<PullObjects>* pool;
        float scale;
        glm::vec3 at;
    };
    const Placed placed[] = {
        {&Respaun::travaPull, 0.3f, {-6.0f, 2.5f, 0}},     {&Respaun::travaPull, 0.3f, {-5.0f, 3.2f, 0}},
        {&Respaun::myasoPull, 0.6f, {-2.5f, 2.8f, 0}},     {&Respaun::virusPull, 1.0f, {1.0f, 2.8f, 0}},
        {&Respaun::rockPull, 2.0f, {5.0f, 2.0f, 0}},       {&Respaun::cristalPull, 1.5f, {-6.0f, -2.5f, 0}},
        {&Respaun::bubblePull, 0.6f, {-2.5f, -2.0f, 0}},   {&Respaun::bubblePull, 0.3f, {-1.8f, -3.0f, 0}},
        {&Respaun::sendPull, 1.0f, {2.0f, -2.0f, -8.0f}},  {&Respaun::flowPull, 1.0f, {5.0f, -3.0f, -8.0f}},
        {&Respaun::backDecorPull, 3.0f, {-4.0f, 0.0f, 0}}, {&Respaun::pitnoPull, 0.4f, {0.0f, 0.0f, 0}},
    };
    for (const Placed& p : placed) {
        // The position is set after the object has left its pool, which overrides any place the
        // spawner gave it; only the depth and the scale go in with the call.
        engine::Object* object = Respaun::RespFromPull(**p.pool, p.at.z, p.scale, true, false, nullptr, false, false, true);
        ASSERT_NE(object, nullptr);
        object->transform.SetPosition(p.at);
    }
    // A rock crowned with crystals, as the spawner makes one.
    resp.maxDekor = Respaun::rockPull->count + Respaun::cristalPull->count + 1;
    // The limit stands one above the rocks and crystals counted so far, say 1 + 1 + 1 = 3, which
    // leaves Update() room for one more. What comes out is random: anything but a crowned rock is
    // sent off by PositionFar() and the next turn tries again. After 100 turns the picture is
    // drawn without one.
    for (int tries = 0; tries < 100; ++tries) {
        resp.Update();
        // The object from the latest Update(). A crystal has no rock component, so that is tested
        // before its crystals are.
        auto rock = resp.o->GetComponent<RockControllPosition>();
        if (rock && !rock->cristalls.empty()) {
            resp.o->transform.SetPosition({4.5f, 1.5f, 0.0f});
            resp.o->transform.SetLocalScale(glm::vec3(2.5f));
            break;
        }
        resp.o->GetComponent<ControllPosition>()->PositionFar();
    }
    Frames(40);
    platform::Image shot = engine::RenderSystem::Screenshot(*renderer, 1280, 720, float(runtime.Time().Time()));
    testing_render::SaveScreenshot(shot, "planet-water-kinds-1280x720");
    // Grass reads green and meat and the virus warm against the water behind them.
    const glm::vec4 water = testing_render::AverageOf(shot, {0.45f, 0.45f, 0.05f, 0.05f});
    // This small patch starts 35% across and 20% down, where the meat placed at (-2.5, 2.8) is
    // drawn; moving the meat or the camera means moving the patch.
    const glm::vec4 meat = testing_render::AverageOf(shot, {0.35f, 0.2f, 0.015f, 0.02f});
    EXPECT_GT(meat.r, water.r + 0.15f);
}

/// The planet's whole start: the generator's mobs of the visit and the spawner filling the water.
TEST_F(PlanetTemplates, AVisitsMobsComeOutOfTheGeneratorsPoolSizedForTheirLevelsAndSwimming) {
    InstallCreatureLook(true);
    engine::Object& catalogueObject = world().CreateObject(ChastiTelaScene::kObjectName);
    // Inactive while its fields are filled in, so the catalogue wakes with its game flag and
    // materials already set.
    catalogueObject.SetActive(false);
    auto& catalogue = catalogueObject.AddComponent<ChastiTelaScene>();
    catalogue.game = true;
    catalogue.materialSetUp = CreatureMaterialsSetUp(true);
    catalogueObject.SetActive(true);
    engine::Object& player = world().CreateObject("Monstr");
    auto& gamer = player.AddComponent<Specifications>();
    gamer.level = 3;
    player.AddComponent<CreateCreature>();
    auto& generator = resp.GetObject().AddComponent<world::GenerationMobs>();
    SetUpMobGeneration(generator);
    // Set after SetUpMobGeneration(), which writes its own number of mobs per level here.
    generator.numLevel = 2;
    generator.tranMonst = player.SelfRef();
    resp.gamer = player.SelfRef();
    resp.maxBot = 6;
    Respaun::gamerSpecification = engine::Ref<Specifications>(&gamer);

    // The player, the level and the limit of six mobs must be in place by now, since this call
    // uses them to fill the water at once.
    generator.StartGenerationMobs();  // starts the spawner and warms it up
    ASSERT_TRUE(Respaun::botsPull);
    EXPECT_EQ(Respaun::botsPull->count, resp.maxBot);
    int out = 0;
    for (engine::Object* root : world().Roots()) {
        auto mob = root->GetComponent<BotMove>();
        auto spec = root->GetComponent<Specifications>();
        // Passes over the player, who has no BotMove, as well as mobs still waiting inactive and
        // copies of the player.
        if (!mob || !spec || !root->ActiveSelf() || spec->playerCopy) continue;
        ++out;
        SCOPED_TRACE(testing::Message() << "a level-" << spec->level << " mob");
        EXPECT_EQ(root->transform.Position().z, 0.0f);
        // Each level above the player multiplies the size by 1.5, each level below by 0.67, with a
        // spread of 0.8 to 1.2. Beside the level-3 player a level-5 mob has the factor 2.25 and a
        // scale of 1.8 to 2.7; a level-1 mob has about 0.449 and 0.36 to 0.54.
        const float factor = spec->level > gamer.level   ? std::pow(1.5f, float(spec->level - gamer.level))
                             : spec->level < gamer.level ? std::pow(0.67f, float(gamer.level - spec->level))
                                                         : 1.0f;
        EXPECT_GE(spec->sc, 0.8f * factor - 1e-4f);
        EXPECT_LE(spec->sc, 1.2f * factor + 1e-4f);
        EXPECT_TRUE(spec->isAlive());
    }
    // Without this the test would pass with no mob in the water, as the loop would check nothing.
    EXPECT_GT(out, 0);
    EXPECT_GE(MyFramework::Ochered::ochered->botMove.Count(), out) << "every mob decides in the queue";
}

}  // namespace
}  // namespace vantrel::content
