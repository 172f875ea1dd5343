/*
 * Builds the whole pond for a player of a known level and checks which mobs its pools hand out.
 * The fixture points the preferences at a scratch folder first, because the scene takes the
 * player's level from the saves. After a few frames the tests read the PondMobs on "Resp" and the
 * PondFiller beside it, whose stocks refer to the same pools. One test stores a level before
 * building; the other starts from empty saves and raises the level through GenerateLevelUp.
 */
#include "content/scenes/pond_mobs.h"

#include "content/creature/body_skins.h"
#include "content/scenes/pond_scene.h"
#include "creature/combat/specifications.h"
#include "creature/parts/player_move.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "world/mobs/bot_move.h"
#include "world/pond/pond_filler.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <filesystem>

namespace vantrel::content {
namespace {

class PondMobsTest : public engine_test::RuntimeFixture {
protected:
    PondMobsTest() {
        InstallCreatureLook(true);
        folder = storage_test::ScratchFolder("pond-mobs");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        ChastiTelaScene::SetStore(&SavesManager::CatalogueStore());
    }
    ~PondMobsTest() override {
        // The store was set through a static call and would otherwise carry over into the next
        // test. The preferences close before their folder is removed.
        ChastiTelaScene::SetStore(nullptr);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    // Call this only after BuildPondScene: the object and its component are both dereferenced
    // without a check.
    PondMobs& Mobs() { return *world().Find("Resp")->GetComponent<PondMobs>(); }

    /// The levels of the mobs the pools hand out, weakest first.
    std::vector<std::int32_t> PoolLevels() {
        // The levels are in pool order and are not sorted, so comparing the whole vector also
        // checks that the weakest kind comes first.
        std::vector<std::int32_t> levels;
        for (auto& pool : Mobs().pools) levels.push_back(pool->prefab->GetComponent<Specifications>()->level);
        return levels;
    }

    std::filesystem::path folder;
    // As a member of the derived fixture, this is built after the base's runtime and destroyed
    // before it.
    engine::Physics2DWorld physics{runtime};
};

TEST_F(PondMobsTest, MobsBelowAtAndAboveThePlayersLevelSwimAroundIt) {
    const std::int32_t planet = SavesManager::GetPlanet();
    // The level is kept per planet and must be stored before the scene is built. Level 3 then
    // gives mobs of levels 2, 3 and 4.
    SavesManager::SetLevel(3, planet);
    BuildPondScene(world());
    Frames(5);
    ASSERT_EQ(Mobs().level, 3);
    EXPECT_EQ(PoolLevels(), (std::vector<std::int32_t>{2, 3, 4}));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Mobs().pools[i]->count, PondMobs::kAround[i]) << i;
        engine::Object& mob = *Mobs().pools[i]->prefab;
        EXPECT_FALSE(mob.ActiveSelf()) << "a pool's template stays inert";
        EXPECT_FALSE(mob.GetComponent<Move>()) << "a mob does not follow the player's steering";
        auto own = mob.GetComponent<BotMove>();
        ASSERT_TRUE(own) << i;
        // The cast to the base makes both sides the same pointer type, so this holds only if the
        // mob's specifications steer through its own BotMove.
        EXPECT_EQ(mob.GetComponent<Specifications>()->move.TryGet(), static_cast<MoveBase*>(own.TryGet()));
    }
    EXPECT_EQ(Respaun::botsPull, Mobs().pools[1]) << "a mob of no pool goes back to the middle kind";
    auto filler = world().Find("Resp")->GetComponent<PondFiller>();
    // Stocks such as grass and meat match no mob pool and drop out, leaving one scale per kind.
    // The count is asserted before the list is indexed.
    std::vector<float> sizes;
    for (const auto& stock : filler->stocks)
        for (const auto& pool : Mobs().pools)
            if (stock.pool == pool) sizes.push_back(stock.scale);
    ASSERT_EQ(sizes.size(), 3u);
    // One step of level is a factor of 1.5 around the player's 0.8: about 0.53 for the weaker kind
    // and 1.2 for the stronger.
    EXPECT_FLOAT_EQ(sizes[0], 0.8f / 1.5f) << "a weaker mob is smaller than the player";
    EXPECT_FLOAT_EQ(sizes[1], 0.8f);
    EXPECT_FLOAT_EQ(sizes[2], 0.8f * 1.5f) << "a stronger one larger";
    EXPECT_EQ(Respaun::gamerSpecification->level, 3);
}

TEST_F(PondMobsTest, ALevelUpBringsTheMobsOfTheNewLevel) {
    BuildPondScene(world());
    Frames(5);
    ASSERT_EQ(Mobs().level, 1);
    EXPECT_EQ(PoolLevels(), (std::vector<std::int32_t>{1, 2, 3})) << "no mob below level 1, two kinds above it";
    // Level 2 wants one below, its own and one above, which is 1, 2 and 3 again, so the kinds stay
    // as they were. Level 4 moves them to 3, 4 and 5.
    Mobs().GenerateLevelUp(2);
    EXPECT_EQ(PoolLevels(), (std::vector<std::int32_t>{1, 2, 3}));
    Mobs().GenerateLevelUp(4);
    EXPECT_EQ(PoolLevels(), (std::vector<std::int32_t>{3, 4, 5}));
    auto filler = world().Find("Resp")->GetComponent<PondFiller>();
    // Three stocks matching the current pools, out of five in all, show that the stocks of the
    // replaced kinds were taken out and not left beside the new ones.
    int mobStocks = 0;
    for (const auto& stock : filler->stocks)
        for (const auto& pool : Mobs().pools) mobStocks += stock.pool == pool ? 1 : 0;
    EXPECT_EQ(mobStocks, 3);
    EXPECT_EQ(filler->stocks.size(), 5u) << "grass, meat and the three new kinds";
}

}  // namespace
}  // namespace vantrel::content
