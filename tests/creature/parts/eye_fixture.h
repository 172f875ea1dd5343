#pragma once
// Creatures with a vision and plain eyes (an eyeball with a pupil in front of it), on the
// manual clock, with a 2D physics world and the update queue of a game scene.

#include "creature/combat/specifications.h"
#include "creature/parts/eye.h"
#include "creature/parts/vision.h"
#include "creature/parts/vision_zone_relay.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/core/ochered.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

namespace eyes_test {

using vantrel::Glaz;
using vantrel::Glaz0;
using vantrel::GlazaSled;
using vantrel::Specifications;

struct Creature {
    engine::Object* root;
    Specifications* spec;
    Glaz0* vision;
};

class EyeScene : public engine_test::RuntimeFixture {
protected:
    EyeScene() { world().CreateObject("Main camera").AddComponent<MyFramework::Ochered>(); }

    Creature MakeCreature(glm::vec2 at, float scale = 1.0f) {
        engine::Object& root = world().CreateObject("Creature");
        root.SetLayer(8);
        root.transform.SetLocalPosition({at.x, at.y, 0});
        root.transform.SetLocalScale(glm::vec3(scale));
        auto& spec = root.AddComponent<Specifications>();
        auto& vision = root.AddComponent<Glaz0>();
        vision.spec = engine::Ref<Specifications>(&spec);
        spec.glaz = engine::Ref<Glaz0>(&vision);
        return {&root, &spec, &vision};
    }

    /// An eye of value `value` at level 1; its pupil sits 0.1 in front of the eyeball.
    Glaz& AddEye(const Creature& creature, glm::vec3 at, float value = 10.0f,
                 vantrel::ChastParameters::Mirror mirror = vantrel::ChastParameters::Mirror::Left) {
        engine::Object& part = world().CreateObject("Eye", creature.root);
        part.transform.SetLocalPosition(at);
        engine::Object& eyeball = world().CreateObject("Eyeball", &part);
        engine::Object& pupil = world().CreateObject("Pupil", &eyeball);
        pupil.transform.SetLocalPosition({0, 0, -0.1f});
        auto& eye = part.AddComponent<Glaz>();
        eye.parentSpecification = engine::Ref<Specifications>(creature.spec);
        eye.changeMaterial.velichina0 = value;
        eye.changeMaterial.updateVel = 3.0f;
        eye.changeMaterial.hasMirror = mirror;
        eye.zr = pupil.SelfRef();
        eye.yabl = eyeball.SelfRef();
        return eye;
    }

    /// A thing in view on `layer`, not yet seen.
    engine::Object& Thing(const char* name, int layer, glm::vec2 at) {
        engine::Object& thing = world().CreateObject(name);
        thing.SetLayer(layer);
        thing.transform.SetLocalPosition({at.x, at.y, 0});
        return thing;
    }

    static glm::vec3 PupilOffset(const Glaz& eye) { return eye.zr->transform.Position() - eye.yabl->transform.Position(); }
};

}  // namespace eyes_test
