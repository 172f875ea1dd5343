#include "content/scenes/pond_scene.h"

#include "content/ui/pause_menu.h"

#include "content/creature/body_skins.h"
#include "content/creature/starter_kit.h"
#include "content/look/icons.h"
#include "content/look/palette.h"
#include "content/look/water.h"
#include "content/scenes/music_player.h"
#include "content/scenes/pond_mobs.h"
#include "content/scenes/water_stage.h"
#include "content/templates/tap_cursor.h"
#include "content/templates/virtual_stick.h"
#include "content/textures/noise.h"
#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "content/world/food_templates.h"
#include "creature/parts/ability_input.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "framework/core/ochered.h"
#include "framework/text/localization.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "ui/hud/add_dnk_text.h"
#include "ui/hud/reload_look.h"
#include "ui/hud/statistic_popup.h"
#include "world/camera/game_camera.h"
#include "world/pond/pond_filler.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <glm/gtc/quaternion.hpp>

namespace vantrel::content {
namespace {

using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::ImageType;

// --- The floor ---------------------------------------------------------------------------------

/// Half the floor's side in its own units; the statistics scale it by 5.5 x the world scale.
constexpr float kFloorHalf = 10.0f;
/// Behind the creatures and food (z -5..5 is the play space), in front of the water.
constexpr float kFloorDepth = 4.5f;
constexpr int kFloorTexture = 128;

/// Plane space to the world: the floor's plane (x, z) faces the camera, z pointing up.
glm::quat FacingCamera() { return glm::quat_cast(glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0))); }

std::shared_ptr<engine::Mesh> FloorQuad() {
    std::vector<engine::Vertex> vertices(4);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {corners[i].x * kFloorHalf, 0.0f, corners[i].y * kFloorHalf};
        vertices[i].normal = {0.0f, -1.0f, 0.0f};
        vertices[i].uv = (corners[i] + 1.0f) * 0.5f;
    }
    return std::make_shared<engine::Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

/// The floor's patterns are always drawn larger than they are, so they need no mipmaps, which
/// would only make each read dearer.
std::shared_ptr<engine::Texture> Tiling(platform::Image image) {
    return std::make_shared<engine::Texture>(std::move(image), engine::TextureWrap::Repeat, false);
}

std::shared_ptr<engine::Material> FloorMaterial(std::uint32_t seed) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("pond_floor"));
    material->renderQueue = engine::kQueueTransparent - 10;  // under everything that swims
    material->blend = engine::BlendMode::Alpha;
    material->depthWrite = false;
    material->cullBackFaces = false;
    material->SetTexture("_MainTex", Tiling(TileableNoise(kFloorTexture, 4, 3, seed)));
    material->SetTexture("_DecalTex", Tiling(Caustics(kFloorTexture, 3, seed + 1u)));
    material->SetTexture("_DecalTex2", Tiling(SpeckImage(kFloorTexture, seed + 2u)));
    material->SetColour("_LevelColor", glm::vec4(0.33f, 0.33f, 0.33f, 1.0f));
    material->SetColour("_Color", glm::vec4(1.0f));
    for (const char* tiling : {"_MainTex_ST", "_DecalTex_ST", "_DecalTex2_ST"})
        material->SetVector(tiling, glm::vec4(1, 1, 0, 0));
    material->SetVector("_Scroll", glm::vec4(0.0f));
    return material;
}

/// The floor stays under the view while its pattern keeps its place in the world, and the
/// water's patterns drift with the view, so swimming reads as moving through the pond.
class PondView : public engine::Component {
public:
    engine::Ref<engine::Object> floor;
    std::shared_ptr<engine::Material> floorMaterial;
    std::shared_ptr<engine::Material> waterMaterial;

    void OnLateFrame() override {
        const glm::vec3 view = GetObject().transform.Position();
        if (waterMaterial) waterMaterial->SetVector("_Drift", glm::vec4(view.x * 0.1f, view.y * 0.1f, 0.0f, 0.0f));
        if (!floor) return;
        floor->transform.SetPosition({view.x, view.y, kFloorDepth});
        const float side = 2.0f * kFloorHalf * floor->transform.LocalScale().x;
        if (floorMaterial && side > 0.0f)
            floorMaterial->SetVector("_Scroll", glm::vec4(view.x / side, view.y / side, 0.0f, 0.0f));
    }
};

