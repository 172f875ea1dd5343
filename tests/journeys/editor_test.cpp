/*
 * Plays the creature editor the way a player would, by mouse, finger and keyboard, and checks both
 * what the screen shows and what the creature store holds. The fixture registers the editor scene
 * and a bare game scene, fills the save store and then starts the editor, in that order. Helpers
 * turn widgets and world points into screen positions; the tests send those to the simulated
 * player and let frames pass between steps. Edits are checked in the store after Save has been
 * pressed. Saves and scenes are reached through static calls, so the scenes are reset when a test
 * ends.
 */
#include "content/scenes/editor_scene.h"

#include "creature/model/part_catalogue.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/ring_button.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/catalogue_preview.h"
#include "editor/parts/own_colour.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/part_registry.h"
#include "editor/scene/pointer_pick.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_component.h"
#include "engine/ui/keyboard_focus.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace journeys {
namespace {

using MyFramework::Scene;
using EditorCube = vantrel::editor::Cube;

// Saving and loading must name the same planet, or a test would read back another creature than
// the one it edited.
constexpr std::int32_t kPlanet = 14;
constexpr std::int32_t kLevel = 2;
// The DNA the stored creature starts with; after a purchase the saved statistic must hold less
// than this.
constexpr std::int32_t kDna = 300;

/// The middle of what a part shows, in the world (its root may stand at the model's edge).
glm::vec3 ModelMiddle(engine::Object& part) {
    // The box starts inside out so that the first mesh replaces both corners. One mesh reaching
    // from x = 1 to x = 3 gives low 1, high 3 and a middle of 2. With no mesh low.x stays at 1e9
    // and high.x at -1e9, and the return falls back on the part's own position.
    glm::vec3 low(1e9f), high(-1e9f);
    for (auto& renderer : part.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh) continue;
        // Bounds are in the mesh's own space, and the renderers of one part can stand at different
        // places and turns, so each box is taken to the world before it is joined to the others.
        const engine::Bounds bounds = renderer->mesh->LocalBounds().Transformed(renderer->GetObject().transform.LocalToWorld());
        low = glm::min(low, bounds.min);
        high = glm::max(high, bounds.max);
    }
    return low.x <= high.x ? (low + high) * 0.5f : part.transform.Position();
}

