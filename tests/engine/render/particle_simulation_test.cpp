/*
 * Checks how many particles a simulation holds, what each keeps from its birth, and that both ways
 * of handing a step the emitter's pose agree. The simulation owns its settings, so the tests
 * change them between calls and expect the next Step or Emit to follow while live particles stay
 * as they were. Control runs from a settings helper through repeated steps to counts or exact
 * particle values.
 */
#include "engine/render/particle_simulation.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Lifetime and cycle far outlast the two or three seconds simulated here, so nothing expires or
// ends and the count equals the number emitted, unless a test shortens them.
ParticleSettings Steady(float rate) {
    ParticleSettings settings;
    settings.emissionRate = rate;
    settings.lifetime = {100.0f, 100.0f};
    settings.duration = 1000.0f;
    return settings;
}

/// Steps a simulation `steps` times by `seconds`, moving its emitter by `move` each step.
std::size_t CountAfter(ParticleSettings settings, int steps, float seconds, glm::vec3 move = glm::vec3(0.0f)) {
    ParticleSimulation simulation(std::move(settings));
    glm::vec3 at(0.0f);
    for (int i = 0; i < steps; ++i) {
        // The pose is built before the move, so the last move is never seen: n steps show the
        // simulation n - 1 moves.
        simulation.Step(seconds, glm::translate(glm::mat4(1.0f), at));
        at += move;
    }
    return simulation.ParticleCount();
}

