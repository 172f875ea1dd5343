#include "content/scenes/editor_scene.h"

#include "content/creature/body_skins.h"
#include "content/ui/ui_sprites.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_photo.h"
#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
#include "editor/menus/ring_button.h"
#include "editor/menus/widget_place.h"
#include "editor/panels/creature_info_panel.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/part_keys.h"
#include "editor/parts/part_upgrades.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/part_registry.h"
#include "editor/scene/pointer_pick.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "framework/core/layer_masks.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/canvas_scaling.h"
#include "framework/ui-effects/message_box.h"
#include "storage/library/library_picture.h"
#include "storage/library/library_picture_render.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <filesystem>
#include <map>
#include <optional>

#include <glm/gtc/quaternion.hpp>

namespace vantrel::content {
namespace {

using Mirror = ChastParameters::Mirror;
using vantrel::editor::AllObjects;
using vantrel::editor::Spauwn;
using EditorCube = vantrel::editor::Cube;

constexpr std::int32_t kPlanet = 7;

/// The first catalogue id of a part kind.
std::int32_t IdOf(TypeDetal kind) {
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    for (const vantrel::Cube& entry : catalogue.objCube)
        if (entry.typeDetal == kind) return entry.id;
    return 0;
}

ChastParameters PartOf(TypeDetal kind, glm::vec3 pos, glm::vec3 pow, Mirror code, std::int32_t level = 2, float dopPow = 0) {
    const Colour red{0.9f, 0.2f, 0.1f, 1}, blue{0.1f, 0.3f, 0.9f, 1};
    MaterialCollectionKey key(1, red, blue, red, 1.2f, true, 0.4f, 0.6f, blue, 0, false);
    return ChastParameters(IdOf(kind), pos, pow, 0.35f, dopPow, code, level, {key, key});
}

/// A creature that uses what a record can say: both sides, a mirrored pair, code 3, the face, a
/// small and a kept extra turn, a turn past 180, levels 1 and 500, a contour.
Creature Designed() {
    const Colour body{0.3f, 0.6f, 0.8f, 1}, second{0.9f, 0.9f, 0.4f, 1};
    TeloParameters telo(
        MaterialCollectionKey(2, body, second, {1, 1, 1, 1}, 1.3f, false, 0.5f, 0.7f, {0.1f, 0.1f, 0.1f, 1}, 0, false), 0.7f,
        {1, 1.2f, 0.8f, 1, 1.3f, 0.9f});
    std::vector<ChastParameters> parts{
        PartOf(TypeDetal::Челюсть, {-0.5f, 0.7f, -0.85f}, {20, 90, 0}, Mirror::Left, 1),
        PartOf(TypeDetal::Шип, {-0.6f, 0.4f, -0.85f}, {20, 90, 0}, Mirror::Mirror, 500, -5),
        PartOf(TypeDetal::Шип, {0.6f, -0.4f, -0.85f}, {-30, 90, 0}, Mirror::Rigth, 3, 4.9f),
        PartOf(TypeDetal::Хвост, {0, -0.9f, -0.85f}, {90, 90, 0}, Mirror::Mirror_tempOff),
        PartOf(TypeDetal::Глаз, {0.2f, 0.5f, -1.7f}, {200, 90, 0}, Mirror::Left),
    };
    StatisticsCreature statistic;
    statistic.dnk = 40;
    statistic.level = {2, 1, 1, 1, 1};
    return Creature(telo, parts, statistic, "Designed", kPlanet, true);
}

/// The editor as the game opens it: the player's files in a scratch folder, the single-player
/// slot on planet 7.
class EditorScene : public engine_test::RuntimeFixture {
protected:
    EditorScene() {
        InstallCreatureLook(false);
        folder = storage_test::ScratchFolder("editor");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        ChastiTelaScene::SetStore(&SavesManager::CatalogueStore());
        SavesManager::SetTypeGame(SavesManager::SingleGameSave);
        SavesManager::SetPlanet0101(kPlanet);
    }
    ~EditorScene() override {
        ChastiTelaScene::SetStore(nullptr);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    void Open() {
        BuildEditorScene(world());
        Frames(3);
    }
    void Reopen() {
        world().DestroySceneObjects();
        Frames(1);
        Open();
    }
    static void Store(Creature creature) {
        SavesManager::SaveCreatue(creature, kPlanet);
        SavesManager::ReLoadCreature(kPlanet);
    }
    /// The live main parts of the registry, in registry order.
    static std::vector<EditorCube*> Parts() {
        std::vector<EditorCube*> parts;
        for (const auto& part : AllObjects::objects)
            if (EditorCube* cube = part.TryGet(); cube && cube->glav) parts.push_back(cube);
        return parts;
    }
    /// The stored record with its save-time stamp blanked, as bytes.
    static std::vector<std::uint8_t> StoredWithoutStamp() {
        Creature stored = SavesManager::LoadCreature(kPlanet, true);
        stored.statistic.lastTime = 0;
        return creature_bytes::ToArray(stored, 3, ChastiTela::Current());
    }
    std::string Text(std::string_view name) {
        auto object = world().Find(name);
        auto text = object ? object->GetComponent<engine::ui::Text>() : engine::Ref<engine::ui::Text>{};
        return text ? text->GetText() : std::string("(none)");
    }

    std::filesystem::path folder;
};

TEST_F(EditorScene, APlanetWithoutACreatureOpensWithThreeOwnedPartsOnAGreenAndWhiteBody) {
    Open();
    const std::vector<EditorCube*> parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    std::vector<TypeDetal> kinds;
    for (EditorCube* part : parts) {
        kinds.push_back(part->typeDetal);
        EXPECT_TRUE(part->buying) << "owned without any DNA spent";
    }
    EXPECT_EQ(kinds[0], TypeDetal::Хвост);
    EXPECT_TRUE(kinds[1] == TypeDetal::Хоботок || kinds[1] == TypeDetal::Челюсть);
    EXPECT_EQ(kinds[2], TypeDetal::Глаз);
    EXPECT_EQ(vantrel::editor::StatsPanel::plot + vantrel::editor::StatsPanel::trav, 1) << "one mouth counts for the diet";
    EXPECT_EQ(Spauwn::dnk, SavesManager::startDnk);
    EXPECT_EQ(Text("DNK"), std::to_string(SavesManager::startDnk));
    EXPECT_TRUE(MaterialCollectionKeyEqualityComparer::ColoursClose(vantrel::editor::MonstrChange::Color1, {0, 1, 0, 1}));
    EXPECT_TRUE(MaterialCollectionKeyEqualityComparer::ColoursClose(vantrel::editor::MonstrChange::Color2, {1, 1, 1, 1}));
}

TEST_F(EditorScene, TheLevelAndDnaShowOnEveryOpeningOfTheEditor) {
    SavesManager::SetLevel(4, kPlanet);
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        if (opening == 0) Open();
        else Reopen();
        Frames(5);
        EXPECT_EQ(Text("Level"), "4");
        EXPECT_EQ(Text("DNK"), std::to_string(Spauwn::dnk));
    }
}

// The first creature's parts settle onto the body in their own colours, and Save stores them.
TEST_F(EditorScene, TheDefaultCreatureSettlesOnTheBodyAndSaves) {
    Open();
    Frames(10);
    const std::vector<EditorCube*> parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    for (EditorCube* part : parts) {
        SCOPED_TRACE(part->nameChast);
        EXPECT_TRUE(part->installed) << "on the body";
        EXPECT_TRUE(part->IsPositionCorrect());
        EXPECT_EQ(part->materialType, vantrel::editor::MaterialType::Simple) << "in its own colours, not red";
    }
    EXPECT_LT(parts[0]->GetObject().transform.LocalPosition().y, -0.5f) << "the tail below";
    EXPECT_GT(parts[1]->GetObject().transform.LocalPosition().y, 0.5f) << "the mouth on top";
    ASSERT_TRUE(AllObjects::allObjects->SaveCreature(kPlanet, false)) << "a mouth is there: no question asked";
    EXPECT_EQ(SavesManager::LoadCreature(kPlanet, true).chast.size(), 3u);
}

// The part keys act on the part panel's dialogs, and Escape takes each dialog's way back.
TEST_F(EditorScene, TheKeysReachThePartDialogsAndEscapeClosesThem) {
    Open();
    auto camera = world().Find("Main Camera");
    ASSERT_TRUE(camera);
    auto keys = camera->GetComponent<vantrel::editor::PartKeys>();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->updt, world().Find("PanelChar")->GetComponent<vantrel::editor::Updt>());
    for (const char* back : {"UpgradeDialog/Cancel", "DeleteB/Cancel", "RequirementsDialog/Back", "CreatureInfo/Panel/Close"}) {
        auto button = world().Find(back);
        ASSERT_TRUE(button) << back;
        EXPECT_TRUE(button->GetComponent<engine::ui::Button>()->cancel) << back;
    }
}

TEST_F(EditorScene, TheLengthSliderShowsTheStoredLengthAndAnUnknownPartIsSkipped) {
    Creature creature = Designed();
    Store(creature);
    Open();
    ASSERT_TRUE(vantrel::editor::CubeC::cubeC && vantrel::editor::CubeC::cubeC->sliderDlCreature);
    EXPECT_NEAR(vantrel::editor::CubeC::cubeC->sliderDlCreature->Value(), Spauwn::LengthSliderValue(0.7f), 1.0f)
        << "in whole steps";
    // A record from elsewhere may name a part this catalogue does not have: it is left out.
    ChastParameters unknown = creature.chast.front();
    unknown.id = 9999;
    Spauwn::spauwn->Resp(std::vector<ChastParameters>{unknown});
    Frames(1);
    EXPECT_EQ(Parts().size(), creature.chast.size());
}

TEST_F(EditorScene, SmallExtraTurnsAreDroppedAndAPartSavedWithoutItsTwinComesBackMirrored) {
    Store(Designed());
    Open();
    const std::vector<EditorCube*> parts = Parts();
    ASSERT_EQ(parts.size(), 5u);
    // The turn slider shows it in 256 steps over 60 degrees.
    EXPECT_NEAR(parts[1]->pow, -5, 60.0f / 255.0f);
    EXPECT_EQ(parts[2]->pow, 0) << "4.9 degrees read as none";
    EXPECT_EQ(parts[3]->hasMirror, std::uint8_t(Mirror::Mirror));
    EXPECT_EQ(parts[1]->level, 500);
}

// What the editor saves, it opens again exactly: the second save is the first, byte for byte.
TEST_F(EditorScene, ADesignedCreatureSavedOpenedAndSavedAgainIsTheSameRecord) {
    Store(Designed());
    Open();
    ASSERT_TRUE(AllObjects::allObjects->SaveCreature(kPlanet, true));
    const std::vector<std::uint8_t> first = StoredWithoutStamp();
    Reopen();
    ASSERT_TRUE(AllObjects::allObjects->SaveCreature(kPlanet, true));
    EXPECT_EQ(StoredWithoutStamp(), first);
    const auto wouldSave = AllObjects::allObjects->GetCreatureToSave(kPlanet);
    ASSERT_TRUE(wouldSave);
    Creature compared = creature_bytes::FromArray(*wouldSave, kPlanet, false, false, ChastiTela::Current());
    compared.statistic.lastTime = 0;
    EXPECT_EQ(creature_bytes::ToArray(compared, 3, ChastiTela::Current()), first) << "the library's comparison builds the same";
}

TEST_F(EditorScene, APartShrunkBelowItsBoundsBlocksSavingAndNoMouthAsksFirst) {
    Creature creature = Designed();
    Store(creature);
    Open();
    EditorCube& spike = *Parts()[1];
    spike.GetObject().transform.SetLocalScale(glm::vec3(0.14f * spike.iconScale));
    const std::size_t storedParts = SavesManager::LoadCreature(kPlanet, true).chast.size();
    EXPECT_FALSE(AllObjects::allObjects->SaveCreature(kPlanet, false));
    EXPECT_EQ(vantrel::editor::MouseButton::obj, spike.GetObject().SelfRef()) << "the refused part is picked";
    MyFramework::ScreenMessage::Delete();
    spike.GetObject().transform.SetLocalScale(glm::vec3(0.4f * spike.iconScale));
    Parts()[0]->DestroyPair();  // the jaw: no mouth is left
    Frames(1);
    EXPECT_FALSE(AllObjects::allObjects->SaveCreature(kPlanet, false)) << "no mouth asks first";
    EXPECT_EQ(SavesManager::LoadCreature(kPlanet, true).chast.size(), storedParts) << "nothing is saved meanwhile";
    MyFramework::ScreenMessage::Delete();
    ASSERT_TRUE(AllObjects::allObjects->SaveCreature(kPlanet, true)) << "confirmed, it saves";
    EXPECT_EQ(SavesManager::LoadCreature(kPlanet, true).chast.size(), 4u) << "the dead entry is skipped";
}

/// The body's shaped mesh and the mesh its renderer draws, in world units: the largest distance
/// between a vertex where the deformer put it and where it is drawn.
float DrawnAwayFromShape() {
    const engine::Ref<vantrel::editor::MonstrChange> body = vantrel::editor::MonstrChange::monstrChange;
    EXPECT_TRUE(body && body->nbs && body->nbs->q && body->nbs->skinnedMesh);
    if (!body || !body->nbs || !body->nbs->q || !body->nbs->skinnedMesh) return 1e9f;
    engine::SkinnedMeshRenderer& renderer = *body->nbs->skinnedMesh;
    const glm::mat4 toWorld = renderer.GetObject().transform.LocalToWorld();
    const std::vector<engine::Vertex>& shaped = body->nbs->q->Vertices();
    const std::vector<engine::Vertex>& drawn = renderer.Skin().Vertices();
    EXPECT_EQ(drawn.size(), shaped.size());
    float worst = 0;
    for (std::size_t v = 0; v < std::min(drawn.size(), shaped.size()); ++v)
        worst = std::max(worst, glm::distance(glm::vec3(toWorld * glm::vec4(drawn[v].position, 1)),
                                              glm::vec3(toWorld * glm::vec4(shaped[v].position, 1))));
    return worst;
}

// The body is skinned on its bones; it is drawn where the shaper puts it, not folded into its
// bones, also after the length changes.
TEST_F(EditorScene, TheBodyIsDrawnAsItIsShapedAtEveryLength) {
    Open();
    EXPECT_LT(DrawnAwayFromShape(), 1e-3f);
    ASSERT_TRUE(vantrel::editor::MonstrChange::monstrChange);
    vantrel::editor::MonstrChange::monstrChange->Dlina(255);
    Frames(120);
    EXPECT_NEAR(vantrel::editor::MonstrChange::nowLengthCreature, 1.0f, 1e-3f) << "the body has grown to full length";
    EXPECT_LT(DrawnAwayFromShape(), 1e-3f);
}

/// Where the body's outline as seen from the front ends on the midline beyond `part` (above for a
/// part above the middle, below otherwise): a ray along the midline through the body's middle
/// plane; nothing when it misses.
std::optional<float> BodyEndBeyond(engine::World& world, const EditorCube& part) {
    const glm::vec3 at = part.GetObject().transform.Position();
    const float d = at.y > 0 ? -1.0f : 1.0f;
    const auto hit = engine::Physics3D::Raycast(world, {0, at.y - 6.0f * d, 0}, {0, d, 0}, 20.0f,
                                                MyFramework::LayerMasks::Creature);
    if (!hit) return std::nullopt;
    return hit->point.y;
}

// Widening and lengthening the body by its segment handles and sliders carries the tail and the
// mouth out to its new ends; narrowing and shortening brings them back in.
TEST_F(EditorScene, TheTailAndTheMouthStayOnTheBodysEndsAsItIsShaped) {
    Open();
    Frames(10);
    const std::vector<EditorCube*> parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    EditorCube& tail = *parts[0];
    EditorCube& mouth = *parts[1];
    vantrel::editor::MonstrChange& shaper = *vantrel::editor::MonstrChange::monstrChange;
    vantrel::editor::CubeC& sliders = *vantrel::editor::CubeC::cubeC;
    std::map<EditorCube*, float> gap;
    for (EditorCube* part : {&tail, &mouth}) {
        const std::optional<float> end = BodyEndBeyond(world(), *part);
        ASSERT_TRUE(end);
        gap[part] = part->GetObject().transform.Position().y - *end;
    }
    // Longest and widest, then short and narrow, then between. At the very shortest the jaw
    // reaches the face eye and rightly shows red, so the short shape stops a little above it.
    for (const float slider : {255.0f, 60.0f, 160.0f}) {
        SCOPED_TRACE(slider);
        shaper.ClickOnMonstr();  // the skeleton shows
        for (std::int32_t segment = 0; segment < vantrel::editor::MonstrChange::kSegments; ++segment) {
            shaper.OnSkelet(segment, Spauwn::creatureTeloData, true);
            sliders.sliderShirinaCreature->SetValue(slider);
            Frames(2);
        }
        sliders.sliderDlCreature->SetValue(slider);
        Frames(30);
        for (EditorCube* part : {&tail, &mouth}) {
            SCOPED_TRACE(part->nameChast);
            const glm::vec3 at = part->GetObject().transform.Position();
            const std::optional<float> end = BodyEndBeyond(world(), *part);
            ASSERT_TRUE(end);
            EXPECT_TRUE(part->installed) << "on the body";
            EXPECT_NEAR(at.x, 0.0f, 1e-3f) << "on the midline";
            EXPECT_NEAR(at.y - *end, gap[part], 0.1f) << "where it was on the body's end";
            EXPECT_EQ(part->materialType, vantrel::editor::MaterialType::Simple) << "in its own colours, not red";
        }
    }
}

/// The editor scene drawn offscreen at 1280 x 720.
class EditorSceneDrawing : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        folder = storage_test::ScratchFolder("editor-drawing");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        SavesManager::SetTypeGame(SavesManager::SingleGameSave);
        SavesManager::SetPlanet0101(kPlanet);
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        InstallCreatureLook(false);
        BuildEditorScene(world());
        for (int i = 0; i < 3; ++i) Frame();
    }
    void TearDown() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
        UiFixture::TearDown();
    }
    platform::Image Shot() { return engine::RenderSystem::Screenshot(*renderer, kWidth, kHeight, float(runtime.Time().Time())); }

    std::filesystem::path folder;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(EditorSceneDrawing, TheBodyShowsLargeInTheMiddleOfTheWater) {
    auto body = world().Find("Monstr0/Monstr");
    ASSERT_TRUE(body);
    auto renderer = body->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    world().Find("Monstr0/Rod")->SetActive(false);  // the body alone
    const platform::Image with = Shot();
    testing_render::SaveScreenshot(with, "editor-body-1280x720");
    renderer->SetEnabled(false);
    const platform::Image without = Shot();
    // Where the body stands on screen, the picture with it differs from the bare water.
    auto camera = world().Find("Main Camera");
    ASSERT_TRUE(camera);
    auto deformer = body->GetComponent<NewBehaviourScript1>();
    ASSERT_TRUE(deformer && deformer->q);
    // The middle of the shaped mesh, whatever the renderer makes of it.
    const glm::vec3 middle = deformer->q->LocalBounds().Transformed(body->transform.LocalToWorld()).Centre();
    const glm::vec3 centre = camera->GetComponent<engine::Camera>()->WorldToScreen(middle, {kWidth, kHeight});
    const testing_render::Region around{centre.x / float(kWidth) - 0.03f, 1.0f - centre.y / float(kHeight) - 0.05f, 0.06f, 0.1f};
    const glm::vec4 a = testing_render::AverageOf(with, around), b = testing_render::AverageOf(without, around);
    EXPECT_GT(std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b), 0.15f)
        << "body " << a.r << " " << a.g << " " << a.b << ", water " << b.r << " " << b.g << " " << b.b;
}

