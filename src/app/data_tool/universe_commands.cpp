// vantrel-data universe system|colors: the seeded universe as the game draws it. `system` prints
// the planets and the asteroid belt of one star; `colors` the planet palette and the world colours
// a seed gives a game. Floats are float32 printed with 9 significant digits.

#include "app/data_tool/commands.h"

#include "content/look/planet_look.h"
#include "framework/core/random_generate.h"
#include "world/camera/game_camera.h"
#include "world/universe/planet_look.h"
#include "world/universe/star_system_plan.h"

#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace data_tool {
namespace {

// Nine significant digits are enough to read the same float32 back: 0.1f prints as 0.100000001,
// while 0.5f stays 0.5.
std::string Number(float value) { return fmt::format("{:.9g}", value); }

// The alpha value is left out, so a colour prints as three numbers.
std::string Colour(glm::vec4 c) { return "[" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + "]"; }

std::string Point(glm::vec3 p) { return "[" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + "]"; }

// The object is put together by hand in a fixed key order. "terrain" and "cloud" are left out when
// the plan has none, so a reader must treat both as optional.
std::string PlanetJson(const vantrel::PlanetPlan& plan) {
    std::string json = "{\"id\": " + std::to_string(plan.id);
    json += ", \"kind\": \"" + std::string(vantrel::KindName(plan.look.climate)) + "\"";
    json += ", \"scale\": " + std::to_string(plan.l);
    json += ", \"orbit\": " + std::to_string(plan.r);
    if (plan.look.terrainShape > 0) json += ", \"terrain\": " + std::to_string(plan.look.terrainShape);
    if (plan.look.cloud) json += ", \"cloud\": " + Colour(*plan.look.cloud);
    json += ", \"phase\": " + Number(plan.phase);
    json += ", \"position\": " + Point(plan.position) + "}";
    return json;
}

std::string SystemJson(const vantrel::SystemPlan& system) {
    std::string json = "{\"planets\": [";
    // The separator goes before each element except the first. That avoids a trailing comma, and
    // an empty list prints as []. Planets get a line each, while the belt stays on one line.
    for (std::size_t i = 0; i < system.planets.size(); ++i) json += (i ? ",\n  " : "\n  ") + PlanetJson(system.planets[i]);
    json += "],\n\"belt\": [";
    for (std::size_t i = 0; i < system.belt.size(); ++i) json += (i ? ", " : "") + Point(system.belt[i]);
    return json + "]}";
}

std::string ColoursJson(std::int32_t seed) {
    const std::vector<glm::vec4> palette = vantrel::content::PlanetPalette();
    // Seeding must come directly before the three draws, and their order is part of the result:
    // water, then grass, then sand. Another draw in between, or a changed order, could give the
    // same seed different colours.
    MyFramework::RandomGenerate::SetSeed(seed);
    // All three draws receive the same variable, so whatever one call leaves in it reaches the
    // next. It must not be reset between them.
    std::optional<std::vector<glm::vec4>> cols;
    const glm::vec4 water = vantrel::DrawColourNow(palette, cols);
    const glm::vec4 grass = vantrel::DrawColourNow(palette, cols);
    const glm::vec4 sand = vantrel::DrawColourNow(palette, cols);
    // The game camera brightens its water, which is also the main colour of the world.
    const glm::vec4 brightened = vantrel::CamContrl::mulColor(water, 2.0f);
    std::string json = "{\"palette\": [";
    for (std::size_t i = 0; i < palette.size(); ++i) json += (i ? ", " : "") + Colour(palette[i]);
    // "water" here and "main" below are both the brightened colour; the water colour as drawn is
    // not printed.
    json += "], \"water\": " + Colour(brightened) + ", \"grass\": " + Colour(grass) + ", \"sand\": " + Colour(sand);
    return json + ", \"main\": " + Colour(brightened) + "}";
}

struct SystemArguments {
    std::int32_t starId = 0;
    int planets = 0;
    std::vector<std::int32_t> inhabited;
    bool noClouds = false;
};

const CommandRegistration registration([](CLI::App& root) {
    // The mob command asks Group for a group of the same name, so the name must stay equal in both
    // places for the commands to sit together.
    CLI::App& universe = Group(root, "universe", "the seeded universe as the game draws it");

    auto system = std::make_shared<SystemArguments>();
    auto* systemCommand = universe.add_subcommand("system", "prints the planets and the belt of one star as JSON");
    // Planet ids are positive and the star's last planet id must still fit.
    systemCommand->add_option("STAR_ID", system->starId, "the star's id, which is its first planet's")
        ->required()
        ->check(CLI::Range(1, INT32_MAX - (vantrel::kMaxPlanets - 1)));
    // The limit on STAR_ID assumes the largest count, whatever is given here. With six planets at
    // most, 2147483642 is the last id accepted, and its sixth planet has the id 2147483647.
    systemCommand->add_option("PLANETS", system->planets, "how many planets the star has, 1..6")
        ->required()
        ->check(CLI::Range(1, vantrel::kMaxPlanets));
    // The ids are not compared with the star's own range here; they go to PlanSystem as given.
    systemCommand->add_option("--inhabited", system->inhabited, "a planet id that holds a creature (repeatable)");
    systemCommand->add_flag("--no-clouds", system->noClouds, "the planets have no cloud layer");
    systemCommand->callback([system] {
        const std::vector<glm::vec4> palette = vantrel::content::PlanetPalette();
        // The flag says "no clouds" while the last argument asks for clouds, hence the negation.
        const auto plan = vantrel::PlanSystem(system->starId, system->planets, system->inhabited, palette, !system->noClouds);
        std::cout << SystemJson(plan) << "\n";
    });

    auto seed = std::make_shared<std::int32_t>(0);
    auto* colours = universe.add_subcommand("colors", "prints the planet palette and the world colours of a seed as JSON");
    // Unlike STAR_ID this has no range check, because a room seed need not be a planet id.
    colours->add_option("SEED", *seed, "the planet id or room seed")->required();
    colours->callback([seed] { std::cout << ColoursJson(*seed) << "\n"; });
});

}  // namespace
}  // namespace data_tool
