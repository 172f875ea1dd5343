/*
 * Builds whole creatures from records in a test world and checks what comes out, from bones,
 * mirrored parts and colliders to fading and saved levels. The assembly also writes into the
 * record it is given, such as instance indices and depths, and tests read these back afterwards.
 * The fixtures build on one another: the first installs simple part models, the next adds live
 * creatures with statistics, and the last opens a scratch save store. Player creatures are built
 * only when they start, so those tests run a frame before looking at the result. A few tests call
 * the static helpers for bones, duplicates and outlines directly.
 */
#include "creature/scene/creature_assembly.h"

#include "content/creature/body_skins.h"
#include "creature/combat/specifications.h"
#include "creature/model/achievements.h"
#include "creature/scene/change_material_scene.h"
#include "creature/scene/creature_assembly_outline_collider.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/display_creature.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/core/my_time.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <cmath>

namespace vantrel {
namespace {

using Mirror = ChastParameters::Mirror;
using Status = ChastParameters::ChastStatus;

/// Parts of two renderer groups and one circle collider, so placement, colours and colliders show.
class TwoGroupParts : public PartModelSource {
public:
    // The request is ignored, so each part gets the same model whatever its id. Tests can then
    // count on two renderer groups and one circle per instance.
    void BuildPartModel(engine::Object& part, const PartModelRequest&) override {
        engine::World& world = part.GetWorld();
        auto& groups = part.AddComponent<Renderers>();
        for (int g = 0; g < 2; ++g) {
            auto& renderer = world.CreateObject("Piece", &part).AddComponent<engine::MeshRenderer>();
            groups.renderers.push_back({{engine::Ref<engine::RendererComponent>(&renderer)}, false});
        }
        // The circle sits on a child object of its own, not on the part, so it can be hung
        // elsewhere without taking the renderers along.
        engine::Object& zone = world.CreateObject("Zone", &part);
        zone.transform.SetLocalPosition({0, 0, 0.3f});
        zone.AddComponent<engine::CircleCollider2D>();
    }
};

class Assembly : public engine_test::RuntimeFixture {
protected:
    // The part source is installed in the constructor, so it is in place before a test body
    // assembles its first creature.
    Assembly() {
        content::InstallCreatureLook(true);
        InstallPartModels(std::make_shared<TwoGroupParts>());
    }

    // The angles {20, 90, 0} and the extra angle 10 are the same for all parts made here. The
    // rotation expected of a mirrored copy, {30, -90, 180}, follows from them: 20 + 10, -90 and 0
    // + 180.
    static ChastParameters Part(std::int32_t id, glm::vec3 pos, Mirror mirror, Status status = Status::FullActive) {
        ChastParameters part(id, pos, {20, 90, 0}, 1.2f, 10, mirror, 1, {});
        part.status = status;
        return part;
    }

    // Only the parts and the body length differ between records; the rest of the body keeps its
    // defaults.
    Creature Record(std::vector<ChastParameters> parts, float length = 0.5f) {
        TeloParameters body = TeloParameters::Default();
        body.dlina = length;
        return Creature(body, std::move(parts), StatisticsCreature{}, "Test", 1, true);
    }

    // The record is taken by non-const reference because tests read back what the assembly wrote
    // into it. It must be a named variable in the test, not a temporary.
    CreateCreature& Built(Creature& record) {
        engine::Object* creature = AssembleCreature(world(), record, {0, 0, 0});
        EXPECT_NE(creature, nullptr);
        return *creature->GetComponent<CreateCreature>();
    }