// A part picked on the body opens the part panel with its picture, texts and buttons on screen.
TEST_F(EditorSceneDrawing, APickedPartOpensThePartPanel) {
    std::vector<EditorCube*> parts;
    for (const auto& part : AllObjects::objects)
        if (EditorCube* cube = part.TryGet(); cube && cube->glav) parts.push_back(cube);
    ASSERT_FALSE(parts.empty());
    parts.back()->Svoistva();
    parts.back()->Butt();
    for (int i = 0; i < 60; ++i) Frame();
    const platform::Image shot = Shot();
    testing_render::SaveScreenshot(shot, "editor-part-panel-1280x720");
    auto panel = world().Find("PanelChar");
    ASSERT_TRUE(panel);
    const engine::ui::UiRect rect = panel->GetComponent<engine::ui::RectTransform>()->CanvasRect();
    EXPECT_GE(rect.min.x, 0.0f) << "the panel is on screen";
    EXPECT_LE(rect.Max().x, float(kWidth));
    // The panel is drawn dark over the water, not blank.
    const testing_render::Region inside{(rect.min.x + 10) / float(kWidth), 1.0f - (rect.Max().y - 10) / float(kHeight),
                                        (rect.size.x - 20) / float(kWidth), 0.05f};
    EXPECT_LT(testing_render::BrightnessOf(shot, inside), 0.4f);
}

