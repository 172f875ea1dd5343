/*
 * Paints the tutorial's slide pictures in code, out of signed distance fields.
 * `DrawTrainingPicture` checks its arguments, lays the water, lets one scene function paint over
 * it and moves the image out. The scenes only place things; the Paint helpers turn each thing into
 * fields and styles and pass them to `Painter::Fill`. Everything lands in one shared image, so the
 * order of calls is the order of layers, back to front. Positions are fixed shape units with x
 * from -aspect to aspect, and some reach about 1.77, so a narrower picture loses its sides.
 */
#include "content/ui/training_pictures.h"

#include "content/look/palette.h"
#include "content/textures/distance_field.h"
#include "content/ui/theme.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel::content {
namespace {

// --- Shapes the kit lacks ------------------------------------------------------------------------

/// An ellipse; the distance is exact on the axes and close enough elsewhere for soft edges.
DistanceField Ellipse(glm::vec2 centre, glm::vec2 radii) {
    // The lambda copies its captures, because the field outlives this call. Scaling by the smaller
    // radius keeps the value from exceeding the true distance: with radii 0.8 and 0.58 the centre
    // gives -0.58. Both radii must be above zero, as the point is divided by them.
    return [=](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * std::min(radii.x, radii.y); };
}

/// A filled triangle (corners in either winding).
DistanceField Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Negative inside, positive outside. The three corners must differ, since each edge's squared
    // length is a divisor. For corners (0, 0), (1, 0), (0, 1) the point (0.2, 0.2) gives -0.2, its
    // distance to the two nearer edges.
    return [=](glm::vec2 p) {
        const glm::vec2 e0 = b - a, e1 = c - b, e2 = a - c;
        const glm::vec2 v0 = p - a, v1 = p - b, v2 = p - c;
        // Each q is the vector from the nearest point of one edge to `p`; the clamp keeps that
        // point between the edge's two corners.
        const glm::vec2 q0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
        const glm::vec2 q1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
        const glm::vec2 q2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
        // The sign of the winding. A creature that faces left mirrors its triangles and so
        // reverses their corners; without this factor inside and outside would swap for it.
        const float s = e0.x * e2.y - e0.y * e2.x > 0.0f ? 1.0f : -1.0f;
        // The minimum is taken per component: x ends as the smallest squared distance to an edge,
        // y as the smallest side test. y is positive only when the point is on the inner side of
        // all three edges.
        const glm::vec2 d = glm::min(glm::min(glm::vec2(glm::dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                                              glm::vec2(glm::dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
                                     glm::vec2(glm::dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
        return -std::sqrt(d.x) * (d.y > 0.0f ? 1.0f : -1.0f);
    };
}

// These three change either the colour or the alpha and keep the other. `Lighten` mixes towards
// white: 0 leaves the colour as it is, 1 gives pure white.
glm::vec4 Shade(glm::vec4 colour, float factor) { return {glm::vec3(colour) * factor, colour.a}; }
glm::vec4 Lighten(glm::vec4 colour, float amount) { return {glm::mix(glm::vec3(colour), glm::vec3(1.0f), amount), colour.a}; }
glm::vec4 WithAlpha(glm::vec4 colour, float alpha) { return {glm::vec3(colour), alpha}; }

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.05f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 kBone{0.97f, 0.94f, 0.84f, 1.0f};
constexpr glm::vec4 kDna{1.0f, 0.82f, 0.3f, 1.0f};
// The two skins tell the creatures apart from slide to slide: scenes paint the learner's creature
// in this one and the opponent in the next.
constexpr glm::vec4 kPlayerSkin{0.98f, 0.62f, 0.36f, 1.0f};
constexpr glm::vec4 kHunterSkin{0.62f, 0.32f, 0.66f, 1.0f};

// --- The canvas ----------------------------------------------------------------------------------

/// A picture being painted: shapes in shape units (y from -1 at the bottom to 1 at the top).
class Painter {
public:
    Painter(int width, int height) : image(width, height) {}

    float Aspect() const { return float(image.width) / float(image.height); }

    /// Paints `shape`, which lies within `reach` of `centre`.
    void Fill(const DistanceField& shape, const ShapeStyle& style, glm::vec2 centre, float reach) {
        // The painted area is a square round `centre`, so `reach` counts along each axis and must
        // cover the bare shape's farthest point from `centre`, even when the shape itself lies off
        // centre. Glow and outline are added here, so callers leave them out: a star of radius 0.2
        // with glow 0.12 gets 0.32.
        const float margin = reach + style.glow + style.outlineWidth;
        PaintShape(image, shape, style, centre - margin, centre + margin);
    }
    void Fill(const DistanceField& shape, glm::vec4 colour, glm::vec2 centre, float reach) {
        ShapeStyle style;
        style.fill = colour;
        Fill(shape, style, centre, reach);
    }

    /// Deep water under a brighter surface, with the picture's corners rounded.
    void Water() {
        // This sets every pixel outright instead of blending, so it has to run before anything
        // else is painted.
        const float aspect = Aspect();
        // The size of one pixel in shape units, as the height spans 2: at 200 pixels high it is
        // 0.01.
        const float pixel = 2.0f / float(image.height);
        const DistanceField frame = RoundedBox({0.0f, 0.0f}, {aspect, 1.0f}, 0.14f);
        const glm::vec4 deep{0.1f, 0.33f, 0.45f, 1.0f};
        const glm::vec4 shallow{0.45f, 0.8f, 0.84f, 1.0f};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Samples the pixel's centre and turns y over, because image rows run downwards:
                // with 200 rows, row 0 lies at y = 0.995.
                const glm::vec2 p((float(x) + 0.5f) * pixel - aspect, 1.0f - (float(y) + 0.5f) * pixel);
                glm::vec4 colour = glm::mix(deep, shallow, (p.y + 1.0f) * 0.5f);
                // A soft light from above, fading towards the sides.
                const float light = std::exp(-(p.x * p.x) * 0.6f) * std::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f) * 0.18f;
                // `light` peaks at 0.18 at the middle of the top edge and falls to 0 at the
                // bottom; at x = 1.5 on the top edge about 0.05 is left.
                colour = Lighten(colour, light);
                // Smooths the rounded frame over one pixel: half a pixel inside the edge is
                // opaque, the edge itself has alpha 0.5, and half a pixel outside is clear.
                colour.a = std::clamp(0.5f - frame(p) / pixel, 0.0f, 1.0f);
                image.Set(x, y, colour);
            }
        }
        // A few drifting bubbles.
        const std::array<glm::vec3, 5> bubbles{
            {{-1.7f, 0.7f, 0.05f}, {-1.55f, 0.45f, 0.03f}, {1.65f, 0.78f, 0.045f}, {1.4f, -0.6f, 0.035f}, {0.2f, 0.85f, 0.03f}}};
        // Each entry packs the bubble's centre in x and y and its radius in z.
        for (const glm::vec3& bubble : bubbles)
            Fill(Ring({bubble.x, bubble.y}, bubble.z, 0.012f), colours::kBubble, {bubble.x, bubble.y}, bubble.z + 0.02f);
    }

    // Public because `DrawTrainingPicture` moves it out at the end; the painter is of no use after
    // that.
    platform::Image image;
};

// --- What the slides show ------------------------------------------------------------------------

struct CreatureLook {
    // In shape units. The scenes fill this struct by position, so the order of the fields matters:
    // swapping the two bools at the end would still compile and give the creature the wrong parts.
    glm::vec2 at{0.0f};
    float size = 0.5f;    ///< the body's half length is 0.8 of it
    float facing = 1.0f;  ///< 1 swims right, -1 left
    glm::vec4 skin = kPlayerSkin;
    bool jaw = false;     ///< an open jaw in front
    bool spikes = false;  ///< three spikes on the back
};

/// A round glossy creature with a tail fin, an eye and, as asked, spikes and an open jaw.
void PaintCreature(Painter& painter, const CreatureLook& look) {
    // Every measure below is a multiple of `s`, and the x offsets that have a front and a back are
    // also multiplied by `f`, so one set of numbers serves all sizes and both directions.
    const float s = look.size;
    const float f = look.facing;
    const glm::vec2 at = look.at;
    // The spikes come first so that the body hides their feet: the middle one starts at 0.37 s,
    // under the body's top at 0.58 s, and its tip at 0.84 s stands clear. The tips lean away from
    // the swimming direction.
    if (look.spikes) {
        for (float along : {-0.38f, 0.0f, 0.38f}) {
            const glm::vec2 base = at + glm::vec2(along * s * f, 0.42f * s);
            const DistanceField spike = Triangle(base + glm::vec2(-0.13f * s, -0.05f * s),
                                                 base + glm::vec2(0.13f * s, -0.05f * s),
                                                 base + glm::vec2(-0.12f * s * f, 0.42f * s));
            ShapeStyle style;
            style.fill = kBone;
            style.outline = Shade(kBone, 0.6f);
            style.outlineWidth = 0.02f * s;
            painter.Fill(spike, style, base, 0.5f * s);
        }
    }
    const DistanceField body = Ellipse(at, {0.8f * s, 0.58f * s});
    // The tail's root at 0.55 s lies inside the body, whose half length is 0.8 s, so the smooth
    // union below finds an overlap and joins them without a gap.
    const DistanceField tail = Triangle(at + glm::vec2(-0.55f * s * f, 0.0f), at + glm::vec2(-1.2f * s * f, 0.46f * s),
                                        at + glm::vec2(-1.2f * s * f, -0.46f * s));
    DistanceField silhouette = SmoothUnion(body, tail, 0.16f * s);
    if (look.jaw) {
        // The wedge starts inside the body at 0.3 s and ends at 1.0 s, past the front at 0.8 s, so
        // the cut opens the outline instead of leaving a hole. Being cut from the silhouette, the
        // mouth also gets the skin's outline and shows the water behind it.
        const DistanceField mouth = Triangle(at + glm::vec2(0.3f * s * f, -0.08f * s), at + glm::vec2(1.0f * s * f, 0.24f * s),
                                             at + glm::vec2(1.0f * s * f, -0.4f * s));
        silhouette = Cut(silhouette, mouth);
    }
    ShapeStyle skin;
    skin.fill = look.skin;
    skin.shine = 0.9f;
    skin.outline = Shade(look.skin, 0.55f);
    skin.outlineWidth = 0.035f * s;
    // The tail's corners at 1.2 s are the farthest points; 1.3 s covers them.
    painter.Fill(silhouette, skin, at, 1.3f * s);
    // The patterned skin: a few lighter spots on the flank.
    for (const glm::vec3& spot :
         {glm::vec3(-0.3f, -0.18f, 0.11f), glm::vec3(-0.05f, -0.3f, 0.08f), glm::vec3(-0.5f, 0.08f, 0.07f)})
        painter.Fill(Circle(at + glm::vec2(spot.x * s * f, spot.y * s), spot.z * s), Lighten(look.skin, 0.35f), at, s);
    if (look.jaw) {
        // Teeth along the open jaw.
        for (float t : {0.55f, 0.78f}) {
            // Follows the lips of the mouth wedge, which part by 0.32 s each way between 0.3 s and
            // 1.0 s. At t = 0.55 the upper lip is at -0.08 + 0.32 * 0.25 / 0.7 = 0.03 s. A change
            // to the wedge must be repeated here, or the teeth leave the lips.
            const glm::vec2 upper = at + glm::vec2(t * s * f, (-0.08f + 0.32f * (t - 0.3f) / 0.7f) * s);
            const glm::vec2 lower = at + glm::vec2(t * s * f, (-0.08f - 0.32f * (t - 0.3f) / 0.7f) * s);
            painter.Fill(Triangle(upper + glm::vec2(-0.06f * s, 0.02f * s), upper + glm::vec2(0.06f * s, 0.02f * s),
                                  upper + glm::vec2(0.0f, -0.12f * s)),
                         kWhite, upper, 0.15f * s);
            painter.Fill(Triangle(lower + glm::vec2(-0.06f * s, -0.02f * s), lower + glm::vec2(0.06f * s, -0.02f * s),
                                  lower + glm::vec2(0.0f, 0.12f * s)),
                         kWhite, lower, 0.15f * s);
        }
    }
    const glm::vec2 eye = at + glm::vec2(0.32f * s * f, 0.2f * s);
    ShapeStyle white;
    white.fill = kWhite;
    white.outline = kInk;
    white.outlineWidth = 0.03f * s;
    painter.Fill(Circle(eye, 0.21f * s), white, eye, 0.25f * s);
    // Shifted forward, so the creature looks where it swims. The shift of 0.06 s plus the radius
    // 0.11 s stays within the white's 0.21 s.
    const glm::vec2 pupil = eye + glm::vec2(0.06f * s * f, -0.01f * s);
    painter.Fill(Circle(pupil, 0.11f * s), kInk, pupil, 0.12f * s);
    // The glint's offset is not multiplied by `f`: it sits at the upper left of the pupil
    // whichever way the creature faces.
    painter.Fill(Circle(pupil + glm::vec2(-0.035f * s, 0.045f * s), 0.035f * s), kWhite, pupil, 0.12f * s);
}

/// A row of dots along a quadratic curve from `from` through the pull of `bend` to `to`.
void PaintDottedPath(Painter& painter, glm::vec2 from, glm::vec2 bend, glm::vec2 to, int dots, float radius, glm::vec4 colour) {
    for (int i = 0; i < dots; ++i) {
        // Needs at least two dots, as the divisor is `dots - 1`. With 11 dots t goes 0, 0.1 and so
        // on to 1, so the first and last dots lie exactly on `from` and `to`.
        const float t = float(i) / float(dots - 1);
        // The curve is only drawn towards `bend` and does not touch it unless the points line up:
        // halfway it is at (from + 2 * bend + to) / 4.
        const glm::vec2 p = (1.0f - t) * (1.0f - t) * from + 2.0f * (1.0f - t) * t * bend + t * t * to;
        painter.Fill(Circle(p, radius), colour, p, radius);
    }
}

void PaintDna(Painter& painter, glm::vec2 at, float radius) {
    ShapeStyle style;
    style.fill = kDna;
    style.shine = 0.8f;
    style.glow = radius * 0.6f;
    painter.Fill(Star(at, 5, radius, radius * 0.48f, radius * 0.12f), style, at, radius);
}

void PaintPlant(Painter& painter, glm::vec2 at, float size) {
    // Each pass of the loop wraps the cluster so far in another smooth union, so the five circles
    // become one outline and the style's rim runs round the whole plant, not round each lobe.
    DistanceField cluster = Circle(at, 0.42f * size);
    for (const glm::vec2 lobe :
         {glm::vec2(-0.42f, 0.22f), glm::vec2(0.4f, 0.3f), glm::vec2(0.05f, 0.55f), glm::vec2(0.3f, -0.3f)})
        cluster = SmoothUnion(cluster, Circle(at + lobe * size, 0.32f * size), 0.12f * size);
    ShapeStyle style;
    style.fill = colours::kPlantGreen;
    style.shine = 1.0f;
    style.outline = Shade(colours::kPlantGreen, 0.55f);
    style.outlineWidth = 0.04f * size;
    painter.Fill(cluster, style, at, 1.0f * size);
    // Veins of the leaves.
    for (const glm::vec2 vein : {glm::vec2(-0.22f, 0.12f), glm::vec2(0.2f, 0.18f), glm::vec2(0.05f, 0.32f)})
        painter.Fill(Capsule(at, at + vein * size, 0.025f * size), Shade(colours::kPlantGreen, 0.7f), at, 0.5f * size);
}

void PaintMeat(Painter& painter, glm::vec2 at, float size) {
    const glm::vec2 boneEnd = at + glm::vec2(0.75f, -0.4f) * size;
    ShapeStyle bone;
    bone.fill = kBone;
    bone.outline = Shade(kBone, 0.6f);
    bone.outlineWidth = 0.04f * size;
    // Painted before the flesh, which then covers the bone's near end. The farthest knob ends at
    // 0.85 + 0.11 = 0.96 of the size along x, inside the reach of 1.
    painter.Fill(Union(Capsule(at, boneEnd, 0.09f * size), Union(Circle(boneEnd + glm::vec2(0.08f, 0.08f) * size, 0.11f * size),
                                                                 Circle(boneEnd + glm::vec2(0.1f, -0.08f) * size, 0.11f * size))),
                 bone, at, 1.0f * size);
    const DistanceField chunk = SmoothUnion(Ellipse(at, glm::vec2(0.5f, 0.4f) * size),
                                            Circle(at + glm::vec2(-0.25f, 0.2f) * size, 0.3f * size), 0.15f * size);
    ShapeStyle flesh;
    flesh.fill = colours::kMeatRed;
    flesh.shine = 1.0f;
    flesh.outline = Shade(colours::kMeatRed, 0.55f);
    flesh.outlineWidth = 0.04f * size;
    painter.Fill(chunk, flesh, at, 0.7f * size);
    painter.Fill(Capsule(at + glm::vec2(-0.3f, -0.05f) * size, at + glm::vec2(0.15f, 0.12f) * size, 0.05f * size),
                 Lighten(colours::kMeatRed, 0.45f), at, 0.5f * size);
}

/// The stick, pushed towards `push` (a unit direction).
void PaintStick(Painter& painter, glm::vec2 at, float radius, glm::vec2 push) {
    painter.Fill(Circle(at, radius), WithAlpha(kWhite, 0.22f), at, radius);
    painter.Fill(Ring(at, radius, 0.02f), WithAlpha(kWhite, 0.7f), at, radius + 0.02f);
    // With a unit `push` the knob's outer edge is at 0.45 + 0.45 = 0.9 of the radius, so it stays
    // on the pad; a longer vector could carry it over the rim.
    const glm::vec2 knob = at + push * radius * 0.45f;
    ShapeStyle style;
    style.fill = kWhite;
    style.shine = 1.0f;
    style.outline = WithAlpha(kInk, 0.4f);
    style.outlineWidth = 0.015f;
    painter.Fill(Circle(knob, radius * 0.45f), style, knob, radius * 0.45f);
}

/// A tap: a dot in two widening rings.
void PaintTap(Painter& painter, glm::vec2 at) {
    painter.Fill(Circle(at, 0.045f), theme::kWarm, at, 0.05f);
    // The rings lose alpha as they widen, 0.85 and then 0.45, which makes the tap look like a
    // spreading ripple.
    painter.Fill(Ring(at, 0.11f, 0.025f), WithAlpha(theme::kWarm, 0.85f), at, 0.13f);
    painter.Fill(Ring(at, 0.19f, 0.018f), WithAlpha(theme::kWarm, 0.45f), at, 0.21f);
}

/// The four ability buttons with their signs: dart, discharge, spike and poison.
void PaintAbilityButtons(Painter& painter, glm::vec2 centre, float radius) {
    const float step = radius * 2.6f;
    for (int i = 0; i < 4; ++i) {
        // Centres the row: the factors are -1.5, -0.5, 0.5 and 1.5. With radius 0.14 the step is
        // 0.364, so the buttons stand at x = -0.546, -0.182, 0.182 and 0.546 from `centre`, with
        // gaps of 0.084.
        const glm::vec2 at = centre + glm::vec2((float(i) - 1.5f) * step, 0.0f);
        ShapeStyle button;
        button.fill = theme::kAccent;
        button.shine = 0.8f;
        button.outline = Shade(theme::kAccent, 0.5f);
        button.outlineWidth = 0.02f;
        painter.Fill(Circle(at, radius), button, at, radius);
        const float r = radius * 0.55f;
        DistanceField sign;
        // The signs are built in units of `r`, a little over half the button's radius, to keep
        // them off the rim. The default branch is i = 3, so `sign` is set on every pass before it
        // is painted.
        switch (i) {
            case 0:
                sign = Union(Capsule(at + glm::vec2(-r, -r * 0.5f), at + glm::vec2(r * 0.4f, r * 0.2f), r * 0.14f),
                             Triangle(at + glm::vec2(r * 0.1f, r * 0.45f), at + glm::vec2(r * 0.9f, r * 0.55f),
                                      at + glm::vec2(r * 0.55f, -r * 0.15f)));
                break;
            case 1: sign = Star(at, 4, r, r * 0.3f, r * 0.05f); break;
            case 2:
                sign = Triangle(at + glm::vec2(-r * 0.6f, -r * 0.6f), at + glm::vec2(r * 0.6f, -r * 0.6f),
                                at + glm::vec2(0.0f, r));
                break;
            default:
                sign = SmoothUnion(Circle(at + glm::vec2(0.0f, -r * 0.3f), r * 0.5f),
                                   Triangle(at + glm::vec2(-r * 0.38f, -r * 0.1f), at + glm::vec2(r * 0.38f, -r * 0.1f),
                                            at + glm::vec2(0.0f, r * 0.9f)),
                                   r * 0.1f);
                break;
        }
        painter.Fill(sign, theme::kTextOnAccent, at, radius);
    }
}

/// An arrow head pointing along `direction` (a unit vector), drawn as two strokes.
void PaintChevron(Painter& painter, glm::vec2 at, glm::vec2 direction, float size, glm::vec4 colour) {
    // A quarter turn of `direction`, which spreads the two strokes evenly. For direction (1, 0)
    // and size 0.14 the tip is 0.07 ahead of `at`, and the strokes start 0.07 behind it and 0.084
    // to either side.
    const glm::vec2 side(-direction.y, direction.x);
    const glm::vec2 tip = at + direction * size * 0.5f;
    const glm::vec2 back = at - direction * size * 0.5f;
    painter.Fill(
        Union(Capsule(back + side * size * 0.6f, tip, size * 0.16f), Capsule(back - side * size * 0.6f, tip, size * 0.16f)),
        colour, at, size);
}

/// A rounded tile of the editor's tray.
void PaintTile(Painter& painter, glm::vec2 at, float half) {
    ShapeStyle tile;
    tile.fill = theme::kPanelRaised;
    tile.outline = theme::kFrame;
    tile.outlineWidth = 0.015f;
    painter.Fill(RoundedBox(at, glm::vec2(half), half * 0.3f), tile, at, half * 1.5f);
}

void Steering(Painter& painter) {
    const glm::vec2 creature{-0.45f, -0.15f};
    const glm::vec2 tap{1.35f, 0.45f};
    PaintDottedPath(painter, creature + glm::vec2(0.45f, 0.05f), {0.55f, -0.45f}, tap, 11, 0.028f, WithAlpha(kWhite, 0.85f));
    // Painted after the path, so its dot of 0.045 covers the path's last dot of 0.028 at the same
    // point.
    PaintTap(painter, tap);
    PaintCreature(painter, {creature, 0.36f, 1.0f, kPlayerSkin, false, false});
    PaintStick(painter, {-1.5f, -0.55f}, 0.3f, glm::normalize(glm::vec2(1.0f, 0.25f)));
}

void Eating(Painter& painter) {
    // Faces right with an open jaw, towards the plant and the meat.
    PaintCreature(painter, {{-0.7f, -0.2f}, 0.42f, 1.0f, kPlayerSkin, true, false});
    PaintPlant(painter, {0.35f, -0.05f}, 0.36f);
    PaintMeat(painter, {1.2f, -0.45f}, 0.38f);
    PaintDna(painter, {-0.15f, 0.55f}, 0.11f);
    PaintDna(painter, {0.25f, 0.75f}, 0.08f);
    PaintDna(painter, {0.9f, 0.5f}, 0.09f);
}

void Editor(Painter& painter) {
    const glm::vec2 body{-0.6f, -0.1f};
    // The new fin grows from the belly: painted first, so the body covers its root.
    const glm::vec2 flank = body + glm::vec2(0.05f, -0.22f);
    // The fin's root at y = -0.32 is above the body's lowest point, -0.1 - 0.58 * 0.5 = -0.39, so
    // the body hides it; the tip at -0.64 stays in view.
    painter.Fill(Triangle(flank + glm::vec2(-0.16f, 0.0f), flank + glm::vec2(0.16f, 0.0f), flank + glm::vec2(-0.12f, -0.32f)),
                 WithAlpha(Lighten(kPlayerSkin, 0.2f), 0.8f), flank, 0.35f);
    PaintCreature(painter, {body, 0.5f, 1.0f, kPlayerSkin, false, true});
    // The tray of parts at the right, one tile being dragged onto the body.
    ShapeStyle tray;
    tray.fill = theme::kPanel;
    tray.outline = theme::kFrame;
    tray.outlineWidth = 0.015f;
    painter.Fill(RoundedBox({1.45f, 0.0f}, {0.32f, 0.85f}, 0.1f), tray, {1.45f, 0.0f}, 0.9f);
    // Tiles of half size 0.19 every 0.5 leave gaps of 0.12 and fit in the tray, which spans x from
    // 1.13 to 1.77. The signs and the dotted path below take their places from this array, so they
    // move with it.
    const std::array<glm::vec2, 3> tiles{{{1.45f, 0.5f}, {1.45f, 0.0f}, {1.45f, -0.5f}}};
    for (const glm::vec2 tile : tiles) PaintTile(painter, tile, 0.19f);
    // An eye, a fin and a jaw in the tiles.
    ShapeStyle white;
    white.fill = kWhite;
    white.outline = kInk;
    white.outlineWidth = 0.02f;
    painter.Fill(Circle(tiles[0], 0.11f), white, tiles[0], 0.13f);
    painter.Fill(Circle(tiles[0] + glm::vec2(0.03f, 0.0f), 0.055f), kInk, tiles[0], 0.13f);
    painter.Fill(
        Triangle(tiles[1] + glm::vec2(-0.12f, -0.1f), tiles[1] + glm::vec2(0.12f, -0.1f), tiles[1] + glm::vec2(-0.06f, 0.13f)),
        Lighten(kPlayerSkin, 0.2f), tiles[1], 0.15f);
    // The wedge's point is the tile's centre and its far side at 0.2 lies beyond the circle's
    // 0.12, so the cut opens the disc to the right like a jaw.
    painter.Fill(
        Cut(Circle(tiles[2], 0.12f), Triangle(tiles[2], tiles[2] + glm::vec2(0.2f, 0.12f), tiles[2] + glm::vec2(0.2f, -0.12f))),
        kHunterSkin, tiles[2], 0.14f);
    // The fin travelled from its tile to the belly.
    PaintDottedPath(painter, tiles[1] + glm::vec2(-0.25f, 0.0f), {0.6f, -0.65f}, flank + glm::vec2(0.25f, -0.2f), 8, 0.022f,
                    WithAlpha(kWhite, 0.8f));
    PaintDna(painter, {0.55f, 0.7f}, 0.13f);
    painter.Fill(Capsule({0.8f, 0.7f}, {0.98f, 0.7f}, 0.025f), kDna, {0.9f, 0.7f}, 0.15f);
}

void Fighting(Painter& painter) {
    PaintCreature(painter, {{-0.95f, 0.05f}, 0.4f, 1.0f, kPlayerSkin, false, true});
    // Facing -1 turns the hunter's open jaw towards the player, and its size of 0.58 against 0.4
    // makes it the larger of the two.
    PaintCreature(painter, {{0.95f, 0.12f}, 0.58f, -1.0f, kHunterSkin, true, false});
    // Sparks where the spikes meet the hunter.
    ShapeStyle spark;
    // One style serves all three sparks; the list below holds each one's place in x and y and its
    // radius in z.
    spark.fill = theme::kWarm;
    spark.glow = 0.06f;
    for (const glm::vec3& at : {glm::vec3(-0.05f, 0.3f, 0.12f), glm::vec3(0.12f, 0.5f, 0.07f), glm::vec3(-0.12f, 0.05f, 0.06f)})
        painter.Fill(Star({at.x, at.y}, 4, at.z, at.z * 0.3f, at.z * 0.05f), spark, {at.x, at.y}, at.z);
    PaintAbilityButtons(painter, {0.0f, -0.72f}, 0.14f);
}

void Growing(Painter& painter) {
    // One creature at three ages: the size goes from 0.2 to 0.3 to 0.44, and the jaw and then the
    // spikes are added. The arrow heads below are placed by hand in the gaps, so moving a stage
    // means moving them too.
    const std::array<CreatureLook, 3> stages{{{{-1.35f, -0.55f}, 0.2f, 1.0f, kPlayerSkin, false, false},
                                              {{-0.35f, -0.3f}, 0.3f, 1.0f, kPlayerSkin, true, false},
                                              {{0.95f, 0.0f}, 0.44f, 1.0f, kPlayerSkin, true, true}}};
    for (const CreatureLook& stage : stages) PaintCreature(painter, stage);
    PaintChevron(painter, {-0.88f, -0.42f}, glm::normalize(glm::vec2(1.0f, 0.35f)), 0.14f, WithAlpha(kWhite, 0.85f));
    PaintChevron(painter, {0.25f, -0.12f}, glm::normalize(glm::vec2(1.0f, 0.35f)), 0.16f, WithAlpha(kWhite, 0.85f));
    PaintDna(painter, {0.95f, 0.72f}, 0.2f);
}

}  // namespace

platform::Image DrawTrainingPicture(int slide, int width, int height) {
    // A bad slide number or size gives an empty image, which callers must expect. The test comes
    // first because `Water` and `Aspect` divide by the height.
    if (slide < 0 || slide >= kTrainingPictureCount || width <= 0 || height <= 0) return {};
    Painter painter(width, height);
    painter.Water();
    // The case numbers are the slide numbers the caller passes, so they have to keep the order of
    // the tutorial's slides. Any accepted slide from 4 on gets the growing picture.
    switch (slide) {
        case 0: Steering(painter); break;
        case 1: Eating(painter); break;
        case 2: Editor(painter); break;
        case 3: Fighting(painter); break;
        default: Growing(painter); break;
    }
    // The image is a member, not a local variable, so without the move the return would copy all
    // its pixels.
    return std::move(painter.image);
}

}  // namespace vantrel::content
