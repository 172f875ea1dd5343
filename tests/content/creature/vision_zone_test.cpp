/*
 * Checks how creatures see: the vision zone and its links to the creature's statistics, the pupil
 * wiring of the eye templates, pupils that slide towards grass or towards the editor's finger, and
 * the eyes of a spawned mob joining its vision and adding to its health. The earlier tests work on
 * catalogue templates or a bare root put together by hand, while the last spawns whole mobs from
 * the installed creature template.
 */
#include "content/creature/vision_zone.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "content/creature/body_template.h"
#include "creature/combat/specifications.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/editor_eyes.h"
#include "creature/parts/eye.h"
#include "creature/parts/vision.h"
#include "creature/parts/vision_zone_relay.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/world.h"
#include "framework/core/ochered.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

namespace vantrel::content {
namespace {

class CreatureVision : public engine_test::RuntimeFixture {
protected:
    CreatureVision() {
        // Set first, so the directory is known before any test asks for the catalogue scene.
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());  // the parts' values
        InstallCreatureLook(true);
        world().CreateObject("Main camera").AddComponent<MyFramework::Ochered>();
    }

    /// The catalogue's template of the first part of `kind`.
    Glaz& EyeTemplate(TypeDetal kind) {
        // Empty slots are passed over and the first match wins. The kind has to be an eye, because
        // the part found is cast to Glaz and dereferenced.
        ChastiTelaScene& catalogue = ChastiTelaScene::Of(world());
        for (const auto& part : catalogue.partsOfBody)
            if (part && part->changeMaterial.typeDetal == kind) return *engine::RefCast<Glaz>(part);
        // A reference cannot stand for "nothing found", so a missing kind throws, which fails the
        // test that asked.
        throw std::runtime_error("no such part");
    }

    engine::Object& CreatureRoot() {
        engine::Object& root = world().CreateObject("Mob");
        root.SetLayer(8);
        // A kinematic body is not moved by gravity or forces, so the root stays where a test puts
        // it.
        root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Kinematic);
        root.AddComponent<Specifications>();
        return root;
    }
};

TEST_F(CreatureVision, AddVisionBuildsTheZoneAndLinksTheVisionToTheCreature) {
    engine::Object& root = CreatureRoot();
    Glaz0& vision = AddVision(root);
    engine::Ref<Specifications> spec = root.GetComponent<Specifications>();
    // The link is checked in both directions, since the statistics and the vision each hold a
    // reference to the other.
    EXPECT_EQ(spec->glaz.TryGet(), &vision);
    EXPECT_EQ(vision.spec, spec);
    ASSERT_TRUE(vision.objSled);
    engine::Object& zone = *vision.objSled;
    EXPECT_EQ(zone.Parent(), &root);
    EXPECT_FALSE(zone.ActiveSelf()) << "on only while the creature is on screen";
    EXPECT_EQ(zone.Layer(), GlazaSled::kVisionLayer);
    auto circle = zone.GetComponent<engine::CircleCollider2D>();
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->IsTrigger());
    EXPECT_FLOAT_EQ(circle->Radius(), kVisionRadius);
    auto relay = zone.GetComponent<GlazaSled>();
    ASSERT_TRUE(relay);
    EXPECT_EQ(relay->gl0.TryGet(), &vision);
    EXPECT_EQ(relay->specification, spec);
}

TEST_F(CreatureVision, EyesWithAPupilMoveItAndTheCompoundEyeIsPassive) {
    for (TypeDetal kind : {TypeDetal::Глаз, TypeDetal::ГлазНаНожке}) {
        Glaz& eye = EyeTemplate(kind);
        ASSERT_TRUE(eye.zr && eye.yabl) << int(kind);
        EXPECT_EQ(eye.zr->Name(), "Pupil");
        EXPECT_EQ(eye.yabl->Name(), "Eyeball");
        EXPECT_EQ(eye.zr->Parent(), &*eye.yabl);
        EXPECT_FALSE(eye.passiveGlaz);
        EXPECT_GT(eye.pupilTravel, 0.0f);
        // The bound is strict, so a template left at the default travel fails: each eye with a
        // pupil needs a value that suits its own eyeball.
        EXPECT_LT(eye.pupilTravel, Glaz::kDefaultPupilTravel) << "the pupil stays on the eyeball";
    }
    EXPECT_TRUE(EyeTemplate(TypeDetal::Фасеточный).passiveGlaz);
}