/// The editor opened on a level-2 creature of planet 14, as the universe's Go opens it.
class EditorJourney : public testing::Test {
protected:
    // The kind of game and the planet are chosen first, then the level and a creature are saved,
    // and the scene starts last. Fixtures that clear openAtOnce stop short of opening the editor,
    // so their tests can first store a creature of their own.
    void SetUp() override {
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        // One named object is enough: finding "Game" tells a test that saving led out of the
        // editor.
        player.AddScene(int(Scene::SingleGame), [](engine::World& world) { world.CreateObject("Game"); });
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::SingleGameSave);
        vantrel::SavesManager::SetPlanet0101(kPlanet);
        vantrel::SavesManager::SetLevel(2, kPlanet);
        vantrel::SavesManager::SaveNowCreature();
        player.DrawEveryFrame(true);
        if (openAtOnce) player.Start(int(Scene::Redactor));
    }
    void TearDown() override { MyFramework::Scenes::Reset(); }

    /// A level-2 creature with DNA to spend on planet 14 (tail, jaw and a mirrored pair of eyes),
    /// opened in the editor.
    void OpenOnALevelTwoCreature() {
        using Mirror = vantrel::ChastParameters::Mirror;
        // Builds one saved part of the given kind. An id of 0 stands for "none found yet", so the
        // first catalogue entry of the kind wins and later ones are passed over.
        const auto part = [](vantrel::TypeDetal kind, glm::vec3 pos, glm::vec3 turn, Mirror code) {
            const vantrel::ChastiTela catalogue = vantrel::ChastiTela::FromTemplates();
            std::int32_t id = 0;
            for (const vantrel::Cube& entry : catalogue.objCube)
                if (entry.typeDetal == kind && id == 0) id = entry.id;
            return vantrel::ChastParameters(id, pos, turn, kind == vantrel::TypeDetal::Глаз ? 0.25f : 0.4f, 0, code, 1, {});
        };
        // One test pays for a spike, an eye and an upgrade out of this sum. The first entry of the
        // level list is the one the Level label is compared with.
        vantrel::StatisticsCreature statistic;
        statistic.dnk = kDna;
        statistic.level = {kLevel, 1, 1, 1, 1};
        // Tail and jaw lie on the midline at x = 0, while the eye stands at x = 0.25 and is marked
        // as mirrored. The pair is a single entry, so three entries describe the tail, the jaw and
        // two eyes.
        vantrel::Creature creature(vantrel::TeloParameters::Default(),
                                   {part(vantrel::TypeDetal::Хвост, {0, -0.9f, -0.85f}, {90, 90, 0}, Mirror::Left),
                                    part(vantrel::TypeDetal::Челюсть, {0, 0.95f, -0.85f}, {270, 90, 0}, Mirror::Left),
                                    part(vantrel::TypeDetal::Глаз, {0.25f, 0.5f, -1.7f}, {270, 90, 0}, Mirror::Mirror)},
                                   statistic, "Journey", kPlanet, true);
        // Takes the place of the creature SetUp stored for the same planet. The editor must find
        // it on opening, so it is saved and reloaded before the scene starts.
        vantrel::SavesManager::SaveCreatue(creature, kPlanet);
        vantrel::SavesManager::ReLoadCreature(kPlanet);
        player.Start(int(Scene::Redactor));
        player.Seconds(1.0);
    }

    /// Where a widget's middle is on screen, checked to be the widget's own there.
    std::optional<glm::vec2> ScreenOfWidget(engine::Object& widget) {
        // Converts the middle of the widget's canvas rectangle to a screen point and asks the
        // pointer router what would be hit there. The result is empty without a rectangle or
        // canvas, and also when something else lies on top, so a caller can tell a covered button
        // from a free one.
        auto rect = widget.GetComponent<engine::ui::RectTransform>();
        auto canvas = widget.GetComponentInParent<engine::ui::Canvas>();
        if (!rect || !canvas) return std::nullopt;
        const glm::vec2 screen = canvas->CanvasToScreen(rect->CanvasRect().Centre());
        auto hit = engine::ui::PointerRouter::HitTest(screen);
        // The graphic that is hit can be a label or picture inside the widget, so the search
        // climbs through its parents until it meets the widget or runs out.
        for (const engine::Object* at = hit ? &hit->graphic->GetObject() : nullptr; at != nullptr; at = at->Parent())
            if (at == &widget) return screen;
        return std::nullopt;
    }
    /// Where a point of the world is on screen.
    glm::vec2 ScreenOfWorld(glm::vec3 world) {
        engine::Object* camera = player.Find("Main Camera");
        auto lens = camera ? camera->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>{};
        // ADD_FAILURE records the failure and goes on, because a fatal ASSERT can't be used in a
        // function that returns a value. The caller then gets the point (0, 0) in a test that has
        // already failed.
        if (!lens) {
            ADD_FAILURE() << "no editor camera";
            return {};
        }
        const glm::vec3 at = lens->WorldToScreen(world, {float(player.Size().width), float(player.Size().height)});
        return {at.x, at.y};
    }
    /// The shown ring button of the first catalogue part of `kind`.
    engine::Object* RingButtonOf(vantrel::TypeDetal kind) {
        const vantrel::ChastiTela& catalogue = vantrel::ChastiTela::Current();
        for (vantrel::editor::ButtonObj* button : player.Shown<vantrel::editor::ButtonObj>()) {
            // The number indexes the catalogue from 0, unlike a part's id, which is one higher.
            // With 10 entries, 9 is looked up and 10 is passed over. The negative case is tested
            // before the cast to size_t, which would turn -1 into a huge index.
            if (button->cvet || button->num < 0 || std::size_t(button->num) >= catalogue.objCube.size()) continue;
            if (catalogue.objCube[std::size_t(button->num)].typeDetal == kind) return &button->GetObject();
        }
        return nullptr;
    }
    // Collects the parts flagged glav in registry order, leaving out those that are gone or being
    // destroyed. The tests count a mirrored pair once this way and take the last element for the
    // part placed most recently, so they depend on both the filter and the order.
    static std::vector<EditorCube*> MainParts() {
        std::vector<EditorCube*> parts;
        for (const auto& part : vantrel::editor::AllObjects::objects)
            if (EditorCube* cube = part.TryGet(); cube && cube->glav && !cube->GetObject().BeingDestroyed())
                parts.push_back(cube);
        return parts;
    }

    /// Taps a ring's part button: the part panel then shows its preview, name and price.
    void PreviewFromTheRing(vantrel::TypeDetal kind, bool finger) {
        // Press and release fall in different frames. A failed ASSERT ends this helper but not the
        // test that called it, which is why the panel is checked again before its preview is used.
        engine::Object* button = RingButtonOf(kind);
        ASSERT_NE(button, nullptr) << "the ring shows the part";
        const auto at = ScreenOfWidget(*button);
        ASSERT_TRUE(at) << "the ring button is uncovered";
        player.PointerDown(*at, finger);
        player.Frames(1);
        player.PointerUp(*at, finger);
        player.Seconds(0.6);  // the panel slides out and back with the preview
    }

    /// Presses the part panel's preview and drags it onto the body at `world`, in frames as a hand
    /// would, through the world points of `via` on the way; `atStop` runs while the part is held
    /// at each of them (and at the end, before letting go).
    void DragPreviewTo(glm::vec3 world, bool finger, const std::vector<glm::vec3>& via = {},
                       const std::function<void(std::size_t)>& atStop = {}) {
        vantrel::editor::Svoictva* panel = vantrel::editor::Svoictva::sv.TryGet();
        ASSERT_TRUE(panel && panel->objChast0) << "the part panel shows a preview";
        // Taken before the press, because the press turns the preview into the part that is
        // dragged. The two frames after it let the press take hold before the first move.
        glm::vec2 from = ScreenOfWorld(panel->objChast0->transform.Position());
        player.PointerDown(from, finger);
        player.Frames(2);
        // The target is simply the last stop, so way points and end share one loop. With one point
        // in `via` there are two stops: `atStop` gets 0 over that point and 1 at the target.
        std::vector<glm::vec3> stops = via;
        stops.push_back(world);
        constexpr int kSteps = 24;
        glm::vec2 to = from;
        for (const glm::vec3& stop : stops) {
            to = ScreenOfWorld(stop);
            for (int i = 1; i <= kSteps; ++i) {
                // The path is a straight line on the screen, not in the world. From x = 100 to x =
                // 340 the 24 steps are 10 pixels each: the first move lands on 110 and the last
                // exactly on 340.
                player.PointerMove(from + (to - from) * (float(i) / float(kSteps)), finger);
                player.Frames(1);
            }
            // The next leg starts where this one ended. The extra frames give the held part time
            // to follow the pointer before `atStop` looks at it.
            from = to;
            player.Frames(4);
            // The loop runs by reference, so the distance from the first element is the stop's
            // index. This holds as long as `stops` isn't changed inside the loop.
            if (atStop) atStop(std::size_t(&stop - stops.data()));
        }
        player.PointerUp(to, finger);
        player.Seconds(0.5);
    }

    Player player;
    // Read by SetUp. Derived fixtures clear it in their constructors, which run before SetUp;
    // clearing it in a test body would come too late.
    bool openAtOnce = true;
};

