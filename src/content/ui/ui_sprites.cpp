/*
 * Builds the one texture atlas the interface draws from. Small shape functions combine strokes,
 * circles and half-planes into distance fields on a square running from -1 to 1. DrawShape turns
 * each field into a picture, and Entries pairs the pictures with the names that UiSprite looks up.
 * The first lookup draws the whole set, and later ones read the same atlas. The nine-slice border
 * and scale belong with the "rounded", "glossy" and "outline" pictures, whose size and corner they
 * share, so the constants behind them have to change together.
 */
#include "content/ui/ui_sprites.h"

#include "content/textures/distance_field.h"
#include "content/ui/theme.h"
#include "engine/ui/keyboard_focus.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace vantrel::content {
namespace {

constexpr int kRoundedSize = 64;      // texels
constexpr float kRoundedRadius = 24.0f;  // texels of the corner's curve
// The box starts one texel in and its curve takes 24 more, so 28 covers the corner with 3 to
// spare. That leaves 64 - 2 * 28 = 8 texels in the middle to stretch. A larger kRoundedRadius
// needs a larger border, or the curve itself would be stretched.
constexpr float kRoundedBorder = 28.0f;  // texels kept unstretched: the curve and its soft edge
constexpr int kIconSize = 96;
// Strokes have round ends that reach this far past their end points, so a point further out than
// 0.87 puts part of the line beyond the picture's edge at 1.
constexpr float kStroke = 0.13f;        // icon line half-width, shape units

const glm::vec4 kWhite{1.0f};

// The plain version is slightly grey inside a white outline, so under a tint the rim comes out
// lighter than the middle. The glossy one has no rim and relies on its highlight instead.
platform::Image Rounded(bool glossy) {
    // The box reaches one texel short of the edge so the soft edge is never cut.
    float half = 1.0f - 2.0f / float(kRoundedSize);
    // From texels to shape units: the picture is 2 units wide, so 24 texels become 24 * 2 / 64 =
    // 0.75.
    float radius = kRoundedRadius * 2.0f / float(kRoundedSize);
    ShapeStyle style;
    style.fill = glossy ? kWhite : glm::vec4(0.9f, 0.9f, 0.9f, 1.0f);
    style.outline = glm::vec4(1.0f, 1.0f, 1.0f, glossy ? 0.0f : 1.0f);
    style.outlineWidth = glossy ? 0.0f : 0.05f;
    style.shine = glossy ? 0.35f : 0.0f;
    return DrawShape(RoundedBox({0, 0}, {half, half}, radius), kRoundedSize, style);
}

DistanceField Stroke(glm::vec2 a, glm::vec2 b) { return Capsule(a, b, kStroke); }

platform::Image Icon(const DistanceField& shape) { return DrawShape(shape, kIconSize, {kWhite, {}, 0.0f, 0.0f}); }

DistanceField Triangle(float size) {
    // A rounded triangle pointing right: three half-planes, rounded by growing the shape.
    return [size](glm::vec2 p) {
        // Unit normals of the two slanted sides; the third side is the vertical one on the left.
        // With size 0.8 the shape runs from x = -0.48 to its tip at x = 0.96 once it has grown by
        // 0.08.
        glm::vec2 n1 = glm::normalize(glm::vec2(0.5f, 0.866f)), n2 = glm::normalize(glm::vec2(0.5f, -0.866f));
        float d = std::max({-p.x - size * 0.5f, glm::dot(p, n1) - size * 0.5f, glm::dot(p, n2) - size * 0.5f});
        return d - 0.08f;
    };
}

/// A closed outline through `points`, in order.
DistanceField Outline(std::initializer_list<glm::vec2> points) {
    // The segment from the last point back to the first seeds the union, and the loop adds the
    // others. The list must not be empty, because front() and back() need an element.
    const std::vector<glm::vec2> corners(points);
    DistanceField shape = Stroke(corners.back(), corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) shape = Union(shape, Stroke(corners[i - 1], corners[i]));
    return shape;
}

DistanceField Folder() {
    return Outline({{-0.75f, -0.55f}, {0.75f, -0.55f}, {0.75f, 0.35f}, {0.0f, 0.35f}, {-0.2f, 0.55f}, {-0.75f, 0.55f}});
}

DistanceField Picture() {
    auto frame = Outline({{-0.75f, -0.6f}, {0.75f, -0.6f}, {0.75f, 0.6f}, {-0.75f, 0.6f}});
    auto hills = Union(Stroke({-0.55f, -0.35f}, {-0.1f, 0.1f}), Stroke({-0.1f, 0.1f}, {0.15f, -0.15f}));
    return Union(Union(frame, hills), Circle({0.35f, 0.25f}, 0.14f));
}

DistanceField ShareArrows() {
    auto links = Union(Stroke({-0.45f, 0.0f}, {0.45f, 0.5f}), Stroke({-0.45f, 0.0f}, {0.45f, -0.5f}));
    auto dots = Union(Union(Circle({-0.45f, 0.0f}, 0.22f), Circle({0.45f, 0.5f}, 0.22f)), Circle({0.45f, -0.5f}, 0.22f));
    return Union(links, dots);
}

DistanceField Trash() {
    auto bin = Outline({{-0.45f, 0.45f}, {-0.35f, -0.7f}, {0.35f, -0.7f}, {0.45f, 0.45f}});
    auto lid = Union(Stroke({-0.65f, 0.55f}, {0.65f, 0.55f}), Stroke({-0.2f, 0.72f}, {0.2f, 0.72f}));
    return Union(Union(bin, lid), Stroke({0.0f, 0.25f}, {0.0f, -0.45f}));
}

// The front sheet is a full outline; the one behind shows just its top and right edges, so no
// lines cross inside the front sheet.
DistanceField Copies() {
    return Union(Outline({{-0.7f, -0.7f}, {0.25f, -0.7f}, {0.25f, 0.3f}, {-0.7f, 0.3f}}),
                 Union(Stroke({-0.3f, 0.7f}, {0.7f, 0.7f}), Stroke({0.7f, 0.7f}, {0.7f, -0.3f})));
}

DistanceField Books() {
    auto left = Outline({{-0.7f, -0.65f}, {-0.3f, -0.65f}, {-0.3f, 0.65f}, {-0.7f, 0.65f}});
    auto middle = Outline({{-0.1f, -0.65f}, {0.25f, -0.65f}, {0.25f, 0.45f}, {-0.1f, 0.45f}});
    return Union(Union(left, middle), Stroke({0.4f, 0.5f}, {0.75f, -0.65f}));
}

DistanceField Gear() {
    auto teeth = Star({0, 0}, 8, 0.86f, 0.62f, 0.08f);
    // The hole is cut last, after the teeth and the disc are joined; cut from the teeth alone, it
    // would be filled again by the disc.
    return Cut(SmoothUnion(teeth, Circle({0, 0}, 0.66f), 0.05f), Circle({0, 0}, 0.3f));
}

DistanceField Globe() {
    auto ring = Ring({0, 0}, 0.72f, kStroke);
    auto meridian = [](glm::vec2 p) {
        // An ellipse outline: the globe's middle meridian.
        glm::vec2 q{p.x / 0.36f, p.y / 0.72f};
        // The scaled length is 1 on the ellipse, and multiplying by the smaller half-axis turns it
        // back into shape units. That is exact where the line crosses the x axis; at the top and
        // bottom the line comes out twice as thick, 0.208 to each side instead of 0.104.
        return std::abs((glm::length(q) - 1.0f) * 0.36f) - kStroke * 0.8f;
    };
    auto equator = Stroke({-0.7f, 0.0f}, {0.7f, 0.0f});
    return Union(Union(ring, meridian), equator);
}

DistanceField Search() {
    return Union(Ring({-0.15f, 0.15f}, 0.45f, kStroke), Stroke({0.18f, -0.18f}, {0.68f, -0.68f}));
}

DistanceField Question() {
    // The hook: a ring round (0, 0.3), open on its lower left, then the stem and the dot.
    auto ring = Ring({0.0f, 0.3f}, 0.34f, kStroke);
    // The inner min is positive just where x < 0 and y < 0.3, and the max removes that quarter of
    // the ring. At (-0.24, 0.06) it gives 0.24, so the point is outside; at (0.34, 0.3) it gives
    // -0.34 and the ring stays. The stem starts at y = 0.3 - 0.34 = -0.04, where the hook ends.
    auto hook = [ring](glm::vec2 p) { return std::max(ring(p), std::min(0.3f - p.y, -p.x)); };
    return Union(Union(hook, Stroke({0.0f, -0.04f}, {0.0f, -0.3f})), Circle({0.0f, -0.64f}, kStroke * 1.25f));
}

DistanceField Heart() {
    auto lobes = Union(Circle({-0.3f, 0.22f}, 0.38f), Circle({0.3f, 0.22f}, 0.38f));
    // A diamond around (0, -0.18) whose lowest corner, at y = -0.8, is the heart's tip. The factor
    // 0.7071 turns the sum of the two offsets into the distance from a diagonal edge, the scale
    // the smooth union blends in.
    auto point = [](glm::vec2 p) { return (std::abs(p.x) + std::abs(p.y + 0.18f) - 0.62f) * 0.7071f; };
    return SmoothUnion(lobes, point, 0.18f);
}

/// A cone standing on its base, its tip at `tip`: the spike.
DistanceField Cone(float tip, float base, float halfWidth) {
    return [=](glm::vec2 p) {
        // The normal of the slanted side, which runs from (halfWidth, base) to (0, tip); abs(p.x)
        // mirrors it to the left. `tip` must lie above `base`. The final 0.04 pushes a narrow tip
        // out much further than the base: for the spike icon, from 0.8 to about 0.95.
        const glm::vec2 side = glm::normalize(glm::vec2(tip - base, halfWidth));
        const float slanted = glm::dot(glm::vec2(std::abs(p.x), p.y - base), side) - halfWidth * side.x;
        return std::max(slanted, base - p.y) - 0.04f;
    };
}

/// A dart in flight: a shaft, a head and two fins, pointing up and right.
DistanceField Dart() {
    auto shaft = Stroke({-0.55f, -0.55f}, {0.5f, 0.5f});
    auto head = Union(Stroke({0.55f, 0.55f}, {0.05f, 0.5f}), Stroke({0.55f, 0.55f}, {0.5f, 0.05f}));
    auto fins = Union(Stroke({-0.55f, -0.55f}, {-0.75f, -0.2f}), Stroke({-0.55f, -0.55f}, {-0.2f, -0.75f}));
    return Union(Union(shaft, head), fins);
}

/// A zig-zag bolt: the discharge.
DistanceField Bolt() {
    auto upper = Stroke({0.3f, 0.75f}, {-0.22f, 0.05f});
    auto middle = Stroke({-0.22f, 0.05f}, {0.22f, -0.02f});
    auto lower = Stroke({0.22f, -0.02f}, {-0.3f, -0.75f});
    return Union(Union(upper, middle), lower);
}

/// A double helix with its rungs: DNA.
DistanceField Helix() {
    // The middle rung also gives the union its first shape.
    DistanceField shape = Stroke({-0.3f, -0.1f}, {0.3f, 0.1f});
    for (int i = 0; i < 8; ++i) {
        const float y0 = -0.8f + 0.2f * float(i), y1 = y0 + 0.2f;
        // The second strand is the first with x negated, so the two cross wherever the sine is
        // zero, as at y = 0. The rungs at y = -0.55 and 0.55 sit where the strands are about 0.31
        // from the axis, which is why they end at 0.3.
        const float x0 = 0.38f * std::sin(y0 * 4.0f), x1 = 0.38f * std::sin(y1 * 4.0f);
        shape = Union(shape, Union(Capsule({x0, y0}, {x1, y1}, 0.09f), Capsule({-x0, y0}, {-x1, y1}, 0.09f)));
    }
    for (float y : {-0.55f, 0.55f}) shape = Union(shape, Capsule({-0.3f, y}, {0.3f, y}, 0.06f));
    return shape;
}

/// A falling drop: the poison.
DistanceField Drop() {
    auto belly = Circle({0.0f, -0.22f}, 0.48f);
    auto point = [](glm::vec2 p) {
        const glm::vec2 side = glm::normalize(glm::vec2(1.0f, 0.62f));
        return glm::dot(glm::vec2(std::abs(p.x), p.y - 0.78f), side);
    };
    // Two slanted sides meeting at y = 0.78 would go on widening downwards for ever, so the max
    // cuts them off at y = -0.2, where the round belly takes over.
    return SmoothUnion(
        belly, [point](glm::vec2 p) { return std::max(point(p), -0.2f - p.y); }, 0.1f);
}

/// The rounded rectangle's edge alone, a line about three canvas units wide: the keyboard's focus.
platform::Image RoundedOutline() {
    // Same box and radius as Rounded, so the frame follows a panel's corners and takes the same
    // slice border and scale.
    const float half = 1.0f - 2.0f / float(kRoundedSize);
    const float radius = kRoundedRadius * 2.0f / float(kRoundedSize);
    ShapeStyle style;
    style.fill = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    style.outline = kWhite;
    style.outlineWidth = 0.22f;
    return DrawShape(RoundedBox({0, 0}, {half, half}, radius), kRoundedSize, style);
}

// The names are plain strings that the widget builders repeat ("check", "down", "knob"), so
// renaming an entry means changing its users too.
std::vector<engine::SpriteAtlas::Entry> Entries() {
    std::vector<engine::SpriteAtlas::Entry> entries;
    auto add = [&](const char* name, platform::Image image) { entries.push_back({name, std::move(image), 100.0f}); };
    add("rounded", Rounded(false));
    add("glossy", Rounded(true));
    add("outline", RoundedOutline());
    add("circle", DrawShape(Circle({0, 0}, 0.94f), kRoundedSize, {kWhite, {}, 0.0f, 0.3f}));
    add("knob", DrawShape(Circle({0, 0}, 0.8f), kRoundedSize, {kWhite, {0.04f, 0.13f, 0.18f, 0.5f}, 0.08f, 0.5f, 0.12f}));
    // A soft ring: the stick's base and the tap cursor.
    add("ring", DrawShape(Ring({0, 0}, 0.8f, 0.08f), kIconSize, {kWhite, {}, 0.0f, 0.0f, 0.08f}));
    add("play", Icon(Triangle(0.8f)));
    add("close", Icon(Union(Stroke({-0.55f, -0.55f}, {0.55f, 0.55f}), Stroke({-0.55f, 0.55f}, {0.55f, -0.55f}))));
    add("back", Icon(Union(Union(Stroke({-0.6f, 0.0f}, {0.6f, 0.0f}), Stroke({-0.6f, 0.0f}, {-0.15f, 0.45f})),
                           Stroke({-0.6f, 0.0f}, {-0.15f, -0.45f}))));
    add("settings", Icon(Gear()));
    add("pause", Icon(Union(Stroke({-0.3f, -0.55f}, {-0.3f, 0.55f}), Stroke({0.3f, -0.55f}, {0.3f, 0.55f}))));
    add("home", Icon(Union(Union(Stroke({-0.7f, 0.05f}, {0.0f, 0.65f}), Stroke({0.0f, 0.65f}, {0.7f, 0.05f})),
                           Union(Union(Stroke({-0.45f, -0.65f}, {-0.45f, 0.0f}), Stroke({0.45f, -0.65f}, {0.45f, 0.0f})),
                                 Stroke({-0.45f, -0.65f}, {0.45f, -0.65f})))));
    add("plus", Icon(Union(Stroke({-0.6f, 0.0f}, {0.6f, 0.0f}), Stroke({0.0f, -0.6f}, {0.0f, 0.6f}))));
    add("minus", Icon(Stroke({-0.6f, 0.0f}, {0.6f, 0.0f})));
    add("check", Icon(Union(Stroke({-0.6f, 0.0f}, {-0.2f, -0.45f}), Stroke({-0.2f, -0.45f}, {0.62f, 0.5f}))));
    add("down", Icon(Union(Stroke({-0.55f, 0.25f}, {0.0f, -0.3f}), Stroke({0.0f, -0.3f}, {0.55f, 0.25f}))));
    add("globe", Icon(Globe()));
    add("star", Icon(Star({0, 0}, 5, 0.9f, 0.42f, 0.06f)));
    add("heart", Icon(Heart()));
    add("edit", Icon(Union(Stroke({-0.5f, -0.5f}, {0.45f, 0.45f}), Stroke({-0.7f, -0.72f}, {0.2f, -0.72f}))));
    add("search", Icon(Search()));
    add("help", Icon(Question()));
    add("dart", Icon(Dart()));
    add("bolt", Icon(Bolt()));
    add("spike", Icon(Cone(0.8f, -0.7f, 0.42f)));
    add("drop", Icon(Drop()));
    add("dna", Icon(Helix()));
    add("folder", Icon(Folder()));
    add("picture", Icon(Picture()));
    add("share", Icon(ShareArrows()));
    add("trash", Icon(Trash()));
    add("copy", Icon(Copies()));
    add("library", Icon(Books()));
    return entries;
}

}  // namespace