TEST_F(CreatureVision, ACreatureOnScreenLooksAtTheGrassBesideItAndTheEditorsEyesFollowTheFinger) {
    // The zone is a trigger circle and the grass has a collider, so this test needs a physics
    // world for the two to meet.
    engine::Physics2DWorld physics{runtime};
    engine::Object& root = CreatureRoot();
    Glaz0& vision = AddVision(root);
    engine::Object& part = world().Instantiate(EyeTemplate(TypeDetal::Глаз).GetObject(), &root);
    part.transform.SetLocalPosition({0.3f, 0.8f, -0.3f});
    part.transform.SetLocalEulerAngles({-90, 90, 0});
    Glaz& eye = *part.GetComponent<Glaz>();
    eye.parentSpecification = root.GetComponent<Specifications>();
    part.SetActive(true);
    engine::Object& grass = world().CreateObject("Grass");
    grass.SetLayer(10);
    grass.transform.SetPosition({4, 0, 0});
    grass.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    Frames(1);
    // The resting offset of the pupil, taken before the vision is switched on; the later offsets
    // are compared with it. World positions are used, so the turn given to the eye does not
    // matter.
    const glm::vec3 centre = eye.zr->transform.Position() - eye.yabl->transform.Position();
    vision.Visible();
    Frames(60);

    // Layer 10 is the one the grass was given above.
    ASSERT_EQ(vision.GetObject(10, false).TryGet(), &grass);
    const glm::vec3 looking = eye.zr->transform.Position() - eye.yabl->transform.Position();
    // Half of the eye's r is asked for, so a slight tremor of the pupil does not count as looking.
    EXPECT_GT(looking.x - centre.x, 0.5f * eye.r) << "the pupil slid towards the grass";
    EXPECT_NEAR(looking.z, centre.z, 1e-5f) << "and kept its depth";

    // The same creature in the editor: its pupils follow the finger instead.
    AddEditorEyes(root);
    auto push = part.GetComponent<GlazPush>();
    ASSERT_TRUE(push);
    EXPECT_EQ(push->zr, eye.zr);
    // The game's eye and vision are switched off so that only the editor's component moves the
    // pupil they would otherwise share.
    eye.SetEnabled(false);
    vision.SetEnabled(false);
    root.SetName(Glaz0Touch::kObjectName);
    Frames(1);
    root.GetComponent<Glaz0Touch>()->sled = true;
    // The finger is put 5 units to the left, opposite the grass, so a pupil still resting where
    // the game left it cannot pass. It has to cross the centre and travel more than the eye's r in
    // all.
    root.GetComponent<Glaz0Touch>()->sledV = glm::vec2(eye.yabl->transform.Position()) + glm::vec2(-5, 0);
    Frames(90);
    const glm::vec3 following = eye.zr->transform.Position() - eye.yabl->transform.Position();
    EXPECT_LT(following.x, centre.x - 0.5f * eye.r);
    EXPECT_NEAR(following.z, centre.z, 1e-4f) << "the editor's pupils sit as deep as the game's";
}

// The kinds the mob test takes out to make its blind twin. An eye kind absent from here would stay
// on both mobs and be left out of the expected counts and health.
bool IsEye(TypeDetal kind) { return kind == TypeDetal::Глаз || kind == TypeDetal::ГлазНаНожке || kind == TypeDetal::Фасеточный; }

TEST_F(CreatureVision, AMobBuiltFromTheTemplateJoinsItsEyesToItsVisionAndGainsTheirHealth) {
    // The creature template carries the statistics and the vision itself.
    InstallCreatureTemplate([](engine::World& world) -> engine::Object& { return BuildCreatureTemplate(world); });
    Creature withEyes = DesignedCreature(1);  // stalk eyes, plain eyes and compound eyes
    // The twin keeps every part except the eyes, so a difference in health between the two mobs
    // comes from the eyes alone.
    Creature without = withEyes;
    float eyesValue = 0;
    int moving = 0, passive = 0;
    without.chast.clear();
    for (const ChastParameters& part : withEyes.chast) {
        const Cube* entry = ChastiTela::Current().Entry(part.id);
        ASSERT_TRUE(entry);
        if (!IsEye(entry->typeDetal)) {
            without.chast.push_back(part);
            continue;
        }
        eyesValue += entry->velichina0;  // level 1; a mirrored pair shares its value
        // The vision lists eyes, not record entries: one mirrored plain eye adds 2 to the moving
        // count but its value only once.
        int instances = part.hasMirror == ChastParameters::Mirror::Mirror ? 2 : 1;
        (entry->typeDetal == TypeDetal::Фасеточный ? passive : moving) += instances;
    }
    // Without these a design that had lost its eyes would pass by comparing zero with zero.
    ASSERT_GT(moving, 0);
    ASSERT_GT(passive, 0);
    ASSERT_GT(eyesValue, 0.0f);
    BotSpawn* seeing = SpawnBot(world(), withEyes, {-3, 0, 0});
    BotSpawn* blind = SpawnBot(world(), without, {3, 0, 0});
    ASSERT_TRUE(seeing && blind);
    // The spawned parts get a few frames to start and join the vision before its lists are
    // counted.
    Frames(3);

    auto spec = seeing->GetObject().GetComponent<Specifications>();
    auto vision = seeing->GetObject().GetComponent<Glaz0>();
    ASSERT_TRUE(spec && vision);
    EXPECT_EQ(spec->glaz, vision) << "the copy's statistics point at the copy's vision";
    EXPECT_EQ(vision->gl.size(), std::size_t(moving));
    EXPECT_EQ(vision->passivegl.size(), std::size_t(passive));
    // Compared by address: the zone must hang under this very mob, not under the template it was
    // copied from.
    EXPECT_TRUE(vision->objSled && vision->objSled->Parent() == &seeing->GetObject());
    auto blindSpec = blind->GetObject().GetComponent<Specifications>();
    // The tolerance only absorbs float rounding from subtracting two larger totals.
    EXPECT_NEAR(spec->maxHp - blindSpec->maxHp, eyesValue, 1e-3f);
    EXPECT_NEAR(spec->maxHpStart - blindSpec->maxHpStart, eyesValue, 1e-3f);
}

}  // namespace
}  // namespace vantrel::content