    static glm::vec3 Euler(const PartOfBody& part) { return part.GetObject().transform.LocalEulerAngles(); }
    // A part hangs under a bone, so its own local position is relative to that bone. Going through
    // world space gives a position that can be compared with the one in the record.
    static glm::vec3 CreatureLocal(const CreateCreature& creature, const PartOfBody& part) {
        return creature.GetObject().transform.InverseTransformPoint(part.GetObject().transform.Position());
    }
};

TEST_F(Assembly, TheBodyLengthPlacesTheSkeletonSizesTheColliderAndPicksTheBodyState) {
    struct Case {
        float length;
        float skeletonY;
        const char* state;
    };
    for (Case c : {Case{0.5f, 0.5858f, "telo2"}, Case{0.9f, 0.1026f, "telo5"}, Case{0.3f, 0.9046f, "telo1"}}) {
        // Each case gets a fresh copy of the template, and only CreateTelo is run on it. The
        // deformer is therefore still there to inspect at the end, whereas a finished live
        // creature has lost it.
        engine::Object& copy = world().Instantiate(*CreatureTemplate(world()));
        copy.SetActive(true);
        CreateCreature& assembly = *copy.GetComponent<CreateCreature>();
        TeloParameters body = TeloParameters::Default();
        body.dlina = c.length;
        CreatureTeloData data;
        assembly.CreateTelo(body, false, data);
        EXPECT_NEAR(assembly.skelet->transform.LocalPosition().y, c.skeletonY, 1e-3f);
        auto capsule = engine::RefCast<engine::CapsuleCollider2D>(assembly.creatureCollider);
        // The capsule is twice the length plus 1.1 high: 2.1 for length 0.5, 2.9 for 0.9 and 1.7
        // for 0.3.
        EXPECT_NEAR(capsule->Size().y, c.length + c.length + 1.1f, 1e-5f);
        EXPECT_EQ(assembly.bodyAnimationState, c.state);
        ASSERT_NE(assembly.telo->skinnedMesh->material, nullptr);
    }
}

TEST_F(Assembly, AMirroredPartIsTwoInstancesAndARightPartOneOnTheOtherSide) {
    // Three records give four instances: Mirror makes two, while Rigth and Mirror_tempOff make one
    // each. The instance indices written back are therefore 0 and 1, then 2, then 3.
    Creature record = Record({Part(1, {0.4f, 0.3f, 0}, Mirror::Mirror), Part(4, {0.5f, 0.1f, 0}, Mirror::Rigth),
                              Part(8, {0.3f, -0.2f, 0}, Mirror::Mirror_tempOff)});
    CreateCreature& creature = Built(record);
    ASSERT_EQ(creature.allParts.size(), 4u);
    EXPECT_EQ(record.chast[0].idInGame, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(record.chast[1].idInGame, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(record.chast[2].idInGame, (std::vector<std::int32_t>{3}));
    const PartOfBody& first = *creature.allParts[0];
    const PartOfBody& copy = *creature.allParts[1];
    EXPECT_EQ(first.changeMaterial.localPosition, glm::vec2(0.4f, 0.3f));
    EXPECT_EQ(copy.changeMaterial.localPosition, glm::vec2(-0.4f, 0.3f));
    EXPECT_NEAR(CreatureLocal(creature, copy).x, -0.4f, 1e-4f);
    // The copy turns to (x + extra, -y, z + 180); as a rotation that equals the turn of those angles.
    glm::quat expected = engine::EulerToRotation({30, -90, 180});
    glm::quat actual = creature.GetObject().transform.Rotation() * glm::inverse(creature.GetObject().transform.Rotation()) *
                       copy.GetObject().transform.Rotation();
    // A quaternion and its negative describe the same rotation, so the dot product is taken
    // without its sign; a value near 1 means equal turns.
    EXPECT_GT(std::fabs(glm::dot(expected, actual)), 0.9999f);
    // A right-side part is stored as its left-side image and turns back like a twin.
    glm::quat right = engine::EulerToRotation({30, -90, 180});
    EXPECT_GT(std::fabs(glm::dot(right, creature.allParts[2]->GetObject().transform.Rotation())), 0.9999f);
    // The right-side part is stored at x = 0.5 and ends up at -0.5, while the Mirror_tempOff part
    // stays on its stored side at 0.3.
    EXPECT_NEAR(CreatureLocal(creature, *creature.allParts[2]).x, -0.5f, 1e-4f);
    EXPECT_NEAR(CreatureLocal(creature, *creature.allParts[3]).x, 0.3f, 1e-4f);
    // Parts without a body-colour group sit in front of the body, in the record as well.
    EXPECT_FLOAT_EQ(record.chast[0].pos.z, -0.85f);
    // Both instances of a mirrored part share one material object, so changing its colour affects
    // the pair.
    EXPECT_EQ(first.renderers->renderers[0].renderer[0]->material, copy.renderers->renderers[0].renderer[0]->material);
}

TEST_F(Assembly, PartsHangOnTheBoneAtTheirHeight) {
    struct Case {
        float height;
        int bone;
    };
    // Bones are numbered from the top down, so a lower height gives a higher index. At length 0.5
    // these five heights land on five different bones.
    for (Case c : {Case{0.8f, 0}, Case{0.3f, 1}, Case{0.1f, 2}, Case{-0.2f, 3}, Case{-0.4f, 4}})
        EXPECT_EQ(CreateCreature::BoneForHeight(c.height, 0.5f), c.bone) << c.height;
    Creature record = Record({Part(1, {0.2f, 0.8f, 0}, Mirror::Left), Part(1, {0.2f, -0.4f, 0}, Mirror::Left)});
    CreateCreature& creature = Built(record);
    EXPECT_EQ(creature.allParts[0]->GetObject().Parent()->Name(), "Bone0");
    EXPECT_EQ(creature.allParts[1]->GetObject().Parent()->Name(), "Bone4");
    // The marker only serves to place the part, so it is expected to be empty once the build is
    // over.
    EXPECT_FALSE(creature.allParts[0]->rootPosition) << "the marker is gone once the part hangs";
    // The part's colliders belong to the creature, untilted.
    auto colliders = creature.GetObject().GetComponentsInChildren<engine::CircleCollider2D>();
    // Two parts with one Zone circle each. Their objects now hang directly under the creature
    // instead of under the part or its bone.
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(colliders[0]->GetObject().Parent(), &creature.GetObject());
}

TEST_F(Assembly, StatusesDecideTheBuildOrderAndWhichPartsAct) {
    // Ids 1 and 3 are built first and the view-only duplicate 2 after them, although it stands
    // second in the list. The disabled part 4 is not built, which leaves three instances.
    Creature record = Record({Part(1, {0.1f, 0.1f, 0}, Mirror::Left, Status::FullActive),
                              Part(2, {0.1f, 0.1f, 0}, Mirror::Left, Status::OnlyViewOnClient),
                              Part(3, {0.2f, 0.2f, 0}, Mirror::Left, Status::FullActiveOnlyCheatRoom),
                              Part(4, {0.3f, 0.3f, 0}, Mirror::Left, Status::Disable)});
    record.chast[1].mainPartIndex = 0;
    record.chast[3].mainPartIndex = 0;
    CreateCreature& creature = Built(record);
    ASSERT_EQ(creature.allParts.size(), 3u);
    EXPECT_EQ(creature.allParts[0]->id, 1);
    EXPECT_EQ(creature.allParts[1]->id, 3);
    EXPECT_EQ(creature.allParts[2]->id, 2);
    EXPECT_TRUE(creature.allParts[0]->activeNow);
    // Being built does not mean acting: the cheat-room part and the duplicate following part 0
    // both exist here but stay inactive.
    EXPECT_FALSE(creature.allParts[1]->activeNow);
    EXPECT_FALSE(creature.allParts[2]->activeNow);
    EXPECT_FALSE(creature.Enabled()) << "the assembly disables itself when done";
}

TEST_F(Assembly, ADuplicateWhoseChainLeadsNowhereIsBuiltAsAPartOfItsOwn) {
    Creature record = Record({Part(1, {0.1f, 0.1f, 0}, Mirror::Mirror),
                              Part(2, {0.2f, 0.1f, 0}, Mirror::Left, Status::OnlyViewOnClient),   // follows part 0
                              Part(3, {0.1f, 0.2f, 0}, Mirror::Left, Status::OnlyViewOnClient),   // 2 -> 3 -> 2: a cycle
                              Part(4, {0.1f, 0.3f, 0}, Mirror::Left, Status::OnlyViewOnClient),
                              Part(5, {0.1f, 0.4f, 0}, Mirror::Left, Status::OnlyViewOnClient)});  // off the list
    // Part 1 leads to part 0, which is a real main part. Parts 2 and 3 point at each other, and
    // 200 lies outside the list of five, so those chains resolve to -1.
    record.chast[1].mainPartIndex = 0;
    record.chast[2].mainPartIndex = 3;
    record.chast[3].mainPartIndex = 2;
    record.chast[4].mainPartIndex = 200;
    EXPECT_EQ(CreateCreature::ResolveMainPart(record.chast, 1), 0);
    EXPECT_EQ(CreateCreature::ResolveMainPart(record.chast, 2), -1);
    EXPECT_EQ(CreateCreature::ResolveMainPart(record.chast, 4), -1);
    CreateCreature& creature = Built(record);
    // The mirrored part takes instances 0 and 1, the three parts without a main part take 2 to 4,
    // and the one real follower is built last as 5.
    ASSERT_EQ(creature.allParts.size(), 6u);
    // With no main part to follow, these three act like ordinary parts despite their view-only
    // status.
    for (std::size_t i = 2; i < 5; ++i) EXPECT_TRUE(creature.allParts[i]->activeNow) << i;
    // The follower of the mirrored part is linked to the nearer of its two instances.
    EXPECT_EQ(creature.allParts[5]->mainPart.TryGet(), creature.allParts[0].TryGet());
}

// Works on bare records without a world. Parts 1 and 2 name each other as main part, so following
// the links alone would never end.
TEST(AssemblyMerging, TheMergingWalkStopsOnACycle) {
    std::vector<ChastParameters> parts(3);
    parts[0].status = Status::FullActive;
    parts[1].status = Status::OnlyViewOnClient;
    parts[1].mainPartIndex = 2;
    parts[2].status = Status::OnlyViewOnClient;
    parts[2].mainPartIndex = 1;
    CreateCreature::MergeDuplicates(parts);  // ends: the walk gives up after its step limit
    // Neither duplicate points at part 0, so it gathers no children.
    EXPECT_TRUE(parts[0].childParams.empty());
    EXPECT_FALSE(parts[1].childParams.empty());
    // The bound is the number of parts, so a cycle cannot make the child lists grow without limit.
    EXPECT_LE(parts[1].childParams.size(), 3u);
    EXPECT_LE(parts[2].childParams.size(), 3u);
}

TEST_F(Assembly, PicturePartsComeFromThePoolTheSecondTime) {
    Creature record = Record({Part(1, {0.3f, 0.2f, 0}, Mirror::Mirror)});
    // The lists have one slot per catalogue entry, and the test finds id 1 in slot 0. The mirrored
    // part puts two instances into it.
    UsedParts used(ChastiTela::Current().Size());
    engine::Object* first = AssembleCreature(world(), record, {0, 0, 0}, true, true, &used);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(used[0].size(), 2u);
    // Parts go back to the pool before the creature is destroyed, since objects still hanging
    // under it would be destroyed along with it.
    ChastiTelaScene::ReturnPartsToCache(world(), used);
    EXPECT_EQ(ChastiTelaScene::Of(world()).PooledCount(1), 2u);
    world().DestroyImmediate(*first);
    UsedParts again(ChastiTela::Current().Size());
    engine::Object* second = AssembleCreature(world(), record, {0, 0, 0}, true, true, &again);
    EXPECT_EQ(ChastiTelaScene::Of(world()).PooledCount(1), 0u);
    // The instance returned last is handed out first, so the new first part is the old second one.
    EXPECT_EQ(again[0][0].TryGet(), used[0][1].TryGet());
    EXPECT_EQ(second->GetComponent<CreateCreature>()->allParts.size(), 2u);
}

TEST_F(Assembly, OutlineCollidersTraceClosedLoopsAndSkipOpenOnes) {
    // Two squares of two triangles each: two loops of four corners.
    std::vector<engine::Vertex> vertices;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1), glm::vec2(3, 0), glm::vec2(4, 0),
                             glm::vec2(4, 1), glm::vec2(3, 1)})
        vertices.push_back({{corner, 0}});
    // Each square's two triangles share a diagonal, 0-2 and 4-6. An edge used twice lies inside
    // the shape, so only the four outer edges form the loop.
    engine::Mesh squares(vertices, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    auto loops = ColliderCreator::OutlineLoops(squares);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].size(), 4u);
    EXPECT_EQ(loops[1].size(), 4u);
    // A bow tie (two triangles meeting in vertex 0): vertex 0 has two ways out, so the walk from
    // vertex 3 never comes back to 3. That loop is dropped, and the walk ends.
    engine::Mesh bowTie(vertices, {0, 1, 2, 0, 3, 4});
    auto bowTieLoops = ColliderCreator::OutlineLoops(bowTie);
    // The loop that remains is the first triangle, with corners 0, 1 and 2. The bow tie borrows
    // the squares' vertex list, and its unused vertices add no loops.
    ASSERT_EQ(bowTieLoops.size(), 1u);
    EXPECT_EQ(bowTieLoops[0].size(), 3u);

