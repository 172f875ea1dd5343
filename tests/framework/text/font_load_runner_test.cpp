// The font loader's object: started by the first scene, it keeps itself across scene loads and
// steps the loading a frame at a time to its end; the first scene built again starts nothing.
#include "framework/text/font_load_runner.h"

#include "support/runtime_fixture.h"

namespace MyFramework {
namespace {

class FontLoadRunnerTest : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        FontLoad::loaded = false;
        auto scene = [this](engine::World& world) {
            auto& runner = world.CreateObject("FontLoad").AddComponent<FontLoadRunner>();
            runner.loader.main = &stack;
            runner.loader.whiteList = {"DejaVu"};
            runner.loader.blackList = {"Mono"};
            runners.emplace_back(runner);
        };
        runtime.RegisterScene(0, "First", scene);
        runtime.RegisterScene(1, "Second", scene);
    }
    void TearDown() override { FontLoad::loaded = false; }

    engine::FontStack stack{engine::Font::FromFamily("Noto Sans")};
    std::vector<engine::Ref<FontLoadRunner>> runners;
};

TEST_F(FontLoadRunnerTest, TheFirstScenesLoaderOutlivesSceneLoadsAndLoadsOverFramesOnce) {
    ASSERT_TRUE(runtime.LoadScene(0));
    Frames(3);  // starts, waits a frame, makes its first fonts
    const std::size_t early = stack.Fallbacks().size();
    EXPECT_GT(early, 0u);
    ASSERT_TRUE(runtime.LoadScene(1));
    ASSERT_EQ(runners.size(), 2u);
    EXPECT_TRUE(runners[0]) << "kept across the scene load";
    EXPECT_TRUE(runners[0]->loader.Running());

    int frames = 0;
    while (runners[0]->loader.Running() && frames < 5000) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(runners[0]->loader.Running());
    EXPECT_GT(frames, 0) << "spread over frames, not done in one";
    EXPECT_GT(stack.Fallbacks().size(), early);
    EXPECT_TRUE(runners[1]->loader.loadedFontAssets.empty()) << "the second scene's loader never started";
    for (const auto& font : stack.Fallbacks()) EXPECT_EQ(font->FamilyName().find("Mono"), std::string::npos);
}

}  // namespace
}  // namespace MyFramework
