#include "app/common/start_scene.h"

#include <gtest/gtest.h>

TEST(StartScene, NamesFindTheirScenesAndAnUnknownNameNone) {
    EXPECT_EQ(app::FindStartScene("universe"), MyFramework::Scene::Universe);
    EXPECT_EQ(app::FindStartScene("menu"), MyFramework::Scene::MainMenu);
    EXPECT_FALSE(app::FindStartScene("Universe").has_value());
    EXPECT_FALSE(app::FindStartScene("").has_value());
    EXPECT_NE(app::StartSceneNames().find("universe"), std::string::npos);
}
