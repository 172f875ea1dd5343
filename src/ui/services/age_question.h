#pragma once
/// AgeQ ("age question"): a birth-date question of three drop-downs (year, month, day) that
/// records the date and refuses consent to personalised ads for players under 16. The main menu
/// holds it hidden and calls `View`, which shows nothing, so the question never comes up; its
/// handlers stay bound to its controls. The month and day lists never run past today (nor, on the
/// 1st, empty: the day list then holds the 1st). Month names follow the system's locale. Main
/// thread only.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"

namespace vantrel {

class AgeQ : public engine::Component {
public:
    static constexpr std::string_view kYearKey = "AgeQ.year";
    static constexpr std::string_view kMonthKey = "AgeQ.month";
    static constexpr std::string_view kDayKey = "AgeQ.day";
    /// Consent is refused below this age.
    static constexpr int kConsentAge = 16;
    /// Added to the refusal counter for a player under that age.
    static constexpr std::int32_t kYoungRefusals = 1000;

    // ---- Set in the scene
    engine::Ref<engine::ui::Dropdown> y;
    engine::Ref<engine::ui::Dropdown> m;
    engine::Ref<engine::ui::Dropdown> d;
    engine::Ref<engine::ui::Button> applyButton;
    bool change = false;  ///< the apply button is usable
    int maxYear = 2026;   ///< the newest year; the year list runs downward from it

    int year = 0;
    int month = 0;
    int day = 0;

    /// Shows nothing: the question stays hidden.
    void View();
    void ChangeYear();
    void ChangeMonth();
    void EnterData();
    // The drop-downs' change events.
    void ChangeYear(int /*index*/) { ChangeYear(); }
    void ChangeMonth(int /*index*/) { ChangeMonth(); }
    void EnterData(int /*index*/) { EnterData(); }
    void Apply();

    /// The day list's length for that month: its days, up to yesterday in the current month,
    /// and never none.
    static int DayCount(int year, int month, std::chrono::year_month_day today);
    /// The month list's length for that year: 12, or up to this month in the current year.
    static int MonthCount(int year, std::chrono::year_month_day today);
    /// Whole years of 365 days from the birth date to `today`.
    static std::int64_t AgeInYears(int year, int month, int day, std::chrono::year_month_day today);
    static std::string MonthName(int month);

private:
    static std::chrono::year_month_day Today();
};

}  // namespace vantrel
