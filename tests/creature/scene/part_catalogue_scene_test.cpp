/*
 * Tests the catalogue that keeps one inactive template object per body part and lends copies of
 * them to creatures. Enabling the catalogue builds the templates; creatures then take parts by id
 * and hand them back to a pool, which serves later requests first. Outside game scenes the
 * catalogue also takes the player's levels from an installed store and offers the parts between
 * them to a notice. The store is static, so the test that installs one has to remove it again.
 */
#include "creature/scene/part_catalogue_scene.h"

#include "content/creature/body_skins.h"
#include "creature/combat/specifications.h"
#include "creature/scene/change_material_scene.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_store.h"
#include "engine/render/mesh_renderer.h"
#include "support/runtime_fixture.h"

#include <map>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

namespace vantrel {
namespace {

/// Parts of two renderer groups, so every group's key and material shows.
class TwoGroupParts : public PartModelSource {
public:
    // Gives the part two child objects, each with its own renderer in its own group. A part then
    // needs two colour keys, which the later tests count on.
    void BuildPartModel(engine::Object& part, const PartModelRequest&) override {
        auto& groups = part.AddComponent<Renderers>();
        for (int g = 0; g < 2; ++g) {
            auto& renderer = part.GetWorld().CreateObject("Piece", &part).AddComponent<engine::MeshRenderer>();
            groups.renderers.push_back({{engine::Ref<engine::RendererComponent>(&renderer)}, false});
        }
    }
};

/// Remembers what the catalogue asked it to show.
class RecordingView : public NewPartsView {
public:
    std::vector<std::int32_t> shown;
    int views = 0;
    void View(std::span<const std::int32_t> indices) override {
        // Copied, because a span does not own its elements and the test reads them after this call
        // has returned.
        shown.assign(indices.begin(), indices.end());
        ++views;
    }
};

/// The player's files as the catalogue sees them: counts what it was asked.
class CountingStore : public PartCatalogueStore {
public:
    // While this is false the catalogue must leave the files alone, which the counters below make
    // visible.
    bool configured = true;
    Levels levels;
    int preferenceLoads = 0, ledgerLoads = 0, levelReads = 0;
    bool Configured() override { return configured; }
    void LoadPreferences() override { ++preferenceLoads; }
    bool HasPreference(std::string_view) override { return false; }
    void LoadLedger() override { ++ledgerLoads; }
    Levels CurrentLevels() override {
        ++levelReads;
        return levels;
    }
};

class CatalogueScene : public engine_test::RuntimeFixture {
protected:
    CatalogueScene() {
        content::InstallCreatureLook(true);
        // Has to be in place before a catalogue is enabled, since that is when the templates are
        // built.
        InstallPartModels(std::make_shared<TwoGroupParts>());
    }

    /// A catalogue object set up while inactive, then enabled, as a scene builds it.
    ChastiTelaScene& Catalogue(bool game, std::int32_t levelRedactor = 1, std::int32_t levelCreature = 1) {
        engine::Object& object = world().CreateObject(ChastiTelaScene::kObjectName);
        // The object is inactive while the fields are set. On an active object the component would
        // be enabled as soon as it is added, and would build before game and the levels have their
        // values.
        object.SetActive(false);
        auto& catalogue = object.AddComponent<ChastiTelaScene>();
        catalogue.game = game;
        catalogue.levelRedactor = levelRedactor;
        catalogue.levelCreature = levelCreature;
        object.SetActive(true);
        return catalogue;
    }

