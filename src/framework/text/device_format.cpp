/*
 * Formats dates and decimal numbers for a device locale without using the system's own formatting.
 * ShortDate looks up order, separator and padding by language, and for English also by country;
 * DecimalText rounds, trims and then picks the decimal sign. Both take the locale as an argument,
 * which DeviceFormatLocale can supply from the device's preferences.
 */
#include "framework/text/device_format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace MyFramework {
namespace {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct DateStyle {
    // These defaults are the style for languages StyleOf does not list, giving 2024-03-07.
    DateOrder order = DateOrder::YearMonthDay;
    char separator = '-';
    bool padded = true;
};

DateStyle StyleOf(const engine::DeviceLocale& locale) {
    const std::string_view language = locale.language;
    if (language == "en") {
        // English with no country is treated as US: 7 March 2024 becomes 3/7/2024, while any other
        // country gives 07/03/2024.
        if (locale.country.empty() || locale.country == "US") return {DateOrder::MonthDayYear, '/', false};
        return {DateOrder::DayMonthYear, '/', true};
    }
    if (language == "de" || language == "ru" || language == "uk" || language == "pl" || language == "tr")
        return {DateOrder::DayMonthYear, '.', true};
    if (language == "fr" || language == "es" || language == "pt" || language == "it") return {DateOrder::DayMonthYear, '/', true};
    if (language == "zh" || language == "ja") return {DateOrder::YearMonthDay, '/', true};
    if (language == "ko") return {DateOrder::YearMonthDay, '.', false};
    return {};
}

// Decides by language alone; the country plays no part, and unlisted languages keep the point.
bool CommaDecimal(const engine::DeviceLocale& locale) {
    constexpr std::array<std::string_view, 9> comma{"de", "ru", "uk", "fr", "es", "pt", "it", "pl", "tr"};
    for (std::string_view language : comma) {
        if (locale.language == language) return true;
    }
    return false;
}

std::string Two(int value, bool padded) {
    std::string text = std::to_string(value);
    if (padded && text.size() < 2) text.insert(0, "0");
    return text;
}

}  // namespace

engine::DeviceLocale DeviceFormatLocale() {
    const auto locales = engine::PreferredDeviceLocales();
    return locales.empty() ? engine::DeviceLocale{} : locales.front();
}

std::string ShortDate(int year, int month, int day, const engine::DeviceLocale& locale) {
    const DateStyle style = StyleOf(locale);
    const std::string y = std::to_string(year), m = Two(month, style.padded), d = Two(day, style.padded);
    const std::string s(1, style.separator);
    // Korean needs a space after the inner dots and a closing dot, which a single separator
    // character cannot express: 2024. 3. 7.
    if (locale.language == "ko") return y + ". " + m + ". " + d + ".";
    switch (style.order) {
        case DateOrder::DayMonthYear: return d + s + m + s + y;
        case DateOrder::MonthDayYear: return m + s + d + s + y;
        case DateOrder::YearMonthDay: break;
    }
    return y + s + m + s + d;
}

std::string DecimalText(double value, int decimals, const engine::DeviceLocale& locale) {
    if (!std::isfinite(value)) return "0";
    std::array<char, 64> buffer{};
    // Rounds to the requested digits, with a negative count taken as 0. The steps below expect a
    // '.' as the decimal sign, as the C numeric locale writes it.
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals < 0 ? 0 : decimals, value);
    std::string text(buffer.data());
    // Written as short as it reads: "66.7", "100", never "100.0".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        // Drops a point left with no digits behind it. Trimming is limited to text with a point,
        // otherwise "100" would shrink to "1".
        if (text.back() == '.') text.pop_back();
    }
    // Comes after the trimming, which is what produces this form: -0.04 with one decimal is
    // "-0.0", then "-0".
    if (text == "-0") text = "0";
    // Done last because the trimming looks for '.': 66.70 is cut to "66.7" and then becomes "66,7"
    // for German.
    if (CommaDecimal(locale)) {
        for (char& c : text) {
            if (c == '.') c = ',';
        }
    }
    return text;
}

}  // namespace MyFramework
