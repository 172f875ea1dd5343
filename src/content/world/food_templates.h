#pragma once
/// The templates of the pond's food and the pools that hand them out: grass, a cluster of green
/// blades and buds, and meat, a warm red lump. Both are glossy and a little translucent, like
/// everything alive in the drop, and never confusable with each other or with decor.
///
/// A food template is an inactive object with its look, a circle collider on its food layer
/// (grass 10, meat 11), a body that floats without gravity, the visibility relay and the food
/// component. `BuildFoodPools` makes both templates and their pools under `parent` and sets
/// `Respaun::myasoPull` for the death sequence. Main thread.

#include <cstdint>
#include <memory>

namespace engine {
class Mesh;
class Object;
class World;
}  // namespace engine

namespace vantrel {
class PullObjects;
}

namespace vantrel::content {

/// How much experience a food gives before the eater's factors.
inline constexpr std::int32_t kGrassScore = 1;
inline constexpr std::int32_t kMeatScore = 2;

/// The looks of grass (a cluster of green blades and buds) and meat (a warm red lump), one unit
/// across, coloured in their vertices.
std::shared_ptr<engine::Mesh> GrassMesh();
std::shared_ptr<engine::Mesh> MeatMesh();

/// An inactive grass template under `parent`.
engine::Object& BuildGrassTemplate(engine::World& world, engine::Object* parent);
/// An inactive meat template under `parent`.
engine::Object& BuildMeatTemplate(engine::World& world, engine::Object* parent);

struct FoodPools {
    PullObjects* grass = nullptr;
    PullObjects* meat = nullptr;
};

/// The grass and meat pools with their templates on the objects "GrassPool" and "MeatPool"
/// under `parent`; the meat pool becomes `Respaun::myasoPull`.
FoodPools BuildFoodPools(engine::World& world, engine::Object* parent);

}  // namespace vantrel::content
