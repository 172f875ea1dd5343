/*
 * Checks which parts a new creature starts with and how saved values are read when the editor
 * opens. The first test runs once with a trunk and once with a jaw, looking every returned index
 * up in the same catalogue that was passed in. The second feeds boundary values to the static
 * readers of Spauwn, so it needs no scene.
 */
#include "editor/scene/editor_setup.h"

#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

namespace vantrel::editor {
namespace {

TEST(DefaultCreature, IsAnEyeOnTheFaceATailBelowAndATrunkOrAJawOnTopThatAnyCreatureMayHave) {
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    for (bool jaw : {false, true}) {
        const auto parts = Spauwn::DefaultParts(catalogue.objCube, jaw);
        ASSERT_TRUE(parts);
        const auto kindOf = [&](const DefaultPart& part) { return catalogue.objCube.at(part.index).typeDetal; };
        EXPECT_EQ(kindOf((*parts)[0]), TypeDetal::Хвост);
        EXPECT_EQ((*parts)[0].localPosition, glm::vec3(0, -1.35f, 0));
        EXPECT_EQ(kindOf((*parts)[1]), jaw ? TypeDetal::Челюсть : TypeDetal::Хоботок);
        EXPECT_EQ((*parts)[1].localPosition, glm::vec3(0, 1.35f, 0));
        EXPECT_EQ(kindOf((*parts)[2]), TypeDetal::Глаз);
        EXPECT_EQ((*parts)[2].localPosition, glm::vec3(0, 0, -1.7f));
        for (const DefaultPart& part : *parts) EXPECT_EQ(catalogue.objCube.at(part.index).MonstrLevel, 1);
    }
    // With no eye to choose, the whole result is empty rather than a shorter list of parts.
    ChastiTela noEyes = catalogue;
    std::erase_if(noEyes.objCube, [](const vantrel::Cube& entry) { return entry.typeDetal == TypeDetal::Глаз; });
    EXPECT_FALSE(Spauwn::DefaultParts(noEyes.objCube, false));
}

TEST(EditorSetUp, SavedValuesOpenAsTheEditorReadsThem) {
    EXPECT_EQ(Spauwn::OpeningLength(0), 0.5f);
    EXPECT_EQ(Spauwn::OpeningLength(0.8f), 0.8f);
    EXPECT_FLOAT_EQ(Spauwn::LengthSliderValue(Spauwn::OpeningLength(0)), 95.625f);
    // The limit applies to the magnitude: 4.9 and -4.9 read as 0, while exactly -5 is kept with
    // its sign.
    EXPECT_EQ(Spauwn::ReadDopPow(4.9f), 0);
    EXPECT_EQ(Spauwn::ReadDopPow(-4.9f), 0);
    EXPECT_EQ(Spauwn::ReadDopPow(-5), -5);
    // The second argument is a count: with 6 textures, 5 is the last valid index and 6 falls back
    // to 0.
    EXPECT_EQ(Spauwn::ReadTexture(-3, 6), 0) << "a negative texture reads 0";
    EXPECT_EQ(Spauwn::ReadTexture(6, 6), 0);
    EXPECT_EQ(Spauwn::ReadTexture(5, 6), 5);
}

}  // namespace
}  // namespace vantrel::editor
