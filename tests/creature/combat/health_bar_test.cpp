/*
 * Drives the bar built by `content::BuildHealthBar` through a runtime fixture and reads back what
 * its sprites, texts and transform would show. The fixture cases use one bar under a bare creature
 * object: where a case needs `isLocal` or `multiplayer`, it sets the flag first and then makes the
 * call whose effect it checks. Placement cases move the creature, run a frame and only then read
 * the bar's world transform. The last test puts three bars into a rendered scene, saves the
 * picture and measures one patch of it.
 */
#include "creature/combat/health_bar.h"

#include "content/creature/parts/health_bar_look.h"
#include "content/look/materials.h"
#include "content/meshes/lathe.h"
#include "content/scenes/water_stage.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "support/runtime_fixture.h"

namespace vantrel {
namespace {

// Holds for an empty list whichever value is asked for, so a check through it says something only
// while the builder fills the sprite lists.
bool AllDrawn(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, bool drawn) {
    return std::all_of(sprites.begin(), sprites.end(), [drawn](const auto& sprite) { return sprite->Enabled() == drawn; });
}

class HealthBar : public engine_test::RuntimeFixture {
protected:
    // gtest constructs the fixture anew for each test, so each starts with a fresh bar that no
    // earlier test has switched. The "Creature" object passed here becomes the bar's parent, which
    // the placement tests fetch again through `Parent()`.
    HpS& bar = content::BuildHealthBar(world(), &world().CreateObject("Creature"));
};

TEST_F(HealthBar, ItStartsHiddenAndShowsTheMainSetWhenTurnedOn) {
    Frames(1);
    EXPECT_TRUE(AllDrawn(bar.sprites, false));
    // Hidden means two things here: the renderers are off and the colour has zero alpha. `On()`
    // has to undo both, or the bar would be enabled yet invisible.
    EXPECT_FLOAT_EQ(bar.sprites[0]->colour.a, 0.0f);
    bar.isLocal = true;
    bar.On();
    EXPECT_TRUE(AllDrawn(bar.sprites, true));
    EXPECT_TRUE(AllDrawn(bar.spritesInvers, false));
    EXPECT_FLOAT_EQ(bar.sprites[0]->colour.a, 1.0f);
}

TEST_F(HealthBar, InAMatchEachCreatureDrawsOnlyItsOwnSet) {
    struct Case {
        bool isLocal;
        bool lastOn;
        bool main, second, name;
    };
    // A remote bar draws its second set and the name whether `On` or `Off` came last, while a
    // local bar lets its main set follow the call and hides the rest. One bar runs through the
    // rows in order, so each row must also undo the one before: the third has to hide the second
    // set and the name that the second row left drawn.
    const Case cases[] = {
        {false, true, false, true, true},
        {false, false, false, true, true},
        {true, true, true, false, false},
        {true, false, false, false, false},
    };
    bar.multiplayer = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "local " << c.isLocal << ", on " << c.lastOn);
        bar.isLocal = c.isLocal;
        if (c.lastOn) {
            bar.On();
        } else {
            bar.Off();
        }
        EXPECT_TRUE(AllDrawn(bar.sprites, c.main));
        EXPECT_TRUE(AllDrawn(bar.spritesInvers, c.second));
        EXPECT_EQ(bar.nameText->renderer->Enabled(), c.name);
    }
}

TEST_F(HealthBar, ARemoteCreaturesSecondSetFadesToEightTenthsAndALocalOneIgnoresIt) {
    bar.multiplayer = true;
    // The factor is scaled by 0.8, so a full 1.0 ends at 0.8 for the sprites and the name alike.
    bar.SetAlphaMulti(1.0f);
    EXPECT_FLOAT_EQ(bar.spritesInvers[0]->colour.a, 0.8f);
    EXPECT_FLOAT_EQ(bar.nameText->Colour().a, 0.8f);
    bar.isLocal = true;
    // Had a local bar taken this 0.2, the alpha would have left 0.8; the unchanged value shows
    // that the call did nothing to it.
    bar.SetAlphaMulti(0.2f);
    EXPECT_FLOAT_EQ(bar.spritesInvers[0]->colour.a, 0.8f);
}

TEST_F(HealthBar, OutsideAMatchACreatureNotMarkedLocalShowsTheSecondSetWhileTheMainIsHidden) {
    // No flag is set in this test, so it covers the defaults a bar is built with: the second set
    // is drawn exactly while the main set is disabled.
    bar.SetEnable(false);
    EXPECT_TRUE(AllDrawn(bar.spritesInvers, true));
    bar.SetEnable(true);
    EXPECT_TRUE(AllDrawn(bar.spritesInvers, false));
}