engine::Object& AddFloor(engine::World& world) {
    engine::Object& floor = world.CreateObject("Ground");
    floor.transform.SetLocalPosition({0.0f, 0.0f, kFloorDepth});
    floor.transform.SetLocalRotation(FacingCamera());
    floor.transform.SetLocalScale({5.5f, 1.0f, 5.5f});
    auto& renderer = floor.AddComponent<engine::MeshRenderer>();
    renderer.mesh = FloorQuad();
    renderer.material = FloorMaterial(21u);
    return floor;
}

// --- The creature --------------------------------------------------------------------------------

/// The creature the player plays now: the saved one of the current planet, or a new player's
/// starting creature.
Creature PlayersCreature() {
    if (MyFramework::MyPlayerPrefs::IsLoaded()) return SavesManager::LoadCreature(SavesManager::GetPlanet(), false);
    return Creature::GetSimpleCreature(SavesManager::planetTemp, false);
}

/// The player's creature, "Monstr", built when it starts; one without a mouth swims with the
/// starter kit (which is not saved with it).
engine::Object* AddPlayersCreature(engine::World& world) {
    NewSpawn* spawn = SpawnPlayerCreature(world, WithStarterKit(PlayersCreature()), {0.0f, 0.0f, 0.0f});
    return spawn ? &spawn->GetObject() : nullptr;
}

void AddPartCatalogue(engine::World& world) { ChastiTelaScene::Add(world, true, CreatureMaterialsSetUp(true)); }

