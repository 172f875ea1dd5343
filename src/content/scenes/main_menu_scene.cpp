#include "content/scenes/main_menu_scene.h"

#include "content/look/palette.h"
#include "content/scenes/main_menu_settings.h"
#include "content/scenes/music_player.h"
#include "content/scenes/pond_scene.h"
#include "content/scenes/water_stage.h"
#include "content/templates/service_windows.h"
#include "content/templates/virtual_stick.h"
#include "content/textures/distance_field.h"
#include "content/ui/widget_builders.h"
#include "content/world/mob_generation_setup.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_outline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/world_text.h"
#include "framework/core/layer_masks.h"
#include "framework/core/ochered.h"
#include "framework/text/load_strings_to_text.h"
#include "framework/text/localization.h"
#include "ui/menus/bubble_visuals.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/hex_button.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/menu_bubble.h"
#include "ui/menus/menu_panels.h"
#include "ui/menus/menu_tooltip.h"
#include "ui/menus/volume_slider.h"
#include "world/mobs/generation_mobs.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace vantrel::content {
namespace {

using menus::ButtonGex;
using menus::MainMenuObject;

// --- Look ----------------------------------------------------------------------------------------

/// Bright lavender water: the menu is the game's lightest screen.
WaterPalette MenuWater() {
    return {{0.86f, 0.88f, 1.0f, 1.0f}, {0.62f, 0.64f, 0.95f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.22f}, {0.48f, 0.5f, 0.86f, 1.0f}};
}

/// The bubbles' colours: deep enough that their white captions read on them.
namespace tint {
constexpr glm::vec4 kTeal{0.16f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kViolet{0.45f, 0.36f, 0.82f, 1.0f};
constexpr glm::vec4 kGold{0.82f, 0.58f, 0.16f, 1.0f};
constexpr glm::vec4 kCoral{0.86f, 0.36f, 0.34f, 1.0f};
constexpr glm::vec4 kBlue{0.26f, 0.44f, 0.86f, 1.0f};
constexpr glm::vec4 kGreen{0.28f, 0.66f, 0.3f, 1.0f};
constexpr glm::vec4 kPink{0.76f, 0.34f, 0.64f, 1.0f};
constexpr glm::vec4 kSlate{0.36f, 0.42f, 0.6f, 1.0f};
}  // namespace tint

constexpr glm::vec4 kTitleColour{0.12f, 0.16f, 0.38f, 1.0f};
constexpr int kSpriteSide = 256;
/// The menu's water and rising bubbles: what the blurred still shows of the menu.
constexpr int kStillLayer = MyFramework::LayerMasks::kWater;
/// The layer of the blurred still's plane, which its own camera must not see: a layer that
/// nothing else uses.
constexpr int kBlurLayer = 7;
/// The water is shaded every this many frames (ten times a second at the menu's thirty).
constexpr float kWaterHoldFrames = 3.0f;
/// ... and at this share of the screen's width and height. Its caustic pattern is magnified more
/// than twice on screen, so the stretched shading looks the same, for a quarter of the pixels.
constexpr float kWaterResolution = 0.5f;

/// A hexagon with rounded corners, flat sides left and right, `radius` to the corners.
DistanceField RoundedHexagon(float radius, float rounding) {
    return [radius, rounding](glm::vec2 p) {
        const glm::vec3 k{-0.8660254f, 0.5f, 0.57735027f};
        p = glm::abs(glm::vec2(p.y, p.x));
        p -= 2.0f * std::min(glm::dot(glm::vec2(k.x, k.y), p), 0.0f) * glm::vec2(k.x, k.y);
        const float r = (radius - rounding) * 0.8660254f;
        p -= glm::vec2(std::clamp(p.x, -k.z * r, k.z * r), r);
        return glm::length(p) * (p.y < 0.0f ? -1.0f : 1.0f) - rounding;
    };
}

/// The menu's soft shapes are drawn near their own size, larger or a little smaller: read from the
/// nearest mip level they look the same and cost a software rasteriser half the texture reads.
std::shared_ptr<engine::Texture> Picture(const DistanceField& shape, const ShapeStyle& style) {
    return std::make_shared<engine::Texture>(DrawShape(shape, kSpriteSide, style), engine::TextureWrap::Clamp, true,
                                             engine::MipReading::NearestLevel);
}

/// A sprite of the whole picture, drawn only over the outline of what it shows: the bubbles
/// and cells are large, blended and mostly round, and the clear corners of their squares would
/// cost as much to draw as what shows.
engine::Sprite Outlined(const std::shared_ptr<engine::Texture>& texture, glm::vec2 size) {
    static std::map<const engine::Texture*, std::vector<glm::vec2>> outlines;  // the pictures live as long
    auto found = outlines.find(texture.get());
    if (found == outlines.end()) found = outlines.emplace(texture.get(), engine::VisibleOutline(texture->Pixels())).first;
    engine::Sprite sprite{texture, {0.0f, 0.0f, 1.0f, 1.0f}, size};
    sprite.outline = found->second;
    return sprite;
}

/// Gives a sprite of the menu's front (the bubbles and the tooltip) a material that skips the
/// depth test. They stand nearer the camera than anything the depth buffer holds (the demo
/// creatures and the walking creature pass behind them) and are sorted back to front among
/// themselves, so the test could never hide a pixel of theirs; a software rasteriser spares a
/// depth read a pixel. (The corner cells keep it: the walking creature passes in front of them.)
void InFront(engine::SpriteRenderer& renderer) {
    static std::map<const engine::Texture*, std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::Material>& material = materials[renderer.sprite.texture.get()];
    if (!material) {
        material = std::make_shared<engine::Material>(*engine::DefaultSpriteMaterial(renderer.sprite.texture));
        material->depthTest = false;
    }
    renderer.material = material;
}

/// The glassy face of a bubble: a clear hexagon with a bright rim and a wet highlight.
engine::Sprite BubbleFace(float size) {
    static const auto texture = Picture(RoundedHexagon(0.94f, 0.22f),
                                        {{1.0f, 1.0f, 1.0f, 0.28f}, {1.0f, 1.0f, 1.0f, 0.95f}, 0.05f, 0.7f, 0.04f});
    return Outlined(texture, glm::vec2(size));
}

/// The coloured cell inside a bubble, tinted by its sprite's colour.
engine::Sprite BubbleCell(float size) {
    static const auto texture = Picture(Circle({0.0f, 0.0f}, 0.9f),
                                        {{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.5f}, 0.05f, 0.0f, 0.06f});
    return Outlined(texture, glm::vec2(size));
}

/// A soft cluster of round cells for the screen's corners.
engine::Sprite CornerCells(float size) {
    static const auto texture = [] {
        DistanceField cluster = SmoothUnion(Circle({-0.35f, -0.35f}, 0.5f), Circle({0.3f, -0.45f}, 0.32f), 0.2f);
        cluster = SmoothUnion(cluster, Circle({-0.45f, 0.3f}, 0.3f), 0.2f);
        cluster = SmoothUnion(cluster, Circle({0.25f, 0.2f}, 0.18f), 0.15f);
        return Picture(cluster, {{1.0f, 1.0f, 1.0f, 0.35f}, {1.0f, 1.0f, 1.0f, 0.8f}, 0.04f, 0.5f, 0.05f});
    }();
    return Outlined(texture, glm::vec2(size));
}

/// The tooltip's backing: a dark translucent rounded plate.
engine::Sprite TooltipPlate(glm::vec2 size) {
    static const auto texture = Picture(RoundedBox({0.0f, 0.0f}, {0.95f, 0.95f}, 0.45f),
                                        {{0.04f, 0.13f, 0.18f, 0.86f}, {0.36f, 0.84f, 0.86f, 0.6f}, 0.04f, 0.0f, 0.0f});
    return Outlined(texture, size);
}

// --- Bubbles -------------------------------------------------------------------------------------

struct BubbleSpec {
    const char* name;
    const char* caption;  ///< key in the text table
    glm::vec4 colour;
    float size = 3.6f;  ///< across, world units
    glm::vec3 at{0.0f, 0.0f, 1.0f};
    int place = -1;
    bool start = false;
    bool back = false;
    int keySlot = -1;  ///< a key-binding bubble for this slot
};

constexpr float kBubbleDrag = 1.2f;
/// Far heavier than any demo creature, so one swimming into a bubble glances off it rather than
/// shoving it across the menu; the finger sets a bubble's speed itself, whatever its mass.
constexpr float kBubbleMass = 1000.0f;
constexpr float kCaptionSize = 0.52f;

engine::Object& AddBubble(engine::World& world, engine::Object& parent, const BubbleSpec& spec) {
    engine::Object& bubble = world.CreateObject(spec.name, &parent);
    bubble.SetLayer(MyFramework::LayerMasks::kDefault);
    bubble.transform.SetLocalPosition(spec.at);
    auto& face = bubble.AddComponent<engine::SpriteRenderer>();
    face.sprite = BubbleFace(spec.size);
    InFront(face);
    face.colour = {1.0f, 1.0f, 1.0f, spec.start ? 1.0f : 0.0f};
    auto& body = bubble.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetLinearDrag(kBubbleDrag);
    body.SetMass(kBubbleMass);
    body.SetFreezeRotation(true);
    bubble.AddComponent<engine::CircleCollider2D>().SetRadius(0.45f * spec.size);

    engine::Object& cell = world.CreateObject("Color", &bubble);
    cell.transform.SetLocalPosition({0.0f, 0.0f, 0.05f});
    auto& tintLayer = cell.AddComponent<engine::SpriteRenderer>();
    tintLayer.sprite = BubbleCell(spec.size * 0.82f);
    InFront(tintLayer);
    tintLayer.colour = spec.colour;
    cell.AddComponent<menus::BubbleColor>();

    engine::Object& label = world.CreateObject("Caption", &bubble);
    label.transform.SetLocalPosition({0.0f, 0.0f, -0.05f});
    auto& caption = label.AddComponent<engine::ui::WorldText>();
    caption.fontSize = kCaptionSize * spec.size / 3.6f;
    caption.pixelSize = 56.0f;
    caption.bold = true;
    caption.colour = {1.0f, 1.0f, 1.0f, 1.0f};

    auto& button = bubble.AddComponent<ButtonGex>();
    button.place = spec.place;
    button.back = spec.back;
    auto& menuObject = bubble.AddComponent<MainMenuObject>();
    menuObject.text1 = spec.caption;
    menuObject.startObject = spec.start;
    menuObject.captionWidth = 0.66f * spec.size;  // inside the coloured disc (0.74), with a margin
    if (spec.keySlot >= 0) {
        menuObject.setBoardKey = true;
        menuObject.keyIndex = spec.keySlot;
    }
    return bubble;
}

/// The rings: the bubbles floating at the start, and the ring each opens, by name.
struct Rings {
    std::map<std::string, engine::Ref<ButtonGex>> bubbles;
    menus::Ring Of(std::initializer_list<const char*> names) const {
        menus::Ring ring;
        for (const char* name : names) ring.push_back(bubbles.at(name));
        return ring;
    }
    void Give(const char* owner, std::initializer_list<const char*> names) { bubbles.at(owner)->buttons = Of(names); }
};

const std::vector<BubbleSpec>& MenuBubbles() {
    static const std::vector<BubbleSpec> bubbles{
        // The start: play in the middle, the others around it.
        {"Play", "Играть", tint::kTeal, 4.6f, {0.0f, 0.2f, 0.0f}, -1, true},
        {"Settings", "Настройки", tint::kViolet, 3.4f, {-6.6f, -2.6f, 0.0f}, -1, true},
        {"About", "Об игре", tint::kGold, 3.2f, {6.4f, -2.8f, 0.0f}, -1, true},
        {"Out", "Выход", tint::kCoral, 2.6f, {8.6f, 3.0f, 0.0f}, -1, true},
        // Play: the single game or online.
        {"SingleGame", "Одиночная игра", tint::kTeal, 3.8f, {0.0f, 0.0f, 1.0f}, 4},
        {"MultiPlayer", "Сетевая игра", tint::kBlue, 3.8f, {0.0f, 0.0f, 1.0f}, 0},
        {"BackGameMenu1", "Назад", tint::kSlate, 3.0f, {0.0f, 0.0f, 1.0f}, 2, false, true},
        // The single game: on to the universe or the editor.
        {"Universe", "Вселенная", tint::kBlue, 3.8f, {0.0f, 0.0f, 1.0f}, 4},
        {"LastGame", "Редактор", tint::kGreen, 3.8f, {0.0f, 0.0f, 1.0f}, 0},
        {"Library", "Библиотека", tint::kGold, 3.4f, {0.0f, 0.0f, 1.0f}, 1},
        // Online: the match, or the editor of the online creature.
        {"MultiplayerGame", "В сеть", tint::kTeal, 3.8f, {0.0f, 0.0f, 1.0f}, 4},
        {"Redactor", "Редактор", tint::kGreen, 3.8f, {0.0f, 0.0f, 1.0f}, 0},
        // Settings: the volume and the keys.
        {"Volume", "Громкость", tint::kViolet, 3.6f, {0.0f, 0.0f, 1.0f}, 4},
        {"Keys", "Клавиши", tint::kPink, 3.6f, {0.0f, 0.0f, 1.0f}, 0},
        {"BackKeys", "Назад", tint::kSlate, 3.0f, {0.0f, 0.0f, 1.0f}, 2, false, true},
        {"KeyY", "Кнопка Y", tint::kGold, 3.2f, {0.0f, 0.0f, 1.0f}, 4, false, false, 0},
        {"KeyX", "Кнопка X", tint::kBlue, 3.2f, {0.0f, 0.0f, 1.0f}, 5, false, false, 1},
        {"KeyA", "Кнопка A", tint::kGreen, 3.2f, {0.0f, 0.0f, 1.0f}, 0, false, false, 2},
        {"KeyB", "Кнопка B", tint::kCoral, 3.2f, {0.0f, 0.0f, 1.0f}, 1, false, false, 3},
        {"KeyPause", "Пауза", tint::kViolet, 3.2f, {0.0f, 0.0f, 1.0f}, 3, false, false, 4},
        // About: the music, the privacy policy and the licence.
        {"AutorsMusic", "Музыка", tint::kGold, 3.6f, {0.0f, 0.0f, 1.0f}, 4},
        {"PrivateP", "Конфиденциальность", tint::kTeal, 3.6f, {0.0f, 0.0f, 1.0f}, 0},
        {"EULA", "Соглашение", tint::kBlue, 3.6f, {0.0f, 0.0f, 1.0f}, 1},
    };
    return bubbles;
}

/// Every ring has its own back bubble; the back of a sub-ring keeps the panel open.
void AddBubbles(engine::World& world, engine::Object& camera) {
    engine::Object& root = world.CreateObject("Bubbles");
    root.SetActive(false);  // the bubbles set themselves up once all their rings are known
    Rings rings;
    for (const BubbleSpec& spec : MenuBubbles())
        rings.bubbles[spec.name] = AddBubble(world, root, spec).GetComponent<ButtonGex>();
    // A ring's second back bubble (SingleGame's and MultiPlayer's): the creature walks out.
    BubbleSpec backWalk{"BackGameMenu2", "Назад", tint::kSlate, 3.0f, {0.0f, 0.0f, 1.0f}, 2, false, true};
    rings.bubbles["BackGameMenu2"] = AddBubble(world, root, backWalk).GetComponent<ButtonGex>();
    engine::Ref<ButtonGex> onlineBack = AddBubble(world, root, backWalk).GetComponent<ButtonGex>();
    BubbleSpec backSettings{"BackGameMenu1", "Назад", tint::kSlate, 3.0f, {0.0f, 0.0f, 1.0f}, 2, false, true};
    engine::Ref<ButtonGex> settingsBack = AddBubble(world, root, backSettings).GetComponent<ButtonGex>();
    engine::Ref<ButtonGex> aboutBack = AddBubble(world, root, backSettings).GetComponent<ButtonGex>();

    rings.Give("Play", {"SingleGame", "MultiPlayer", "BackGameMenu1"});
    rings.Give("SingleGame", {"Universe", "LastGame", "Library", "BackGameMenu2"});
    rings.Give("MultiPlayer", {"MultiplayerGame", "Redactor"});
    rings.bubbles.at("MultiPlayer")->buttons.push_back(onlineBack);
    rings.Give("Settings", {"Volume", "Keys"});
    for (const auto& option : AddSettingsRings([&](const SettingsBubble& bubble) {
             BubbleSpec spec{bubble.name,        bubble.caption, bubble.colour, bubble.size,
                             {0.0f, 0.0f, 1.0f}, bubble.place,   false,         bubble.back};
             return AddBubble(world, root, spec).GetComponent<ButtonGex>();
         }))
        rings.bubbles.at("Settings")->buttons.push_back(option);
    rings.bubbles.at("Settings")->buttons.push_back(settingsBack);
    rings.Give("Keys", {"KeyY", "KeyX", "KeyA", "KeyB", "KeyPause", "BackKeys"});
    rings.Give("About", {"AutorsMusic", "PrivateP", "EULA"});
    rings.bubbles.at("About")->buttons.push_back(aboutBack);

    auto& driver = camera.AddComponent<menus::ButtonsControl>();
    driver.SetTopRing(rings.Of({"Play", "Settings", "About", "Out"}));
    driver.SetEnabled(false);
    root.SetActive(true);
}

// --- The stage -----------------------------------------------------------------------------------

void AddRisingBubbles(engine::World& world, menus::MainMenu& menu) {
    RisingBubbles bubbles;
    bubbles.place = {0.0f, -9.0f, 9.0f};  // behind the still's plane, which is behind the creatures
    bubbles.rate = 4.0f;
    bubbles.lifetime = {6.0f, 9.0f};
    bubbles.speed = {0.6f, 1.2f};
    bubbles.size = {0.15f, 0.45f};
    bubbles.radius = 14.0f;
    bubbles.spreadDegrees = 15.0f;
    bubbles.alpha = 0.9f;
    engine::ParticleSystem& particles = AddRisingBubbles(world, "Particles", bubbles);
    particles.GetObject().SetLayer(kStillLayer);
    menu.part = engine::Ref<engine::ParticleSystem>(particles);
}

/// The demo creatures: level-5 mobs of a random planet, made by the mob generator.
void AddMenuBots(engine::World& world, menus::MainMenu& menu) {
    engine::Object& holder = world.CreateObject("Generation");
    auto& generator = holder.AddComponent<world::GenerationMobs>();
    generator.menu = true;
    SetUpMobGeneration(generator);
    menu.generation = engine::Ref<world::GenerationMobs>(generator);
}

/// The still of the menu behind an open ring: its camera draws once into a texture, blurred, and
/// the plane shows it, fading in.
void AddBlurredStill(engine::World& world, engine::Object& camera, menus::MenuPanels& panels) {
    engine::Object& stillCamera = world.CreateObject("CameraBlur", &camera);
    auto& still = stillCamera.AddComponent<engine::Camera>();
    still.orthographic = true;
    still.nearClip = 0.1f;
    still.farClip = 60.0f;
    still.depth = -10.0f;
    still.renderOnRequest = true;
    still.backgroundColour = MenuWater().deep;
    // The water and the rising bubbles: the menu's bubbles and creatures stay live in front of it.
    still.cullingMask = 1u << kStillLayer;
    still.SetEnabled(false);

    engine::Object& plane = world.CreateObject("BlurPlane", &camera);
    plane.SetLayer(kBlurLayer);
    // Between the rising bubbles (z 9), which the still shows blurred, and the demo creatures
    // (z 7), which stay sharp in front of it.
    plane.transform.SetLocalPosition({0.0f, 0.0f, 18.0f});
    auto& shown = plane.AddComponent<engine::SpriteRenderer>();
    shown.colour = {1.0f, 1.0f, 1.0f, 0.0f};
    shown.flip = {false, true};
    shown.SetEnabled(false);  // drawn only while the still shows
    panels.blurCam = engine::Ref<engine::Camera>(still);
    panels.blurImg = engine::Ref<engine::SpriteRenderer>(shown);
}

/// The menu's water on the still's layer, so that the still shows it blurred. It drifts so
/// slowly that it is shaded only every few frames, at half size, and stretched over the view in
/// between.
void DrawWaterInStill(engine::Object& water, menus::MenuPanels& panels) {
    water.SetLayer(kStillLayer);
    auto renderer = water.GetComponent<engine::BackdropRenderer>();
    if (!renderer) return;
    panels.behindStill = renderer;
    if (!renderer->material) return;
    renderer->material->SetFloat(engine::kHoldFramesProperty, kWaterHoldFrames);
    renderer->material->resolution = kWaterResolution;
}

/// The tooltip: the held bubble's caption again, larger, beside it.
void AddTooltip(engine::World& world) {
    engine::Object& tooltip = world.CreateObject("Podskazka");
    tooltip.SetActive(false);
    tooltip.transform.SetLocalPosition({0.0f, 0.0f, -2.0f});
    auto& plate = tooltip.AddComponent<engine::SpriteRenderer>();
    plate.sprite = TooltipPlate(menus::MainMenuPodskazka::kPlateSize);
    InFront(plate);
    plate.colour = {1.0f, 1.0f, 1.0f, 0.0f};
    engine::Object& label = world.CreateObject("Text", &tooltip);
    label.transform.SetLocalPosition({0.0f, 0.0f, -0.1f});
    auto& text = label.AddComponent<engine::ui::WorldText>();
    text.fontSize = 0.62f;
    text.pixelSize = 64.0f;
    text.bold = true;
    text.colour = {0.93f, 0.97f, 0.98f, 0.0f};
    auto& hint = tooltip.AddComponent<menus::MainMenuPodskazka>();
    hint.textMesh = engine::Ref<engine::ui::WorldText>(text);
    hint.sprite = engine::Ref<engine::SpriteRenderer>(plate);
    tooltip.SetActive(true);
}

/// Soft cell clusters in the four corners of the screen, standing where four corner widgets are.
void AddFrame(engine::World& world, engine::Object& canvas, menus::MainMenu& menu) {
    struct Corner {
        const char* name;
        glm::vec2 anchor;
        float turn;
    };
    const Corner corners[] = {
        {"o1", {0.0f, 1.0f}, 0.0f}, {"o2", {1.0f, 1.0f}, -90.0f}, {"o3", {1.0f, 0.0f}, 180.0f}, {"o4", {0.0f, 0.0f}, 90.0f}};
    engine::Ref<engine::ui::RectTransform>* anchors[] = {&menu.o01, &menu.o02, &menu.o03, &menu.o04};
    engine::Ref<engine::Object>* pieces[] = {&menu.o1, &menu.o2, &menu.o3, &menu.o4};
    for (int i = 0; i < 4; ++i) {
        auto anchor =
            Widget(canvas, std::string(corners[i].name) + "Anchor").Size(10.0f, 10.0f).Anchor(corners[i].anchor).At(0.0f, 0.0f);
        *anchors[i] = anchor.Object().GetComponent<engine::ui::RectTransform>();
        engine::Object& piece = world.CreateObject(corners[i].name);
        piece.transform.SetLocalPosition({0.0f, 0.0f, 3.0f});
        piece.transform.SetLocalEulerAngles({0.0f, 0.0f, corners[i].turn});
        piece.AddComponent<engine::SpriteRenderer>().sprite = CornerCells(6.0f);
        *pieces[i] = piece.SelfRef();
    }
}

/// The walking creature's three places, left of the rings: below the screen, beside the rings,
/// and above the screen (where it leaves).
void AddWalkPlaces(engine::World& world, menus::MainMenu& menu) {
    constexpr float kLane = -12.0f;
    const std::pair<const char*, float> places[] = {{"trb1", -14.0f}, {"trb2", 0.0f}, {"tr3", 24.0f}};
    engine::Ref<engine::Object>* targets[] = {&menu.trb1, &menu.trb2, &menu.tr3};
    for (int i = 0; i < 3; ++i) {
        engine::Object& place = world.CreateObject(places[i].first);
        place.transform.SetLocalPosition({kLane, places[i].second, menus::MainMenu::kWalkDepth});
        *targets[i] = place.SelfRef();
    }
}

/// The screen's widgets: the title, the version and the hidden volume panel, which takes the
/// title's place above the settings ring.
engine::Object& AddScreen(engine::World& world, menus::MainMenu& menu, menus::MenuPanels& panels) {
    auto canvas = ScreenCanvas(world);
    auto title = Label(canvas, "Vantrel", "Title")
                     .Style(theme::kHeading * 1.4f)
                     .Bold()
                     .Colour(kTitleColour)
                     .Align(engine::TextAlignment::Centre)
                     .NoWrap()
                     .Size(600.0f, 80.0f)
                     .Top(theme::kSpacing * 2.0f);
    panels.title = engine::Ref<engine::ui::Graphic>(title.Text());
    auto version = Label(canvas, "", "Version")
                       .Style(theme::kCaption)
                       .Colour(kTitleColour)
                       .Align(engine::TextAlignment::Right)
                       .Size(240.0f, 30.0f)
                       .Anchor({1.0f, 0.0f})
                       .Pivot({1.0f, 0.0f})
                       .At(-theme::kSpacing, theme::kSpacing);
    menu.version = engine::Ref<engine::ui::Text>(version.Text());

    // In the title's place, above the settings ring's top bubble and clear of it; opaque, in case
    // a bubble floats up under it.
    auto panel = Panel(canvas, "VolumePanel")
                     .Colour(theme::kPopup)
                     .Size(420.0f, 112.0f)
                     .Anchor({0.5f, 1.0f})
                     .Pivot({0.5f, 1.0f})
                     .At(0.0f, -theme::kSpacing);
    Label(panel, MyFramework::LocalizedText("Громкость"), "VolumeLabel")
        .Style(theme::kBody)
        .Align(engine::TextAlignment::Centre)
        .Row(34.0f, theme::kSpacing)
        .Top(theme::kSpacing);
    auto slider = Slider(panel, "VolumeSlider").Range(0.0f, 1.0f).Size(340.0f, 36.0f).Bottom(theme::kSpacing * 1.5f);
    auto& volume = panel.Object().AddComponent<menus::VolumeSlider>();
    volume.slider = engine::Ref<engine::ui::Slider>(slider.Slider());
    slider.OnChange(engine::Ref<menus::VolumeSlider>(volume), &menus::VolumeSlider::Changed);
    panel.Object().SetActive(false);
    panels.volume = panel.Object().SelfRef();
    return canvas;
}

}  // namespace

glm::vec4 MainMenuStartColour() {
    const WaterPalette water = MenuWater();
    return (water.shallow + water.deep) * 0.5f;
}

void BuildMainMenuScene(engine::World& world) {
    AddGamePartCatalogue(world);  // the demo creatures swim as in a game
    // The water alone, with no floor under it: a second full-screen layer would double the
    // menu's drawing for a ground the lavender water hardly shows.
    WaterStage stage = BuildWaterStage(world, MenuWater(), 5u);
    engine::Object& camera = *stage.camera;
    camera.GetComponent<engine::Camera>()->orthographicSize = menus::MenuPanels::kMenuZoom;
    // The water covers the whole view each frame, so clearing the colour under it is wasted work.
    camera.GetComponent<engine::Camera>()->clear = engine::ClearFlags::DepthOnly;
    camera.AddComponent<MyFramework::Ochered>();

    camera.SetActive(false);  // the menu starts once its parts are in place
    auto& menu = camera.AddComponent<menus::MainMenu>();
    auto& panels = camera.AddComponent<menus::MenuPanels>();
    panels.camera = camera.GetComponent<engine::Camera>();
    AddRisingBubbles(world, menu);
    AddMenuBots(world, menu);
    AddBlurredStill(world, camera, panels);
    DrawWaterInStill(*stage.water, panels);
    AddWalkPlaces(world, menu);
    engine::Object& canvas = AddScreen(world, menu, panels);
    AddFrame(world, canvas, menu);
    AddMenuServices(world, canvas, menu);
    AddBubbles(world, camera);
    AddTooltip(world);
    camera.SetActive(true);

    // Rebinding a key listens through a stick that steers nothing.
    VirtualStickSetup keys;
    keys.isNoGame = true;
    keys.camera = camera.GetComponent<engine::Camera>();
    BuildVirtualStick(world, keys);
    AddMusic(world);
    // The online chat's system lines are read while the menu shows, not when the first comes.
    world.CreateObject("LoadStringsToText").AddComponent<MyFramework::LoadStringsToText>().strings = {{"WelcomeLobby"}};
}

}  // namespace vantrel::content
