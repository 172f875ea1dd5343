/*
 * Checks how GlazPush moves a pupil around its eyeball: towards the finger position held by
 * Glaz0Touch, or back to the centre when no finger is down. The eye finds the finger component
 * during its first frame, so tests run one before they set a touch.
 */
#include "creature/parts/editor_eyes.h"

#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

namespace vantrel {
namespace {

class EditorEyes : public engine_test::RuntimeFixture {
protected:
    EditorEyes() {
        engine::Object& creature = world().CreateObject(Glaz0Touch::kObjectName);
        finger = &creature.AddComponent<Glaz0Touch>();
        engine::Object& part = world().CreateObject("Eye", &creature);
        // Doubles everything below it: the eyeball lands at (2, 2) in the world and the pupil
        // starts (0.1, -0.04) away from it.
        part.transform.SetLocalScale(glm::vec3(2.0f));
        engine::Object& eyeball = world().CreateObject("Eyeball", &part);
        eyeball.transform.SetLocalPosition({1, 1, 0});
        engine::Object& pupil = world().CreateObject("Pupil", &eyeball);
        pupil.transform.SetLocalPosition({0.05f, -0.02f, -0.1f});
        eye = &part.AddComponent<GlazPush>();
        eye->zr = pupil.SelfRef();
        eye->yabl = eyeball.SelfRef();
        eye->travel = 0.1f;
        eye->depth = 0.05f;
    }

    glm::vec3 Offset() const { return eye->zr->transform.Position() - eye->yabl->transform.Position(); }

    Glaz0Touch* finger = nullptr;
    GlazPush* eye = nullptr;
};

TEST_F(EditorEyes, WithNoFingerDownEveryPupilDriftsBackToTheCentreOfItsEyeball) {
    Frames(1);
    EXPECT_EQ(eye->gl.TryGet(), finger);
    EXPECT_FLOAT_EQ(Offset().z, -0.1f) << "the depth is taken at once: 0.05 times the pupil's scale of 2";
    float before = glm::length(glm::vec2(Offset()));
    Frames(1);
    // Each frame of 1/60 s takes off 4/60 of what remains, so 1 becomes 0.933. After 120 more
    // frames about 0.00025 of the offset is left, which fits the tolerance below.
    EXPECT_NEAR(glm::length(glm::vec2(Offset())), before * (1.0f - 4.0f / 60.0f), 1e-5f);
    Frames(120);
    EXPECT_NEAR(glm::length(glm::vec2(Offset())), 0.0f, 1e-4f);
}

TEST_F(EditorEyes, WithAFingerDownThePupilLeansTowardsItByItsReach) {
    Frames(1);
    finger->sled = true;
    finger->sledV = {2, 50};  // far above the eye, which sits at (2, 2)
    Frames(120);
    EXPECT_NEAR(Offset().x, 0.0f, 2e-3f);
    EXPECT_NEAR(Offset().y, 0.2f, 1e-3f) << "the reach is 0.1 times the pupil's scale of 2";
    EXPECT_FLOAT_EQ(Offset().z, -0.1f);

    // The pupil has settled at about this point, so the vector to the finger is close to zero
    // length, and normalising a zero vector would yield NaN.
    finger->sledV = {2, 2.2f};  // right on the pupil's spot: no direction to lean in, and no fault
    Frames(2);
    EXPECT_TRUE(std::isfinite(Offset().x) && std::isfinite(Offset().y));
}

TEST_F(EditorEyes, APassiveEyeDoesNotMove) {
    eye->passiveGlaz = true;
    glm::vec3 before = Offset();
    Frames(3);
    EXPECT_FALSE(eye->Enabled());
    EXPECT_EQ(Offset(), before);
}

}  // namespace
}  // namespace vantrel
