/*
 * Describes shapes as functions that give the signed distance from a point to the edge, negative
 * inside, and turns them into pixels. The first group of functions makes and combines such fields;
 * they capture by value, so a field can outlive what it was made from. `DrawShape` fills a new
 * square picture and `PaintShape` blends onto an existing one, both through `StyledPixel`.
 * Coordinates have y pointing up and span -1 to 1 over the picture's height.
 */
#include "content/textures/distance_field.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel::content {

DistanceField Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

DistanceField RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
    return [=](glm::vec2 p) {
        // Shrinks the box by the corner radius, measures to that, and takes the radius off again
        // at the end. For a half size of 0.5 by 0.3, a radius of 0.1 and a point 0.7 to the right,
        // q is (0.3, -0.2) and the distance 0.3 - 0.1 = 0.2.
        glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

DistanceField Capsule(glm::vec2 from, glm::vec2 to, float radius) {
    return [=](glm::vec2 p) {
        glm::vec2 along = to - from;
        float t = std::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.0f, 1.0f);
        return glm::length(p - from - along * t) - radius;
    };
}

DistanceField Star(glm::vec2 centre, int points, float outerRadius, float innerRadius, float rounding) {
    return [=](glm::vec2 p) {
        // Fold the point into one wedge, then measure to the edge from tip to notch.
        glm::vec2 local = p - centre;
        float wedge = glm::pi<float>() / float(points);
        // The arguments are x, then y, so the angle runs from straight up and the first tip points
        // upwards.
        float angle = std::atan2(local.x, local.y);
        // With five points the wedge is 36 degrees. A point at 80 degrees gives (80 + 36) mod 72 -
        // 36 = 8, its angle from the tip at 72.
        float folded = std::fmod(std::abs(angle) + wedge, 2.0f * wedge) - wedge;
        folded = std::abs(folded);
        float radius = glm::length(local);
        glm::vec2 q(radius * std::sin(folded), radius * std::cos(folded));
        glm::vec2 tip(0.0f, outerRadius - rounding);
        glm::vec2 notch((innerRadius - rounding) * std::sin(wedge), (innerRadius - rounding) * std::cos(wedge));
        glm::vec2 edge = notch - tip;
        float t = std::clamp(glm::dot(q - tip, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        float distance = glm::length(q - tip - edge * t);
        // The cross product tells the side of the edge: it is positive towards the centre, where
        // the distance has to be negative.
        float side = (q.x - tip.x) * edge.y - (q.y - tip.y) * edge.x;
        return (side > 0.0f ? -distance : distance) - rounding;
    };
}

DistanceField Ring(glm::vec2 centre, float radius, float thickness) {
    // Half the thickness lies on each side of the radius: 0.5 with a thickness of 0.2 covers 0.4
    // to 0.6.
    return [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; };
}

DistanceField Union(DistanceField a, DistanceField b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

DistanceField SmoothUnion(DistanceField a, DistanceField b, float blend) {
    return [a = std::move(a), b = std::move(b), blend](glm::vec2 p) {
        float da = a(p), db = b(p);
        // Once the distances differ by `blend` or more, h is 0 or 1 and this is a plain union.
        // Where they are equal, h is 0.5 and the result drops by a quarter of `blend`, which fills
        // the crease.
        float h = std::clamp(0.5f + 0.5f * (db - da) / blend, 0.0f, 1.0f);
        return glm::mix(db, da, h) - blend * h * (1.0f - h);
    };
}

DistanceField Cut(DistanceField shape, DistanceField hole) {
    // Negating the hole swaps its inside and outside, so the maximum keeps points in the shape but
    // not in the hole.
    return [shape = std::move(shape), hole = std::move(hole)](glm::vec2 p) { return std::max(shape(p), -hole(p)); };
}

namespace {

/// Coverage of an edge at signed distance `d`, with a soft band one pixel wide.
float Coverage(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

/// Straight-alpha "over".
glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
    float alpha = top.a + bottom.a * (1.0f - top.a);
    // Avoids dividing by zero below when both layers are fully transparent.
    if (alpha <= 0.0f) return glm::vec4(0.0f);
    glm::vec3 colour = (glm::vec3(top) * top.a + glm::vec3(bottom) * bottom.a * (1.0f - top.a)) / alpha;
    return glm::vec4(colour, alpha);
}

}  // namespace

namespace {

/// The colour of one pixel of a styled shape at point `p`, whose signed distance is `d`: glow,
/// body and outline laid over each other.
glm::vec4 StyledPixel(float d, glm::vec2 p, float pixel, const ShapeStyle& style) {
    glm::vec4 colour(glm::vec3(style.fill), 0.0f);
    if (style.glow > 0.0f && d > 0.0f) {
        // Starts at 0.6 on the edge and has fallen to about 0.03 at a distance of `glow`.
        float halo = std::exp(-d / style.glow * 3.0f) * 0.6f;
        colour = glm::vec4(glm::vec3(style.fill), halo * style.fill.a);
    }
    glm::vec4 body = style.fill;
    if (style.shine > 0.0f) {
        // Light from the top left, strongest just inside the edge.
        float highlight = std::clamp((p.y - p.x) * 0.35f + 0.25f, 0.0f, 1.0f) * style.shine;
        body = glm::vec4(glm::mix(glm::vec3(body), glm::vec3(1.0f), highlight * 0.5f), body.a);
    }
    body.a *= Coverage(d, pixel);
    colour = Over(body, colour);
    if (style.outlineWidth > 0.0f) {
        // The outline lies inside the edge, from -outlineWidth to 0, so it does not make the shape
        // larger.
        float band = std::abs(d + style.outlineWidth * 0.5f) - style.outlineWidth * 0.5f;
        glm::vec4 outline = style.outline;
        outline.a *= Coverage(band, pixel);
        colour = Over(outline, colour);
    }
    return colour;
}

}  // namespace

platform::Image DrawShape(const DistanceField& shape, int size, const ShapeStyle& style) {
    platform::Image image(size, size);
    const float pixel = 2.0f / float(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the middle of the pixel and flips y, as row 0 is the top. At size 64 the
            // first sample is about (-0.984, 0.984).
            glm::vec2 p((float(x) + 0.5f) * pixel - 1.0f, 1.0f - (float(y) + 0.5f) * pixel);
            image.Set(x, y, StyledPixel(shape(p), p, pixel, style));
        }
    }
    return image;
}

void PaintShape(platform::Image& target, const DistanceField& shape, const ShapeStyle& style, glm::vec2 low, glm::vec2 high) {
    if (target.width <= 0 || target.height <= 0) return;
    const float pixel = 2.0f / float(target.height);
    const float aspect = float(target.width) / float(target.height);
    // The box in pixels, one pixel wider on each side for the soft edge, clipped to the picture.
    const auto column = [&](float x) { return (x + aspect) / pixel; };
    const auto row = [&](float y) { return (1.0f - y) / pixel; };
    // The limits are clamped while still floats, so a far-off box cannot overflow the conversion
    // to int. On a 200 by 100 picture, x from -0.5 to 0.5 becomes columns 75 to 125 before
    // widening.
    const int x0 = std::max(0, int(std::floor(std::max(column(low.x), -1.0f))) - 1);
    const int x1 = std::min(target.width, int(std::ceil(std::min(column(high.x), float(target.width)))) + 1);
    // Rows count downwards, so the box's upper edge `high.y` gives the first row. Glow beyond the
    // box is cut off.
    const int y0 = std::max(0, int(std::floor(std::max(row(high.y), -1.0f))) - 1);
    const int y1 = std::min(target.height, int(std::ceil(std::min(row(low.y), float(target.height)))) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            glm::vec2 p((float(x) + 0.5f) * pixel - aspect, 1.0f - (float(y) + 0.5f) * pixel);
            const glm::vec4 layer = StyledPixel(shape(p), p, pixel, style);
            // Pixels the shape does not touch are not written and keep their exact value.
            if (layer.a > 0.0f) target.Set(x, y, Over(layer, target.Get(x, y)));
        }
    }
}

}  // namespace vantrel::content