    engine::Object& object = world().CreateObject("Rock");
    object.AddComponent<engine::MeshRenderer>().mesh = std::make_shared<engine::Mesh>(vertices, squares.Indices());
    object.AddComponent<ColliderCreator>();
    // The creator does its work once frames run, adding one polygon collider per closed loop,
    // hence two for the two squares.
    Frames(1);
    EXPECT_EQ(object.GetComponents<engine::PolygonCollider2D>().size(), 2u);
}

/// The creature template of a pond: the assembly's template with a body and statistics.
class LiveAssembly : public Assembly {
protected:
    // The clock gets a fixed reading before a creature is spawned, so the hand-over test can
    // expect exactly 50 in timeDead.
    LiveAssembly() {
        // The creature template brings the body and the statistics.
        MyFramework::MyTime::time = 50.0f;
    }

    Specifications& Mob(Creature& record) {
        BotSpawn* spawn = SpawnBot(world(), record, {2, 1, 0});
        EXPECT_NE(spawn, nullptr);
        return *spawn->GetObject().GetComponent<Specifications>();
    }

    // Reads the material the renderer uses at this moment, because a fade puts a different one in
    // its place. A material without _Color counts as opaque.
    static float BodyAlpha(const CreateCreature& creature) {
        auto record = creature.GetObject().GetComponent<ChangeMaterialScene>();
        return record->bodyRenderer->material->GetVector("_Color").value_or(glm::vec4(1)).a;
    }
};

