// Only https addresses reach the browser; anything else is refused before it.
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
        EXPECT_EQ(OpenUrl(url), open) << url;
        EXPECT_EQ(opened.size(), open ? 1u : 0u) << url;
    }
    SetUrlOpener({});
}

}  // namespace
}  // namespace platform