// The static is local, so nothing is drawn until the first call, and that call pays for
// rasterising every picture. The reference stays valid until the program shuts down.
const engine::SpriteAtlas& UiSprites() {
    // The interface is drawn at about its pictures' own size, or larger: read from the nearest mip
    // level it looks the same, and a software rasteriser reads half the texels (over a busy
    // match's HUD, about a twelfth of the frame).
    static const engine::SpriteAtlas atlas(Entries(), engine::MipReading::NearestLevel);
    return atlas;
}

engine::Sprite UiSprite(std::string_view name) { return UiSprites().Get(name); }

glm::vec4 RoundedBorder() { return glm::vec4(kRoundedBorder); }

// Makes the 24-texel curve exactly theme::kCornerRadius canvas units. Were that radius 12, the
// scale would be 0.5 and the 28-texel border would take 14 units.
float RoundedSliceScale() { return theme::kCornerRadius / kRoundedRadius; }

}  // namespace vantrel::content

namespace vantrel::content {

// These settings are shared rather than held per screen, so one call covers all of them, and
// calling again just writes the same look. It asks for a sprite, so it builds the atlas if nothing
// has yet.
void InstallKeyboardFocusLook() {
    engine::ui::KeyboardFocus::frameSprite = UiSprite("outline");
    engine::ui::KeyboardFocus::frameSliceBorder = RoundedBorder();
    engine::ui::KeyboardFocus::frameSliceScale = RoundedSliceScale();
    engine::ui::KeyboardFocus::frameColour = theme::kWarm;
}

}  // namespace vantrel::content