TEST_F(LiveAssembly, TheHandOverSetsUpTheStatisticsWithEveryPartRecord) {
    Creature record = Record({Part(1, {0.4f, 0.3f, 0}, Mirror::Mirror), Part(4, {0.5f, 0.1f, 0}, Mirror::Left)}, 0.7f);
    Specifications& mob = Mob(record);
    CreateCreature& assembly = *mob.GetObject().GetComponent<CreateCreature>();
    EXPECT_EQ(mob.GetObject().Name(), "Bot");
    EXPECT_FALSE(mob.isMonstr);
    EXPECT_FLOAT_EQ(mob.maxHp, 10.0f);
    EXPECT_FLOAT_EQ(mob.hp, 10.0f);
    EXPECT_EQ(mob.expCell, 15);
    EXPECT_FLOAT_EQ(mob.tempDl, 0.7f);
    EXPECT_EQ(mob.color, record.telo.material.mainColor);
    EXPECT_FLOAT_EQ(mob.timeDead, 50.0f);
    EXPECT_FALSE(assembly.Enabled());
    // The body's record and the three part instances' records, each once.
    ASSERT_EQ(mob.changeMaterial.size(), 4u);
    EXPECT_EQ(mob.changeMaterial[0], mob.mainChangeMaterial);
    for (auto& part : assembly.allParts) EXPECT_EQ(part->parentSpecification.TryGet(), &mob);
}

