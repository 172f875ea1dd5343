/*
 * Checks the weapon parts' templates, clips and effects without taking pictures: how behaviours,
 * colliders and relays are linked, whether their sizes fit the models, and how the animations move
 * through rest, strike and reload in simulated time. Template makes an inactive part, LivePart
 * puts a copy of it on a creature root with statistics and a controller, and Run steps the runtime
 * while keeping the framework's global clock level with the world's.
 */
#include "content/creature/parts/weapon_parts.h"

#include "content/creature/body_skins.h"
#include "creature/combat/poison_cloud.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_animation_particles.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/dart.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge.h"
#include "creature/parts/part_behaviours.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/poison.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike.h"
#include "creature/parts/spike_controller.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "engine/animation/animation.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/core/my_time.h"
#include "support/runtime_fixture.h"

#include <cmath>
#include <limits>

namespace vantrel::content {
namespace {

class WeaponTemplates : public engine_test::RuntimeFixture {
protected:
    WeaponTemplates() { InstallCreatureLook(true); }

    /// A part template of `kind` as the catalogue builds it: behaviour first, then the model.
    engine::Object& Template(TypeDetal kind) {
        const ChastiTela& catalogue = ChastiTela::Current();
        // Catalogue ids start at 1, so 0 can mean "not found yet" and ends the search at the first
        // match. A match at index 4 gives id 5, which is read back below as entry 4.
        std::int32_t id = 0;
        for (std::size_t i = 0; i < catalogue.objCube.size() && id == 0; ++i)
            if (catalogue.objCube[i].typeDetal == kind) id = std::int32_t(i + 1);
        EXPECT_GT(id, 0);
        engine::Object& part = world().CreateObject("Part");
        // The template stays inactive for good; LivePart switches on its copy, and only after the
        // links are set.
        part.SetActive(false);
        AddPartBehaviour(part, kind);
        const Cube& entry = catalogue.objCube[std::size_t(id - 1)];
        InstalledPartModels()->BuildPartModel(part, PartModelRequest{entry, kind, 0});
        return part;
    }

    /// A creature root with statistics and the controller of one kind, and a live copy of a
    /// part template on it.
    template <class T, class Controller>
    T& LivePart(TypeDetal kind, engine::Ref<AbilityController> Specifications::*slot) {
        engine::Object& root = world().CreateObject("Creature");
        auto& spec = root.AddComponent<Specifications>();
        spec.maxHp = spec.hp = 100;
        auto& controller = root.AddComponent<Controller>();
        controller.spec = engine::Ref<Specifications>(&spec);
        // The member pointer chooses which controller field of the statistics is filled, so one
        // helper serves spikes, darts and poison.
        spec.*slot = engine::Ref<AbilityController>(&controller);
        engine::Object& part = world().Instantiate(Template(kind), &root);
        T& behaviour = *part.GetComponent<T>();
        // The link to the statistics has to be in place before the part is switched on, as its
        // behaviour starts running from then.
        behaviour.parentSpecification = engine::Ref<Specifications>(&spec);
        behaviour.changeMaterial.skipDamageCulc = true;
        part.SetActive(true);
        return behaviour;
    }

