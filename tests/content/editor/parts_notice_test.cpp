/*
 * Follows the short-balance notice through its life: invisible once built, fully opaque when
 * Nedost gives it a text, held for a while, then faded out and shown again by a second call. The
 * text and its picture are reached through static members of Spawn, which BuildShortBalanceNotice
 * must fill first.
 */
#include "content/editor/parts_notice.h"

#include "content/ui/widget_builders.h"
#include "editor/parts/catalogue_preview.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

namespace vantrel::content::editor {
namespace {

class ShortBalanceNotice : public engine_test::RuntimeFixture {};

TEST_F(ShortBalanceNotice, ShowsTheTextAtFullOpacityThenFadesAndShowsAgain) {
    auto canvas = ScreenCanvas(world());
    BuildShortBalanceNotice(canvas);
    // ASSERT, since the lines below dereference both.
    ASSERT_TRUE(vantrel::editor::Spawn::no0);
    ASSERT_TRUE(vantrel::editor::Spawn::noi1);
    EXPECT_EQ(vantrel::editor::Spawn::no0->colour.a, 0.0f);

    vantrel::editor::Spawn::Nedost("Not enough DNA");
    EXPECT_EQ(vantrel::editor::Spawn::no0->GetText(), "Not enough DNA");
    EXPECT_EQ(vantrel::editor::Spawn::no0->colour.a, 1.0f);
    EXPECT_EQ(vantrel::editor::Spawn::noi1->colour.a, 1.0f);

    Frames(60);  // still held after a second
    EXPECT_GT(vantrel::editor::Spawn::no0->colour.a, 0.99f);
    Frames(120);  // gone after three
    EXPECT_EQ(vantrel::editor::Spawn::no0->colour.a, 0.0f);
    EXPECT_EQ(vantrel::editor::Spawn::noi1->colour.a, 0.0f);

    // Starts from a notice that has fully faded, so this shows that the fade does not leave it
    // hidden for good.
    vantrel::editor::Spawn::Nedost("again");
    Frames(1);
    EXPECT_GT(vantrel::editor::Spawn::no0->colour.a, 0.99f);
}

}  // namespace
}  // namespace vantrel::content::editor
