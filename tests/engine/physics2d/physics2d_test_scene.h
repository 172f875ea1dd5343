/*
 * Gives the physics tests a scene in which they place objects, attach bodies and colliders,
 * advance the simulation and read back positions and event counts. Steps drives the physics world
 * directly by a fixed 0.1 s, without running a frame of the runtime, so a test that needs drawn
 * frames uses the Frames of the base fixture instead.
 */
#pragma once
// A small scene for the 2D physics tests: a runtime on the manual clock with a physics world
// joined to it, helpers that make bodies and colliders in one line, and a component that
// counts what its object hears.

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "support/runtime_fixture.h"

namespace physics2d_test {

struct ContactLog : engine::Component {
    int triggerEnters = 0;
    int triggerExits = 0;
    int collisionEnters = 0;
    int collisionExits = 0;
    glm::vec2 lastNormal{0.0f};

    void OnTriggerEnter2D(engine::Collider2D&) override { ++triggerEnters; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++triggerExits; }
    void OnCollisionEnter2D(engine::Collision2D& collision) override {
        ++collisionEnters;
        // A collision without contact points leaves the last normal as it was; front() on an empty
        // list would be undefined.
        if (!collision.contacts.empty()) lastNormal = collision.contacts.front().normal;
    }
    void OnCollisionExit2D(engine::Collision2D&) override { ++collisionExits; }
};

class Physics2DScene : public engine_test::RuntimeFixture {
public:
    static constexpr float kStep = 0.1f;

    // The position is relative to the parent when there is one, so a child at {1, 0} under a
    // parent at {5, 0} stands at {6, 0} if the parent is neither turned nor scaled.
    engine::Object& Place(const char* name, glm::vec2 at, engine::Object* parent = nullptr) {
        engine::Object& object = world().CreateObject(name, parent);
        object.transform.SetLocalPosition({at.x, at.y, 0.0f});
        return object;
    }
    engine::Rigidbody2D& Body(engine::Object& object, engine::BodyType2D type) {
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(type);
        return body;
    }
    engine::CircleCollider2D& Circle(engine::Object& object, float radius, bool trigger = false) {
        auto& circle = object.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetTrigger(trigger);
        return circle;
    }
    engine::BoxCollider2D& Box(engine::Object& object, glm::vec2 size, bool trigger = false) {
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    engine::World& Scene() { return world(); }
    ContactLog& Log(engine::Object& object) { return object.AddComponent<ContactLog>(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) physics.Step(kStep);
    }
    // The world position with z dropped, so it also serves for child objects.
    static glm::vec2 At(const engine::Object& object) { return glm::vec2(object.transform.Position()); }

    // Built from the base class's runtime, which therefore exists before it and outlives it.
    engine::Physics2DWorld physics{runtime};
};

}  // namespace physics2d_test
