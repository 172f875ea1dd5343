// Only https addresses reach the browser, and only plain e-mail addresses the mail program;
// anything else is refused before it.
#include "platform/services/open_url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(OpenUrl, OnlyPlainHttpsAddressesAreOpened) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::pair<const char*, bool> table[] = {
        {"https://vantrel.example/privacy", true},
        {"http://vantrel.example/privacy", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///path", false},
        {"https://vantrel.example/a b", false},
        {"https://vantrel.example/\n; rm -rf ~", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [url, open] : table) {
        opened.clear();
        // Both the result and the number of calls are checked: a refused address must return false
        // and must not have been passed to the opener either.
        EXPECT_EQ(OpenUrl(url), open) << url;
        EXPECT_EQ(opened.size(), open ? 1u : 0u) << url;
    }
    // The opener refers to the local list, so it is taken out before that list goes.
    SetUrlOpener({});
}

TEST(OpenUrl, OnlyPlainMailAddressesOpenANewMail) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The refused rows include a domain without a dot, an empty part before the @, a second @, a
    // query that would fill in the mail, white space and a domain that begins with a dot.
    const std::pair<const char*, bool> table[] = {
        {"support@vantrel.example", true},    {"first.last+game@mail-host.example", true},
        {"support@localhost", false},         {"@vantrel.example", false},
        {"a@b@vantrel.example", false},       {"support@vantrel.example?subject=x&body=y", false},
        {"support@vantrel.example\n", false}, {"sup port@vantrel.example", false},
        {"support@.example", false},          {"", false},
    };
    for (const auto& [address, open] : table) {
        opened.clear();
        EXPECT_EQ(OpenMail(address), open) << address;
        // The address goes out unchanged behind "mailto:", so the plus sign in the second row is
        // not escaped.
        EXPECT_EQ(opened, open ? std::vector<std::string>{std::string("mailto:") + address} : std::vector<std::string>{})
            << address;
    }
    SetUrlOpener({});
}

}  // namespace
}  // namespace platform