TEST_F(LiveAssembly, ADeadCreatureFadesBodyAndPartsAndRevivesOpaque) {
    Creature record = Record({Part(1, {0.4f, 0.3f, 0}, Mirror::Left)});
    Specifications& mob = Mob(record);
    CreateCreature& assembly = *mob.GetObject().GetComponent<CreateCreature>();
    ASSERT_FALSE(assembly.telo) << "the deformer is gone once the creature is built";
    // The material is remembered before death so that the fade can be shown to work on another
    // one, leaving this one as it was.
    auto opaque = assembly.GetObject().GetComponent<ChangeMaterialScene>()->bodyRenderer->material;
    ASSERT_NE(opaque, nullptr);

    // Alive, a fade asked for stops at once.
    mob.mainChangeMaterial->StartFade();
    Frames(5);
    EXPECT_FALSE(mob.mainChangeMaterial->Enabled());
    EXPECT_FLOAT_EQ(BodyAlpha(assembly), 1.0f);

    mob.visible = true;  // on screen (no camera draws here to say so)
    // The creature has 10 health, so a loss of 20 kills it in one call.
    mob.ChangeHp(-20, -1);
    ASSERT_TRUE(mob.isDead());
    Frames(20);
    float body = assembly.bodyRecord.currentAlpha;
    // After 20 frames the fade must be under way but not finished, so the alpha lies strictly
    // between its two ends.
    EXPECT_GT(body, 0.0f);
    EXPECT_LT(body, 1.0f);
    EXPECT_FLOAT_EQ(BodyAlpha(assembly), body);
    EXPECT_LT(assembly.allParts[0]->changeMaterial.currentAlpha, 1.0f);
    EXPECT_NE(assembly.GetObject().GetComponent<ChangeMaterialScene>()->bodyRenderer->material, opaque) << "a fade copy";

    mob.ResetSpecification();
    EXPECT_TRUE(mob.isAlive());
    // Opacity is back as soon as the reset returns, before another frame has run. The frames that
    // follow show that the old fade does not resume.
    EXPECT_FLOAT_EQ(BodyAlpha(assembly), 1.0f);
    EXPECT_FALSE(mob.mainChangeMaterial->Enabled());
    Frames(5);
    EXPECT_FLOAT_EQ(assembly.bodyRecord.currentAlpha, 1.0f);
}

