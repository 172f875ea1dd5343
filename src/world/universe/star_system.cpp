/*
 * Shows one star's planets on a pool of reusable objects and surrounds them with an asteroid belt.
 * `Generate` fills the pool through `Inst`, plans and applies each planet, then places the belt.
 * `Eraze` empties only the planet pool, so the next `Generate` clones the planets again but reuses
 * the rocks. Independently, `OnFrame` swings the whole object to and fro about z while the
 * component is enabled.
 */
#include "world/universe/star_system.h"

#include "engine/physics3d/collider.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "framework/core/my_time.h"
#include "framework/core/platform_random.h"
#include "storage/saves/creature_store.h"
#include "world/universe/orbiting_planet.h"
#include "world/universe/planet_sphere.h"
#include "world/universe/star_system_plan.h"

namespace vantrel {
namespace {

constexpr glm::vec3 kOutOfSight{-99999.0f, 0.0f, 0.0f};
constexpr double kTurnPeriod = 5.0;
constexpr float kTurnJitter = 0.2f;

void SetSphereRadius(engine::Object& object, float radius) {
    if (auto collider = object.GetComponent<engine::Collider>()) {
        engine::physics3d::SphereShape sphere;
        sphere.radius = radius;
        collider->SetShape(sphere);
    }
}

}  // namespace

void StarSystem::OnCreated() {
    // The turn stays idle unless the scene switches it on.
    SetEnabled(false);
}

void StarSystem::OnFrame() {
    const auto dt = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    ugl.z += z * dt;
    GetObject().transform.SetLocalEulerAngles(ugl);
    const double now = MyFramework::MyTime::time.load();
    // `time0` takes the current time rather than advancing by the period, so a long gap causes one
    // reversal, not several in a row.
    if (now > time0 + kTurnPeriod) {
        const float u1 = MyFramework::PlatformRandom::Value();
        const float u2 = MyFramework::PlatformRandom::Value();
        const float jitter = (u1 - u2) * kTurnJitter * zs;
        // Reverses the turn at a speed within 20% of `zs`. With `zs` = 10, u1 = 0.75 and u2 = 0.25
        // the jitter is 1, so z becomes 11 after a negative turn and -11 otherwise.
        z = z < 0.0f ? zs + jitter : -zs - jitter;
        time0 = now;
    }
}

void StarSystem::Inst() {
    // A filled pool is kept, which makes the call in `Generate` cheap after the first.
    if (!planets.empty() || !planetTemplate) return;
    engine::Object* parent = planetTemplate->Parent();
    for (int i = 0; i < kMaxPlanets; ++i) {
        engine::Object& planet = GetWorld().Instantiate(*planetTemplate, parent);
        // The clones are active at once, so they wait far outside the view until they are given a
        // planet.
        planet.transform.SetLocalPosition(kOutOfSight);
        planet.SetActive(true);
        planets.push_back(planet.SelfRef());
    }
}

engine::Ref<World> StarSystem::PlanetAt(std::size_t i) const {
    // An index past the pool or a destroyed object gives an empty reference, and `Generate` skips
    // that slot.
    if (i >= planets.size() || !planets[i]) return {};
    return planets[i]->GetComponent<World>();
}

void StarSystem::Generate(std::span<const std::int32_t> ids) {
    Inst();
    // Ids beyond the pool are ignored; with no planet template the pool is empty and only the belt
    // is made.
    const int n = static_cast<int>(std::min<std::size_t>(ids.size(), planets.size()));
    // Every planet the star has is shown; the objects beyond them rest.
    for (int i = 0; i < static_cast<int>(planets.size()); ++i)
        if (planets[i]) planets[i]->SetActive(i < n);
    for (int i = 0; i < n; ++i) {
        const std::int32_t id = ids[static_cast<std::size_t>(i)];
        engine::Ref<World> w = PlanetAt(static_cast<std::size_t>(i));
        if (!w) continue;
        auto sphere = w->GetObject().GetComponentInChildren<SphereTest>(true);
        const std::vector<glm::vec4> none;
        const bool hasCloud = sphere && sphere->cloud;
        PlanetPlan plan = PlanPlanet(id, i, n, SavesManager::HasCreature(id), sphere ? sphere->groundColor : none, hasCloud);
        w->num = plan.num;
        w->id = plan.id;
        w->l = plan.l;
        w->r = plan.r;
        engine::Object& object = w->GetObject();
        SetSphereRadius(object, plan.colliderRadius);
        object.transform.SetLocalScale(glm::vec3(static_cast<float>(plan.l)));
        if (sphere) {
            sphere->seed = id;
            // The object may have shown another planet, whose draws took colours out of the
            // working palette; dropping it makes the next draw start from the full `groundColor`.
            sphere->cols.reset();
            sphere->ApplyLook(plan.look);
        }
        w->Update0(plan.phase, static_cast<float>(plan.z));
    }
    GenAsteroids();
}

void StarSystem::GenAsteroids() {
    // Shapes and rocks are built once; later calls only move the rocks.
    if (asteroids.empty() && asteroid) {
        for (int i = 0; i < kRockShapes; ++i) {
            engine::Object& shape = GetWorld().Instantiate(*asteroid, asteroid->Parent());
            shape.SetActive(false);
            if (auto sphere = shape.GetComponent<SphereTest>()) {
                // The shape stays inactive as a template, so `Init` is called by hand, before
                // `GenRock` dents the mesh.
                sphere->Init();
                sphere->GenRock();
            }
            rockShapes.push_back(shape.SelfRef());
        }
        for (const RockShape& drawn : DrawRockShapes()) {
            // `drawn.shape` is used as an index unchecked and must lie in 0 .. `kRockShapes` - 1.
            const auto& from = rockShapes[static_cast<std::size_t>(drawn.shape)];
            // Rocks hang under this object and so share its swing.
            engine::Object& rock = GetWorld().Instantiate(*from, &GetObject());
            rock.transform.SetLocalScale(drawn.scale);
            rock.transform.SetLocalEulerAngles(drawn.euler);
            rock.SetActive(true);
            asteroids.push_back(rock.SelfRef());
        }
    }
    const std::vector<glm::vec3> places = DrawBeltPositions();
    // The shorter list sets the limit; a rock without a drawn place stays where it was.
    for (std::size_t i = 0; i < asteroids.size() && i < places.size(); ++i)
        if (asteroids[i]) asteroids[i]->transform.SetLocalPosition(places[i]);
}

void StarSystem::Eraze() {
    for (auto& planet : planets)
        if (planet) GetWorld().Destroy(*planet);
    // `Inst` refills only an empty list, so the dead references must go too.
    planets.clear();
}

}  // namespace vantrel
