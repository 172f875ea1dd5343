// The birth-date question: lists that never run past today (and never empty on the 1st), the
// stored date, and consent refused with 1001 refusals for a player under 16.
#include "ui/services/age_question.h"

#include "framework/core/my_time.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/player_prefs.h"
#include "ui/services/service_fixture.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace std::chrono;

// Tests AgeQ in two ways. Its static date functions take today as an argument, so two fixed dates
// cover the edges of a month, while Apply is run on a panel in a scene and its effect is read back
// from the preferences. There the young player's birth date is worked out from the current time,
// so the case holds on whatever day the test runs.
constexpr year_month_day kFirstOfMarch{year{2026}, month{3}, day{1}};
constexpr year_month_day kMidJune{year{2026}, month{6}, day{15}};

TEST(AgeLists, NeverPastTodayAndNeverEmpty) {
    struct Case {
        int year;
        int month;
        year_month_day today;
        int days;
    };
    // Past months are full, so January 2026 has 31 days. The current month stops at yesterday: 14
    // on 15 June. On 1 March that rule would give 0, so the count is held at 1.
    const Case cases[] = {
        {2024, 2, kMidJune, 29},                                // a leap February
        {2025, 2, kMidJune, 28},      {2026, 6, kMidJune, 14},  // up to yesterday
        {2026, 3, kFirstOfMarch, 1},                            // yesterday was last month: the 1st still stands
        {2026, 1, kFirstOfMarch, 31},
    };
    for (const Case& c : cases) EXPECT_EQ(AgeQ::DayCount(c.year, c.month, c.today), c.days) << c.year << "-" << c.month;
    // The current year lists months up to and including the current one, June, while an earlier
    // year lists all twelve.
    EXPECT_EQ(AgeQ::MonthCount(2026, kMidJune), 6);
    EXPECT_EQ(AgeQ::MonthCount(2025, kMidJune), 12);
    // Age is whole days divided by 365, leap days included: 5840 / 365 = 16, and a birth one day
    // later gives 5839, still 15.
    EXPECT_EQ(AgeQ::AgeInYears(2010, 6, 19, kMidJune), 16) << "5840 days, sixteen years of 365 days";
    EXPECT_EQ(AgeQ::AgeInYears(2010, 6, 20, kMidJune), 15) << "a day short, though the birthday is five days off";
    EXPECT_FALSE(AgeQ::MonthName(1).empty());
}

class AgeQuestion : public services_test::ServiceScene {
protected:
    AgeQ& Question() {
        engine::Object& panel = world().CreateObject("AgeQ");
        return panel.AddComponent<AgeQ>();
    }
    // The default of 0 makes a key that was never written read as no refusals.
    static std::int32_t Refusals() { return MyFramework::MyPlayerPrefs::GetInt(MyFramework::ObfuscatedKeys::dfghhfgddtdvj, 0); }
};

TEST_F(AgeQuestion, AYoungPlayerRefusesConsentWithAThousandAndOneRefusals) {
    AgeQ& question = Question();
    const year_month_day today{floor<days>(MyFramework::MyTime::GetNow())};
    // 5839 days ago, the oldest a player can be and still count as 15. The subtraction goes
    // through sys_days because year_month_day has no arithmetic in days.
    const year_month_day birth{sys_days{today} - days{16 * 365 - 1}};
    question.year = static_cast<int>(birth.year());
    // A chrono month or day converts only to unsigned, hence the double cast.
    question.month = static_cast<int>(static_cast<unsigned>(birth.month()));
    question.day = static_cast<int>(static_cast<unsigned>(birth.day()));
    question.Apply();
    EXPECT_EQ(Refusals(), 1001);
    EXPECT_EQ(MyFramework::MyPlayerPrefs::GetInt(AgeQ::kYearKey, 0), question.year);
    EXPECT_EQ(MyFramework::MyPlayerPrefs::GetInt(AgeQ::kDayKey, 0), question.day);
    // Apply also closes the panel, so the question does not stay on screen.
    EXPECT_FALSE(question.GetObject().ActiveSelf());
}

TEST_F(AgeQuestion, AnOlderPlayerOnlyStoresTheDate) {
    AgeQ& question = Question();
    question.year = 1990;
    question.month = 5;
    question.day = 4;
    question.Apply();
    // The count stays untouched for an adult, while the date is stored just as for a young player.
    EXPECT_EQ(Refusals(), 0);
    EXPECT_EQ(MyFramework::MyPlayerPrefs::GetInt(AgeQ::kMonthKey, 0), 5);
}

}  // namespace
}  // namespace vantrel
