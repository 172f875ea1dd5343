// The land prototype as a player plays it: opened as `--scene prototype` opens it, the body is
// sculpted by a drag, lengthened by its slider and a bone turned; then the walking half, where
// the stick on the left walks the creature over the meadow. Every change comes from input.
#include "content/scenes/prototype_scene.h"
#include "engine/physics3d/rigidbody3d.h"
#include "journeys/player.h"
#include "world/prototype/capsule_body.h"
#include "world/prototype/capsule_sculpting.h"
#include "world/prototype/land_camera.h"
#include "world/prototype/land_walker.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace journeys {
namespace {

using vantrel::content::kPrototypeScene;

constexpr ScreenSize kOtherScreens[] = {{1024, 768}, {2340, 1080}};

class PrototypeJourney : public testing::Test {
protected:
    void SetUp() override {
        player.AddScene(kPrototypeScene, vantrel::content::BuildPrototypeScene);
        player.Start(kPrototypeScene);
    }
    template <class T>
    T& Only() {
        const auto found = player.Shown<T>();
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    float Thickest() {
        const auto& k = Only<vantrel::Deformation>().deformKoef;
        return k.empty() ? 0.0f : *std::max_element(k.begin(), k.end());
    }
    void ShotEverywhere(const std::string& name) {
        player.Screenshot(name);
        for (const ScreenSize size : kOtherScreens) {
            player.Resize(size);
            player.Frames(2);
            player.Screenshot(name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height));
        }
        player.Resize({});
        player.Frames(2);
    }

    Player player;
};

TEST_F(PrototypeJourney, TheBodyIsSculptedLengthenedAndTurnedAndTheWalkerWalksByTheStick) {
    ShotEverywhere("prototype-sculpt");

    // A finger held on the body and moved a little thickens it there.
    const glm::vec2 body{640, 360};
    EXPECT_EQ(Thickest(), 0.0f);
    player.PointerDown(body, false);
    player.Frames(1);
    for (int i = 0; i < 40; ++i) {
        player.PointerMove(body + glm::vec2(0, float(i % 8)), false);
        player.Frames(1);
    }
    player.PointerUp(body, false);
    player.Frames(1);
    EXPECT_GT(Thickest(), 0.3f);

    // The length slider lengthens the body and keeps the sculpting on it.
    auto& capsula = Only<vantrel::ProceduralBody::Capsula>();
    const std::size_t rings = vantrel::Deformation::vert0.size();
    ASSERT_TRUE(player.Drag("LengthSlider", {120, 0}, false));
    EXPECT_GT(capsula.GetHeigh(), 3.0f);
    EXPECT_GT(vantrel::Deformation::vert0.size(), rings);
    EXPECT_GT(Thickest(), 0.3f);

    // The angle slider turns the selected bone.
    ASSERT_TRUE(player.Drag("AngleSlider", {90, 0}, false));
    const auto& angles = capsula.GetVectorsBone();
    EXPECT_GT(angles[static_cast<std::size_t>(vantrel::ProceduralBody::Capsula::numBone)].x, 20.0f);
    player.Frames(2);
    ShotEverywhere("prototype-sculpted");

    // Into the walking half: the stick on the left half walks the creature away from the view.
    ASSERT_TRUE(player.Tap("WalkButton"));
    player.Frames(30);  // it settles on the ground
    engine::Object* walker = player.Find("Monstr");
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(walker->ActiveInHierarchy());
    const glm::vec3 start = walker->transform.Position();
    ShotEverywhere("prototype-land");
    const glm::vec2 stick{300, 240};
    player.PointerDown(stick, false);
    player.Frames(1);
    for (int i = 0; i < 240; ++i) {
        player.PointerMove(stick + glm::vec2(0, std::min(80.0f, float(i) * 4.0f)), false);
        player.Frames(1);
    }
    player.Screenshot("prototype-walking");
    player.PointerUp(stick, false);
    player.Frames(1);
    const glm::vec3 end = walker->transform.Position();
    EXPECT_GT(end.z - start.z, 2.0f) << "from " << start.z << " to " << end.z;
    EXPECT_LT(std::abs(end.x - start.x), 1.5f);
    EXPECT_GT(end.y, start.y - 1.0f);  // it stays on the ground, it does not sink

    // The view turns with a finger on the right half, and the walker heads where it looks.
    player.PointerDown({1000, 360}, false);
    player.Frames(1);
    for (int i = 1; i <= 20; ++i) {
        player.PointerMove({1000.0f + float(i) * 10.0f, 360.0f}, false);
        player.Frames(1);
    }
    player.PointerUp({1200, 360}, false);
    player.Frames(1);
    EXPECT_NEAR(vantrel::CameraControlGameLand::localEulerAnglesY.y, 40.0f, 1.0f);
    ShotEverywhere("prototype-land-turned");

    ASSERT_TRUE(player.Tap("SculptButton"));
    EXPECT_GT(Thickest(), 0.3f);  // the sculpting is kept across the switch
}

}  // namespace
}  // namespace journeys

namespace journeys {
namespace {

TEST(PrototypeLanguages, EveryLabelOfThePrototypeIsInEveryLanguage) {
    for (const char* language : {"ru", "en", "de", "es", "fr", "pt", "uk", "ko", "zh"}) {
        Player player({}, language);
        player.AddScene(kPrototypeScene, vantrel::content::BuildPrototypeScene);
        player.Start(kPrototypeScene);
        const auto shown = [&](std::initializer_list<const char*> widgets) {
            for (const char* widget : widgets) {
                const std::string text = player.Text(widget);
                EXPECT_FALSE(text.empty()) << widget << " in " << language;
                EXPECT_EQ(text.find("Не найдено"), std::string::npos) << widget << " in " << language << ": " << text;
            }
        };
        const bool look = std::string_view(language) == "de" || std::string_view(language) == "zh";
        shown({"WalkButton", "ModeDropdown", "Controls"});
        if (look) player.Screenshot(std::string("prototype-sculpt-") + language);
        ASSERT_TRUE(player.Tap("WalkButton"));
        shown({"SculptButton", "Hint"});
        if (look) player.Screenshot(std::string("prototype-land-") + language);
    }
}

}  // namespace
}  // namespace journeys
