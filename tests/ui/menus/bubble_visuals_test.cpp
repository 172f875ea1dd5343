// The coloured layer fades with its bubble; the lamp flickers once per wait.
#include "ui/menus/bubble_visuals.h"

#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

namespace vantrel::menus {
namespace {

// Adds nothing to the runtime fixture; each test builds the one object it needs and drives it by
// frames.
class BubbleLook : public engine_test::RuntimeFixture {};

TEST_F(BubbleLook, ABubbleAtAlphaZeroHasItsLayerAndCaptionAtZeroInTheSameFrame) {
    engine::Object& bubble = world().CreateObject("Bubble");
    auto& face = bubble.AddComponent<engine::SpriteRenderer>();
    engine::Object& cell = world().CreateObject("Color", &bubble);
    auto& layer = cell.AddComponent<engine::SpriteRenderer>();
    layer.colour = {0.2f, 0.6f, 0.7f, 1.0f};
    auto& caption = cell.AddComponent<engine::ui::WorldText>();
    auto& wobble = cell.AddComponent<BubbleColor>();
    wobble.text = engine::Ref<engine::ui::WorldText>(caption);
    Frames(2);
    // Only the parent's face is changed. The layer and caption sit on the child, so their alpha
    // can reach zero only by following the parent, and a single frame must be enough.
    face.colour.a = 0.0f;
    Frames(1);
    EXPECT_EQ(layer.colour, glm::vec4(0.2f, 0.6f, 0.7f, 0.0f));
    EXPECT_EQ(caption.colour.a, 0.0f);
    Frames(120);
    const glm::vec3 scale = cell.transform.LocalScale();
    // One axis widens as the other narrows, so the area stays near one: 1.05 by 0.95 gives 0.9975.
    EXPECT_NEAR(scale.x * scale.y, 1.0f, 0.1f) << "it wobbles about its own size";
    EXPECT_NE(scale, glm::vec3(1.0f)) << "and does wobble";
}

TEST_F(BubbleLook, ALampWithOneColourSetsItOncePerWait) {
    engine::Object& object = world().CreateObject("Lamp");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    auto& lamp = object.AddComponent<Lamp>();
    lamp.sprite = engine::Ref<engine::SpriteRenderer>(sprite);
    lamp.colors = {{1.0f, 0.5f, 0.0f, 1.0f}};
    lamp.wait = 0.5f;
    int sets = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The colour is cleared before each frame, so the lamp's colour is found only in a frame
        // that set it. Without this, one setting would be counted in all later frames.
        sprite.colour = glm::vec4(0.0f);
        Frames(1);
        if (sprite.colour == lamp.colors[0]) ++sets;
    }
    EXPECT_EQ(sets, 2) << "one second of frames, a colour every half second";
}

}  // namespace
}  // namespace vantrel::menus
