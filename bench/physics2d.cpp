// The 2D physics' cost: one game step (0.1 s) of a busy scene.

#include "figures.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int kBodies = 300;
constexpr int kTriggers = 50;
constexpr float kArena = 40.0f;  // world units on a side
constexpr int kWarmUpSteps = 10;
constexpr int kMeasuredSteps = 50;

// A small seeded generator, so every run measures the same scene.
struct Scatter {
    std::uint32_t state = 12345u;
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every machine.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays in [0, 1) and never rounds up
        // to 1. The first call gives state 87628868, shifted 342300, result about 0.0204.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

}  // namespace

// 300 dynamic circles swimming about (some fast enough to need sub-steps), 50 still trigger
// zones among them, walls around: the median milliseconds of one 10 Hz step.
VANTREL_FIGURE(physics_step_ms_300_bodies) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    engine::Physics2DWorld physics(runtime);
    engine::World& world = runtime.GetWorld();
    Scatter scatter;

    for (int i = 0; i < kBodies; ++i) {
        engine::Object& swimmer = world.CreateObject("Swimmer");
        // Braced arguments are evaluated left to right, which fixes the order of the draws: x,
        // then y.
        swimmer.transform.SetPosition({scatter.Next() * kArena, scatter.Next() * kArena, 0});
        auto& body = swimmer.AddComponent<engine::Rigidbody2D>();
        body.SetLinearDrag(0.5f);
        // Each axis gets -15 to 15 units a second. A draw of 0.9 gives 12, or 1.2 units in a 0.1 s
        // step, twice the 0.6 diameter of the smallest circle.
        body.SetVelocity({(scatter.Next() - 0.5f) * 30.0f, (scatter.Next() - 0.5f) * 30.0f});
        swimmer.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f + scatter.Next() * 0.4f);
    }
    // The zones draw from the same sequence after the swimmers, so changing kBodies moves them
    // too.
    for (int i = 0; i < kTriggers; ++i) {
        engine::Object& zone = world.CreateObject("Zone");
        zone.transform.SetPosition({scatter.Next() * kArena, scatter.Next() * kArena, 0});
        auto& circle = zone.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(1.0f + scatter.Next() * 2.0f);
        circle.SetTrigger(true);
    }
    // The first two walls are horizontal, the last two vertical. Each centre lies one unit outside
    // the arena, so a thickness of 2 puts the inner face on 0 or 40, and the extra 4 of length
    // closes the corners.
    const glm::vec2 wallCentres[] = {{kArena / 2, -1}, {kArena / 2, kArena + 1}, {-1, kArena / 2}, {kArena + 1, kArena / 2}};
    for (int i = 0; i < 4; ++i) {
        engine::Object& wall = world.CreateObject("Wall");
        wall.transform.SetPosition({wallCentres[i].x, wallCentres[i].y, 0});
        wall.AddComponent<engine::BoxCollider2D>().SetSize(i < 2 ? glm::vec2(kArena + 4, 2) : glm::vec2(2, kArena + 4));
    }

    // Random placement may leave circles overlapping, so the first steps go untimed. Step is
    // called directly, leaving the runtime's frame loop out of the figure.
    for (int i = 0; i < kWarmUpSteps; ++i) physics.Step(0.1f);
    std::vector<double> times;
    for (int i = 0; i < kMeasuredSteps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        physics.Step(0.1f);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the element at index 25 needs its sorted place: the upper of the two middle values of
    // 50. A few steps slowed by other load barely shift it.
    std::nth_element(times.begin(), times.begin() + kMeasuredSteps / 2, times.end());
    return times[kMeasuredSteps / 2];
}