    // Finds the first part that is, or is not, an eye. The id is the index plus 1, which leaves 0
    // free to mean that none was found.
    static std::int32_t FirstId(bool eye) {
        auto templates = PartTemplates();
        for (std::size_t i = 0; i < templates.size(); ++i)
            if (templates[i].glaz == eye) return std::int32_t(i + 1);
        return 0;
    }
};

TEST_F(CatalogueScene, EnablingBuildsOneInactiveTemplatePerPartCarryingItsRecordOnce) {
    ChastiTelaScene& catalogue = Catalogue(true);
    const ChastiTela& data = ChastiTela::Current();
    EXPECT_EQ(ChastiTelaScene::chasti.TryGet(), &catalogue);
    EXPECT_TRUE(catalogue.initial && catalogue.gameInitial && catalogue.initGameTrue);
    ASSERT_EQ(catalogue.partsOfBody.size(), data.Size());
    for (std::int32_t id = 1; id <= std::int32_t(data.Size()); ++id) {
        SCOPED_TRACE(id);
        const ChangeMaterial* record = catalogue.objData(id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->dnk, data.Entry(id)->dnk);
        EXPECT_EQ(record->maxLevel, data.Entry(id)->maxLvl);
        EXPECT_FLOAT_EQ(record->conturKoef, 0.99f);
        EXPECT_EQ(record->glaz, PartTemplates()[std::size_t(id - 1)].glaz);
        EXPECT_FALSE(catalogue.gameObj[std::size_t(id - 1)]->ActiveInHierarchy()) << "templates stay inert";
    }
    // Ids run from 1 to Size, so the arrays are read at id - 1, and the ids just outside the
    // range, 0 and Size + 1, give null instead of a neighbour's record.
    EXPECT_EQ(catalogue.objData(0), nullptr);
    EXPECT_EQ(catalogue.objData(std::int32_t(data.Size()) + 1), nullptr);
    // Enabled again, the catalogue is not built a second time.
    catalogue.GetObject().SetActive(false);
    catalogue.GetObject().SetActive(true);
    // A second build would leave more children here than there are parts.
    EXPECT_EQ(catalogue.GetObject().Find("Templates")->Children().size(), data.Size());
    // Of finds the catalogue that is already in the world instead of adding another.
    EXPECT_EQ(&ChastiTelaScene::Of(world()), &catalogue);
}

TEST_F(CatalogueScene, TheNewPartsNoticeShowsThePartsBetweenTheSeenAndTheCurrentLevel) {
    struct Case {
        std::int32_t seen, level;
        bool withView;
        bool shown;
    };
    // Equal levels, 1 and 1 or 10 and 10, leave no new parts, so the notice is removed. The fourth
    // case has new parts but no view to show them, and the notice goes then too.
    for (Case c : {Case{1, 1, true, false}, Case{1, 4, true, true}, Case{3, 6, true, true}, Case{1, 4, false, false},
                   Case{10, 10, true, false}}) {
        SCOPED_TRACE(c.level);
        engine::Object& notice = world().CreateObject(ChastiTelaScene::kNewPartObjectName);
        RecordingView* view = c.withView ? &notice.AddComponent<RecordingView>() : nullptr;
        ChastiTelaScene& catalogue = Catalogue(false, c.seen, c.level);
        Frames(1);
        EXPECT_EQ(bool(world().Find(ChastiTelaScene::kNewPartObjectName)), c.shown) << "without parts the notice goes";
        if (c.shown) {
            // Once the notice has been removed, view and notice refer to destroyed objects, so
            // they are used only when it was shown. The cases that expect it to be shown also have
            // a view, so the pointer is not null here.
            EXPECT_EQ(view->views, 1);
            EXPECT_EQ(view->shown, ChastiTela::Current().NewPartIndices(c.seen, c.level));
            EXPECT_FALSE(view->shown.empty());
            // Removed by hand, so that the next case finds its own notice by name and not this
            // one.
            world().DestroyImmediate(notice);
        }
        EXPECT_FALSE(catalogue.gameInitial) << "outside game scenes the catalogue keeps out of play";
        world().DestroyImmediate(catalogue.GetObject());
    }
}

TEST_F(CatalogueScene, TheInstalledStoreGivesTheLevelsAndLoadsTheFilesOnlyWhenTheyAreSetUp) {
    CountingStore store;
    store.levels = {3, 6};
    // The store is installed as a plain pointer to a local, so it has to be taken out again before
    // the test ends.
    ChastiTelaScene::SetStore(&store);
    engine::Object& notice = world().CreateObject(ChastiTelaScene::kNewPartObjectName);
    RecordingView& view = notice.AddComponent<RecordingView>();
    ChastiTelaScene& editor = Catalogue(false);
    Frames(1);
    // The catalogue was set up with levels 1 and 1, so 3 and 6 can only have come from the store.
    EXPECT_EQ(editor.levelRedactor, 3);
    EXPECT_EQ(editor.levelCreature, 6);
    EXPECT_EQ(view.shown, ChastiTela::Current().NewPartIndices(3, 6));
    EXPECT_EQ(store.preferenceLoads, 2) << "on creation and on enable";
    EXPECT_EQ(store.ledgerLoads, 1) << "on start";
    world().DestroyImmediate(editor.GetObject());

    // A game scene reads no levels; files that are not set up are not touched at all.
    ChastiTelaScene& game = Catalogue(true);
    Frames(1);
    // Still 1 from the editor scene: the game scene added nothing.
    EXPECT_EQ(store.levelReads, 1);
    world().DestroyImmediate(game.GetObject());
    // Assigning over the store clears its counters while the address that was installed stays the
    // same.
    store = CountingStore{};
    store.configured = false;
    store.levels = {3, 6};
    ChastiTelaScene& unset = Catalogue(false);
    Frames(1);
    // The counters only go up from zero, so a sum of zero means that none of the three was
    // touched.
    EXPECT_EQ(store.preferenceLoads + store.ledgerLoads + store.levelReads, 0);
    EXPECT_EQ(unset.levelRedactor, 1);
    ChastiTelaScene::SetStore(nullptr);
}

TEST_F(CatalogueScene, APooledPartComesBackAtItsStartPoseAndThePoolGrowsOnlyWhenAllAreInUse) {
    ChastiTelaScene& catalogue = Catalogue(true);
    engine::Object& first = world().CreateObject("First creature");
    first.transform.SetLocalPosition({4, 0, 0});
    UsedParts used;
    // Nothing has been returned to the pool yet, so these two calls build two separate copies.
    // used collects them, so that they can be handed back together.
    PartOfBody* a = ChastiTelaScene::GetPartOfBodyFromCache(world(), 2, first, used);
    PartOfBody* b = ChastiTelaScene::GetPartOfBodyFromCache(world(), 2, first, used);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->changeMaterial.toFastScreen);
    EXPECT_FALSE(catalogue.partsOfBody[1]->changeMaterial.toFastScreen) << "the template is left as it was";
    EXPECT_EQ(a->GetObject().Parent(), &first);
    struct Pose {
        glm::vec3 position, scale;
        glm::quat rotation;
    };
    std::map<PartOfBody*, Pose> start;
    // The creature moves and bends its parts about; then the parts go back to the pool.
    for (PartOfBody* part : {a, b}) {
        // Position and rotation are taken in the world, scale locally. The second creature stands
        // elsewhere and is turned by 45 degrees, so equal values later show that a part's start
        // pose does not depend on its new parent.
        start[part] = {part->GetObject().transform.Position(), part->GetObject().transform.LocalScale(),
                       part->GetObject().transform.Rotation()};
        part->GetObject().transform.SetLocalPosition({7, 8, 9});
        part->GetObject().transform.SetLocalScale({3, 3, 3});
        part->GetObject().transform.SetLocalEulerAngles({0, 0, 70});
    }
    ChastiTelaScene::ReturnPartsToCache(world(), used);
    EXPECT_EQ(catalogue.PooledCount(2), 2u);
    EXPECT_FALSE(a->GetObject().ActiveSelf());

