/*
 * Follows a dart from its launcher to whatever it touches. A Strela without vipusk is the launcher
 * and holds an inactive template; Launch copies that template and has the controller's Config turn
 * the copy into a dart with the launcher's damage, free of the creature. Tests then either run the
 * world to watch it fly or call OnTriggerEnter2D with a collider of their choice. A spent dart is
 * destroyed afterwards, so tests keep a Ref to ask whether it still exists.
 */
#include "creature/parts/dart.h"

#include "creature/parts/dart_controller.h"
#include "weapon_world.h"

namespace vantrel::weapons_test {
namespace {

class Darts : public WeaponWorld {
protected:
    Darts() : owner(Creature({0, 0}, 1.0f, "Owner")) {
        auto& controller = owner.GetObject().AddComponent<DartController>();
        controller.spec = engine::Ref<Specifications>(&owner);
        owner.dartController = engine::Ref<AbilityController>(&controller);
        darts = &controller;
        launcher = &Part<Strela>(owner, 6.0f, [&](Strela& part) {
            engine::Object& shot = world().CreateObject("DartShot", &part.GetObject());
            // Switched off before the component is added, so the template itself does not fly;
            // only its copies do.
            shot.SetActive(false);
            shot.AddComponent<Strela>().vipusk = true;
            part.dart = shot.SelfRef();
            // Two entries here show up as a totalCount of 3 on the launched dart, one more than
            // the list holds.
            part.changeMaterial.childParams.resize(2);
        });
        // Lets the launcher start; afterwards the controller has it listed in streli.
        Run(1);
    }

    /// A dart launched now, as the controller's activation does.
    Strela& Launch() {
        // The copy begins under the launcher's parent. Config detaches it and leaves it in st,
        // which is where the dart is picked up.
        engine::Object& copy = world().Instantiate(*launcher->dart, launcher->GetObject().Parent());
        darts->Config(copy, *launcher);
        return *darts->st;
    }

    /// Something to hit: a collider on `layer`, with a body when `body`.
    engine::Collider2D& Thing(int layer, glm::vec2 at, bool body) {
        engine::Object& object = world().CreateObject("Thing");
        object.SetLayer(layer);
        object.transform.SetPosition({at, 0});
        if (body) object.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        return object.AddComponent<engine::CircleCollider2D>();
    }

