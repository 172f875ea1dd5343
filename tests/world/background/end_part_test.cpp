/*
 * Checks that the two effect enders stop a particle system's emission and later remove its object,
 * each on its own delay, by setting `end` and counting frames of 1/60 s.
 */
#include "world/background/end_part.h"

#include "engine/render/particle_system.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

class EndingEffect : public engine_test::RuntimeFixture {
protected:
    engine::Object& Effect() {
        engine::Object& effect = world().CreateObject("Splash");
        effect.AddComponent<engine::ParticleSystem>();
        return effect;
    }
    static bool Emits(const engine::Object& effect) {
        return effect.GetComponent<engine::ParticleSystem>()->simulation.settings.emissionEnabled;
    }
};

TEST_F(EndingEffect, EachEndsItsEmissionAndGoesAfterItsOwnTime) {
    // EndPart: emission off at once, gone 10 s later; EndPart2: off after 0.5 s, gone 7 s after that.
    engine::Object& first = Effect();
    auto& endPart = first.AddComponent<EndPart>();
    engine::Object& second = Effect();
    auto& endPart2 = second.AddComponent<EndPart2>();
    // These references turn false once their object is destroyed, which is how the end of each
    // effect is seen.
    engine::Ref<engine::Object> one = first.SelfRef(), two = second.SelfRef();
    Frames(30);
    EXPECT_TRUE(Emits(*one));
    EXPECT_TRUE(Emits(*two));

    endPart.end = true;
    endPart2.end = true;
    Frames(2);
    EXPECT_FALSE(Emits(*one));
    EXPECT_TRUE(Emits(*two));
    EXPECT_FALSE(endPart2.Enabled());
    Frames(30);  // 0.5 s
    EXPECT_FALSE(Emits(*two));
    // Makes 442 frames since `end`, about 7.4 s, just short of the 7.5 s limit; the next 20 pass
    // it.
    Frames(60 * 7 - 10);
    EXPECT_TRUE(two);
    Frames(20);  // 7.5 s after `end`
    EXPECT_FALSE(two);
    EXPECT_TRUE(one);
    // Brings the total to 612 frames, or 10.2 s.
    Frames(60 * 2 + 30);
    EXPECT_FALSE(one);  // 10 s after `end`
}

}  // namespace
}  // namespace vantrel
