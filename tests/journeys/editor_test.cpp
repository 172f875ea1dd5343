#include "content/scenes/editor_scene.h"

#include "creature/model/part_catalogue.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/ring_button.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/catalogue_preview.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/part_registry.h"
#include "engine/render/camera.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"
#include "storage/saves/creature_store.h"

namespace journeys {
namespace {

using MyFramework::Scene;
using EditorCube = vantrel::editor::Cube;

constexpr std::int32_t kPlanet = 14;
constexpr std::int32_t kLevel = 2;
constexpr std::int32_t kDna = 300;

/// The editor opened on a level-2 creature of planet 14, as the universe's Go opens it.
class EditorJourney : public testing::Test {
protected:
    void SetUp() override {
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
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
        const auto part = [](vantrel::TypeDetal kind, glm::vec3 pos, glm::vec3 turn, Mirror code) {
            const vantrel::ChastiTela catalogue = vantrel::ChastiTela::FromTemplates();
            std::int32_t id = 0;
            for (const vantrel::Cube& entry : catalogue.objCube)
                if (entry.typeDetal == kind && id == 0) id = entry.id;
            return vantrel::ChastParameters(id, pos, turn, 0.4f, 0, code, 1, {});
        };
        vantrel::StatisticsCreature statistic;
        statistic.dnk = kDna;
        statistic.level = {kLevel, 1, 1, 1, 1};
        vantrel::Creature creature(vantrel::TeloParameters::Default(),
                                   {part(vantrel::TypeDetal::Хвост, {0, -0.9f, -0.85f}, {90, 90, 0}, Mirror::Left),
                                    part(vantrel::TypeDetal::Челюсть, {0, 0.95f, -0.85f}, {270, 90, 0}, Mirror::Left),
                                    part(vantrel::TypeDetal::Глаз, {0.25f, 0.5f, -1.7f}, {270, 90, 0}, Mirror::Mirror)},
                                   statistic, "Journey", kPlanet, true);
        vantrel::SavesManager::SaveCreatue(creature, kPlanet);
        vantrel::SavesManager::ReLoadCreature(kPlanet);
        player.Start(int(Scene::Redactor));
        player.Seconds(1.0);
    }

    /// Where a widget's middle is on screen, checked to be the widget's own there.
    std::optional<glm::vec2> ScreenOfWidget(engine::Object& widget) {
        auto rect = widget.GetComponent<engine::ui::RectTransform>();
        auto canvas = widget.GetComponentInParent<engine::ui::Canvas>();
        if (!rect || !canvas) return std::nullopt;
        const glm::vec2 screen = canvas->CanvasToScreen(rect->CanvasRect().Centre());
        auto hit = engine::ui::PointerRouter::HitTest(screen);
        for (const engine::Object* at = hit ? &hit->graphic->GetObject() : nullptr; at != nullptr; at = at->Parent())
            if (at == &widget) return screen;
        return std::nullopt;
    }
    /// Where a point of the world is on screen.
    glm::vec2 ScreenOfWorld(glm::vec3 world) {
        engine::Object* camera = player.Find("Main Camera");
        auto lens = camera ? camera->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>{};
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
            if (button->cvet || button->num < 0 || std::size_t(button->num) >= catalogue.objCube.size()) continue;
            if (catalogue.objCube[std::size_t(button->num)].typeDetal == kind) return &button->GetObject();
        }
        return nullptr;
    }
    static std::vector<EditorCube*> MainParts() {
        std::vector<EditorCube*> parts;
        for (const auto& part : vantrel::editor::AllObjects::objects)
            if (EditorCube* cube = part.TryGet(); cube && cube->glav && !cube->GetObject().BeingDestroyed())
                parts.push_back(cube);
        return parts;
    }

    /// Taps a ring's part button: the part panel then shows its preview, name and price.
    void PreviewFromTheRing(vantrel::TypeDetal kind, bool finger) {
        engine::Object* button = RingButtonOf(kind);
        ASSERT_NE(button, nullptr) << "the ring shows the part";
        const auto at = ScreenOfWidget(*button);
        ASSERT_TRUE(at) << "the ring button is uncovered";
        player.PointerDown(*at, finger);
        player.Frames(1);
        player.PointerUp(*at, finger);
        player.Seconds(0.6);  // the panel slides out and back with the preview
    }