/// The "+N" over the creature: a big bright number beside a DNA helix, each drawn over dark
/// copies of itself nudged round it (the last one lower, as a drop shadow), so it reads as
/// outlined over grass and creatures alike.
constexpr float kGainFontSize = 2.6f;  ///< in the creature's units: the pop-up grows with it
constexpr float kGainIconSize = 2.1f;
constexpr float kGainOutline = 0.11f;  ///< how far the dark copies stand out
/// The gain's bright warm yellow, lighter than the theme's warm so it glows over the water.
constexpr glm::vec4 kGainColour{1.0f, 0.90f, 0.42f, 1.0f};
constexpr glm::vec4 kGainShadow{0.01f, 0.05f, 0.08f, 1.0f};
constexpr glm::vec2 kOutlineNudges[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                        {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {0.6f, -1.8f}};

engine::ui::WorldText& AddGainText(engine::World& world, engine::Object& parent, const char* name, glm::vec3 at,
                                   glm::vec4 colour) {
    engine::Object& object = world.CreateObject(name, &parent);
    object.transform.SetLocalPosition(at);
    auto& text = object.AddComponent<engine::ui::WorldText>();
    text.fontSize = kGainFontSize;
    text.pixelSize = 64.0f;
    text.bold = true;
    text.colour = colour;
    text.pivot = {0.0f, 0.5f};
    return text;
}

engine::SpriteRenderer& AddGainIcon(engine::World& world, engine::Object& parent, const char* name, glm::vec3 at,
                                    glm::vec4 colour) {
    engine::Object& helix = world.CreateObject(name, &parent);
    helix.transform.SetLocalPosition(at);
    auto& icon = helix.AddComponent<engine::SpriteRenderer>();
    icon.sprite = UiSprite("dna");
    icon.sprite.size = {kGainIconSize, kGainIconSize};
    icon.colour = colour;
    return icon;
}

void AddDnkPopup(engine::World& world, engine::Object* creature) {
    engine::Object& popup = world.CreateObject("AddDnkText", creature);
    popup.SetActive(false);  // its component starts once its texts are wired
    const glm::vec3 numberAt{-0.3f, 0.0f, 0.0f};
    const glm::vec3 iconAt{-0.3f - kGainIconSize * 0.55f, 0.0f, 0.0f};
    auto& gain = popup.AddComponent<AddDnkText>();
    // The dark copies first and a hair further from the camera, so the bright ones cover them.
    for (glm::vec2 nudge : kOutlineNudges) {
        const glm::vec3 shift(nudge * kGainOutline, 0.02f);
        gain.outlines.emplace_back(&AddGainText(world, popup, "DnaOutline", numberAt + shift, kGainShadow));
        gain.outlineIcons.emplace_back(&AddGainIcon(world, popup, "IconOutline", iconAt + shift, kGainShadow));
    }
    gain.dna = engine::Ref<engine::ui::WorldText>(&AddGainText(world, popup, "Dna", numberAt, kGainColour));
    gain.icon = engine::Ref<engine::SpriteRenderer>(&AddGainIcon(world, popup, "Icon", iconAt, kGainColour));
    popup.SetActive(true);
}

// --- What lives in the pond ---------------------------------------------------------------------

/// Food sits a little behind the creatures, so a creature swims over what it eats.
constexpr float kFoodDepth = 0.5f;
constexpr std::int32_t kGrassAround = 26;
constexpr std::int32_t kMeatAround = 6;
constexpr float kGrassSize = 1.3f;
constexpr float kMeatSize = 1.1f;

/// The spawner "Resp" with the food pools, the mob generator, and the filler that keeps them
/// out around the player.
void AddPondLife(engine::World& world, engine::Object* creature) {
    engine::Object& spawner = world.CreateObject("Resp");
    spawner.AddComponent<Respaun>();
    FoodPools food = BuildFoodPools(world, &spawner);
    auto& filler = spawner.AddComponent<PondFiller>();
    if (creature) filler.player = creature->SelfRef();
    if (food.grass) filler.stocks.push_back({engine::Ref<PullObjects>(food.grass), kGrassAround, kGrassSize, kFoodDepth, true});
    if (food.meat) filler.stocks.push_back({engine::Ref<PullObjects>(food.meat), kMeatAround, kMeatSize, kFoodDepth, true});
    spawner.AddComponent<PondMobs>().filler = engine::Ref<PondFiller>(&filler);
}

// --- The HUD -------------------------------------------------------------------------------------

constexpr float kBarWidth = 300.0f;
constexpr float kBarHeight = 18.0f;
constexpr float kBarInset = 3.0f;
constexpr float kBarIcon = 22.0f;
constexpr float kBarIconGap = 8.0f;
constexpr float kBadge = 64.0f;
/// Room for the helix and five digits, centred beside it.
constexpr float kDnaPanelWidth = 160.0f;
constexpr float kAbilityButton = 96.0f;
constexpr float kHudRim = 2.0f;
/// Room for the longest announcement in every language ("a new achievement: its name, level").
constexpr float kAnnouncementWidth = 700.0f;
/// The ability button's disc under its sweep: near opaque, so the pond does not show through.
constexpr glm::vec4 kAbilityDisc{0.03f, 0.10f, 0.14f, 0.94f};

/// A HUD panel with the pond's rim.
PanelBuilder HudPanel(engine::Object& parent, std::string name) { return RimmedPanel(parent, std::move(name), kHudRim); }

/// A rounded track with a plain fill that grows from the left ("ImHp", "ExpH"), after an icon in
/// the fill's colour that says what it measures.
Image& AddBar(engine::Object& parent, const char* name, std::string_view icon, glm::vec4 colour, float y) {
    const float left = kBadge + 2.0f * theme::kSpacing;
    Icon(parent, icon, kBarIcon).Colour(colour).Anchor({0.0f, 1.0f}).Pivot({0.0f, 0.5f}).At(left, y - kBarHeight * 0.5f);
    auto track = Panel(parent, std::string(name) + "Track").Colour(theme::kTrack).Size(kBarWidth, kBarHeight);
    track.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(left + kBarIcon + kBarIconGap, y);
    auto fill = Widget(track, name).Fill(kBarInset);
    auto& image = fill.Object().AddComponent<Image>();
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 1.0f;
    image.colour = colour;
    image.raycastTarget = false;
    return image;
}

/// Top left: the level in a round badge, the health and experience bars beside it; top right:
/// the DNA with its helix.
void AddStatusPanel(engine::Object& canvas) {
    auto panel = HudPanel(canvas, "Status")
                     .Size(kBadge + kBarIcon + kBarIconGap + kBarWidth + 3.0f * theme::kSpacing, kBadge + 2.0f * theme::kSpacing);
    panel.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(theme::kSpacing, -theme::kSpacing);
    auto badge =
        Widget(panel, "LevelBadge").Size(kBadge, kBadge).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(theme::kSpacing, 0.0f);
    auto& ring = badge.Object().AddComponent<Image>();
    ring.sprite = UiSprite("circle");
    ring.colour = theme::kAccent;
    Label(badge, "1", "LevelT")
        .Style(theme::kTitle)
        .Bold()
        .Colour(theme::kTextOnAccent)
        .Align(engine::TextAlignment::Centre)
        .Valign(engine::ui::VerticalAlignment::Middle)
        .NoWrap();
    AddBar(panel, "ImHp", "heart", theme::kPositive, -theme::kSpacing - 6.0f);
    AddBar(panel, "ExpH", "star", theme::kWarm, -theme::kSpacing - 6.0f - kBarHeight - theme::kSpacing);

    auto dna = HudPanel(canvas, "DnaPanel")
                   .Size(kDnaPanelWidth, kBadge)
                   .Anchor({1.0f, 1.0f})
                   .Pivot({1.0f, 1.0f})
                   .At(-theme::kSpacing, -theme::kSpacing);
    auto helix = Widget(dna, "Icon").Size(40.0f, 40.0f).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(theme::kSpacing, 0.0f);
    auto& icon = helix.Object().AddComponent<Image>();
    icon.sprite = UiSprite("dna");
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    icon.colour = theme::kWarm;
    auto label = Label(dna, "0", "DNK")
                     .Style(theme::kTitle)
                     .Bold()
                     .Align(engine::TextAlignment::Centre)
                     .Valign(engine::ui::VerticalAlignment::Middle)
                     .NoWrap();
    label.Rect().SetOffsets({40.0f + theme::kSpacing + 6.0f, 0.0f}, {-theme::kSpacing, 0.0f});
}

/// One round ability button: a dark disc, the reload sweeping round it in bright teal under a
/// dimmed icon, and a rim; once ready the disc glows whole and the icon turns dark on it.
void AddAbilityButton(engine::Object& parent, std::string_view name, std::string_view icon, glm::vec2 at) {
    auto button = Widget(parent, std::string(name)).Size(kAbilityButton, kAbilityButton).Anchor({1.0f, 0.0f}).At(at.x, at.y);
    auto& disc = button.Object().AddComponent<Image>();
    disc.sprite = UiSprite("circle");
    disc.colour = kAbilityDisc;
    button.Object().AddComponent<engine::ui::Button>().targetGraphic = engine::Ref<engine::ui::Graphic>(&disc);
    auto fill = Widget(button, "Fill").Fill(5.0f);
    auto& sweep = fill.Object().AddComponent<Image>();
    sweep.sprite = UiSprite("circle");
    sweep.type = ImageType::Filled;
    sweep.fillMethod = FillMethod::Radial;
    sweep.fillAmount = 1.0f;
    sweep.colour = theme::kAccent;
    sweep.raycastTarget = false;
    auto ring = Widget(button, "Ring").Fill(0.0f);
    auto& rim = ring.Object().AddComponent<Image>();
    rim.sprite = UiSprite("ring");
    rim.colour = theme::kAccent;
    rim.raycastTarget = false;
    auto symbol = Icon(button, icon, kAbilityButton * 0.52f).Colour(theme::kTextOnAccent);
    auto& look = button.Object().AddComponent<ReloadLook>();
    look.fill = engine::Ref<Image>(&sweep);
    look.icon = engine::Ref<Image>(&symbol.Image());
    look.ring = engine::Ref<Image>(&rim);
    look.bright = theme::kAccent;
    look.readyIcon = theme::kTextOnAccent;
    look.dimIcon = glm::vec4(glm::vec3(theme::kText), 0.45f);
    look.readyRing = theme::kText;
    look.dimRing = glm::vec4(glm::vec3(theme::kAccent), 0.45f);
}

/// Bottom right, in a diamond like a pad's face buttons: A (dart) at the bottom, X (discharge)
/// left, B (spike) right, Y (poison) on top. The ability input fires them, from these buttons
/// and from the pad and keys, and shows only the kinds the creature has.
void AddAbilityButtons(engine::Object& canvas) {
    const float reach = kAbilityButton * 0.8f;  // neighbours stay a little apart
    const float edge = theme::kSpacing * 2.0f + kAbilityButton * 0.5f + reach;
    const glm::vec2 centre{-edge, edge};
    AddAbilityButton(canvas, kAbilityButtons[0], "dart", centre + glm::vec2(0.0f, -reach));
    AddAbilityButton(canvas, kAbilityButtons[1], "bolt", centre + glm::vec2(-reach, 0.0f));
    AddAbilityButton(canvas, kAbilityButtons[2], "spike", centre + glm::vec2(reach, 0.0f));
    AddAbilityButton(canvas, kAbilityButtons[3], "drop", centre + glm::vec2(0.0f, reach));
    auto& input = canvas.AddComponent<AbilityInput>();
    for (std::size_t kind = 0; kind < AbilityInput::kKinds; ++kind) {
        engine::Ref<engine::Object> button = canvas.Find(kAbilityButtons[kind]);
        input.buttons[kind] = button->GetComponent<engine::ui::Button>();
        input.fills[kind] = button->Find("Fill")->GetComponent<Image>();
    }
}

/// The announcement panel; the statistics' pop-up moves it up the screen.
void AddLevelPopup(engine::World& world, engine::Object& canvas) {
    auto panel = HudPanel(canvas, "NewLevel").Size(kAnnouncementWidth, 72.0f).At(0.0f, -300.0f);
    Label(panel, "", "NewLevelText")
        .Style(theme::kTitle)
        .Bold()
        .Colour(theme::kWarm)
        .Align(engine::TextAlignment::Centre)
        .Valign(engine::ui::VerticalAlignment::Middle)
        .NoWrap();
    world.CreateObject("Statistic").AddComponent<StatisticPopup>();
}

void AddHud(engine::World& world) {
    auto canvas = ScreenCanvas(world);
    AddStatusPanel(canvas);
    AddAbilityButtons(canvas);
    AddLevelPopup(world, canvas);
}

}  // namespace

