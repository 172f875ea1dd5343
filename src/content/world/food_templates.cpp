/*
 * Builds the pond's two foods from primitive shapes and puts each into an object pool.
 * `BuildFoodPools` drives it: a mesh function feeds `BuildFood`, which assembles an inactive,
 * fully wired template, and `BuildPool` then moves that template under a new holder object as the
 * pool's prefab. The meat pool is also published through the static `Respaun::myasoPull`, while
 * grass is reachable only through the returned struct.
 */
#include "content/world/food_templates.h"

#include "content/creature/parts/part_shapes.h"
#include "content/look/materials.h"
#include "creature/parts/visible_control.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "world/food/food.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

namespace vantrel::content {
namespace {

using parts::MeshPtr;

constexpr glm::vec4 kGrassGreen{0.36f, 0.82f, 0.38f, 0.9f};
constexpr glm::vec4 kGrassBud{0.72f, 0.95f, 0.45f, 0.95f};
constexpr glm::vec4 kMeatRed{0.86f, 0.24f, 0.2f, 0.92f};
constexpr glm::vec4 kMeatFat{0.98f, 0.62f, 0.55f, 0.95f};
/// Food drifts in the water: it slows down quickly once pushed.
constexpr float kFoodDrag = 3.0f;
constexpr float kFoodAngularDrag = 2.0f;
/// The food's catchable radius in its own units (the spawner scales the object).
constexpr float kFoodRadius = 0.5f;

// `Food` is the component type to add; it must offer `trans`, `rig`, `col`, `r`, `score` and
// `meat`, since they are filled in directly here.
template <class Food>
engine::Object& BuildFood(engine::World& world, engine::Object* parent, const char* name, int layer, MeshPtr mesh,
                          std::int32_t score, bool meat) {
    engine::Object& food = world.CreateObject(name, parent);
    // Switched off before the first component goes on, so the food is never active while its
    // references are still unset.
    food.SetActive(false);
    food.SetLayer(layer);
    auto& renderer = food.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    // White: the vertices carry the colours, and the fades only change the alpha.
    renderer.material = GlossyMaterial(glm::vec4(1.0f));
    auto& body = food.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetLinearDrag(kFoodDrag);
    body.SetAngularDrag(kFoodAngularDrag);
    auto& circle = food.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kFoodRadius);
    auto& eda = food.AddComponent<Food>();
    eda.trans = food.SelfRef();
    eda.rig = engine::Ref<engine::Rigidbody2D>(&body);
    eda.col = engine::Ref<engine::CircleCollider2D>(&circle);
    eda.r = engine::Ref<engine::RendererComponent>(&renderer);
    eda.score = score;
    eda.meat = meat;
    auto& visibility = food.AddComponent<VisibleControl>();
    visibility.obj = food.SelfRef();
    return food;
}

// Adopts a template that already exists: it may have been made without a parent and ends up under
// the holder. The returned pool is a component of that holder and lives no longer than it.
PullObjects& BuildPool(engine::World& world, engine::Object* parent, const char* name, engine::Object& prefab) {
    engine::Object& holder = world.CreateObject(name, parent);
    prefab.SetParent(&holder, false);
    auto& pool = holder.AddComponent<PullObjects>();
    pool.prefab = prefab.SelfRef();
    return pool;
}

}  // namespace

/// Five blades fanning up from a common root, each with a bud at its tip: a plant in a glance.
MeshPtr GrassMesh() {
    std::vector<MeshPtr> pieces;
    const int blades = 5;
    for (int i = 0; i < blades; ++i) {
        // The raw angle runs from 36 to 144 degrees in steps of 27. The added 0.3 lifts the outer
        // blades, so the first really leans at about 46 degrees. `direction` is therefore not unit
        // length and is normalised before the bud is placed. At least two blades are needed, as
        // the step divides by `blades - 1`.
        const float a = glm::pi<float>() * (0.2f + 0.6f * float(i) / float(blades - 1));
        const float length = 0.42f + 0.08f * float(i % 2);
        glm::vec3 direction{std::cos(a), std::sin(a) * 0.9f + 0.3f, 0.0f};
        glm::vec3 base{0.0f, -0.3f, 0.0f};
        pieces.push_back(parts::Horn(base, direction, length, 0.07f, 0.08f * std::cos(a), kGrassGreen));
        glm::vec3 tip = base + glm::normalize(direction) * length;
        pieces.push_back(parts::Ellipsoid(tip, glm::vec3(0.075f), kGrassBud, 10));
    }
    return parts::Flattened(parts::Merged(pieces), 0.5f);
}

/// A rounded lump of three fleshy lobes with paler marbling on top.
MeshPtr MeatMesh() {
    // The marbling must stay proud of the red: the first pale piece reaches z -0.23, where the
    // main lobe ends near -0.214, so a slightly deeper lobe would swallow it.
    std::vector<MeshPtr> pieces{
        parts::Ellipsoid({0.0f, 0.0f, 0.0f}, {0.36f, 0.3f, 0.22f}, kMeatRed),
        parts::Ellipsoid({0.2f, 0.14f, -0.02f}, {0.22f, 0.18f, 0.16f}, kMeatRed),
        parts::Ellipsoid({-0.18f, 0.12f, -0.04f}, {0.18f, 0.16f, 0.14f}, kMeatRed),
        parts::Ellipsoid({0.06f, 0.05f, -0.18f}, {0.16f, 0.05f, 0.05f}, kMeatFat, 10),
        parts::Ellipsoid({-0.1f, -0.08f, -0.16f}, {0.1f, 0.04f, 0.04f}, kMeatFat, 10),
    };
    return parts::Merged(pieces);
}

engine::Object& BuildGrassTemplate(engine::World& world, engine::Object* parent) {
    return BuildFood<Trava>(world, parent, "Grass", MyFramework::LayerMasks::kGrass, GrassMesh(), kGrassScore, false);
}

engine::Object& BuildMeatTemplate(engine::World& world, engine::Object* parent) {
    return BuildFood<Myaso>(world, parent, "Meat", MyFramework::LayerMasks::kMeat, MeatMesh(), kMeatScore, true);
}

// The templates start without a parent because their holders don't exist yet. A second call
// replaces `Respaun::myasoPull` with the newer meat pool.
FoodPools BuildFoodPools(engine::World& world, engine::Object* parent) {
    FoodPools pools;
    pools.grass = &BuildPool(world, parent, "GrassPool", BuildGrassTemplate(world, nullptr));
    pools.meat = &BuildPool(world, parent, "MeatPool", BuildMeatTemplate(world, nullptr));
    Respaun::myasoPull = engine::Ref<PullObjects>(pools.meat);
    return pools;
}

}  // namespace vantrel::content
