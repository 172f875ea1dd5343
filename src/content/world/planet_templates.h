#pragma once
/// The templates of everything the spawner puts into a planet's water besides mobs, and the one
/// call that hands them to the spawner "Resp":
/// - grass and meat (food_templates.h);
/// - the virus: a pink, spiky ball of meat that swims by itself;
/// - the net: a veil of fine mesh with specks caught in it, slowing creatures that cross it;
/// - the current: a band of faint streaks drifting along it, pushing whatever is inside;
/// - rocks, lumpy and heavy, some crowned with crystals on their mount points; glassy crystals;
/// - background decor (blurred plankton far behind), spots (soft shadows), game bubbles.
/// Every template is an inactive object carrying its pooled component; those that must be seen
/// to act carry the visibility relay. The spawner tints them for the planet at start-up.
/// Sizes are at spawn scale 1 (the spawner multiplies by the player's scale). Main thread.

#include <cstdint>
#include <memory>

namespace engine {
class Mesh;
class Object;
class World;
}  // namespace engine

namespace vantrel {
class Respaun;
}

namespace vantrel::content {

/// How many of each kind the planet keeps out around the player.
struct PlanetMaxima {
    std::int32_t bots = 10;
    std::int32_t grass = 30;
    std::int32_t rocks = 8;  ///< rocks and crystals together
    std::int32_t spots = 12;
    std::int32_t backDecor = 10;
    std::int32_t bubbles = 8;
    std::int32_t viruses = 4;
    std::int32_t nets = 2;
    std::int32_t flows = 2;
};

/// The looks of the virus (a pink ball with eight knobbed spikes), a lumpy grey boulder and a
/// glassy cluster of `points` crystal prisms; coloured in their vertices.
std::shared_ptr<engine::Mesh> VirusMesh();
std::shared_ptr<engine::Mesh> StoneMesh();
std::shared_ptr<engine::Mesh> CrystalMesh(int points);

engine::Object& BuildVirusTemplate(engine::World& world, engine::Object* parent);
engine::Object& BuildNetTemplate(engine::World& world, engine::Object* parent);
engine::Object& BuildFlowTemplate(engine::World& world, engine::Object* parent);
/// A rock with `RockControllPosition`, its visual "Stone" and five crystal mount points.
engine::Object& BuildRockTemplate(engine::World& world, engine::Object* parent);
/// Crystal `variant` 0, 1 or 2: a cluster of one, two or three points.
engine::Object& BuildCrystalTemplate(engine::World& world, engine::Object* parent, int variant);
engine::Object& BuildBackDecorTemplate(engine::World& world, engine::Object* parent);
engine::Object& BuildSpotTemplate(engine::World& world, engine::Object* parent);
engine::Object& BuildBubbleTemplate(engine::World& world, engine::Object* parent);

/// Builds every template under an inactive "Templates" object of the spawner's object and sets
/// them, the background layers `back` and `front` and the maxima on `resp`. The planet scene calls
/// it before the generator starts the spawner.
void SetUpPlanetSpawner(Respaun& resp, engine::Object* back, engine::Object* front, const PlanetMaxima& maxima = {});

}  // namespace vantrel::content