// --- The pieces other game scenes share ------------------------------------------------------------

engine::Object& AddGameFloor(engine::World& world) { return AddFloor(world); }

void FollowFloorWithView(engine::Object& camera, engine::Object& floor, const engine::Ref<engine::Object>& water) {
    auto& view = camera.AddComponent<PondView>();
    view.floor = floor.SelfRef();
    view.floorMaterial = floor.GetComponent<engine::MeshRenderer>()->material;
    if (water)
        if (auto backdrop = water->GetComponent<engine::BackdropRenderer>()) view.waterMaterial = backdrop->material;
}

engine::Object* AddGamePlayersCreature(engine::World& world) { return AddPlayersCreature(world); }

void AddGamePartCatalogue(engine::World& world) { AddPartCatalogue(world); }

void AddGameDnkPopup(engine::World& world, engine::Object* creature) { AddDnkPopup(world, creature); }

engine::Object& AddGameHud(engine::World& world) {
    auto canvas = ScreenCanvas(world);
    AddStatusPanel(canvas);
    AddAbilityButtons(canvas);
    AddLevelPopup(world, canvas);
    return canvas;
}

void BuildPondScene(engine::World& world) {
    WaterStage stage = BuildWaterStage(world, PondWater(), 11u);
    engine::Object& floor = AddFloor(world);
    engine::Object& cursor = BuildTapCursor(world);
    AddPartCatalogue(world);
    engine::Object* creature = AddPlayersCreature(world);

    engine::Object& camera = *stage.camera;
    auto& follow = camera.AddComponent<CamContrl>();
    if (creature) follow.obj = creature->SelfRef();
    camera.AddComponent<MyFramework::Ochered>();
    auto& view = camera.AddComponent<PondView>();
    view.floor = floor.SelfRef();
    view.floorMaterial = floor.GetComponent<engine::MeshRenderer>()->material;
    if (auto water = stage.water->GetComponent<engine::BackdropRenderer>()) view.waterMaterial = water->material;

    VirtualStickSetup steering;
    if (creature) steering.creature = creature->SelfRef();
    steering.camera = camera.GetComponent<engine::Camera>();
    steering.cursor = cursor.SelfRef();
    BuildVirtualStick(world, steering);

    AddPondLife(world, creature);
    AddDnkPopup(world, creature);
    AddHud(world);

    AddMusic(world);
    PauseMenuSetup pause;
    pause.camera = camera.GetComponent<engine::Camera>();
    pause.buttonY = PauseMenuSetup::kUnderStatusPanel;
    pause.applyControl = false;  // the welcome pond's lessons steer with its own scheme
    BuildPauseMenu(world, pause);
}

}  // namespace vantrel::content
