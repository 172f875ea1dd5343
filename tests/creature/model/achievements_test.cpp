/*
 * Drives the static Statistic counters through their public calls and compares levels, counts and
 * announcements with what reaches an in-memory store. The counters are shared by the whole
 * process, so the fixture resets them, plugs in its own store and starts them before each test,
 * then resets them again. Some tests set a level directly to begin partway up the scale.
 */
#include "creature/model/achievements.h"

#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"

#include <gtest/gtest.h>

#include <map>

namespace vantrel {
namespace {

/// Keeps what the counting stores, like the planet's cached creature.
class MemoryStore : public AchievementStore {
public:
    std::int32_t GetPlanet() override { return 3; }
    std::int32_t GetLevelStatistic(Achievements kind, std::int32_t) override { return level[kind]; }
    std::int32_t GetExpStatistic(Achievements kind, std::int32_t) override { return exp[kind]; }
    // Only the low byte of a level is kept, so 256 would read back as 0; experience is stored
    // whole.
    void SetLevelStatistic(Achievements kind, std::int32_t value, std::int32_t) override { level[kind] = value & 0xFF; }
    void SetExpStatistic(Achievements kind, std::int32_t value, std::int32_t) override { exp[kind] = value; }
    void SaveNowCreature() override { ++saves; }

    std::map<Achievements, std::int32_t> level;
    std::map<Achievements, std::int32_t> exp;
    int saves = 0;
};

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Statistic::ResetForTests();
        // Announcements look their words up in the shipped language table.
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        Statistic::SetStore(&store);
        Statistic::Start();
    }
    void TearDown() override { Statistic::ResetForTests(); }

    MemoryStore store;
};

TEST_F(AchievementsTest, MeatCountsToLevelsWhoseThresholdGrowsByTheStep) {
    Statistic::Plotoyad();  // threshold 0 at level 0: level 1 at once
    EXPECT_EQ(Statistic::levelPlotoyad, 1);
    // The count has to exceed the threshold. At level 1 that is 20, so twenty calls change nothing
    // and the twenty-first gives level 2; at level 2 it is 40, hence 41 calls.
    for (int i = 0; i < 20; ++i) Statistic::Plotoyad();
    EXPECT_EQ(Statistic::levelPlotoyad, 1);
    Statistic::Plotoyad();
    EXPECT_EQ(Statistic::levelPlotoyad, 2);
    for (int i = 0; i < 41; ++i) Statistic::Plotoyad();
    EXPECT_EQ(Statistic::levelPlotoyad, 3);
    EXPECT_EQ(store.level[Achievements::Плотоядное], 3);
    EXPECT_EQ(store.exp[Achievements::Плотоядное], 0);
    // One save and one announcement for each of the three level-ups; the calls in between save
    // nothing.
    EXPECT_EQ(store.saves, 3);
    EXPECT_EQ(Statistic::str.size(), 3u);
}

TEST_F(AchievementsTest, GrassStopsAtTheCapAndDeathsCountOn) {
    Statistic::levelTravoyad = 25;
    Statistic::Travoed();
    EXPECT_EQ(Statistic::travoyad, 0);
    Statistic::levelMr = 25;
    // The threshold is 25 x 20 = 500, so call 501 passes it.
    for (int i = 0; i < 501; ++i) Statistic::Mertvec();
    EXPECT_EQ(Statistic::levelMr, 26);
}

TEST_F(AchievementsTest, SwimmingIsStoredOnlyAfterThreeUnitsRounded) {
    Statistic::levelPl = 1;  // threshold 20
    // Each call adds 0.02 units, so ten more calls lift 2.9 to 3.1, which is stored as 3.
    for (int i = 0; i < 145; ++i) Statistic::Plavec0(1, 0.1f);  // 2.9 units
    EXPECT_EQ(store.exp[Achievements::Плавец], 0);  // stored, it would read 3
    for (int i = 0; i < 10; ++i) Statistic::Plavec0(1, 0.1f);  // 3.1 units
    EXPECT_EQ(store.exp[Achievements::Плавец], 3);
}

TEST_F(AchievementsTest, BonusFactorsGrowFromOneAtLevelOne) {
    EXPECT_FLOAT_EQ(Statistic::BonusFactor(0.05f, 1), 1);
    EXPECT_FLOAT_EQ(Statistic::BonusFactor(0.05f, 3), 1.1f);
    EXPECT_FLOAT_EQ(Statistic::BonusFactor(0.05f, 5), 1.2f);
    // The factor is 1 + step x (level - 1), so level 0 falls below one.
    EXPECT_FLOAT_EQ(Statistic::BonusFactor(0.05f, 0), 0.95f);
}

TEST_F(AchievementsTest, AnnouncementsShowOneAfterAnotherEachForItsWholeClimb) {
    Statistic::AddMessage("first");
    Statistic::AddMessage("second");
    auto& popup = Statistic::PopupState();
    std::vector<std::string> shown;
    // The frame limit ends the loop if the popup never switches off; a text is recorded only when
    // a step changes it.
    for (int frame = 0; frame < 2000 && popup.enabled; ++frame) {
        const std::string before = popup.text;
        Statistic::PopupStep(0.01f);
        if (popup.text != before) shown.push_back(popup.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(popup.visible);
}

}  // namespace
}  // namespace vantrel