TEST(ParticleSimulation, EmissionFollowsRateDistanceSpeedAndItsSwitch) {
    struct Case {
        const char* what;
        ParticleSettings settings;
        glm::vec3 move;
        std::size_t expected;
    };
    ParticleSettings halfSpeed = Steady(10.0f);
    // Twenty steps of 0.1 s pass as one simulated second, which at ten a second gives 10.
    halfSpeed.simulationSpeed = 0.5f;
    ParticleSettings off = Steady(10.0f);
    off.emissionEnabled = false;
    // A burst due at time zero catches a switch that gates only the rate: that would leave 5
    // particles instead of none.
    off.bursts = {{0.0f, 5}};
    ParticleSettings distance = Steady(0.0f);
    distance.emissionRateOverDistance = 2.0f;
    ParticleSettings stopped = Steady(0.0f);
    stopped.emissionRateOverDistance = 2.0f;
    const Case cases[] = {
        {"ten a second for two seconds", Steady(10.0f), {}, 20},
        {"at half speed, half as many", halfSpeed, {}, 10},
        {"switched off, neither rate nor bursts", off, {}, 0},
        // 20 steps 0.5 apart: the first step only learns where the emitter is.
        {"two a unit over 9.5 units", distance, {0.5f, 0.0f, 0.0f}, 19},
        {"none while the emitter stays", stopped, {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CountAfter(c.settings, 20, 0.1f, c.move), c.expected) << c.what;
}

TEST(ParticleSimulation, AStoppedSwitchLetsLiveParticlesAgeAndGo) {
    ParticleSettings settings = Steady(10.0f);
    settings.lifetime = {1.0f, 1.0f};
    ParticleSimulation simulation(settings);
    for (int i = 0; i < 5; ++i) simulation.Step(0.1f, glm::mat4(1.0f));
    EXPECT_EQ(simulation.ParticleCount(), 5u);
    simulation.settings.emissionEnabled = false;
    simulation.Step(0.5f, glm::mat4(1.0f));
    EXPECT_EQ(simulation.ParticleCount(), 5u);
    // Even the youngest particle, born by the fifth step, is now at least 0.5 + 0.6 = 1.1 s old,
    // past its lifetime of 1 s.
    simulation.Step(0.6f, glm::mat4(1.0f));
    EXPECT_EQ(simulation.ParticleCount(), 0u);
    EXPECT_TRUE(simulation.Alive());  // still in its cycle: switching emission on again refills it
}

TEST(ParticleSimulation, NewParticlesTakeTheStartColourTurnAndSizePerAxisOfTheirMoment) {
    ParticleSettings settings = Steady(0.0f);
    settings.startColour = {1.0f, 0.5f, 0.25f, 0.5f};
    settings.size3D = glm::vec3(2.0f, 1.0f, 1.0f);
    settings.startRotation = 30.0f;
    ParticleSimulation simulation(settings);
    simulation.Emit(1, glm::mat4(1.0f));
    simulation.settings.startColour = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
    // Without a size per axis, the stretch must be one and the size must come from the `size`
    // range, checked below against the local settings, whose range is the same.
    simulation.settings.size3D.reset();
    simulation.settings.startRotation = 300.0f;
    simulation.Emit(1, glm::mat4(1.0f));
    const auto& particles = simulation.Particles();
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].startColour, glm::vec4(1.0f, 0.5f, 0.25f, 0.5f));
    // Only the product is checked, so how the simulation splits the 2 x 1 between size and stretch
    // stays open.
    EXPECT_EQ(particles[0].size * particles[0].stretch, glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(particles[1].startColour, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(particles[1].stretch, glm::vec2(1.0f));
    EXPECT_EQ(particles[0].rotation, 30.0f);
    EXPECT_EQ(particles[1].rotation, 300.0f);
    EXPECT_GE(particles[1].size, settings.size.x);
    EXPECT_LE(particles[1].size, settings.size.y);
}

TEST(ParticleSimulation, AStepThatAsksForThePoseOnlyWhenNeededMatchesOneThatIsAlwaysGivenIt) {
    ParticleSettings bursts;
    bursts.emissionRate = 0.0f;
    bursts.bursts = {{0.0f, 3}, {0.35f, 2}};
    // Ten steps of 0.05 s make one duration, so the sixty steps span six of them.
    bursts.duration = 0.5f;
    bursts.space = SimulationSpace::World;
    ParticleSettings trail = Steady(0.0f);
    trail.emissionRateOverDistance = 2.0f;
    trail.space = SimulationSpace::World;
    ParticleSettings once = Steady(7.0f);
    once.looping = false;
    once.duration = 0.3f;
    // Emission ends at 0.3 s and the longest life is 0.4 s, so this case finishes with no
    // particles.
    once.lifetime = {0.2f, 0.4f};
    struct Case {
        const char* what;
        ParticleSettings settings;
    } cases[] = {{"bursts each loop", bursts},
                 {"trail switched on and off", trail},
                 {"a rate that ends", once},
                 {"steady", Steady(13.0f)}};
    for (const Case& c : cases) {
        ParticleSimulation given(c.settings), asking(c.settings);
        int asked = 0;
        glm::vec3 at(0.0f);
        for (int i = 0; i < 60; ++i) {
            // Flips at steps 10, 30 and 50, leaving emission off for 30 of the 60 steps. Both
            // simulations take the same value, or they would drift apart.
            if (i % 20 == 10) given.settings.emissionEnabled = asking.settings.emissionEnabled = !given.settings.emissionEnabled;
            const glm::mat4 pose = glm::translate(glm::mat4(1.0f), at);
            given.Step(0.05f, pose);
            asking.Step(0.05f, [&] {
                ++asked;
                return pose;
            });
            at += glm::vec3(0.3f, 0.1f, 0.0f);
            // Equal counts must be asserted first, because the loop below indexes both lists by
            // the count of one.
            ASSERT_EQ(given.ParticleCount(), asking.ParticleCount()) << c.what << " step " << i;
            for (std::size_t p = 0; p < given.ParticleCount(); ++p)
                ASSERT_EQ(given.Particles()[p].position, asking.Particles()[p].position) << c.what << " step " << i;
        }
        // Guards against a case that never emitted: where all particles have died, the number of
        // times the pose was asked for still shows activity.
        EXPECT_GT(given.ParticleCount() + asked, 0u) << c.what;
        // Emission over distance is left out of this limit, since it depends on the emitter's
        // movement and not on time alone.
        if (c.settings.emissionRateOverDistance == 0.0f) {
            EXPECT_LT(asked, 60) << c.what << ": the pose is asked for only to emit";
        }
    }
}

}  // namespace
}  // namespace engine