TEST_F(LiveAssembly, AnOffScreenDeathDoesNotFade) {
    Creature record = Record({});
    Specifications& mob = Mob(record);
    // Apart from visibility, the damage and the 20 frames match the fading test, so being off
    // screen is what keeps the fade from starting.
    mob.visible = false;
    mob.ChangeHp(-20, -1);
    Frames(20);
    EXPECT_FALSE(mob.mainChangeMaterial->Enabled());
    EXPECT_FLOAT_EQ(BodyAlpha(*mob.GetObject().GetComponent<CreateCreature>()), 1.0f);
}

TEST_F(LiveAssembly, EachBuilderTakesThePlaceOfThePlainAssembly) {
    Creature record = Record({Part(4, {0.5f, 0.1f, 0}, Mirror::Left)});
    NewSpawnNet* net = SpawnNetCreature(world(), record, {0, 0, 0});
    ASSERT_NE(net, nullptr);
    // Asking for CreateCreature also finds components derived from it. A count of one means the
    // net builder replaced the plain assembly instead of standing beside it.
    EXPECT_EQ(net->GetObject().GetComponents<CreateCreature>().size(), 1u);
    EXPECT_TRUE(net->options.multiplayer);
    EXPECT_EQ(net->allParts.size(), 1u);
}

TEST_F(LiveAssembly, WithoutSavesThePlayersCreaturePlaysAndStoresNothing) {
    MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());  // the level-up's notice
    NewSpawn* made = SpawnPlayerCreature(world(), Record({}), {0, 0, 0});
    ASSERT_NE(made, nullptr);
    Frames(1);  // it builds when it starts
    Specifications& player = *made->GetObject().GetComponent<Specifications>();
    EXPECT_TRUE(player.isMonstr);
    // Reaching level 2 is the moment a stored player would be saved, so the check that follows
    // covers the step most likely to open a store.
    player.Exper(8, Specifications::EdaType::Мясо);
    EXPECT_EQ(player.level, 2);
    EXPECT_FALSE(MyFramework::MyPlayerPrefs::IsLoaded()) << "no store was opened for it";
}