    Player player;
    bool openAtOnce = true;
};

TEST_F(EditorJourney, TheEditorOpensOnThePlanetsCreatureWithItsLevelAndDna) {
    player.Seconds(1.0);
    player.Screenshot("journey-editor-open-1280x720");
    EXPECT_EQ(vantrel::editor::AllObjects::GetCountObjects(), 3) << "a planet's first creature: eye, tail and mouth";
    EXPECT_EQ(player.Text("DNK"), std::to_string(vantrel::SavesManager::startDnk));
    EXPECT_TRUE(player.VisiblePoint("SaveButton")) << "the Save button shows";
    EXPECT_TRUE(player.VisiblePoint("BackButton"));
}

class EditorByPointer : public EditorJourney, public testing::WithParamInterface<bool> {
protected:
    EditorByPointer() { openAtOnce = false; }
};

TEST_P(EditorByPointer, TheSpikeIsPreviewedTheBodyLengthenedAndTheCreatureSaved) {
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
    auto spawn = panel->objChast0->GetComponentInChildren<vantrel::editor::Spawn>();
    ASSERT_TRUE(spawn && spawn->obj) << "pressing the preview would make the part";
    auto preview = spawn->obj->GetComponent<EditorCube>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->typeDetal, vantrel::TypeDetal::Шип);
    EXPECT_EQ(panel->nameText->GetText(), preview->name0);
    EXPECT_TRUE(player.VisiblePoint("MirrorPart")) << "the mirror toggle shows in the panel";
    EXPECT_EQ(MainParts().size(), before) << "a preview is no part yet";

    // Pressed, the preview becomes the spike, dragged onto the right flank: its twin appears.
    const glm::vec2 from = ScreenOfWorld(panel->objChast0->transform.Position());
    const glm::vec2 to = ScreenOfWorld({0.55f, 0.1f, 0.0f});
    player.PointerDown(from, finger);
    player.Frames(2);
    constexpr int kSteps = 24;
    for (int i = 1; i <= kSteps; ++i) {
        player.PointerMove(from + (to - from) * (float(i) / float(kSteps)), finger);
        player.Frames(1);
    }
    player.Frames(4);
    player.PointerUp(to, finger);
    player.Seconds(0.5);
    player.Screenshot("journey-editor-" + way + "-2b-spike-placed-1280x720");
    std::vector<EditorCube*> parts = MainParts();
    ASSERT_EQ(parts.size(), before + 1) << "the spike stays on the body";
    EXPECT_EQ(parts.back()->typeDetal, vantrel::TypeDetal::Шип);
    EXPECT_TRUE(parts.back()->buying) << "bought with the creature's DNA";
    ASSERT_TRUE(parts.back()->childCube) << "its twin on the other flank";

    // The body: a tap on it brings the body sliders in; the length slider dragged to the right.
    const glm::vec2 body = ScreenOfWorld({0.0f, -0.25f, 0.0f});
    player.PointerDown(body, finger);
    player.Frames(2);
    player.PointerUp(body, finger);
    player.Seconds(0.6);
    player.Screenshot("journey-editor-" + way + "-3-body-1280x720");
    ASSERT_TRUE(player.Drag("Length", {90.0f, 0.0f}, finger));
    player.Seconds(0.5);
    player.Screenshot("journey-editor-" + way + "-4-longer-1280x720");

    ASSERT_TRUE(player.Tap("SaveButton"));
    player.Seconds(0.5);
    const vantrel::Creature stored = vantrel::SavesManager::LoadCreature(kPlanet, true);
    EXPECT_EQ(stored.chast.size(), before + 1) << "the store holds the creature with its parts and the spike";
    EXPECT_GT(stored.telo.dlina, vantrel::TeloParameters::Default().dlina + 0.05f) << "and its longer body";
}

INSTANTIATE_TEST_SUITE_P(Ways, EditorByPointer, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Finger" : "Mouse"; });

struct Look {
    const char* language;
    ScreenSize size;
};

/// The editor in every language, and in German on a squarer and a wider screen: every control of
/// the opening screen is there and uncovered.
class EditorLooks : public testing::TestWithParam<Look> {};

TEST_P(EditorLooks, EveryControlOfTheOpeningScreenShowsUncovered) {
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
    for (const char* name : {"BackButton", "SaveButton", "InfoButton", "AddDna", "TabButton0", "TabButton1", "TabButton2",
                             "ButtonMouths", "ButtonEyes", "ButtonMovers", "ButtonWeapons"})
        EXPECT_TRUE(player.VisiblePoint(name)) << name;
    MyFramework::Scenes::Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorLooks,
                         testing::Values(Look{"en", {1280, 720}}, Look{"ru", {1280, 720}}, Look{"uk", {1280, 720}},
                                         Look{"de", {1280, 720}}, Look{"fr", {1280, 720}}, Look{"es", {1280, 720}},
                                         Look{"pt", {1280, 720}}, Look{"zh", {1280, 720}}, Look{"ko", {1280, 720}},
                                         Look{"de", {1024, 768}}, Look{"de", {2340, 1080}}),
                         [](const testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.size.width);
                         });

}  // namespace
}  // namespace journeys
