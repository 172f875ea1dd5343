/*
 * Turns a picture and a widget's rectangle into textured quads: one for a plain picture or a
 * straight bar, up to nine for a sliced one, and a fan of wedges for a radial fill. Populate picks
 * the path by type and hands over either the full rectangle or one fitted to the picture's
 * proportions. Texture coordinates have v growing downwards while canvas y grows upwards, so the
 * vertical cases pair the two in opposite order.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr int kRadialSegments = 48;

// The largest rectangle of the picture's proportions, centred in rect: a square picture in 200 x
// 100 becomes 100 x 100 with 50 free at each side. Sizes that would divide by zero return rect
// unchanged, which also covers an image without a texture.
UiRect FitAspect(const UiRect& rect, glm::vec2 pictureSize) {
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || rect.size.y <= 0.0f) return rect;
    float aspect = pictureSize.x / pictureSize.y;
    glm::vec2 size = rect.size;
    if (size.x / size.y > aspect) size.x = size.y * aspect;
    else size.y = size.x / aspect;
    return {rect.Centre() - size * 0.5f, size};
}

// The point on the edge of `rect` in the direction `angle` (radians clockwise from straight up).
glm::vec2 EdgePoint(const UiRect& rect, float angle) {
    // Sine goes to x and cosine to y, so angle 0 points up and a quarter turn points right.
    glm::vec2 direction{std::sin(angle), std::cos(angle)};
    glm::vec2 half = rect.size * 0.5f;
    // The nearer of the two sides hit along the direction; 1e9 stands for a side the ray never
    // meets. For 100 x 50 at 45 degrees the reaches are 70.7 and 35.4, so the point is (25, 25)
    // from the centre.
    float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                           std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
    return rect.Centre() + direction * reach;
}

}  // namespace

void Image::Populate(UiDrawContext& context, const UiRect& rect) {
    glm::vec2 texels{0.0f};
    if (sprite.texture)
        texels = {(sprite.uvRect.z - sprite.uvRect.x) * float(sprite.texture->Width()),
                  (sprite.uvRect.w - sprite.uvRect.y) * float(sprite.texture->Height())};
    UiRect shown = preserveAspect ? FitAspect(rect, texels) : rect;
    switch (type) {
    case ImageType::Simple: context.quads.AddRect(sprite.texture, shown, sprite.uvRect, DrawnColour()); break;
    // Slicing takes the full rect, so preserveAspect has no effect on it.
    case ImageType::Sliced: PopulateSliced(context.quads, rect); break;
    case ImageType::Filled: PopulateFilled(context.quads, shown); break;
    }
}

void Image::PopulateSliced(UiQuads& quads, const UiRect& rect) const {
    if (!sprite.texture) {
        quads.AddRect(nullptr, rect, sprite.uvRect, DrawnColour());
        return;
    }
    glm::vec2 texture{float(sprite.texture->Width()), float(sprite.texture->Height())};
    // Borders in canvas units, shrunk together when the rectangle is smaller than both.
    glm::vec4 border = sliceBorder * sliceScale;
    // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, leaving a middle column of
    // no width instead of overlapping corners.
    float shrinkX = border.x + border.z > rect.size.x ? rect.size.x / (border.x + border.z) : 1.0f;
    float shrinkY = border.y + border.w > rect.size.y ? rect.size.y / (border.y + border.w) : 1.0f;
    border *= glm::vec4(shrinkX, shrinkY, shrinkX, shrinkY);
    const glm::vec4 uv = sprite.uvRect;
    float xs[4] = {rect.min.x, rect.min.x + border.x, rect.Max().x - border.z, rect.Max().x};
    float ys[4] = {rect.min.y, rect.min.y + border.y, rect.Max().y - border.w, rect.Max().y};
    // Uses the unscaled border in texels: sliceScale and shrinking change how large a corner is
    // drawn, not which part of the picture it shows.
    float us[4] = {uv.x, uv.x + sliceBorder.x / texture.x, uv.z - sliceBorder.z / texture.x, uv.z};
    // uv v grows downwards: the bottom row of the picture is at uv.w.
    float vs[4] = {uv.w, uv.w - sliceBorder.y / texture.y, uv.y + sliceBorder.w / texture.y, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCentre) continue;
            UiRect cell{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            quads.AddRect(sprite.texture, cell, {us[column], vs[row + 1], us[column + 1], vs[row]}, DrawnColour());
        }
}

void Image::PopulateFilled(UiQuads& quads, const UiRect& rect) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial) {
        PopulateRadial(quads, rect);
        return;
    }
    // The rectangle and the picture are cut by the same fraction, so the bar is cropped and not
    // squeezed. At 0.25, a width of 200 becomes 50 showing the left quarter of the sprite, or the
    // right quarter when reversed.
    UiRect part = rect;
    glm::vec4 uv = sprite.uvRect;
    if (fillMethod == FillMethod::Horizontal) {
        part.size.x *= amount;
        if (fillReversed) part.min.x = rect.Max().x - part.size.x;
        float cut = (uv.z - uv.x) * amount;
        if (fillReversed) uv.x = uv.z - cut;
        else uv.z = uv.x + cut;
    } else {
        part.size.y *= amount;
        if (fillReversed) part.min.y = rect.Max().y - part.size.y;
        float cut = (uv.w - uv.y) * amount;
        if (fillReversed) uv.w = uv.y + cut;
        else uv.y = uv.w - cut;
    }
    quads.AddRect(sprite.texture, part, uv, DrawnColour());
}

void Image::PopulateRadial(UiQuads& quads, const UiRect& rect) const {
    // A fan of thin wedges from the centre, each a quad with two corners at the centre.
    float sweep = std::clamp(fillAmount, 0.0f, 1.0f) * 2.0f * 3.14159265f;
    int segments = std::max(1, int(std::ceil(float(kRadialSegments) * fillAmount)));
    float direction = fillReversed ? -1.0f : 1.0f;
    glm::vec2 centre = rect.Centre();
    for (int i = 0; i < segments; ++i) {
        // One wedge's end is computed just as the next one's start, so neighbours share an edge
        // without a gap. A quarter fill takes 12 wedges of 7.5 degrees.
        float from = sweep * float(i) / float(segments) * direction;
        float to = sweep * float(i + 1) / float(segments) * direction;
        glm::vec2 corners[4] = {centre, EdgePoint(rect, from), EdgePoint(rect, to), centre};
        quads.AddShape(sprite.texture, corners, rect, sprite.uvRect, DrawnColour());
    }
}

void RawImage::Populate(UiDrawContext& context, const UiRect& rect) {
    context.quads.AddRect(texture, rect, uvRect, DrawnColour());
}

}  // namespace engine::ui