/// The pond's player: its saved creature in a scratch store.
class PlayerSpawn : public LiveAssembly {
protected:
    // The store is configured with the scratch folder before it is loaded, so the test reads and
    // writes there.
    void SetUp() override {
        folder = storage_test::ScratchFolder("spawn");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
    }
    // The store is closed before its folder is deleted, so that it is no longer in use when its
    // files go.
    void TearDown() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(PlayerSpawn, ThePlayersCreatureIsBuiltFromItsSaveWhenItStarts) {
    std::int32_t planet = SavesManager::GetPlanet();
    // The loaded creature is a reference that is edited in place; SaveCreatue then stores the
    // change. The achievement level is set separately and shows up later as levelspeed.
    Creature& saved = SavesManager::LoadCreature(planet, false);
    saved.statistic.level[0] = 3;
    SavesManager::SetLevelStatistic(Achievements::Плавец, 4, planet);
    SavesManager::SaveCreatue(saved, planet);
    std::size_t parts = saved.chast.size();

    // No record is passed, so the creature has to come from the save. Straight after the call it
    // has no parts yet.
    NewSpawn* spawn = SpawnPlayerCreature(world(), std::nullopt, {1, 2, 0});
    ASSERT_NE(spawn, nullptr);
    EXPECT_TRUE(spawn->allParts.empty()) << "built when it starts";
    Frames(1);
    Specifications& player = *spawn->GetObject().GetComponent<Specifications>();
    EXPECT_EQ(spawn->GetObject().Name(), "Monstr");
    EXPECT_TRUE(player.isMonstr);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(player.levelSingl0, 3);
    EXPECT_FLOAT_EQ(player.localScale, 0.8f);
    // A mirrored part is one record but two instances, so there may be more built parts than saved
    // ones.
    EXPECT_GE(spawn->allParts.size(), parts);
    EXPECT_EQ(spawn->bodyRecord.levelspeed, 4);
}

TEST_F(PlayerSpawn, ANewPlayersCreatureIsStoredWhenItFirstSwimsSoItsLevelSurvives) {
    std::int32_t planet = SavesManager::GetPlanet();
    // Starting without a stored creature proves that the one found after the first frame was
    // written by the spawn itself.
    ASSERT_FALSE(SavesManager::HasCreature(planet));
    NewSpawn* spawn = SpawnPlayerCreature(world(), std::nullopt, {0, 0, 0});
    ASSERT_NE(spawn, nullptr);
    Frames(1);
    EXPECT_TRUE(SavesManager::HasCreature(planet)) << "the starting creature is stored";
    Specifications& player = *spawn->GetObject().GetComponent<Specifications>();
    player.Exper(8, Specifications::EdaType::Трава);  // 16 > 15: level 2, which saves
    ASSERT_EQ(player.level, 2);
    // Closing and loading the same folder again drops what was held in memory, so the level must
    // come from the files.
    MyFramework::MyPlayerPrefs::Close();
    MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
    MyFramework::MyPlayerPrefs::Load();
    EXPECT_EQ(SavesManager::GetLevel(planet), 2) << "read back from the files";
}

}  // namespace
}  // namespace vantrel