// Runs on the creature stored by SetUp, not on the one given kDna, so the DNA label is compared
// with startDnk.
TEST_F(EditorJourney, TheEditorOpensOnThePlanetsCreatureWithItsLevelAndDna) {
    player.Seconds(1.0);
    player.Screenshot("journey-editor-open-1280x720");
    EXPECT_EQ(vantrel::editor::AllObjects::GetCountObjects(), 3) << "a planet's first creature: eye, tail and mouth";
    EXPECT_EQ(player.Text("DNK"), std::to_string(vantrel::SavesManager::startDnk));
    EXPECT_TRUE(player.VisiblePoint("SaveButton")) << "the Save button shows";
    EXPECT_TRUE(player.VisiblePoint("BackButton"));
}

TEST_F(EditorJourney, TheBodyTabsLengthButtonBringsTheBodySlidersIn) {
    player.Seconds(1.0);
    ASSERT_TRUE(player.Tap("TabButton1"));
    player.Seconds(0.4);
    ASSERT_TRUE(player.Tap("ParamButt"));
    player.Seconds(0.8);
    player.Screenshot("journey-editor-length-button-1280x720");
    ASSERT_TRUE(player.VisiblePoint("Length")) << "the length button shows the body's sliders";
    EXPECT_TRUE(player.VisiblePoint("Width"));
    // Read from the store, not from the body on screen, so the drag counts only once Save has
    // written it. Asking for more than 0.05 keeps a rounding difference from passing as a change.
    const float before = vantrel::SavesManager::LoadCreature(kPlanet, true).telo.dlina;
    ASSERT_TRUE(player.Drag("Length", {90.0f, 0.0f}, false));
    player.Seconds(0.5);
    ASSERT_TRUE(player.Tap("SaveButton"));
    player.Seconds(0.5);
    EXPECT_GT(vantrel::SavesManager::LoadCreature(kPlanet, true).telo.dlina, before + 0.05f) << "and they shape the body";
}

// The parameter is true for a finger and false for the mouse, and is handed on to the pointer
// calls that take it.
class EditorByPointer : public EditorJourney, public testing::WithParamInterface<bool> {
protected:
    EditorByPointer() { openAtOnce = false; }
};

