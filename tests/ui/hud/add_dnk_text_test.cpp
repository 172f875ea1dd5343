/*
 * Exercises the floating number that shows a gain above a creature. The fixture makes the pop-up
 * beside a turned creature, and after one frame the pop-up hangs under it. Each test then starts a
 * gain with NewText, counts frames and reads the alpha, world position and active state at chosen
 * moments. Because the parent is turned by 70 degrees, and later moved and scaled, an offset or
 * rotation simply inherited from it would miss the expected values.
 */
#include "ui/hud/add_dnk_text.h"

#include "engine/scene/object.h"
#include "engine/ui/world_text.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

namespace vantrel {
namespace {

/// A player's creature with the pop-up made beside it, as a scene builds them.
class AddDnkTextTest : public engine_test::RuntimeFixture {
protected:
    AddDnkTextTest() {
        creature = &world().CreateObject("Monstr");
        creature->transform.SetLocalPosition({4, -2, 0});
        creature->transform.SetLocalEulerAngles({0, 0, 70});
        engine::Object& popup = world().CreateObject("AddDnkText");
        // The pop-up stays inactive while its parts are added, so that it is activated only after
        // dna is linked to the text.
        popup.SetActive(false);
        text = &world().CreateObject("Dna", &popup).AddComponent<engine::ui::WorldText>();
        // Alpha starts at one, so the zero that the first test expects must have been written by
        // the component.
        text->colour = {1.0f, 0.8f, 0.3f, 1.0f};
        gain = &popup.AddComponent<AddDnkText>();
        gain->dna = engine::Ref<engine::ui::WorldText>(text);
        popup.SetActive(true);
        Frames(1);
    }

    engine::Object& Popup() { return gain->GetObject(); }

    engine::Object* creature = nullptr;
    engine::ui::WorldText* text = nullptr;
    AddDnkText* gain = nullptr;
};

TEST_F(AddDnkTextTest, HangsUnderTheCreatureHiddenUntilAGain) {
    EXPECT_EQ(Popup().Parent(), creature);
    EXPECT_FALSE(gain->Enabled());
    EXPECT_FLOAT_EQ(text->colour.a, 0.0f);
}

TEST_F(AddDnkTextTest, AGainRisesUprightFadesAndIsGoneWithinThreeSeconds) {
    gain->NewText("+4", "");
    EXPECT_EQ(text->GetText(), "+4");
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_FLOAT_EQ(text->colour.a, 1.0f);
    const glm::vec3 start = Popup().transform.Position();
    // The offset pos1 is added without the creature's rotation. Turned by 70 degrees, an offset of
    // (0, 1) would land at about (-0.94, 0.34), beside the creature.
    EXPECT_LT(glm::distance(start, creature->transform.Position() + gain->pos1), 1e-4f)
        << "it starts above the creature, although the creature is turned";
    Frames(30);
    EXPECT_GT(Popup().transform.Position().y, start.y) << "it rises up the screen";
    EXPECT_NEAR(Popup().transform.Position().x, start.x, 1e-4f);
    EXPECT_FLOAT_EQ(text->colour.a, 1.0f) << "whole while it is read";
    Frames(20);
    EXPECT_LT(text->colour.a, 1.0f) << "then fading";
    // The x, y and z of a unit quaternion are the axis times the sine of half the angle, so a zero
    // length means no world rotation, whichever sign w has.
    EXPECT_NEAR(
        glm::length(glm::vec3(Popup().transform.Rotation().x, Popup().transform.Rotation().y, Popup().transform.Rotation().z)),
        0.0f, 1e-5f)
        << "upright although the creature is turned";
    // With the 50 frames before, 200 have passed since the gain, and the pop-up has switched its
    // own object off. The next NewText has to switch it on again.
    Frames(150);
    EXPECT_FALSE(Popup().ActiveSelf());
    // A second gain shows again from the start.
    gain->NewText("+9", "");
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_EQ(text->GetText(), "+9");
}

TEST_F(AddDnkTextTest, DuringAPauseItStaysWhereItIs) {
    gain->NewText("+2", "");
    Frames(5);
    const glm::vec3 held = Popup().transform.Position();
    // A pause is a tiny time scale, not zero: 600 frames of a sixtieth of a second advance game
    // time by only 0.001 seconds.
    runtime.Time().SetTimeScale(0.0001);
    Frames(600);
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_LT(glm::distance(Popup().transform.Position(), held), 0.01f) << "ten real seconds barely move it";
    runtime.Time().SetTimeScale(1.0);
    Frames(200);
    EXPECT_FALSE(Popup().ActiveSelf());
}

TEST_F(AddDnkTextTest, ItsOutlineFadesWithItAndItStaysAboveAGrownCreatureThatSwimsOn) {
    auto* shadow = &world().CreateObject("Shadow", &Popup()).AddComponent<engine::ui::WorldText>();
    shadow->colour = {0.0f, 0.0f, 0.0f, 1.0f};
    gain->outlines.push_back(engine::Ref<engine::ui::WorldText>(shadow));
    creature->transform.SetLocalScale(glm::vec3(2.0f));
    gain->NewText("+3", "");
    EXPECT_FLOAT_EQ(shadow->colour.a, gain->outlineAlpha);
    EXPECT_EQ(shadow->colour.r, 0.0f) << "the outline keeps its own colour";
    EXPECT_EQ(shadow->GetText(), "+3") << "and shows the same gain";
    // The creature moves and turns after the gain has started, so a position taken once in NewText
    // would fail the checks below.
    creature->transform.SetLocalPosition({-7, 5, 0});
    creature->transform.SetLocalEulerAngles({0, 0, 200});
    Frames(50);
    EXPECT_NEAR(Popup().transform.Position().x, -7.0f, 1e-4f) << "it follows the creature";
    EXPECT_GT(Popup().transform.Position().y, 5.0f + 2.0f * gain->pos1.y) << "above it in its grown units, upside down";
    EXPECT_GT(shadow->colour.a, 0.0f);
    // Fading at the same rate would keep the two sides equal. With the number at alpha 0.5, for
    // example, the outline must be below half of outlineAlpha.
    EXPECT_LT(shadow->colour.a, text->colour.a * gain->outlineAlpha) << "the outline fades faster than the number";
    Frames(200);
    EXPECT_FALSE(Popup().ActiveSelf());
}

}  // namespace
}  // namespace vantrel
