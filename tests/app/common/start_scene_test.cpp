/*
 * Checks that start scene names lead to the right scene numbers, that case matters, and that an
 * unknown or empty name gives no value instead of a default scene.
 */
#include "app/common/start_scene.h"

#include "content/scenes/prototype_scene.h"
#include "framework/scenes/scenes.h"

#include <gtest/gtest.h>

TEST(StartScene, NamesFindTheirScenesAndAnUnknownNameNone) {
    EXPECT_EQ(app::FindStartScene("universe"), static_cast<int>(MyFramework::Scene::Universe));
    EXPECT_EQ(app::FindStartScene("menu"), static_cast<int>(MyFramework::Scene::MainMenu));
    EXPECT_EQ(app::FindStartScene("prototype"), vantrel::content::kPrototypeScene);
    EXPECT_FALSE(app::FindStartScene("Universe").has_value());
    EXPECT_FALSE(app::FindStartScene("").has_value());
    EXPECT_NE(app::StartSceneNames().find("universe"), std::string::npos);
}