TEST_F(HealthBar, TheFillFollowsHealthAndNeverTurnsInsideOut) {
    // Read before the first fill, so the loop can prove that only the width changes.
    const float height = bar.hp->sprite.size.y;
    struct Case {
        float koef, width;
    };
    // The share is held between 0 and 1: -0.3 gives an empty bar, 1.7 a full one, and 0.5 half of
    // `hpScale0`. NaN needs its own row because comparisons with it are false, so a simple clamp
    // would let it through into the sprite's size.
    for (Case c : {Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{-0.3f, 0.0f}, Case{1.7f, 1.0f}, Case{std::nanf(""), 0.0f}}) {
        SCOPED_TRACE(c.koef);
        bar.SetHpKoef(c.koef);
        EXPECT_FLOAT_EQ(bar.hp->sprite.size.x, bar.hpScale0 * c.width);
        EXPECT_FLOAT_EQ(bar.hp->sprite.size.y, height);
        EXPECT_FLOAT_EQ(bar.hpInvers->sprite.size.x, bar.hpInversScale0 * c.width);
    }
}

TEST_F(HealthBar, TheLevelLabelReadsLevelInThePlayersLanguageAndTheNumber) {
    struct Case {
        const char* language;
        const char* text;
    };
    MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    for (Case c : {Case{"en", "Level\n12"}, Case{"de", "Stufe\n12"}, Case{"zh", "等级\n12"}}) {
        SCOPED_TRACE(c.language);
        // The lambda copies `c` because the source stays set beyond this loop pass, when a
        // reference would dangle. `ResetLanguage` has to follow, so that the label is not built in
        // the language of the pass before.
        MyFramework::XmlIO::SetLanguageSource([c] { return std::string(c.language); });
        MyFramework::XmlIO::ResetLanguage();
        bar.SetLevel(12);
        EXPECT_EQ(bar.levelText->Text(), c.text);
        // A matching string alone would not show that anything can be drawn; a positive width
        // means the text also produced a sprite, for the Chinese characters too.
        EXPECT_GT(bar.levelText->renderer->sprite.size.x, 0.0f);
    }
    // The language source is shared by the whole process, so it is cleared before other tests can
    // inherit "zh".
    MyFramework::XmlIO::SetLanguageSource(nullptr);
}

TEST_F(HealthBar, WhileItShowsItStaysUprightAboveItsCreatureHoweverTheCreatureTurns) {
    engine::Object& creature = *bar.GetObject().Parent();
    // Taken before the creature moves, this is the offset the builder chose; the expected
    // positions below are worked out from it.
    const glm::vec3 offset = bar.GetObject().transform.LocalPosition();
    Frames(1);
    bar.isLocal = true;
    bar.On();
    for (float degrees : {0.0f, 90.0f, 180.0f, 237.0f}) {
        SCOPED_TRACE(degrees);
        creature.transform.SetLocalPosition({3.0f, -2.0f, 0.0f});
        creature.transform.SetLocalScale(glm::vec3(2.0f));
        creature.transform.SetLocalEulerAngles({0.0f, 0.0f, degrees});
        Frames(1);
        const engine::Transform& shown = bar.GetObject().transform;
        // The offset is scaled with the creature but not rotated. At 180 degrees an ordinary child
        // would hang below its parent, yet the bar must still be at (3, -2) plus twice the offset.
        const glm::vec3 expected = glm::vec3(3.0f, -2.0f, 0.0f) + offset * 2.0f;
        EXPECT_NEAR(shown.Position().x, expected.x, 1e-4f);
        EXPECT_NEAR(shown.Position().y, expected.y, 1e-4f) << "above the creature, at its size";
        EXPECT_NEAR(shown.Right().x, 1.0f, 1e-4f) << "the bar reads across";
        EXPECT_NEAR(shown.Up().y, 1.0f, 1e-4f);
    }
}

