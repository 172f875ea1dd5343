// The leaving bonus: what a planet visit pays for a rewarded video, and the panel that offers it.
#include "creature/combat/specifications.h"
#include "engine/ui/text.h"
#include "framework/core/my_time.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "world/spawn/respaun.h"

namespace vantrel {
namespace {

TEST(LeavingBonus, HalfTheDnaEarnedHalvesToEvenAndAtLeastFive) {
    struct Case {
        std::int32_t earned, bonus;
    };
    // Halves go to the even neighbour: 11 gives 5.5 and so 6, 13 gives 6.5 and also 6, 15 gives
    // 7.5 and so 8. The floor of 5 applies only to a positive half: 1 gives 0.5, rounds to 0 and
    // stays 0, and -4 stays at -2.
    for (const Case& c : {Case{-4, -2}, Case{0, 0}, Case{1, 0}, Case{2, 5}, Case{5, 5}, Case{9, 5}, Case{10, 5}, Case{11, 6},
                          Case{13, 6}, Case{15, 8}, Case{100, 50}}) {
        EXPECT_EQ(Respaun::BonusFor(c.earned), c.bonus) << "earned " << c.earned;
    }
}

/// The planet's creature in a scratch store, the player's creature "Monstr" with its DNA and the
/// spawner with its hidden bonus panel.
class LeavingThePlanet : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        folder = storage_test::ScratchFolder("bonus");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        // The preferences are pointed at the scratch folder before SavesManager is used, so the
        // test works on its own store.
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        MyFramework::MyTime::time = 100.0f;
        SavesManager::SetPlanet0101(kPlanet);
        // Loading the creature and saving it at once gives planet 7 an entry in the fresh store,
        // to which a bonus can be added.
        SavesManager::SaveCreatue(SavesManager::LoadCreature(kPlanet, false), kPlanet);
        player.SetActive(false);
        spec = &player.AddComponent<Specifications>();
        player.SetActive(true);
        panel.SetActive(false);
        text = &world().CreateObject("DnkBonus", &panel).AddComponent<engine::ui::Text>();
        spawner.bunusButt = panel.SelfRef();
    }
    void TearDown() override {
        // dnk0 is static and outlives the fixture, so a value left here would leak into the next
        // test. The store is then closed before its folder is deleted.
        Respaun::dnk0 = 0;
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    /// The player earned `earned` DNA since the visit began with `atStart`.
    void Visit(std::int32_t atStart, std::int32_t earned) {
        // The gain is the creature's present DNA less dnk0, so a start of 20 with 13 earned is
        // stored as 20 and 33.
        Respaun::dnk0 = atStart;
        spec->dnk = atStart + earned;
    }

    static constexpr std::int32_t kPlanet = 7;
    std::filesystem::path folder;
    // These objects are made by default initialisers from the base's world and so exist when SetUp
    // starts; spec and text are null until SetUp fills them.
    engine::Object& player = world().CreateObject("Monstr");
    Specifications* spec = nullptr;
    Respaun& spawner = world().CreateObject("Resp").AddComponent<Respaun>();
    engine::Object& panel = world().CreateObject("bunusButt");
    engine::ui::Text* text = nullptr;
};

TEST_F(LeavingThePlanet, NothingEarnedOrNoVisitMeasuredOpensTheEditorWithoutAnOffer) {
    struct Case {
        std::int32_t atStart, earned;
    };
    // One earned halves to a bonus of 0, so there is nothing to offer; in the last case 40 were
    // earned, but a start of 0 means that no visit was measured.
    for (const Case& c : {Case{20, 0}, Case{20, 1}, Case{0, 40}}) {
        Visit(c.atStart, c.earned);
        spawner.GetBonus();
        EXPECT_FALSE(panel.ActiveSelf());
        EXPECT_TRUE(player.ActiveSelf());
        // The mark is cleared even without an offer, so a later call cannot count the same gain
        // again.
        EXPECT_EQ(Respaun::dnk0, 0);
    }
}

TEST_F(LeavingThePlanet, AWatchedVideoBooksTheBonusOnThePlanetsCreature) {
    // The planet's entry may hold DNA already, so the result is compared with the amount read
    // beforehand.
    const std::int32_t stored = SavesManager::GetDNKStatistic(kPlanet);
    Visit(20, 13);
    spawner.GetBonus();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(player.ActiveSelf());  // hidden behind the offer
    // The 13 earned are worth 6, the digit that the offer has to show.
    EXPECT_NE(text->GetText().find('6'), std::string::npos) << text->GetText();

    // Taken before the answer, because the plain reference panel cannot tell whether its object
    // still lives.
    engine::Ref<engine::Object> offer = panel.SelfRef();
    spawner.RedBonusYes();
    EXPECT_EQ(SavesManager::GetDNKStatistic(kPlanet), stored + 6);
    EXPECT_EQ(Respaun::dnk0, 0);
    Frames(1);
    EXPECT_FALSE(offer);  // the panel goes with the answer
}

TEST_F(LeavingThePlanet, DecliningTheOfferBooksNothing) {
    const std::int32_t stored = SavesManager::GetDNKStatistic(kPlanet);
    // The 30 earned would pay 15, so an unchanged store shows that a real offer was dropped.
    Visit(20, 30);
    spawner.GetBonus();
    ASSERT_TRUE(panel.ActiveSelf());
    spawner.Red();
    EXPECT_EQ(SavesManager::GetDNKStatistic(kPlanet), stored);
    EXPECT_EQ(Respaun::dnk0, 0);
}

}  // namespace
}  // namespace vantrel
