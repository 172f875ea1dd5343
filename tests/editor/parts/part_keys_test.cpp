#include "editor/parts/part_keys.h"

#include "editor/panels/part_properties_panel.h"
#include "editor/parts/editor_parts_fixture.h"

#include <gtest/gtest.h>

namespace editor_test {
namespace {

class PartKeys : public EditorParts {
protected:
    void Key(SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        input->State().Handle(event);
    }
    /// One frame with the key's edge, then the edge is gone as at the next input frame.
    void Tap(SDL_Scancode code) {
        Key(code, true);
        Frames(1);
        input->Update();
        Key(code, false);
        Frames(1);
        input->Update();
    }
};

TEST_F(PartKeys, ArrowsMoveTheSelectedPartAlongTheBodyAndOffItBack) {
    world().CreateObject("Keys").AddComponent<vantrel::editor::PartKeys>();
    Cube& part = Placed(TypeDetal::Челюсть, {0.2f, 0, -0.5f});
    auto& panel = world().CreateObject("PanelChar").AddComponent<vantrel::editor::Svoictva>();
    vantrel::editor::Svoictva::sv = engine::Ref<vantrel::editor::Svoictva>(&panel);
    panel.obj = engine::Ref<Cube>(&part);

    Tap(SDL_SCANCODE_RIGHT);
    EXPECT_NEAR(part.GetObject().transform.Position().x, 0.2f + vantrel::editor::PartKeys::kStep, 1e-4f);
    EXPECT_TRUE(part.installed);
    EXPECT_NEAR(part.correctPosition.x, 0.2f + vantrel::editor::PartKeys::kStep, 1e-4f) << "kept when the key lifts";

    // Far off the body the part turns red; letting go takes it back to its last valid place.
    for (int i = 0; i < 40; ++i) {
        Key(SDL_SCANCODE_RIGHT, true);
        Frames(1);
        input->Update();
    }
    EXPECT_FALSE(part.installed);
    Key(SDL_SCANCODE_RIGHT, false);
    Frames(2);
    EXPECT_NEAR(part.GetObject().transform.Position().x, 0.2f + vantrel::editor::PartKeys::kStep, 1e-4f);
}

}  // namespace
}  // namespace editor_test
