#include "content/scenes/editor_scene.h"

#include "content/ui/pause_menu.h"

#include "content/creature/body_skins.h"
#include "content/creature/body_template.h"
#include "content/editor/look_body.h"
#include "content/editor/look_menus.h"
#include "content/editor/look_pickers.h"
#include "content/editor/panels_bars.h"
#include "content/editor/panels_dialogs.h"
#include "content/editor/panels_info.h"
#include "content/editor/panels_part_panel.h"
#include "content/editor/parts_mutations.h"
#include "content/editor/parts_notice.h"
#include "content/editor/parts_templates.h"
#include "content/look/palette.h"
#include "content/scenes/music_player.h"
#include "content/scenes/water_stage.h"
#include "content/templates/new_parts.h"
#include "content/ui/library_window.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
#include "editor/body/colour_picker.h"
#include "editor/menus/menu_category.h"
#include "editor/menus/part_ring.h"
#include "editor/panels/creature_info_panel.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/panels/value_bar.h"
#include "editor/parts/part_keys.h"
#include "editor/parts/part_upgrades.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/part_registry.h"
#include "editor/scene/pointer_pick.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "framework/scenes/scenes.h"
#include "framework/text/localization.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "world/spawn/respaun.h"

namespace vantrel::content {
namespace {

using MyFramework::Scene;
using vantrel::editor::AllObjects;
using vantrel::editor::MouseButton;
using vantrel::editor::Spauwn;

/// The body stands at the origin at its own size, as the placed parts' snapping expects; the
/// camera comes closer instead, so the body fills about half the screen's height.
constexpr glm::vec3 kBodyAt{0.0f, 0.0f, 0.0f};
constexpr float kBodyScale = 1.0f;
constexpr float kCameraHalfHeight = 3.4f;
/// The camera-space canvas stands halfway between the camera and the body.
constexpr float kCanvasDistance = 5.0f;

std::int32_t EditedPlanet() {
    return MyFramework::MyPlayerPrefs::IsLoaded() ? SavesManager::GetPlanet() : SavesManager::planetTemp;
}

ChastiTelaScene& AddPartCatalogue(engine::World& world) {
    // The catalogue is built as it is made: the part templates need its entries.
    auto& catalogue = ChastiTelaScene::Add(world, false, CreatureMaterialsSetUp(false));
    editor::BuildPartTemplates(catalogue);
    return catalogue;
}

/// "Monstr0" with the body "Monstr" and the rod the placed parts hang on. The rod is the body's
/// own space, so a part stands on it exactly as it stands on a creature of the game.
void AddBody(engine::World& world, editor::EditorRefs& refs) {
    engine::Object& root = world.CreateObject(vantrel::editor::MonstrChange::kObjectName);
    root.SetLayer(kLayerCreature);
    root.transform.SetPosition(kBodyAt);
    root.transform.SetLocalScale(glm::vec3(kBodyScale));
    CreatureBody body = BuildCreatureBody(world, root, vantrel::editor::MonstrChange::kBodyObjectName);
    engine::Object& rod = world.CreateObject("Rod", &root);
    refs.monstr0 = root.SelfRef();
    refs.monstr = body.body;
    refs.rod = rod.SelfRef();
}

/// The arrows and Delete for the selected part, on the main camera; Delete asks through the part
/// panel's dialogs.
void AddPartKeys(engine::Object& camera, engine::Object& partPanel) {
    auto& keys = camera.AddComponent<vantrel::editor::PartKeys>();
    keys.updt = partPanel.GetComponent<vantrel::editor::Updt>();
}

void Back() {
    const bool universe = engine::Runtime::Current().HasScene(static_cast<int>(Scene::Universe));
    MyFramework::Scenes::LoadSceneAsync(universe ? Scene::Universe : Scene::MainMenu, false);
}

/// Save (which then plays) at the lower right, back to the universe at the upper left.
void AddSaveAndBack(engine::Object& canvas, const engine::Ref<AllObjects>& registry) {
    IconButton(canvas, "play", MyFramework::LocalizedText("Играть"), "SaveButton")
        .Size(theme::kButtonWidth, theme::kControlHeight + 8.0f)
        .Anchor({1.0f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-theme::kSpacing * 2.0f, theme::kSpacing * 2.0f)
        .OnPress(registry, &AllObjects::Go);
    IconButton(canvas, "back", MyFramework::LocalizedText("Назад"), "BackButton")
        .Size(theme::kButtonWidth - 40.0f, theme::kControlHeight)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .At(theme::kSpacing * 2.0f, -theme::kSpacing * 2.0f)
        .OnPress(engine::Callback<>(&Back));
    // The creature library beside play.
    IconButton(canvas, "library", MyFramework::LocalizedText("Библиотека"), "LibraryButton")
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Anchor({1.0f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-(theme::kSpacing * 3.0f + theme::kButtonWidth), theme::kSpacing * 2.0f + 4.0f)
        .OnPress(engine::Callback<>(+[] {
            if (ChastiTelaScene* catalogue = ChastiTelaScene::chasti.TryGet()) catalogue->ViewLibrary();
        }));
    // A picture of the creature at its level, to share, beside the library.
    IconButton(canvas, "share", MyFramework::LocalizedText("Поделиться"), "ShareButton")
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Anchor({1.0f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-(theme::kSpacing * 4.0f + theme::kButtonWidth * 2.0f), theme::kSpacing * 2.0f + 4.0f)
        .OnPress(engine::Callback<>(+[] {
            if (ChastiTelaScene* catalogue = ChastiTelaScene::chasti.TryGet()) catalogue->Share();
        }));
}

}  // namespace

void BuildEditorScene(engine::World& world) {
    Respaun::dnk0 = 0;  // a planet visit ends where the creature is edited
    vantrel::editor::Cube::sceneLoadTime = world.Time().Time();
    editor::EditorRefs refs;
    ChastiTelaScene& catalogue = AddPartCatalogue(world);  // first: it opens the player's files
    refs.chasti = engine::Ref<ChastiTelaScene>(&catalogue);
    const std::int32_t planet = EditedPlanet();
    WaterStage stage = BuildWaterStage(world, (planet & 1) ? AlgaeWater() : PondWater(), 5u);
    engine::Object& camera = *stage.camera;
    if (auto lens = camera.GetComponent<engine::Camera>()) lens->orthographicSize = kCameraHalfHeight;
    refs.camera = stage.camera;
    refs.mouseButton = engine::Ref<MouseButton>(&camera.AddComponent<MouseButton>());
    refs.allObjects = engine::Ref<AllObjects>(&camera.AddComponent<AllObjects>());
    AddBody(world, refs);
    auto canvas = CameraCanvas(world, camera.GetComponent<engine::Camera>(), kCanvasDistance, "Canvas");
    refs.canvas = canvas.Object().SelfRef();

    // The body shaper first: the panels and menus find it on "Monstr0".
    editor::BodyShaperParts shaper = editor::BuildBodyShaper(*refs.monstr0, *refs.monstr);
    editor::PartPanelWidgets partPanel = editor::BuildPartPanel(*refs.canvas, camera);
    if (shaper.shaper) shaper.shaper->mirrorPart = partPanel.mirror;
    editor::ValueBars bars = editor::BuildValueBars(*refs.canvas, *partPanel.controller);
    if (shaper.shaper && bars.syncDna) {
        shaper.shaper->syncDNACreatureButton = bars.syncDna;
        if (auto button = bars.syncDna->GetComponent<engine::ui::Button>()) {
            button->AddListener(engine::Callback<>(+[] {
                if (ChastiTelaScene* catalogue = ChastiTelaScene::chasti.TryGet())
                    LibraryWindow::SyncToMaxDNA(catalogue->GetWorld());
            }));
        }
    }
    editor::BuildInfoPanel(*refs.canvas, camera);
    editor::LookMenus menus = editor::BuildLookMenus(*refs.canvas);
    // The part and body sliders open with the parameter panel (its tab, or a tap on the body).
    if (menus.paramPanel) {
        if (partPanel.bodySliders) partPanel.bodySliders->SetParent(&*menus.paramPanel, true);
        if (partPanel.partSliders) partPanel.partSliders->SetParent(&*menus.paramPanel, true);
    }
    // A picker opens where the part panel stands: the panel's holder, with its preview frame,
    // slides out of the screen while a picker shows (the panel slides within the holder by its
    // own rule), and the rest of the screen stays clear of the picker.
    engine::Object* partPanelHolder = partPanel.panel ? partPanel.panel->GetObject().Parent() : nullptr;
    editor::ColourPickers pickers = editor::BuildColourPickers(
        *refs.canvas, refs.camera, {partPanelHolder ? partPanelHolder->SelfRef() : engine::Ref<engine::Object>{}, {}});
    editor::BuildPartDialogs(*refs.canvas, partPanel.panel->GetObject());
    AddPartKeys(camera, partPanel.panel->GetObject());
    editor::BuildDragHint(*refs.canvas, *shaper.shaper);
    editor::BuildMutationsToggle(*refs.canvas);
    editor::BuildShortBalanceNotice(*refs.canvas);
    BuildNewPartNotice(camera, *refs.canvas);  // the catalogue fills and shows it at its start

    AllObjects& registry = *refs.allObjects;
    registry.col1 = pickers.body;
    registry.col2 = pickers.part;
    registry.chastPress = menus.chastPress;
    if (!menus.tabs.empty() && menus.tabs.front()) registry.buttonPress[0] = menus.tabs.front()->GetObject().SelfRef();
    if (!menus.partRingButtons.empty() && menus.partRingButtons.front())
        registry.buttonPress[1] = menus.partRingButtons.front()->GetObject().SelfRef();
    AddSaveAndBack(*refs.canvas, refs.allObjects);
    // The editor's interface steps aside while the library is open over it.
    LibraryWindow::Of(world).objectsToOff = {refs.canvas};

    // The set-up last: when the scene starts it rebuilds the creature into all of the above.
    Spauwn& setUp = refs.monstr0->AddComponent<Spauwn>();
    refs.spauwn = engine::Ref<Spauwn>(&setUp);
    setUp.chasti = refs.chasti;
    setUp.rod = refs.rod;
    setUp.hpValue = bars.hpValue;
    setUp.speedValue = bars.speedValue;
    setUp.attackValue = bars.attackValue;
    setUp.electroValue = bars.electroValue;
    setUp.dartValue = bars.dartValue;
    setUp.shipValue = bars.shipValue;
    setUp.poisonValue = bars.poisonValue;
    AddMusic(world);
    PauseMenuSetup pause;
    pause.camera = camera.GetComponent<engine::Camera>();
    pause.editor = true;
    pause.still = false;
    // Between the back button and the tabs: the top-right corner holds the part panel.
    pause.buttonX = 232.0f;
    BuildPauseMenu(world, pause);
    if (engine::Ref<engine::Object> pauseButton = world.Find("PauseCanvas/PauseButton"))
        LibraryWindow::Of(world).objectsToOff.push_back(pauseButton);
}

}  // namespace vantrel::content
