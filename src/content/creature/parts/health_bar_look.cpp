#include "content/creature/parts/health_bar_look.h"

#include "content/look/icons.h"
#include "content/textures/distance_field.h"
#include "creature/combat/health_bar.h"
#include "creature/combat/specifications.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

#include <map>
#include <string>

namespace vantrel::content {
namespace {

// The UI palette: dark translucent panels, light text, one corner rounding.
constexpr glm::vec4 kPanel{0.06f, 0.1f, 0.14f, 0.72f};
constexpr glm::vec4 kPanelRim{0.75f, 0.92f, 1.0f, 0.55f};
constexpr glm::vec4 kOwnFill{0.45f, 0.9f, 0.45f, 1.0f};
constexpr glm::vec4 kOtherFill{1.0f, 0.5f, 0.42f, 1.0f};
constexpr glm::vec4 kLightText{0.95f, 0.97f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.3f, 1.0f};
constexpr glm::vec4 kSteel{0.6f, 0.8f, 1.0f, 1.0f};
// The factor halos: warm for damage, cold for resistance, violet for both.
constexpr glm::vec4 kDamageHalo{1.0f, 0.45f, 0.25f, 0.0f};
constexpr glm::vec4 kResistHalo{0.35f, 0.7f, 1.0f, 0.0f};
constexpr glm::vec4 kBothHalo{0.8f, 0.45f, 1.0f, 0.0f};
/// The ring and the halos lie behind the creature (the camera looks along +z).
constexpr float kBehind = 0.6f;
/// How far above a match player's centre its display floats.
constexpr float kMatchBarHeight = 2.3f;
constexpr int kPicture = 256;
// Bars are drawn in the middle band of a square picture and cut out by uv, so they keep their
// round ends at the bar's own proportions.
constexpr float kBarHalfHeight = 0.16f;

engine::Sprite FromImage(const platform::Image& image, glm::vec4 uvRect, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(image);
    sprite.uvRect = uvRect;
    sprite.size = size;
    sprite.pivot = pivot;
    return sprite;
}

engine::Sprite Bar(glm::vec4 fill, glm::vec4 rim, float rimWidth, glm::vec2 size, glm::vec2 pivot) {
    ShapeStyle style;
    style.fill = fill;
    style.outline = rim;
    style.outlineWidth = rimWidth;
    style.shine = fill.a > 0.9f ? 0.35f : 0.0f;
    platform::Image image = DrawShape(RoundedBox({0, 0}, {0.96f, kBarHalfHeight}, kBarHalfHeight), kPicture, style);
    const float top = 0.5f - (kBarHalfHeight + 0.03f) * 0.5f, bottom = 0.5f + (kBarHalfHeight + 0.03f) * 0.5f;
    return FromImage(image, {0.0f, top, 1.0f, bottom}, size, pivot);
}

std::vector<engine::Sprite> Badges(const DistanceField& emblem, glm::vec4 colour) {
    std::vector<engine::Sprite> badges;
    for (int pips = 1; pips <= 3; ++pips) {
        DistanceField shape = emblem;
        for (int i = 0; i < pips; ++i) {
            float x = (float(i) - float(pips - 1) * 0.5f) * 0.34f;
            shape = Cut(shape, Circle({x, -0.05f}, 0.11f));
        }
        ShapeStyle style;
        style.fill = colour;
        style.outline = {0.08f, 0.1f, 0.14f, 0.9f};
        style.outlineWidth = 0.07f;
        style.shine = 0.5f;
        badges.push_back(FromImage(DrawShape(shape, 128, style), {0, 0, 1, 1}, {0.32f, 0.32f}));
    }
    return badges;
}

engine::SpriteRenderer& AddSprite(engine::World& world, engine::Object& parent, const char* name, const engine::Sprite& sprite,
                                  glm::vec3 at, glm::vec4 colour = glm::vec4(1.0f), int order = 0) {
    engine::Object& object = world.CreateObject(name, &parent);
    object.transform.SetLocalPosition(at);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.colour = colour;
    renderer.sortingOrder = order;
    renderer.material = engine::DefaultSpriteMaterial(sprite.texture);
    return renderer;
}

HealthBarLabel& AddLabel(engine::World& world, engine::Object& parent, const char* name, glm::vec3 at, float lineHeight) {
    engine::Object& object = world.CreateObject(name, &parent);
    object.transform.SetLocalPosition(at);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = 3;
    auto& label = object.AddComponent<HealthBarLabel>();
    label.lineHeight = lineHeight;
    label.renderer = engine::Ref<engine::SpriteRenderer>(&renderer);
    label.SetColour(kLightText);
    return label;
}

}  // namespace

std::vector<engine::Sprite> DamageBadges() { return Badges(Star({0, 0}, 5, 0.95f, 0.45f, 0.06f), kGold); }

std::vector<engine::Sprite> ResistBadges() {
    // A shield: a rounded top and a point below.
    DistanceField shield = SmoothUnion(RoundedBox({0, 0.25f}, {0.7f, 0.5f}, 0.25f), Circle({0, -0.35f}, 0.45f), 0.35f);
    return Badges(shield, kSteel);
}

HpS& BuildHealthBar(engine::World& world, engine::Object* parent, float height) {
    engine::Object& display = world.CreateObject("HpS", parent);
    display.transform.SetLocalPosition({0, height, -3.0f});
    auto& bar = display.AddComponent<HpS>();
    const glm::vec2 panelSize{1.25f, 0.25f}, fillSize{1.1f, 0.16f};
    const float left = -fillSize.x * 0.5f;

    // The main set: your own creature or a hurt mob.
    bar.sprites.emplace_back(&AddSprite(world, display, "Panel", Bar(kPanel, kPanelRim, 0.035f, panelSize, {0.5f, 0.5f}), {0, 0, 0}, glm::vec4(1), 0));
    auto& fill = AddSprite(world, display, "Hp", Bar(kOwnFill, {0, 0, 0, 0}, 0, fillSize, {0.0f, 0.5f}), {left, 0, -0.01f}, glm::vec4(1), 1);
    bar.sprites.emplace_back(&fill);
    bar.hp = engine::Ref<engine::SpriteRenderer>(&fill);
    bar.hpScale0 = fillSize.x;
    engine::Sprite heart = Icons().Get("heart");
    heart.size = {0.34f, 0.34f};
    bar.sprites.emplace_back(&AddSprite(world, display, "Heart", heart, {-panelSize.x * 0.5f - 0.05f, 0, -0.02f}, glm::vec4(1), 2));

    // The second set: another player's creature in a match, with its level and name.
    engine::Object& other = world.CreateObject("Invers", &display);
    bar.spritesInvers.emplace_back(&AddSprite(world, other, "Panel", Bar(kPanel, kPanelRim, 0.035f, panelSize, {0.5f, 0.5f}), {0, 0, 0}, glm::vec4(1), 0));
    auto& otherFill = AddSprite(world, other, "Hp", Bar(kOtherFill, {0, 0, 0, 0}, 0, fillSize, {0.0f, 0.5f}), {left, 0, -0.01f}, glm::vec4(1), 1);
    bar.spritesInvers.emplace_back(&otherFill);
    bar.hpInvers = engine::Ref<engine::SpriteRenderer>(&otherFill);
    bar.hpInversScale0 = fillSize.x;
    // The name above the bar and the level's two lines beside it are read at the distance of the
    // match camera, which shows a wide stretch of water: drawn large enough to read there.
    HealthBarLabel& level = AddLabel(world, other, "Level", {-panelSize.x * 0.5f - 0.5f, -0.12f, -0.02f}, 0.32f);
    bar.levelText = engine::Ref<HealthBarLabel>(&level);  // its text comes with the creature's level
    bar.textsInvers.emplace_back(&level);
    bar.textsMInvers.emplace_back(level.renderer.TryGet());
    HealthBarLabel& name = AddLabel(world, display, "Name", {0, 0.46f, -0.02f}, 0.42f);
    bar.nameText = engine::Ref<HealthBarLabel>(&name);

    bar.damage = DamageBadges();
    bar.resist = ResistBadges();
    return bar;
}

namespace {

engine::Sprite RingSprite() {
    ShapeStyle style;
    style.fill = glm::vec4(1.0f);
    style.glow = 0.06f;
    return FromImage(DrawShape(Ring({0, 0}, 0.86f, 0.07f), kPicture, style), {0, 0, 1, 1}, {2.6f, 2.6f});
}

engine::Sprite HaloSprite() {
    ShapeStyle style;
    style.fill = glm::vec4(1.0f, 1.0f, 1.0f, 0.55f);
    style.glow = 0.3f;
    return FromImage(DrawShape(Circle({0, 0}, 0.62f), kPicture, style), {0, 0, 1, 1}, {3.2f, 3.2f});
}

/// An inactive holder with one badge renderer; the holder shows for a factor above 1.
engine::SpriteRenderer& AddBadge(engine::World& world, engine::Object& display, const char* name, const engine::Sprite& first,
                                 float x) {
    engine::Object& holder = world.CreateObject(name, &display);
    holder.transform.SetLocalPosition({x, 0.0f, -0.03f});
    engine::SpriteRenderer& badge = AddSprite(world, holder, "Badge", first, {0, 0, 0}, glm::vec4(1), 2);
    holder.SetActive(false);
    return badge;
}

engine::Ref<engine::Object> AddHalo(engine::World& world, engine::Object& root, const char* name, const engine::Sprite& halo,
                                    glm::vec4 colour) {
    engine::SpriteRenderer& renderer = AddSprite(world, root, name, halo, {0, 0.5f, kBehind + 0.01f}, colour, -2);
    renderer.GetObject().SetActive(false);
    return renderer.GetObject().SelfRef();
}

}  // namespace

void DressMatchCreature(engine::World& world, engine::Object& root) {
    auto spec = root.GetComponent<Specifications>();
    auto bar = root.GetComponentInChildren<HpS>(true);
    if (!spec || !bar) return;
    engine::Object& display = bar->GetObject();
    // Higher than a pond mob's: above a player's jaws and horns, where the name reads clear.
    display.transform.SetLocalPosition({0.0f, kMatchBarHeight, display.transform.LocalPosition().z});
    if (engine::Ref<engine::Object> others = display.Find("Invers")) others->SetActive(true);
    const float right = 1.25f * 0.5f + 0.22f;
    if (!bar->damage.empty())
        spec->damageMK = engine::Ref<engine::SpriteRenderer>(
            &AddBadge(world, display, "DamageFactor", bar->damage.front(), right));
    if (!bar->resist.empty())
        spec->resistMK = engine::Ref<engine::SpriteRenderer>(
            &AddBadge(world, display, "ResistFactor", bar->resist.front(), right + 0.36f));
    // The ring waits hidden for a team colour: rooms without teams never draw it.
    engine::SpriteRenderer& ring = AddSprite(world, root, "TeamView", RingSprite(), {0, 0.5f, kBehind},
                                             glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), -1);
    ring.GetObject().SetActive(false);
    spec->teamView = engine::Ref<engine::SpriteRenderer>(&ring);
    const engine::Sprite halo = HaloSprite();
    spec->damageCir = AddHalo(world, root, "DamageCircle", halo, kDamageHalo);
    spec->resistCir = AddHalo(world, root, "ResistCircle", halo, kResistHalo);
    spec->smCir = AddHalo(world, root, "BothCircle", halo, kBothHalo);
}

}  // namespace vantrel::content