    engine::Object& second = world().CreateObject("Second creature");
    second.transform.SetLocalPosition({-3, 2, 0});
    second.transform.SetLocalEulerAngles({0, 0, 45});
    UsedParts again;
    PartOfBody* reused = ChastiTelaScene::GetPartOfBodyFromCache(world(), 2, second, again);
    EXPECT_EQ(catalogue.PooledCount(2), 1u) << "taken from the pool, not built";
    // Either copy may come out first, so the test accepts both and then looks up the pose that
    // belongs to the one it got.
    ASSERT_TRUE(reused == a || reused == b);
    EXPECT_TRUE(reused->GetObject().ActiveSelf());
    EXPECT_EQ(reused->GetObject().Parent(), &second);
    const Pose& was = start[reused];
    EXPECT_NEAR(glm::distance(reused->GetObject().transform.Position(), was.position), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(reused->GetObject().transform.Rotation(), was.rotation)), 1.0f, 1e-5f);
    EXPECT_EQ(reused->GetObject().transform.LocalScale(), was.scale);
    // Of these two calls, the first takes the last pooled copy and the second finds the pool empty
    // and builds one. With the reused part that makes three in again[1], the slot of id 2.
    ChastiTelaScene::GetPartOfBodyFromCache(world(), 2, second, again);
    ChastiTelaScene::GetPartOfBodyFromCache(world(), 2, second, again);
    EXPECT_EQ(catalogue.PooledCount(2), 0u);
    EXPECT_EQ(again[1].size(), 3u) << "a third copy is built once both pooled ones are in use";
    EXPECT_EQ(ChastiTelaScene::GetPartOfBodyFromCache(world(), 0, second, again), nullptr);
}

