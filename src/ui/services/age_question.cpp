/*
 * Links three drop-downs: a new year rebuilds the month list, a new month rebuilds the day list,
 * and both finish in EnterData, which copies the selections into the date fields. Apply checks
 * that date, stores it and, below the consent age, records a refusal. The list lengths and the age
 * are computed by static functions that take today's date as an argument, so their results do not
 * depend on the clock.
 */
#include "ui/services/age_question.h"

#include <algorithm>
#include <ctime>
#include <locale>
#include <sstream>

#include "engine/scene/object.h"
#include "framework/core/my_time.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/settings_record.h"

namespace vantrel {
namespace {

using namespace std::chrono;

// An empty name asks for the environment's locale, and the constructor throws when the library
// does not have it; the classic locale then gives English month names.
std::locale SystemLocale() {
    try {
        return std::locale("");
    } catch (const std::exception&) {
        return std::locale::classic();
    }
}

/// Keeps `index` when it lies in a list of `count`, else the last entry.
int Kept(int index, int count) { return std::clamp(index, 0, std::max(count - 1, 0)); }

}  // namespace

year_month_day AgeQ::Today() { return year_month_day{floor<days>(MyFramework::MyTime::GetNow())}; }

// With today in March 2026, the year 2026 gives 3 and 2025 gives 12.
int AgeQ::MonthCount(int chosenYear, year_month_day today) {
    return chosenYear == static_cast<int>(today.year()) ? static_cast<int>(static_cast<unsigned>(today.month())) : 12;
}

int AgeQ::DayCount(int chosenYear, int chosenMonth, year_month_day today) {
    // Resolving the month's last day through the calendar covers leap years: February 2024 gives
    // 29.
    const auto last = year_month_day_last{std::chrono::year{chosenYear},
                                          month_day_last{std::chrono::month{static_cast<unsigned>(chosenMonth)}}};
    int count = static_cast<int>(static_cast<unsigned>(last.day()));
    // Today itself is left out: on the 10th the count is 9. On the 1st it would be 0, which the
    // final max raises to 1.
    if (chosenYear == static_cast<int>(today.year()) && chosenMonth == static_cast<int>(static_cast<unsigned>(today.month())))
        count = static_cast<int>(static_cast<unsigned>(today.day())) - 1;
    return std::max(count, 1);
}

// Leap days count like other days: for a birth on 2010-03-10, 16 x 365 = 5840 days are reached on
// 2026-03-06. Needs a valid birth date, which Apply checks beforehand.
std::int64_t AgeQ::AgeInYears(int birthYear, int birthMonth, int birthDay, year_month_day today) {
    const year_month_day birth{std::chrono::year{birthYear}, std::chrono::month{static_cast<unsigned>(birthMonth)},
                               std::chrono::day{static_cast<unsigned>(birthDay)}};
    return (sys_days{today} - sys_days{birth}).count() / 365;
}

std::string AgeQ::MonthName(int monthNumber) {
    std::tm date{};
    // `tm` counts months from 0 and years from 1900, so 100 below means 2000.
    date.tm_mon = monthNumber - 1;
    date.tm_mday = 1;
    date.tm_year = 100;
    std::ostringstream out;
    out.imbue(SystemLocale());
    const char format[] = "%B";
    // The pattern is passed as a pointer range; `format + 2` ends it before the terminating null.
    std::use_facet<std::time_put<char>>(out.getloc()).put(out, out, ' ', &date, format, format + 2);
    return out.str();
}

void AgeQ::View() {}

void AgeQ::ChangeYear() {
    engine::ui::Dropdown* years = y.TryGet();
    engine::ui::Dropdown* months = m.TryGet();
    if (!years || !months) return;
    // The list index counts back from the newest year: with `maxYear` 2026, index 3 is 2023.
    year = maxYear - years->Value();
    const int count = MonthCount(year, Today());
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(MonthName(i));
    // Read before the options are replaced. Index 10 (November) in a list cut to 3 months becomes
    // index 2 (March). Setting it without notification keeps the change event from firing in the
    // middle of the rebuild.
    const int chosen = Kept(months->Value(), count);
    months->SetOptions(std::move(names));
    months->SetValueWithoutNotify(chosen);
    EnterData();
}

void AgeQ::ChangeMonth() {
    engine::ui::Dropdown* years = y.TryGet();
    engine::ui::Dropdown* months = m.TryGet();
    engine::ui::Dropdown* days = d.TryGet();
    if (!years || !months || !days) return;
    year = maxYear - years->Value();
    month = months->Value() + 1;
    const int count = DayCount(year, month, Today());
    std::vector<std::string> numbers;
    for (int i = 1; i <= count; ++i) numbers.push_back(std::to_string(i));
    // The 31st (index 30) becomes index 27, the 28th, when the new list has 28 days.
    const int chosen = Kept(days->Value(), count);
    days->SetOptions(std::move(numbers));
    days->SetValueWithoutNotify(chosen);
    EnterData();
}

// A drop-down that is not set leaves its field unchanged; a month or day still at 0 makes Apply
// reject the date.
void AgeQ::EnterData() {
    if (engine::ui::Dropdown* years = y.TryGet()) year = maxYear - years->Value();
    if (engine::ui::Dropdown* months = m.TryGet()) month = months->Value() + 1;
    if (engine::ui::Dropdown* days = d.TryGet()) day = days->Value() + 1;
    if (engine::ui::Button* apply = applyButton.TryGet()) apply->SetInteractable(change);
}

void AgeQ::Apply() {
    using MyFramework::MyPlayerPrefs;
    const year_month_day birth{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                               std::chrono::day{static_cast<unsigned>(day)}};
    if (!birth.ok()) {
        platform::LogWarning("age", "no whole birth date chosen; nothing stored");
        return;
    }
    MyPlayerPrefs::SetInt(kYearKey, year);
    MyPlayerPrefs::SetInt(kMonthKey, month);
    MyPlayerPrefs::SetInt(kDayKey, day);
    if (AgeInYears(year, month, day, Today()) < kConsentAge) {
        Settings().GDPR(false);  // also counts one refusal
        const auto& counter = MyFramework::ObfuscatedKeys::dfghhfgddtdvj;
        MyPlayerPrefs::SetInt(counter, MyPlayerPrefs::GetInt(counter, 0) + kYoungRefusals);
    }
    // Comes after the last write, so one save covers the date and the refusal counter.
    MyPlayerPrefs::ForceSave(0);
    GetObject().SetActive(false);
}

}  // namespace vantrel