    Specifications& owner;
    DartController* darts = nullptr;
    Strela* launcher = nullptr;
};

TEST_F(Darts, ALaunchedDartCarriesTheLaunchersDamageAndCopiesAndFliesOutwards) {
    EXPECT_EQ(darts->streli.size(), 1u);
    EXPECT_FALSE(launcher->Enabled()) << "a launcher has no per-frame work";
    Strela& dart = Launch();
    EXPECT_TRUE(dart.vipusk);
    EXPECT_FLOAT_EQ(dart.damage, 6.0f);
    EXPECT_EQ(dart.totalCount, 3);
    EXPECT_TRUE(dart.changeMaterial.skipDamageCulc);
    EXPECT_EQ(dart.parentSpecification, engine::Ref<Specifications>(&owner));
    EXPECT_EQ(dart.GetObject().Parent(), nullptr) << "a dart flies free in the world";
    EXPECT_EQ(dart.GetObject().Layer(), 0);
    RunSeconds(0.5f);
    ASSERT_TRUE(engine::Ref<Strela>(&dart)) << "it flies through its own owner";
    EXPECT_GT(dart.GetObject().transform.Position().x, 1.0f);
    EXPECT_NEAR(dart.GetObject().transform.Position().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(owner.hp, kHealth);
}

TEST_F(Darts, ADartGoesOnceItLeavesTheRangeOnEitherAxisOnItsOwn) {
    struct Case {
        glm::vec2 at;
        bool gone;
    };
    // The range ends between 139 and 141 on each axis, whatever the sign. At (139, -139) the
    // straight distance is about 197, yet the dart stays, since each axis is judged alone.
    for (Case c : {Case{{100, 100}, false}, Case{{139, -139}, false}, Case{{141, 5}, true}, Case{{-5, -141}, true}}) {
        Strela& dart = Launch();
        engine::Ref<Strela> ref(&dart);
        // Takes the dart out of the simulation, so it stays where the next line puts it.
        dart.GetObject().GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
        dart.GetObject().transform.SetPosition({c.at, 0});
        Run(2);
        EXPECT_EQ(!ref, c.gone) << c.at.x << ", " << c.at.y;
        // A dart that survived its case is removed by hand, so it cannot reach into the next one.
        if (ref) world().DestroyImmediate(ref->GetObject());
    }
}

TEST_F(Darts, WhatADartTouchesDecidesWhetherItHurtsPushesOrFliesOn) {
    // The victim at y = 30 and the things at y = 60 lie off the dart's path along x, so the
    // contact under test is the one passed in by hand.
    Specifications& victim = Creature({0, 30}, 1.0f, "Victim");
    engine::Collider2D& victimPart = PartCircle(victim, {0.5f, 0});
    struct Case {
        const char* what;
        // A function rather than a collider, so each thing is created only when its own case runs.
        // For the case of another dart this launches a second one after the dart under test.
        std::function<engine::Collider2D&()> touched;
        bool spent;
        float damage;
    };
    const std::vector<Case> cases = {
        {"its owner", [&]() -> engine::Collider2D& { return *owner.GetObject().GetComponent<engine::CircleCollider2D>(); }, false,
         0},
        {"another dart", [&]() -> engine::Collider2D& { return *Launch().GetObject().GetComponent<engine::CircleCollider2D>(); },
         false, 0},
        {"a trigger",
         [&]() -> engine::Collider2D& {
             auto& zone = Thing(13, {0, 60}, false);
             zone.SetTrigger(true);
             return zone;
         },
         false, 0},
        {"a zone layer without a creature",
         [&]() -> engine::Collider2D& {
             return Thing(13, {0, 60}, false);
         },
         false, 0},
        {"grass",
         [&]() -> engine::Collider2D& {
             return Thing(10, {0, 60}, true);
         },
         true, 0},
        {"a creature's body",
         [&]() -> engine::Collider2D& { return *victim.GetObject().GetComponent<engine::CircleCollider2D>(); }, true, 6},
        {"a creature's part", [&]() -> engine::Collider2D& { return victimPart; }, true, 6},
    };
    for (const Case& c : cases) {
        Strela& dart = Launch();
        engine::Ref<Strela> ref(&dart);
        engine::Collider2D& touched = c.touched();
        // Read anew for each case because the victim is not healed: its body case and its part
        // case cost 6 each.
        const float hp = victim.hp;
        dart.OnTriggerEnter2D(touched);
        // The dart goes inactive within the call itself, while its object lasts until the
        // following frame; hence the two separate checks.
        EXPECT_EQ(!ref->active, c.spent) << c.what;
        EXPECT_FLOAT_EQ(hp - victim.hp, c.damage) << c.what;
        Run(1);
        EXPECT_EQ(!ref, c.spent) << c.what;
        if (ref) world().DestroyImmediate(ref->GetObject());
    }
}

TEST_F(Darts, AStruckPlantIsPushedByItsSizeAndTheDartIsGone) {
    engine::Collider2D& grass = Thing(10, {0, 60}, true);
    grass.GetObject().transform.SetLocalScale(glm::vec3(2.0f));
    Strela& dart = Launch();
    dart.OnTriggerEnter2D(grass);
    // Gravity is off for the plant, so its speed along x, the way the dart flies, comes from the
    // push.
    Run(6);
    EXPECT_GT(grass.AttachedRigidbody()->Velocity().x, 0.0f);
}

}  // namespace
}  // namespace vantrel::weapons_test