    void Run(float seconds) {
        // Time is counted in frames of a sixtieth of a second, so 1.5 s is 90 frames. Rounding
        // keeps a product that falls just short of a whole number from losing a frame.
        for (long i = 0; i < std::lround(seconds * 60.0f); ++i) {
            runtime.RunFrame();
            // The framework's clock is a global apart from the world's; it is copied after every
            // frame so that timers reading it advance together with the animations.
            MyFramework::MyTime::time = float(world().Time().Time());
        }
    }
};

TEST_F(WeaponTemplates, EveryWeaponIsWiredWithItsCentreCirclesAndRelays) {
    {
        Ship& spike = *Template(TypeDetal::Шип).GetComponent<Ship>();
        EXPECT_TRUE(spike.damageCentre);
        ASSERT_TRUE(spike.col);
        EXPECT_TRUE(spike.col->IsTrigger());
        EXPECT_EQ(spike.col->GetObject().GetComponent<ShipCollider>()->ship, engine::Ref<Ship>(&spike));
        EXPECT_GT(spike.col->GetObject().transform.LocalPosition().z, 0.0f) << "the strike reaches out from the body";
    }
    {
        Strela& launcher = *Template(TypeDetal::Стрела).GetComponent<Strela>();
        ASSERT_TRUE(launcher.dart);
        EXPECT_FALSE(launcher.dart->ActiveSelf());
        EXPECT_TRUE(launcher.dart->GetComponent<Strela>()->vipusk);
        // The dart is inactive, so the search has to include inactive objects; otherwise finding
        // no circle would prove nothing.
        EXPECT_FALSE(launcher.dart->GetComponentInChildren<engine::CircleCollider2D>(true)) << "its trigger comes at launch";
    }
    {
        PassiveDamage& passive = *Template(TypeDetal::ПРазряд).GetComponent<PassiveDamage>();
        ASSERT_TRUE(passive.col && passive.trigger && passive.part);
        EXPECT_FALSE(passive.col->IsTrigger());
        EXPECT_TRUE(passive.trigger->IsTrigger());
        // The solid circle keeps bodies out, so a trigger no larger than it would have little room
        // to notice them.
        EXPECT_GT(passive.trigger->Radius(), passive.col->Radius());
        EXPECT_EQ(passive.trigger->GetObject().GetComponent<RazrPassTrig>()->passiveDam, engine::Ref<PassiveDamage>(&passive));
        EXPECT_TRUE(passive.part->GetComponent<engine::ParticleSystem>());
    }
    for (TypeDetal kind : {TypeDetal::Яд, TypeDetal::Разряд}) {
        engine::Object& part = Template(kind);
        EXPECT_TRUE(part.GetComponent<Ability>()->damageCentre);
        // One solid circle is enough for these kinds; triggers beside it are allowed.
        bool solid = false;
        for (auto& circle : part.GetComponentsInChildren<engine::CircleCollider2D>(true)) solid = solid || !circle->IsTrigger();
        EXPECT_TRUE(solid) << int(kind);
    }
}

/// How far the part's meshes reach from its root, in the part's own units (bind poses).
float MeshReach(engine::Object& part) {
    float reach = 0.0f;
    const auto measure = [&](engine::Object& object, const engine::Mesh* mesh) {
        // A renderer without a mesh adds nothing. A part with no vertices at all gives a reach of
        // 0, which the size test rejects before using it as a measure.
        if (mesh == nullptr) return;
        for (const engine::Vertex& vertex : mesh->Vertices()) {
            // Going through world space and back counts the offsets and turns of child objects
            // while the part's own placement and scale cancel out: a vertex 2 units out on a part
            // scaled by 0.5 still measures 2.
            const glm::vec3 at = part.transform.InverseTransformPoint(object.transform.TransformPoint(vertex.position));
            reach = std::max(reach, glm::length(at));
        }
    };
    for (auto& renderer : part.GetComponentsInChildren<engine::MeshRenderer>(true))
        measure(renderer->GetObject(), renderer->mesh.get());
    for (auto& renderer : part.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        measure(renderer->GetObject(), renderer->sharedMesh.get());
    return reach;
}

// The bounds are fractions of the measured reach, so they hold when a model is resized. With a
// reach of 2, the damage centre must lie between 0.1 and 2.4 from its parent, and a solid circle's
// radius between 0.2 and 2.
TEST_F(WeaponTemplates, TheWeaponsCentresAndCirclesSitOnTheirModelsAtTheModelsSize) {
    // The model stands larger than the part's own scale; what the behaviours use must stand with it.
    for (TypeDetal kind : {TypeDetal::Шип, TypeDetal::Стрела, TypeDetal::Яд, TypeDetal::Разряд, TypeDetal::ПРазряд}) {
        SCOPED_TRACE(int(kind));
        engine::Object& part = Template(kind);
        const float reach = MeshReach(part);
        ASSERT_GT(reach, 0.0f);
        const Ability& weapon = *part.GetComponent<Ability>();
        ASSERT_TRUE(weapon.damageCentre);
        const float centre = glm::length(weapon.damageCentre->transform.LocalPosition());
        EXPECT_GT(centre, 0.05f * reach) << "the damage leaves from within the model, not from its root";
        EXPECT_LT(centre, 1.2f * reach);
        for (auto& circle : part.GetComponentsInChildren<engine::CircleCollider2D>(true)) {
            // Triggers are skipped because they may rightly reach past the model, as the spike's
            // strike does.
            if (circle->IsTrigger()) continue;
            EXPECT_GT(circle->Radius(), 0.1f * reach) << "the solid circle covers the model";
            EXPECT_LT(circle->Radius(), reach);
        }
    }
    Ship& spike = *Template(TypeDetal::Шип).GetComponent<Ship>();
    const float tip = MeshReach(spike.GetObject());
    // Only the trigger's centre is measured; its radius reaches further still.
    EXPECT_GT(spike.col->GetObject().transform.LocalPosition().z, 0.8f * tip) << "the strike covers the spike's reach";
}

TEST_F(WeaponTemplates, TheWeaponClipsCarryTheirEvents) {
    struct Case {
        TypeDetal kind;
        const char* clip;
        std::vector<std::pair<float, const char*>> events;
    };
    // The timed tests below lean on these moments: the launcher pauses at 0.1 s and ends at 1.15
    // s, the spike closes at 0.5 s, and the gland holds at 0.95 s. Changing one here means
    // changing the waits there.
    const std::vector<Case> cases = {
        {TypeDetal::Шип, "Strike", {{0.5f, "EndAction"}}},
        {TypeDetal::Стрела, "Reload", {{0.1f, "StartAction"}, {1.15f, "EndAction"}}},
        {TypeDetal::Яд, "Squeeze", {{0.4f, "EndAction"}, {0.95f, "StartAction"}}},
    };
    for (const Case& c : cases) {
        auto clip = WeaponClip(BuildPartModel(c.kind, 0));
        ASSERT_TRUE(clip) << c.clip;
        EXPECT_EQ(clip->name, c.clip);
        // The count is settled first, so a missing event stops the test before the loop reads past
        // the end of the list.
        ASSERT_EQ(clip->events.size(), c.events.size()) << c.clip;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_FLOAT_EQ(clip->events[i].time, c.events[i].first);
            EXPECT_EQ(clip->events[i].name, c.events[i].second);
        }
    }
    // A discharge has no clip and gives a null result, so a caller has to test what WeaponClip
    // returns before using it.
    EXPECT_FALSE(WeaponClip(BuildPartModel(TypeDetal::Разряд, 0)));
}

TEST_F(WeaponTemplates, ASpikeRestsRetractedStrikesAndClosesAtTheEndOfItsClip) {
    Ship& spike = LivePart<Ship, ShipController>(TypeDetal::Шип, &Specifications::shipController);
    Run(0.5f);
    ASSERT_TRUE(spike.animationController);
    EXPECT_NEAR(spike.animationController->GetAnimationTime(), Ship::kRestTime, 0.02f);
    EXPECT_FALSE(spike.col->Enabled());
    spike.Strike(true);
    // The strike's end event lies at 0.5 s of the clip: after 0.3 s the collider is still open,
    // and a second later the event has passed.
    Run(0.3f);
    EXPECT_TRUE(spike.col->Enabled());
    Run(1.0f);
    EXPECT_FALSE(spike.col->Enabled()) << "the strike's end closed the collider";
    const float held = spike.animationController->GetAnimationTime();
    Run(0.5f);
    // An exactly equal time half a second later shows that the clip is stopped, neither looping
    // nor creeping on.
    EXPECT_FLOAT_EQ(spike.animationController->GetAnimationTime(), held);
}

TEST_F(WeaponTemplates, ALauncherHoldsItsEmptyClipUntilTheLastSecondOfTheReload) {
    Strela& launcher = LivePart<Strela, DartController>(TypeDetal::Стрела, &Specifications::dartController);
    Run(1.0f);
    ASSERT_TRUE(launcher.animationController);
    EXPECT_NEAR(launcher.animationController->GetAnimationTime(), 0.1f, 0.05f) << "paused with the dart gone";
    // The clip goes on at about 5 s and needs 1.05 s to get from 0.1 to 1.15, so it is done
    // shortly after 6 s; looking at 6.5 s leaves some slack.
    Run(5.5f);  // the reload is 6 s; the clip went on a second before its end
    EXPECT_NEAR(launcher.animationController->GetAnimationTime(), 1.15f, 0.05f) << "the new dart is in";
}

TEST_F(WeaponTemplates, AGlandSqueezesOnceAndHoldsUntilTwoThirdsOfTheReload) {
    Yad& gland = LivePart<Yad, PoisonController>(TypeDetal::Яд, &Specifications::poisonController);
    Run(1.5f);
    ASSERT_TRUE(gland.animationController);
    EXPECT_NEAR(gland.animationController->GetAnimationTime(), 0.95f, 0.05f);
    Run(5.0f);
    EXPECT_NEAR(gland.animationController->GetAnimationTime(), 0.95f, 0.05f) << "still held at 6.5 s";
    // Two thirds of 10 s plus 0.4 s is about 7.07 s. At 7.5 s the new squeeze is some 0.43 s in,
    // well below 0.9, and at 8.5 s it has reached its hold again.
    Run(1.0f);  // 2/3 of the 10 s reload after its end event (at 0.4 s) it squeezes again
    EXPECT_LT(gland.animationController->GetAnimationTime(), 0.9f);
    Run(1.0f);
    EXPECT_NEAR(gland.animationController->GetAnimationTime(), 0.95f, 0.05f);
}

TEST_F(WeaponTemplates, TheEffectsAreInactiveTemplatesThatStopThemselves) {
    engine::Object& holder = world().CreateObject("Effects");
    engine::Object& sparks = BuildDischargeEffect(world(), &holder);
    engine::Object& emitter = BuildPoisonEmitter(world(), &holder);
    engine::Object& passive = BuildPassiveSparks(world(), &holder);
    for (engine::Object* effect : {&sparks, &emitter, &passive}) EXPECT_FALSE(effect->ActiveSelf()) << effect->Name();
    EXPECT_TRUE(sparks.GetComponent<ShortParticleController>()->part);
    auto yad2 = emitter.GetComponent<Yad2>();
    ASSERT_TRUE(yad2 && yad2->part && yad2->cloud);
    // Templates are nested: the emitter holds the cloud it releases, which is itself inactive and
    // carries its own behaviour.
    EXPECT_TRUE(yad2->cloud->GetComponent<Yad3>());
    EXPECT_FALSE(yad2->cloud->ActiveSelf());
    // The passive sparks loop, so their emission has no end of its own.
    EXPECT_TRUE(passive.GetComponent<engine::ParticleSystem>()->simulation.settings.looping);
}

}  // namespace
}  // namespace vantrel::content
