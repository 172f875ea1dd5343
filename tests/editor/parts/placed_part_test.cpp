#include "editor/parts/placed_part.h"

#include <gtest/gtest.h>

namespace vantrel::editor {
namespace {

TEST(PlacedPartValues, ValueTextRoundsHalvesToEvenByMagnitude) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.125f, "0.12"}, {12.25f, "12.2"}, {123.5f, "124"}, {124.5f, "124"},
                          {3.0f, "3"},      {0.0f, "0"},      {99.96f, "100"}, {1.005f, "1"}};
    for (const Case& c : cases) EXPECT_EQ(Cube::GetString(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace vantrel::editor