// One long journey whose steps build on each other. The creature starts with three main parts, so
// the spike becomes the fourth and the eye the fifth; in the saved list they stand at index before
// = 3 and before + 1 = 4. Placing another part in between would shift these positions.
TEST_P(EditorByPointer, ASpikeAndAnEyeAreDraggedOnTheBodyColouredShapedUpgradedAndSaved) {
    const bool finger = GetParam();
    const std::string way = finger ? "finger" : "mouse";
    OpenOnALevelTwoCreature();
    player.Screenshot("journey-editor-" + way + "-0-new-parts-1280x720");
    ASSERT_TRUE(player.Tap("NewPart/Panel/Close")) << "the new parts of level 2 are shown first";
    player.Seconds(0.6);
    player.Screenshot("journey-editor-" + way + "-0-open-1280x720");
    EXPECT_EQ(player.Text("Level"), std::to_string(kLevel));
    const std::size_t before = MainParts().size();

    ASSERT_TRUE(player.Tap("ButtonWeapons"));
    player.Seconds(0.4);

    player.Screenshot("journey-editor-" + way + "-1-weapons-1280x720");
    PreviewFromTheRing(vantrel::TypeDetal::Шип, finger);
    player.Screenshot("journey-editor-" + way + "-2-spike-1280x720");
    vantrel::editor::Svoictva* panel = vantrel::editor::Svoictva::sv.TryGet();
    ASSERT_TRUE(panel && panel->objChast0) << "the part panel shows the spike's preview";
    // The preview carries a Spawn, and the Cube on its obj tells which part a press would make.
    // Its kind is compared with the button that was tapped, its name with the panel's text.
    auto spawn = panel->objChast0->GetComponentInChildren<vantrel::editor::Spawn>();
    ASSERT_TRUE(spawn && spawn->obj) << "pressing the preview would make the part";
    auto preview = spawn->obj->GetComponent<EditorCube>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->typeDetal, vantrel::TypeDetal::Шип);
    EXPECT_EQ(panel->nameText->GetText(), preview->name0);
    EXPECT_TRUE(player.VisiblePoint("MirrorPart")) << "the mirror toggle shows in the panel";
    EXPECT_EQ(MainParts().size(), before) << "a preview is no part yet";

    // Pressed, the preview becomes the spike, dragged onto the right flank: its twin appears.
    DragPreviewTo({0.55f, -0.6f, 0.0f}, finger);
    player.Screenshot("journey-editor-" + way + "-2b-spike-placed-1280x720");
    std::vector<EditorCube*> parts = MainParts();
    // An ASSERT, because the lines below take the last part for the spike, which holds only if
    // exactly one was added.
    ASSERT_EQ(parts.size(), before + 1) << "the spike stays on the body";
    EditorCube& spike = *parts.back();
    EXPECT_EQ(spike.typeDetal, vantrel::TypeDetal::Шип);
    EXPECT_TRUE(spike.buying) << "bought with the creature's DNA";
    // The drop point at x = 0.55 is off the midline, so the spike has to come with a twin. The
    // twin adds nothing to the count of main parts above.
    ASSERT_TRUE(spike.childCube) << "its twin on the other flank";

    // An eye from the eye ring, dragged across the tail on the midline (its twin goes and comes
    // back on the way) and then onto the face, clear of every part.
    ASSERT_TRUE(player.Tap("ButtonEyes"));
    player.Seconds(0.4);
    PreviewFromTheRing(vantrel::TypeDetal::Глаз, finger);
    // The list was read before the eye was made, but the tail belongs to the creature from the
    // start and is in it.
    EditorCube* tail = nullptr;
    for (EditorCube* part : parts)
        if (part->typeDetal == vantrel::TypeDetal::Хвост) tail = part;
    ASSERT_NE(tail, nullptr);
    const glm::vec3 tailAt = ModelMiddle(tail->GetObject());
    // The way points lie 0.45 to either side of the tail's middle, so the held eye crosses the
    // midline between them. The target has x = 0 itself.
    DragPreviewTo({0.0f, 0.02f, 0.0f}, finger, {tailAt + glm::vec3(0.45f, 0, 0), tailAt - glm::vec3(0.45f, 0, 0)});
    player.Screenshot("journey-editor-" + way + "-2d-eye-placed-1280x720");
    parts = MainParts();
    ASSERT_EQ(parts.size(), before + 2) << "the eye stays on the body";
    EXPECT_EQ(parts.back()->typeDetal, vantrel::TypeDetal::Глаз);
    EXPECT_TRUE(parts.back()->buying);

    // A body colour from the body's colour picker.
    const vantrel::Colour colourBefore = vantrel::editor::MonstrChange::Color1;
    ASSERT_TRUE(player.Tap("TabButton2"));
    player.Seconds(0.4);
    ASSERT_TRUE(player.Tap("ButtonBodyColours"));
    player.Seconds(1.0);
    ASSERT_TRUE(player.Drag("ColourPickerBody/Hue", {140.0f, 0.0f}, finger));
    player.Seconds(0.3);
    player.Screenshot("journey-editor-" + way + "-2e-colour-1280x720");
    // Kept for two checks: it must differ from the colour before the drag, and the saved creature
    // must hold it at the end. Both use ColoursClose, so tiny differences don't decide the result.
    const vantrel::Colour colourPicked = vantrel::editor::MonstrChange::Color1;
    EXPECT_FALSE(vantrel::MaterialCollectionKeyEqualityComparer::ColoursClose(colourPicked, colourBefore))
        << "the body took another colour";
    ASSERT_TRUE(player.Tap("ColourPickerBody/Close"));
    player.Seconds(0.8);

    // The body: a tap on it brings the body sliders in; the length slider dragged to the right.
    const glm::vec2 body = ScreenOfWorld({0.0f, -0.25f, 0.0f});
    // Pressed and let go on one spot without a move between, so it is a tap and not a drag.
    player.PointerDown(body, finger);
    player.Frames(2);
    player.PointerUp(body, finger);
    player.Seconds(0.6);
    player.Screenshot("journey-editor-" + way + "-3-body-1280x720");
    ASSERT_TRUE(player.Drag("Length", {90.0f, 0.0f}, finger));
    player.Seconds(0.5);
    player.Screenshot("journey-editor-" + way + "-4-longer-1280x720");

    // The jaw, tapped on the body, opens its panel: its upgrade is bought with DNA through the
    // upgrade dialog (a level-2 creature may raise a first-level part once).
    EditorCube* jaw = nullptr;
    for (EditorCube* part : parts)
        if (part->typeDetal == vantrel::TypeDetal::Челюсть) jaw = part;
    ASSERT_NE(jaw, nullptr);
    const glm::vec2 onJaw = ScreenOfWorld(ModelMiddle(jaw->GetObject()));
    player.PointerDown(onJaw, finger);
    player.Frames(2);
    player.PointerUp(onJaw, finger);
    player.Seconds(0.6);
    // Read after the spike and the eye have been paid for, so the drop checked below belongs to
    // the upgrade.
    const int dnaBeforeUpgrade = std::stoi(player.Text("DNK"));
    ASSERT_TRUE(player.Tap("Updt")) << "the jaw's panel offers its upgrade";
    player.Seconds(0.4);
    player.Screenshot("journey-editor-" + way + "-2c-upgrade-1280x720");
    ASSERT_TRUE(player.Tap("UpgradeDialog/Panel/Confirm"));
    player.Seconds(1.2);  // the dialog fades away
    player.Screenshot("journey-editor-" + way + "-2c-upgraded-1280x720");
    EXPECT_EQ(jaw->level, 2) << "one level up";
    EXPECT_LT(std::stoi(player.Text("DNK")), dnaBeforeUpgrade) << "paid in DNA";

    ASSERT_TRUE(player.Tap("SaveButton"));
    player.Seconds(0.5);
    // From here on the checks read the stored creature instead of the editor's objects, which
    // covers the whole way from screen to save.
    const vantrel::Creature stored = vantrel::SavesManager::LoadCreature(kPlanet, true);
    ASSERT_EQ(stored.chast.size(), before + 2) << "the store holds the creature with its parts, the spike and the eye";
    // Turns a saved part's id back into its kind. Ids count from 1 and the catalogue list from 0,
    // so id 5 is found at index 4.
    const auto kindOf = [](const vantrel::ChastParameters& part) {
        return vantrel::ChastiTela::Current().objCube[std::size_t(part.id) - 1].typeDetal;
    };
    EXPECT_EQ(kindOf(stored.chast[before]), vantrel::TypeDetal::Шип);
    // Searched by kind, so the jaw's place in the saved list doesn't matter. The check against
    // end() is an ASSERT because the iterator is followed right after it.
    const auto storedJaw = std::ranges::find_if(
        stored.chast, [&](const vantrel::ChastParameters& part) { return kindOf(part) == vantrel::TypeDetal::Челюсть; });
    ASSERT_NE(storedJaw, stored.chast.end());
    EXPECT_EQ(storedJaw->level, 2) << "the upgraded jaw";
    EXPECT_EQ(kindOf(stored.chast[before + 1]), vantrel::TypeDetal::Глаз);
    // Spike, eye and upgrade all come out of the 300 DNA. No exact price is fixed here, so new
    // prices alone don't break the check.
    EXPECT_LT(stored.statistic.dnk, kDna) << "what was bought is paid for";
    EXPECT_TRUE(vantrel::MaterialCollectionKeyEqualityComparer::ColoursClose(stored.telo.material.mainColor, colourPicked))
        << "the picked colour";
    // The creature was built with the default body, so the default length is the one to exceed.
    EXPECT_GT(stored.telo.dlina, vantrel::TeloParameters::Default().dlina + 0.05f) << "and its longer body";
}

