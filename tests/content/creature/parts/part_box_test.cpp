// The editor and the overlap check judge parts by their template boxes: a box much larger than
// its model, or beside it, makes parts that do not visibly touch count as overlapping.
#include "content/creature/parts/part_model.h"

#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

TEST(PartBoxes, EveryTemplateBoxHugsItsModel) {
    // A thirtieth of a model unit, in part units: well under the gap a player sees between parts.
    constexpr float kMargin = 0.03f * kPartModelScale;
    const auto templates = PartTemplates();
    for (std::size_t index = 0; index < templates.size(); ++index) {
        SCOPED_TRACE(templates[index].nameChast);
        const PartBounds model = PartModelBounds(BuildPartModelForId(int(index) + 1));
        ASSERT_FALSE(model.empty);
        const PartBox& box = templates[index].box;
        const glm::vec3 low = box.center - box.size * 0.5f;
        const glm::vec3 high = box.center + box.size * 0.5f;
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE("axis " + std::to_string(axis));
            EXPECT_NEAR(low[axis], model.min[axis], kMargin);
            EXPECT_NEAR(high[axis], model.max[axis], kMargin);
        }
    }
}

TEST(PartBoxes, TheBoundsFollowTheTurnIntoThePartFrame) {
    // A spike points away from the body: along +z of the part frame, from its root at 0.
    const PartBounds spike = PartModelBounds(BuildPartModel(TypeDetal::Шип, 0));
    ASSERT_FALSE(spike.empty);
    EXPECT_GT(spike.max.z - spike.min.z, 2.0f * (spike.max.y - spike.min.y));
    EXPECT_GT(spike.max.z, 0.0f);
    EXPECT_NEAR(spike.min.z, 0.0f, 0.1f);
    // A tail trails behind its root, and is turned half round so it too points along +z.
    const PartBounds tail = PartModelBounds(BuildPartModel(TypeDetal::Хвост, 0));
    EXPECT_GT(tail.max.z, 2.0f * std::abs(tail.min.z));
}

}  // namespace
}  // namespace vantrel::content
