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
        popup.SetActive(false);
        text = &world().CreateObject("Dna", &popup).AddComponent<engine::ui::WorldText>();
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
    EXPECT_EQ(Popup().transform.LocalPosition(), gain->pos1);
    Frames(30);
    EXPECT_GT(Popup().transform.LocalPosition().y, gain->pos1.y) << "it rises towards the end position";
    EXPECT_LT(text->colour.a, 1.0f);
    EXPECT_NEAR(
        glm::length(glm::vec3(Popup().transform.Rotation().x, Popup().transform.Rotation().y, Popup().transform.Rotation().z)),
        0.0f, 1e-5f)
        << "upright although the creature is turned";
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
    const glm::vec3 held = Popup().transform.LocalPosition();
    runtime.Time().SetTimeScale(0.0001);
    Frames(600);
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_LT(glm::distance(Popup().transform.LocalPosition(), held), 0.01f) << "ten real seconds barely move it";
    runtime.Time().SetTimeScale(1.0);
    Frames(200);
    EXPECT_FALSE(Popup().ActiveSelf());
}

}  // namespace
}  // namespace vantrel
