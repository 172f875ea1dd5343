#pragma once
// A pond for the weapon tests: 2D physics on the manual clock, creatures with a body circle, a
// rigid body and statistics, and weapon parts hung on them. The process clock follows the
// world's game time after every frame.

#include "creature/combat/specifications.h"
#include "creature/parts/ability.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/world.h"
#include "framework/core/my_time.h"
#include "support/runtime_fixture.h"

#include <cmath>

namespace vantrel::weapons_test {

class WeaponWorld : public engine_test::RuntimeFixture {
protected:
    static constexpr float kHealth = 1000.0f;

    WeaponWorld() {
        physics.SetGravity({0, 0});
        SyncTime();
    }

    /// Runs frames and brings the process clock along.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.RunFrame();
            SyncTime();
        }
    }
    void RunSeconds(float seconds) { Run(int(std::lround(seconds * 60.0f))); }
    void SyncTime() { MyFramework::MyTime::time = float(world().Time().Time()); }

    /// A creature of `size` at `at`, on the creature layer, long past its protection.
    Specifications& Creature(glm::vec2 at, float size = 1.0f, const char* name = "Creature") {
        engine::Object& root = world().CreateObject(name);
        root.SetLayer(Ability::kCreatureLayer);
        root.transform.SetPosition({at, 0});
        root.transform.SetLocalScale(glm::vec3(size));
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0);
        root.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
        auto& spec = root.AddComponent<Specifications>();
        spec.rig = engine::Ref<engine::Rigidbody2D>(&body);
        spec.trans = root.SelfRef();
        spec.maxHp = spec.hp = kHealth;
        spec.timeDead = -100.0f;
        spec.getMeat = false;
        return spec;
    }

    /// One more circle of a creature, as the assembly leaves a part's circle under the root.
    engine::CircleCollider2D& PartCircle(Specifications& owner, glm::vec2 offset, float radius = 0.3f) {
        engine::Object& circle = world().CreateObject("PartCircle", &owner.GetObject());
        circle.SetLayer(Ability::kCreaturePartLayer);
        circle.transform.SetLocalPosition({offset, 0});
        auto& collider = circle.AddComponent<engine::CircleCollider2D>();
        collider.SetRadius(radius);
        return collider;
    }

    /// A weapon part of kind T under `owner`, with a fixed damage (no catalogue), pointing along
    /// +x in the world. `configure` runs before the part starts.
    template <class T, class Configure>
    T& Part(Specifications& owner, float damage, Configure configure) {
        engine::Object& object = world().CreateObject("Part", &owner.GetObject());
        object.SetActive(false);
        object.transform.SetLocalEulerAngles({0, 90, 0});  // local +z (outward) along world +x
        auto& part = object.AddComponent<T>();
        part.parentSpecification = engine::Ref<Specifications>(&owner);
        part.changeMaterial.skipDamageCulc = true;
        part.damage = damage;
        configure(part);
        object.SetActive(true);
        return part;
    }
    template <class T>
    T& Part(Specifications& owner, float damage) {
        return Part<T>(owner, damage, [](T&) {});
    }

    static glm::vec2 Velocity(const Specifications& creature) { return creature.rig->Velocity(); }

    engine::Physics2DWorld physics{runtime};
};

}  // namespace vantrel::weapons_test
