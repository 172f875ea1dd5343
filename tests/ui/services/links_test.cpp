// The outside pages come from the links setting by name; nothing else is opened.
#include "ui/services/links.h"

#include "platform/services/open_url.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

TEST(Links, PagesOpenByNameOnlyAndOnlyOverHttps) {
    std::string opened;
    platform::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    EXPECT_TRUE(Links::Open(Links::kPrivacy));
    EXPECT_EQ(opened, Links::Pages().at(std::string(Links::kPrivacy)));
    EXPECT_TRUE(opened.starts_with("https://"));

    opened.clear();
    EXPECT_FALSE(Links::Open("https://elsewhere.example/"));  // a name, never an address
    EXPECT_FALSE(Links::Open("nonsense"));
    EXPECT_TRUE(opened.empty());

    EXPECT_FALSE(Links::Set(Links::kEula, "http://vantrel.example/licence"));
    EXPECT_TRUE(Links::Open(Links::kEula));
    EXPECT_TRUE(opened.starts_with("https://")) << "a refused address keeps the old one";
    EXPECT_TRUE(Links::Set(Links::kEula, "https://vantrel.example/terms"));
    EXPECT_TRUE(Links::Open(Links::kEula));
    EXPECT_EQ(opened, "https://vantrel.example/terms");
    platform::SetUrlOpener({});
}

}  // namespace
}  // namespace vantrel
