#include "ui/settings/settings.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_sounds.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(DifficultySetting, SetsTheDamageFactorsOfThePlayersCreature) {
    struct Case {
        Difficulty level;
        float toBots, toMonstr;
    };
    for (Case c :
         {Case{Difficulty::Easiest, 1.44f, 0.6944444f}, Case{Difficulty::Easy, 1.2f, 0.8333333f}, Case{Difficulty::Medium, 1, 1},
          Case{Difficulty::Hard, 0.8333333f, 1.2f}, Case{Difficulty::Hardest, 0.6944444f, 1.44f}}) {
        Settings::Difficulty(c.level);
        EXPECT_EQ(Settings::difficulty, c.level);
        EXPECT_FLOAT_EQ(Specifications::koefDamageToBots, c.toBots);
        EXPECT_FLOAT_EQ(Specifications::koefDamageToMonstr, c.toMonstr);
    }
}

class SavedSettings : public storage_test::ScratchStore {};

TEST_F(SavedSettings, ApplyTakesTheStoredDifficultyAndSoundLevel) {
    SettingsParam saved("en");
    saved.difficulty(Difficulty::Hard);
    saved.soundLevel(0.25f);
    Settings::Apply(SettingsParam("en"));
    EXPECT_EQ(Settings::difficulty, Difficulty::Hard);
    EXPECT_FLOAT_EQ(Specifications::koefDamageToMonstr, 1.2f);
    EXPECT_FLOAT_EQ(Settings::soundLevel, 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::soundLevel, 0.25f);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

TEST(FrameCap, EnergySavingDrawsThirtyElseTheDisplaysRateOrSixty) {
    const std::tuple<bool, double, double> table[] = {
        {true, 144.0, 30.0}, {true, 0.0, 30.0}, {false, 144.0, 144.0}, {false, 0.0, 60.0}};
    for (const auto& [saving, rate, cap] : table) EXPECT_EQ(Settings::FrameCapFor(saving, rate), cap) << saving << " " << rate;
}

}  // namespace
}  // namespace vantrel
