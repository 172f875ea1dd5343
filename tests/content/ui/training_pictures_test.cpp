// The training slides' pictures: each one is drawn (water in a rounded frame, something on it),
// each differs from the others, and the eating slide shows both plant green and meat red.
#include "content/ui/training_pictures.h"

#include "content/look/palette.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace vantrel::content {
namespace {

/// How many pixels lie within `tolerance` of `colour` (rgb).
int PixelsNear(const platform::Image& image, glm::vec4 colour, float tolerance) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (glm::length(glm::vec3(image.Get(x, y)) - glm::vec3(colour)) < tolerance) ++count;
    return count;
}

/// The share of pixels whose colours differ between two pictures of one size.
double ShareDiffering(const platform::Image& a, const platform::Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (glm::length(a.Get(x, y) - b.Get(x, y)) > 0.05f) ++differing;
    return double(differing) / double(a.width * a.height);
}

TEST(TrainingPictures, EverySlideHasAPictureOfItsOwnInARoundedFrame) {
    std::vector<platform::Image> pictures;
    for (int slide = 0; slide < kTrainingPictureCount; ++slide) {
        SCOPED_TRACE(slide);
        platform::Image picture = DrawTrainingPicture(slide);
        ASSERT_EQ(picture.width, kTrainingPictureWidth);
        ASSERT_EQ(picture.height, kTrainingPictureHeight);
        EXPECT_EQ(picture.Get(0, 0).a, 0.0f) << "the corners are rounded off";
        EXPECT_EQ(picture.Get(picture.width - 1, picture.height - 1).a, 0.0f);
        EXPECT_EQ(picture.Get(picture.width / 2, 4).a, 1.0f) << "the water fills the frame";
        EXPECT_EQ(picture.Get(picture.width / 2, picture.height / 2).a, 1.0f);
        for (const platform::Image& earlier : pictures) EXPECT_GT(ShareDiffering(picture, earlier), 0.05);
        pictures.push_back(std::move(picture));
    }
    // Food is known by its colour: green plants, red meat.
    EXPECT_GT(PixelsNear(pictures[1], colours::kPlantGreen, 0.12f), 500);
    EXPECT_GT(PixelsNear(pictures[1], colours::kMeatRed, 0.12f), 500);
    EXPECT_EQ(PixelsNear(pictures[0], colours::kMeatRed, 0.12f), 0) << "the steering slide shows no food";

    // A smaller picture is the same drawing, and a slide past the last has none.
    EXPECT_EQ(DrawTrainingPicture(2, 224, 112).width, 224);
    EXPECT_EQ(DrawTrainingPicture(kTrainingPictureCount).width, 0);
    EXPECT_EQ(DrawTrainingPicture(-1).width, 0);
}

}  // namespace
}  // namespace vantrel::content