// Bool() yields false and true, which the name function turns into Mouse and Finger, so a failure
// shows which way of pointing it came from.
INSTANTIATE_TEST_SUITE_P(Ways, EditorByPointer, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Finger" : "Mouse"; });

class EditorPicks : public EditorJourney {
protected:
    // The tests here store their creature before they open the editor, so SetUp must not open it.
    EditorPicks() { openAtOnce = false; }
};

TEST_F(EditorPicks, AnEyeHeldOverTheFaceEyeShowsRedAndStaysWhereItIsClearOfIt) {
    OpenOnALevelTwoCreature();
    ASSERT_TRUE(player.Tap("NewPart/Panel/Close"));
    player.Seconds(0.6);
    EditorCube* faceEye = nullptr;
    for (EditorCube* part : MainParts())
        if (part->typeDetal == vantrel::TypeDetal::Глаз) faceEye = part;
    ASSERT_NE(faceEye, nullptr);
    // Kept as a world point taken from the drawn mesh; the drag uses it as its first stop.
    const glm::vec3 faceEyeAt = ModelMiddle(faceEye->GetObject());
    const std::size_t before = MainParts().size();
    ASSERT_TRUE(player.Tap("ButtonEyes"));
    player.Seconds(0.4);
    PreviewFromTheRing(vantrel::TypeDetal::Глаз, false);

    // Over the face eye the held eye turns red at once; on the flank, clear of it, it is itself
    // again, and there it stays when let go.
    const auto held = [&](std::size_t stop) {
        // Runs while the pointer is still down, on the part that the press made. A failed ASSERT
        // leaves just this lambda, and the drag goes on.
        EditorCube* part = EditorCube::lastSpawn.TryGet();
        ASSERT_NE(part, nullptr) << "pressing the preview made the eye";
        if (stop == 0) {
            player.Screenshot("journey-editor-eye-over-face-eye-1280x720");
            EXPECT_TRUE(part->changeScale) << "the eye overlaps the face eye";
            EXPECT_EQ(part->materialType, vantrel::editor::MaterialType::Error) << "and shows red while held";
            // Each OwnColour keeps the material its renderer has to return to: over the face eye
            // the renderer must hold another one, on the flank the same one again. The list must
            // not be empty, or the loop would pass without checking anything.
            const auto own = part->GetObject().GetComponentsInChildren<vantrel::editor::OwnColour>(true);
            EXPECT_FALSE(own.empty()) << "its eyeball and pupil turn red too";
            for (const auto& kept : own)
                EXPECT_NE(kept->GetObject().GetComponent<engine::RendererComponent>()->material, kept->material);
        } else {
            player.Screenshot("journey-editor-eye-on-flank-1280x720");
            EXPECT_FALSE(part->changeScale) << "on the flank the eye touches nothing";
            EXPECT_EQ(part->materialType, vantrel::editor::MaterialType::Simple);
            for (const auto& kept : part->GetObject().GetComponentsInChildren<vantrel::editor::OwnColour>(true))
                EXPECT_EQ(kept->GetObject().GetComponent<engine::RendererComponent>()->material, kept->material)
                    << "the eyeball is white again";
        }
    };
    // Two stops: index 0 over the face eye, index 1 on the flank at x = -0.5, far enough off the
    // midline for a twin.
    DragPreviewTo({-0.5f, -0.45f, 0.0f}, false, {faceEyeAt}, held);
    player.Screenshot("journey-editor-eye-dropped-on-flank-1280x720");
    const std::vector<EditorCube*> parts = MainParts();
    ASSERT_EQ(parts.size(), before + 1) << "the eye stays on the flank";
    EXPECT_EQ(parts.back()->typeDetal, vantrel::TypeDetal::Глаз);
    EXPECT_TRUE(parts.back()->childCube) << "with its twin";
}

TEST_F(EditorPicks, ATapOnASmallEyePicksTheEye) {
    OpenOnALevelTwoCreature();
    ASSERT_TRUE(player.Tap("NewPart/Panel/Close"));
    player.Seconds(0.6);
    EditorCube* eye = nullptr;
    for (EditorCube* part : MainParts())
        if (part->typeDetal == vantrel::TypeDetal::Глаз) eye = part;
    ASSERT_NE(eye, nullptr);
    // Taps the main eye and then its twin, since either must be picked as itself. Without a twin
    // the list holds a null, which the loop passes over.
    for (engine::Object* tapped : {&eye->GetObject(), eye->childCube ? &eye->childCube->GetObject() : nullptr}) {
        if (tapped == nullptr) continue;
        SCOPED_TRACE(tapped->Name());
        // Out on the water first, so the tap starts a fresh pick.
        const glm::vec2 water{60.0f, 60.0f};
        player.PointerDown(water, false);
        player.Frames(1);
        player.PointerUp(water, false);
        player.Frames(2);
        const glm::vec2 at = ScreenOfWorld(ModelMiddle(*tapped));
        player.PointerDown(at, false);
        player.Frames(1);
        // Checked between press and release, while the pick is held. Objects are compared, so
        // picking the other eye of the pair would fail.
        EXPECT_EQ(vantrel::editor::MouseButton::obj.TryGet(), tapped)
            << "picked "
            << (vantrel::editor::MouseButton::obj ? vantrel::editor::MouseButton::obj->Path() : std::string("nothing"));
        player.PointerUp(at, false);
        player.Frames(2);
    }
}

TEST_F(EditorPicks, TheLevelAndDnaShowAgainWhenTheEditorOpensASecondTime) {
    OpenOnALevelTwoCreature();
    ASSERT_TRUE(player.Tap("NewPart/Panel/Close"));
    player.Seconds(0.6);
    EXPECT_EQ(player.Text("Level"), std::to_string(kLevel));
    ASSERT_TRUE(player.Tap("SaveButton"));
    player.Seconds(2.0);
    ASSERT_TRUE(player.Find("Game")) << "Play went on into the game";
    // Opens the editor a second time within one run, from the game scene, to show that the labels
    // are filled on a later opening as well.
    MyFramework::Scenes::LoadSceneAsync(Scene::Redactor, false);
    player.Seconds(2.0);
    player.Screenshot("journey-editor-second-opening-1280x720");
    EXPECT_EQ(player.Text("Level"), std::to_string(kLevel)) << "the level shows on the second opening too";
    EXPECT_EQ(player.Text("DNK"), std::to_string(vantrel::SavesManager::GetDNKStatistic(kPlanet)));
}

/// The same editor played by the keyboard alone: Tab walks the controls, Enter presses them, the
/// arrows move the part taken from a ring.
class EditorByKeys : public EditorJourney {
protected:
    EditorByKeys() { openAtOnce = false; }

    /// Presses Tab until `widget` has the keyboard focus; false when a round of the screen
    /// never reaches it.
    bool TabTo(const engine::Object& widget) {
        // The focus is checked before the key is pressed, so a widget that already has it costs no
        // Tab. After at most 80 presses, the check behind the loop covers the last one.
        for (int i = 0; i < kMostTabs; ++i) {
            if (Focused() == &widget) return true;
            player.PressKey(SDLK_TAB);
        }
        return Focused() == &widget;
    }
    bool TabTo(std::string_view name) {
        engine::Object* widget = player.Find(name);
        return widget != nullptr && TabTo(*widget);
    }
    // Null when nothing has the focus, which matches no widget in TabTo.
    static const engine::Object* Focused() {
        const auto focused = engine::ui::KeyboardFocus::Focused();
        return focused ? &focused->GetObject() : nullptr;
    }

    // Has to exceed the number of controls in one round of the screen, ring buttons included, or a
    // reachable widget would be reported as missed.
    static constexpr int kMostTabs = 80;
};

TEST_F(EditorByKeys, ASpikeTakenFromTheRingIsMovedOnTheBodyAndTheCreatureSaved) {
    OpenOnALevelTwoCreature();
    ASSERT_TRUE(TabTo("NewPart/Panel/Close")) << "the notice of new parts takes the keys first";
    player.PressKey(SDLK_RETURN);
    player.Seconds(0.6);
    const std::size_t before = MainParts().size();

    ASSERT_TRUE(TabTo("ButtonWeapons"));
    player.PressKey(SDLK_RETURN);
    player.Seconds(0.4);
    engine::Object* spikeButton = RingButtonOf(vantrel::TypeDetal::Шип);
    ASSERT_NE(spikeButton, nullptr);
    ASSERT_TRUE(TabTo(*spikeButton)) << "Tab reaches the ring's buttons";
    player.Screenshot("journey-editor-keys-1-ring-focus-1280x720");
    player.PressKey(SDLK_RETURN);
    player.Seconds(0.6);
    player.Screenshot("journey-editor-keys-1b-spike-shown-1280x720");
    vantrel::editor::Svoictva* panel = vantrel::editor::Svoictva::sv.TryGet();
    // The first Enter just previews, and the part count stays as it was. The focus has to remain
    // on the ring button, because the next Enter is sent with no Tab in between.
    ASSERT_TRUE(panel && panel->objChast0 && panel->objChast0->GetComponentInChildren<vantrel::editor::Spawn>())
        << "the first Enter shows the spike's preview in the part panel";
    EXPECT_EQ(MainParts().size(), before);

    player.PressKey(SDLK_RETURN);
    player.Seconds(0.3);
    std::vector<EditorCube*> parts = MainParts();
    ASSERT_EQ(parts.size(), before + 1) << "the second Enter takes the spike onto the body";
    EditorCube& spike = *parts.back();
    EXPECT_EQ(spike.typeDetal, vantrel::TypeDetal::Шип);
    // No arrow has been pressed yet, so a spike taken by key must already have a place on the
    // flank.
    EXPECT_TRUE(spike.installed);
    EXPECT_TRUE(spike.buying) << "dropped on the flank, it is bought";
    EXPECT_TRUE(spike.childCube) << "with its twin on the other flank";
    player.Screenshot("journey-editor-keys-2-spike-taken-1280x720");

    // The arrows move it down the flank; letting go leaves it there.
    const float startY = spike.GetObject().transform.Position().y;
    // The direction stays held until it is set back to zero, so the spike moves for 0.8 seconds
    // and then rests.
    player.SteerKeys({0, -1});
    player.Seconds(0.8);
    player.SteerKeys({0, 0});
    player.Seconds(0.3);
    ASSERT_EQ(MainParts().size(), before + 1);
    EXPECT_LT(spike.GetObject().transform.Position().y, startY - 0.1f) << "the spike went down the flank";
    EXPECT_TRUE(spike.installed && !spike.nagatie) << "and stays on the body";
    player.Screenshot("journey-editor-keys-3-spike-moved-1280x720");
    // The local position this time, because the saved pos is compared with it below; startY was
    // measured in the world.
    const float placedY = spike.GetObject().transform.LocalPosition().y;

    ASSERT_TRUE(TabTo("SaveButton"));
    player.PressKey(SDLK_RETURN);
    player.Seconds(0.5);
    const vantrel::Creature stored = vantrel::SavesManager::LoadCreature(kPlanet, true);
    ASSERT_EQ(stored.chast.size(), before + 1) << "the store holds the creature with the spike";
    const vantrel::ChastParameters& saved = stored.chast.back();
    EXPECT_EQ(vantrel::ChastiTela::Current().objCube[std::size_t(saved.id) - 1].typeDetal, vantrel::TypeDetal::Шип);
    // The pair is stored as one entry marked Mirror, not as two spikes.
    EXPECT_EQ(saved.hasMirror, vantrel::ChastParameters::Mirror::Mirror);
    EXPECT_NEAR(saved.pos.y, placedY, 0.02f) << "where the arrows left it";
    EXPECT_TRUE(player.Find("Game")) << "Play went on into the game";
}

/// The editor in every language, and in German on a squarer and a wider screen: every control of
/// the opening screen is there and uncovered.
class EditorLooks : public testing::TestWithParam<Look> {};

TEST_P(EditorLooks, EveryControlOfTheOpeningScreenShowsUncovered) {
    // Builds its own player, because screen size and language come from the parameter. The store
    // is told just the kind of game and the planet.
    const Look look = GetParam();
    Player player(look.size, look.language);
    player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
    vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::SingleGameSave);
    vantrel::SavesManager::SetPlanet0101(kPlanet);
    player.DrawEveryFrame(true);
    player.Start(int(Scene::Redactor));
    player.Seconds(1.0);
    player.Screenshot(std::string("journey-editor-") + look.language + "-" + std::to_string(look.size.width) + "x" +
                      std::to_string(look.size.height));
    // EXPECT with the name as its message lets one run list all the controls that are covered and
    // still reach the reset below.
    for (const char* name : {"BackButton", "SaveButton", "InfoButton", "AddDna", "TabButton0", "TabButton1", "TabButton2",
                             "ButtonMouths", "ButtonEyes", "ButtonMovers", "ButtonWeapons"})
        EXPECT_TRUE(player.VisiblePoint(name)) << name;
    MyFramework::Scenes::Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorLooks, testing::ValuesIn(kEveryLook), LookName);

}  // namespace
}  // namespace journeys