TEST_F(CatalogueScene, PartsWithoutKeysGetTheirDefaultColoursEyesBlackAndWhite) {
    ChastiTelaScene& catalogue = Catalogue(true);
    struct Case {
        bool eye;
        Colour first, second;
    };
    for (Case c : {Case{true, {0, 0, 0, 1}, {1, 1, 1, 1}}, Case{false, {1, 0.8f, 0, 1}, {1, 0, 0, 1}}}) {
        const std::int32_t id = FirstId(c.eye);
        ASSERT_GT(id, 0);
        // Copied straight from the template without going through a creature, so the record holds
        // the default colours and no creature's own.
        engine::Object& copy = world().Instantiate(*catalogue.gameObj[std::size_t(id - 1)]);
        const ChangeMaterial& record = copy.GetComponent<PartOfBody>()->changeMaterial;
        // One key per renderer group, and the parts in this fixture have two groups.
        ASSERT_EQ(record.materialsKey.size(), 2u);
        EXPECT_EQ(record.materialsKey[0].color, c.first);
        EXPECT_EQ(record.materialsKey[0].color2, c.second);
        EXPECT_FALSE(copy.GetComponent<ChangeMaterialScene>()->Enabled()) << "it runs only while it fades";
    }
}

TEST_F(CatalogueScene, ADyingPartFadesToNothingAndComesBackOpaqueWhenRevived) {
    Catalogue(true);
    MaterialCollectionKey key(3, {1, 1, 1, 1}, {0.9f, 0.4f, 0.3f, 1}, {0.3f, 0.2f, 0.6f, 1}, 1, false, 0.4f, 1, {1, 1, 1, 1}, 0, false);
    // The part gets one key for each of its two renderer groups. Both are the same, so a group's
    // material can be checked against key whichever group it is.
    ChastParameters part(FirstId(false), {0.2f, 0.3f, 0}, {0, 90, 0}, 1, 0, ChastParameters::Mirror::Left, 1, {key, key});
    Creature record(TeloParameters::Default(), {part}, StatisticsCreature{}, "Fading", 1, true);
    engine::Object* creature = AssembleCreature(world(), record, {0, 0, 0});
    ASSERT_NE(creature, nullptr);
    CreateCreature& assembly = *creature->GetComponent<CreateCreature>();
    PartOfBody& built = *assembly.allParts[0];
    ChangeMaterialScene& fade = *built.GetObject().GetComponent<ChangeMaterialScene>();
    // A copy of the list, taken before the fade, so that the original materials can still be
    // compared after the renderer has been given another one.
    const auto opaque = built.renderers->materialsSave;
    ASSERT_EQ(opaque.size(), 2u);

    auto owner = creature->GetComponent<Specifications>();
    ASSERT_TRUE(owner);
    Frames(2);         // its movement and visibility have started
    owner->hp = 0.0f;  // a part fades while its creature is dead and on screen
    owner->visible = true;
    fade.StartFade();
    Frames(10);  // a sixth of a second or so: partly faded
    const float halfway = built.changeMaterial.currentAlpha;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    auto& renderer = *built.renderers->renderers[0].renderer[0];
    EXPECT_NE(renderer.material, opaque[0]) << "a fade copy, never the shared material";
    // The alpha in the part's record is the one the renderer draws with, so the two must agree
    // partway through the fade as well.
    EXPECT_FLOAT_EQ(renderer.material->GetVector("_Color")->a, halfway);
    Frames(60);
    // Compared exactly, not approximately: the fade has to end at 0 itself and then switch its own
    // component off.
    EXPECT_EQ(built.changeMaterial.currentAlpha, 0.0f);
    EXPECT_FALSE(fade.Enabled());
    // There is one fade copy per renderer group, and the copies are kept after the fade has ended.
    EXPECT_EQ(fade.alphaMaterials.size(), 2u);
    EXPECT_FLOAT_EQ(opaque[0]->GetVector("_Color")->a, key.color.a) << "the shared material keeps its colour";

    // Reviving puts the saved material itself back on the renderer, not an equal copy, and sets
    // the alpha to 1 within the call: no frame runs before the checks.
    fade.New(assembly.materialCache);
    EXPECT_EQ(renderer.material, opaque[0]);
    EXPECT_EQ(built.changeMaterial.currentAlpha, 1.0f);
}

}  // namespace
}  // namespace vantrel