// What the editor saves, the creature's picture carries: the stored record reads back from it.
TEST_F(EditorSceneDrawing, TheSavedCreaturesPictureCarriesItsStoredRecord) {
    InstallPictureShooter([this](int width, int height, bool) {
        return engine::RenderSystem::Screenshot(*renderer, width, height, float(runtime.Time().Time()));
    });
    ASSERT_TRUE(AllObjects::allObjects->SaveCreature(kPlanet, false));
    Creature stored = SavesManager::LoadCreature(kPlanet, true);
    const std::vector<std::uint8_t> record = creature_bytes::ToArray(stored, 3, ChastiTela::Current());
    std::optional<CreaturePictureResult> result;
    TakeCreaturePicture(world(), stored, record, kCreaturePictureSide,
                        [&result](const CreaturePictureResult& outcome) { result = outcome; });
    for (int i = 0; i < 4 && !result; ++i) Frame();
    InstallPictureShooter(nullptr);
    ASSERT_TRUE(result && result->Ok()) << (result ? result->error : "no answer");
    testing_render::SaveScreenshot(result->picture, "editor-saved-creature-picture");
    EXPECT_EQ(ReadCreaturePicture(result->picture, false), record);
    // The creature is drawn in the middle of the picture, not only its frame of data.
    const platform::Image backdrop = DrawPictureBackdrop(kCreaturePictureSide);
    int changed = 0;
    for (int y = 300; y < 580; y += 5)
        for (int x = 300; x < 580; x += 5) changed += std::abs(result->picture.Pixel(x, y)[0] - backdrop.Pixel(x, y)[0]) > 30;
    EXPECT_GT(changed, 300);
}

