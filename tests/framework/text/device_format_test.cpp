/*
 * Checks that the order, padding and separators of a short date and the decimal mark of a number
 * are chosen from the device's language and country.
 */
#include "framework/text/device_format.h"

#include <gtest/gtest.h>

namespace MyFramework {
namespace {

TEST(DeviceFormat, ShortDatesAndDecimalMarksFollowTheLocale) {
    struct Case {
        engine::DeviceLocale locale;
        const char* date;
        const char* number;
    };
    // English differs by country: month first without zeros for US, day first with zeros for GB.
    // Russian needs no country, and an empty locale gets year-month-day with a point.
    for (const Case& c : {Case{{"en", "US"}, "1/5/2027", "12.5"}, Case{{"en", "GB"}, "05/01/2027", "12.5"},
                          Case{{"de", "DE"}, "05.01.2027", "12,5"}, Case{{"ru", ""}, "05.01.2027", "12,5"},
                          Case{{"fr", "FR"}, "05/01/2027", "12,5"}, Case{{"zh", "CN"}, "2027/01/05", "12.5"},
                          Case{{"ko", "KR"}, "2027. 1. 5.", "12.5"}, Case{{"", ""}, "2027-01-05", "12.5"}}) {
        EXPECT_EQ(ShortDate(2027, 1, 5, c.locale), c.date) << c.locale.language << "_" << c.locale.country;
        EXPECT_EQ(DecimalText(12.5, 1, c.locale), c.number) << c.locale.language;
    }
}

}  // namespace
}  // namespace MyFramework
