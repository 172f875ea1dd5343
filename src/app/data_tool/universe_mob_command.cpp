// vantrel-data universe mob PLANET LEVEL NUMBER: the first decisions of the generated mob at place
// NUMBER (from 1) of LEVEL on PLANET, as the planet game draws them: body, colours, skin, the
// number of part slots, the mouth family and the DNA budget for parts. The same three numbers
// give the same answer on every run and every machine.
#include "app/data_tool/commands.h"
#include "content/creature/body_skins.h"
#include "creature/materials/creature_materials.h"
#include "creature/model/part_catalogue.h"
#include "world/mobs/mob_draws.h"

#include <fmt/format.h>

#include <iostream>
#include <string>

namespace data_tool {
namespace {

/// Levels a creature can reach, and how far into a level the tool looks.
constexpr std::int32_t kMostLevels = 500;
constexpr std::int32_t kMostPlaces = 10000;

/// float32 with the nine significant digits that bring it back exactly.
std::string Number(float value) { return fmt::format("{:.9g}", value); }

std::string Rgb(const vantrel::Colour& colour) {
    return "[" + Number(colour.r) + ", " + Number(colour.g) + ", " + Number(colour.b) + "]";
}

void Mob(std::int32_t planet, std::int32_t level, std::int32_t number) {
    if (level < 1 || level > kMostLevels) throw BadInput("LEVEL must be 1 to " + std::to_string(kMostLevels));
    if (number < 1 || number > kMostPlaces) throw BadInput("NUMBER must be 1 to " + std::to_string(kMostPlaces));
    // The skins are counted as the game's scenes install them.
    vantrel::CreatureMaterials::SetCurrent(
        std::make_shared<vantrel::CreatureMaterials>(vantrel::content::CreatureMaterialsSetUp(true)));
    const auto bodyTextures = static_cast<std::int32_t>(vantrel::CreatureMaterials::Current().materialTelo().size());
    const vantrel::MobSketch mob = vantrel::SketchMob(planet, level, number, bodyTextures, vantrel::ChastiTela::Current());
    const vantrel::MobBody& body = mob.body;
    std::string widths;
    for (std::size_t i = 0; i < body.widths.size(); ++i) widths += (i ? ", " : "") + Number(body.widths[i]);
    std::cout << "{\"length\": " << Number(body.dlina) << ", \"widths\": [" << widths << "], \"color\": " << Rgb(body.color)
              << ", \"texture\": " << body.texture << ", \"pattern_shift\": " << Rgb(body.patternShift)
              << ", \"pattern_scale\": " << Number(body.patternScale) << ", \"contour\": " << Number(body.contour)
              << ", \"contour_shift\": " << Rgb(body.contourShift) << ", \"alpha\": " << Number(body.alpha)
              << ", \"inverse_alpha\": " << (body.inverseAlpha ? "true" : "false") << ", \"slots\": " << mob.slots
              << ", \"mouth\": \"" << vantrel::MouthFamilyName(mob.mouth) << "\", \"budget\": " << mob.budget << "}\n";
}

const CommandRegistration registration([](CLI::App& root) {
    CLI::App& universe = Group(root, "universe", "the seeded universe: star systems, colours and mobs");
    static std::int32_t planet = 0;
    static std::int32_t level = 0;
    static std::int32_t number = 0;
    auto* mob = universe.add_subcommand("mob", "the generated mob at place NUMBER of LEVEL on PLANET, as JSON");
    mob->add_option("planet", planet, "planet id")->required();
    mob->add_option("level", level, "mob level, 1 to 500")->required();
    mob->add_option("number", number, "place in the level, from 1")->required();
    mob->callback([] { Mob(planet, level, number); });
});

}  // namespace
}  // namespace data_tool