// A part chosen on the ring shows its preview in the part panel's frame, in front of the camera.
TEST_F(EditorSceneDrawing, AChosenPartShowsItsPreviewInThePanelsFrame) {
    vantrel::editor::MonstrChange::monstrChange->Button(0);
    for (int i = 0; i < 30; ++i) Frame();
    auto panel = world().Find("PanelChar")->GetComponent<vantrel::editor::Svoictva>();
    ASSERT_TRUE(panel && panel->objChast0 && panel->toblack);
    testing_render::SaveScreenshot(Shot(), "editor-part-preview-1280x720");
    const engine::Object& preview = *panel->objChast0;
    const glm::vec3 camera = world().Find("Main Camera")->transform.Position();
    EXPECT_GT(preview.transform.Position().z, camera.z) << "in front of the camera, where it is drawn and picked";
    const glm::vec2 at = vantrel::editor::ScreenPointOf(preview);
    const engine::ui::UiRect frame = panel->toblack->GetComponent<engine::ui::RectTransform>()->CanvasRect();
    const float pixelsPerUnit = float(kWidth) / 1280.0f;
    EXPECT_TRUE(frame.Contains(at / pixelsPerUnit)) << "at " << at.x << ", " << at.y;
}

/// The pixels of `shot` in the band round `area` (canvas units, 1280 x 720) where the keyboard's
/// frame is drawn that are of the frame's colour.
int FramePixelsRound(const platform::Image& shot, const engine::ui::UiRect& area) {
    const float m = engine::ui::KeyboardFocus::frameMargin;
    const glm::vec4 warm = engine::ui::KeyboardFocus::frameColour;
    int count = 0;
    for (int x = int(area.min.x - m - 1); x <= int(area.min.x + area.size.x + m + 1); ++x)
        for (int y = int(area.min.y - m - 1); y <= int(area.min.y + area.size.y + m + 1); ++y) {
            const bool inside = x > area.min.x + 2 && x < area.min.x + area.size.x - 2 && y > area.min.y + 2 &&
                                y < area.min.y + area.size.y - 2;
            if (inside || x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            const std::uint8_t* p = shot.Pixel(x, shot.height - 1 - y);
            const auto near = [](std::uint8_t a, float b) { return std::abs(int(a) - int(b * 255.0f)) < 40; };
            count += near(p[0], warm.r) && near(p[1], warm.g) && near(p[2], warm.b);
        }
    return count;
}

// A ring's buttons show the keyboard's frame as the tabs do, in front of their discs.
TEST_F(EditorSceneDrawing, TheKeyboardFrameShowsRoundAFocusedRingButton) {
    InstallKeyboardFocusLook();  // the game's rounded frame
    for (int i = 0; i < 10; ++i) Frame();
    engine::ui::Selectable* ringButton = nullptr;
    for (engine::ui::Selectable* candidate : engine::ui::KeyboardFocus::Candidates())
        if (candidate->GetObject().GetComponent<vantrel::editor::ButtonObj>() && !ringButton) ringButton = candidate;
    ASSERT_NE(ringButton, nullptr) << "the open ring's buttons take the focus";
    engine::ui::KeyboardFocus::SetFocus(engine::Ref<engine::ui::Selectable>(ringButton));
    Frame();
    const platform::Image shot = Shot();
    testing_render::SaveScreenshot(shot, "editor-ring-focus-1280x720");
    const engine::ui::UiRect area = ringButton->GetObject().GetComponent<engine::ui::RectTransform>()->CanvasRect();
    EXPECT_GT(FramePixelsRound(shot, area), int(area.size.x)) << "a frame round the button";
}

}  // namespace
}  // namespace vantrel::content