// Another player's name reads at every view: its display grows with the creature between a
// smallest and a largest share of the view's height, from the bar's bottom edge; your own display
// keeps its creature's size.
TEST_F(HealthBar, AnotherPlayersDisplayIsSizedForTheViewAndGrowsFromItsBottomEdge) {
    engine::Object& creature = *bar.GetObject().Parent();
    const glm::vec3 offset = bar.GetObject().transform.LocalPosition();
    auto& camera = world().CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.orthographic = true;
    Frames(1);
    struct Case {
        bool isLocal;
        float viewHalfHeight, creatureScale;
        float displayScale;  // the display's world scale
    };
    // The limits are shares of the view's full height, which is twice the half height: 20 gives 40
    // units. The smallest share times 40 is the line's height in the world, and dividing by
    // `kNameLine`, its height at scale 1, gives the display's scale. The close view does the same
    // with 4 units and the largest share.
    const Case cases[] = {
        {false, 5.0f, 1.0f, HpS::kGrowth},                                  // grows with the creature
        {false, 5.0f, 1.2f, HpS::kGrowth * 1.2f},                           // a larger one, larger
        {false, 20.0f, 1.0f, HpS::kSmallestLine * 40.0f / HpS::kNameLine},  // far out: still readable
        {false, 2.0f, 1.0f, HpS::kLargestLine * 4.0f / HpS::kNameLine},     // close up: no larger
        {true, 20.0f, 1.0f, 1.0f},                                          // your own: the creature's
    };
    bar.multiplayer = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "local " << c.isLocal << ", view " << c.viewHalfHeight << ", scale "
                                        << c.creatureScale);
        bar.isLocal = c.isLocal;
        if (c.isLocal) bar.On();
        else bar.Off();
        camera.orthographicSize = c.viewHalfHeight;
        creature.transform.SetLocalPosition({1.0f, 2.0f, 0.0f});
        creature.transform.SetLocalScale(glm::vec3(c.creatureScale));
        Frames(1);
        const engine::Transform& shown = bar.GetObject().transform;
        EXPECT_NEAR(shown.LossyScale().x, c.displayScale, 1e-4f);
        // The display is placed by its centre, so its lower edge lies half a height, at the
        // display's own scale, below that. The expected edge depends on the creature's scale
        // alone: when the view enlarges the display, its centre has to rise by as much as its half
        // height grows.
        const float bottom = shown.Position().y - HpS::kHalfHeight * c.displayScale;
        EXPECT_NEAR(bottom, 2.0f + (offset.y - HpS::kHalfHeight) * c.creatureScale, 1e-4f) << "the bar's bottom stays put";
    }
}

/// Three creatures on the water: yours at full health, a hurt mob, and another player.
TEST(HealthBarScreens, BarsFloatAboveTheirCreatures) {
    testing_render::OffscreenWindow();
    MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
    struct Scene : engine_test::RuntimeFixture {
        // `TestBody` is pure virtual in gtest's base class; the empty override lets the scene be
        // made as a local object and run by hand.
        void TestBody() override {}
        void Run() {
            engine::Renderer renderer;
            content::BuildWaterStage(world(), content::PondWater(), 5u);
            auto body = content::Lathe(content::RoundProfile(0.7f, 1.7f, 0.1f, 18), 28);
            const glm::vec4 colours[] = {{0.95f, 0.62f, 0.35f, 1}, {0.55f, 0.74f, 0.98f, 1}, {0.86f, 0.56f, 0.92f, 1}};
            for (int i = 0; i < 3; ++i) {
                engine::Object& creature = world().CreateObject("Creature");
                // Places the creatures at x = -5, 0 and 5, so their bars do not overlap.
                creature.transform.SetLocalPosition({-5.0f + 5.0f * float(i), -0.8f, 0.0f});
                content::SkinLook look;
                look.body = colours[i];
                auto& renderer = creature.AddComponent<engine::MeshRenderer>();
                renderer.mesh = body;
                renderer.material = content::CreatureMaterial(look);
                HpS& bar = content::BuildHealthBar(world(), &creature);
                bars.push_back(&bar);
            }
            Frames(1);
            bars[0]->isLocal = true;
            bars[0]->On();
            bars[0]->SetHpKoef(1.0f);
            bars[1]->On();
            bars[1]->SetHpKoef(0.35f);
            bars[2]->multiplayer = true;
            bars[2]->nameText->SetText("Пузырь");
            bars[2]->SetLevel(7);
            // With `multiplayer` set and `isLocal` left alone, this bar is a remote one, and `Off`
            // still shows its second set and name.
            bars[2]->Off();
            bars[2]->SetAlphaMulti(1.0f);
            bars[2]->SetHpKoef(0.7f);
            // The badges the match hands out, beside the remote bar.
            for (int i = 0; i < 3; ++i) {
                for (int kind = 0; kind < 2; ++kind) {
                    engine::Object& badge = world().CreateObject("Badge");
                    // Three columns and two rows, 0.42 apart: damage badges above, resist badges
                    // below.
                    badge.transform.SetLocalPosition({3.8f + 0.42f * float(i), 2.4f - 0.42f * float(kind), -3.0f});
                    auto& sprite = badge.AddComponent<engine::SpriteRenderer>();
                    sprite.sprite = kind == 0 ? bars[2]->damage[std::size_t(i)] : bars[2]->resist[std::size_t(i)];
                    sprite.material = engine::DefaultSpriteMaterial(sprite.sprite.texture);
                }
            }
            Frames(1);
            platform::Image shot = engine::RenderSystem::Screenshot(renderer, 1280, 720, 0.0f);
            testing_render::SaveScreenshot(shot, "creature-health-bars");
            // The full green bar above the first creature is bright green against the water.
            glm::vec4 fill = testing_render::AverageOf(shot, {0.21f, 0.43f, 0.04f, 0.01f});
            // Compares two channels instead of naming an exact colour, so small changes in shading
            // pass: with red at 0.3, green has to be above 0.5.
            EXPECT_GT(fill.g, fill.r + 0.2f);
        }
        std::vector<HpS*> bars;
    } scene;
    scene.Run();
}

}  // namespace
}  // namespace vantrel
