/*
 * Turns a star's id into the numbers of its system: a plan for each planet, then the places of the
 * belt's rocks. A planet starts a fresh random sequence from its own id, so its plan does not
 * depend on the planets before it. The belt functions do not seed, so their result depends on
 * where the shared generator was left. A draw added, dropped or moved changes what follows it in
 * the sequence.
 */
#include "world/universe/star_system_plan.h"

#include "framework/core/random_generate.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

using MyFramework::RandomGenerate;

constexpr float kTurn = 6.28f;
constexpr float kGasChance = 0.85f;
constexpr float kPhaseSpread = 0.3f;
constexpr std::int32_t kHeightSpread = 50;

}  // namespace

Climate OrbitClimate(std::int32_t r) {
    Climate climate;
    climate.hot = r < kHotBelow;
    climate.frost = r > kFrostyAbove;
    return climate;
}

PlanetPlan PlanPlanet(std::int32_t id, int index, int count, bool inhabited, const std::vector<glm::vec4>& groundColor,
                      bool hasCloud) {
    RandomGenerate::SetSeed(id);
    PlanetPlan plan;
    plan.id = id;
    plan.num = index + 1;
    // The result is dropped, but the draw still moves the generator on; without it the size and
    // orbit below would change. The four vector draws are there for the same reason.
    RandomGenerate::Range(0.005f, 0.02f);  // the first of the unused draws
    plan.l = RandomGenerate::Range(35, 45);
    // Radius times scale stays 60 whatever the draw: l = 40 gives a radius of 1.5, l = 35 about
    // 1.71.
    const float inverse = 1.5f / static_cast<float>(plan.l);
    plan.colliderRadius = inverse * 40.0f;
    for (int i = 0; i < 4; ++i) RandomGenerate::Vector3Inverse(1.0f);
    plan.r = RandomGenerate::Range(120, 280);
    Climate climate;
    if (!inhabited) {
        climate = OrbitClimate(plan.r);
        // An inhabited planet skips this draw, which does not shift the later ones because
        // DrawPlanetLook seeds again.
        climate.gaz = RandomGenerate::Value() > kGasChance;
    }
    plan.look = DrawPlanetLook(id, climate, groundColor, hasCloud);
    const float n = static_cast<float>(count);
    // The jitter narrows as the count grows. Index 3 of 6 has a spread of 0.05, so f lies around
    // 0.95 to 1.05 and the phase around 0.475 to 0.525. Index 0 stays at phase 0 whatever f is.
    // The count must not be zero.
    const float spread = kPhaseSpread / n;
    const float f = RandomGenerate::Range(1.0f - spread, 1.0f + spread);
    plan.z = RandomGenerate::RangeInverse(kHeightSpread);
    const float share = static_cast<float>(index) / n;
    plan.phase = share * f;
    plan.position = OrbitPosition(plan.phase, plan.r, static_cast<float>(plan.z));
    return plan;
}

glm::vec3 OrbitPosition(float t0, std::int32_t r, float z) {
    const float angle = t0 * kTurn;
    const auto s = static_cast<float>(std::sin(static_cast<double>(angle)));
    const auto c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const auto radius = static_cast<float>(r);
    // Sine goes to x, so phase 0 lies on +y and a quarter turn close to +x.
    return {s * radius, c * radius, z};
}

std::vector<RockShape> DrawRockShapes() {
    std::vector<RockShape> shapes(kBeltRocks);
    for (auto& rock : shapes) {
        rock.shape = RandomGenerate::Range(kRockShapes);
        const auto x = static_cast<float>(RandomGenerate::Range(500, 1500));
        const auto y = static_cast<float>(RandomGenerate::Range(500, 1500));
        const auto z = static_cast<float>(RandomGenerate::Range(500, 1500));
        rock.scale = {x * 1.5f, y * 1.5f, z * 1.5f};
        const float ex = RandomGenerate::Value() * 360.0f;
        const float ey = RandomGenerate::Value() * 360.0f;
        const float ez = RandomGenerate::Value() * 360.0f;
        rock.euler = {ex, ey, ez};
    }
    return shapes;
}

std::vector<glm::vec3> DrawBeltPositions() {
    std::vector<glm::vec3> places(kBeltRocks);
    for (auto& place : places) {
        const auto a = static_cast<float>(RandomGenerate::Range(600, 1000));
        const float v = RandomGenerate::Value();
        const auto b = static_cast<float>(RandomGenerate::Range(-200, 200));
        const float angle = v * kTurn;
        const auto c = static_cast<float>(std::cos(static_cast<double>(angle)));
        const auto s = static_cast<float>(std::sin(static_cast<double>(angle)));
        place = {c * a, s * a, b};
    }
    return places;
}

SystemPlan PlanSystem(std::int32_t starId, int count, std::span<const std::int32_t> inhabited,
                      const std::vector<glm::vec4>& groundColor, bool hasCloud) {
    SystemPlan system;
    for (int i = 0; i < count; ++i) {
        const std::int32_t id = starId + i;
        const bool lives = std::find(inhabited.begin(), inhabited.end(), id) != inhabited.end();
        system.planets.push_back(PlanPlanet(id, i, count, lives, groundColor, hasCloud));
    }
    system.belt = DrawBeltPositions();
    return system;
}

}  // namespace vantrel
