/*
 * Packs pictures into one square texture, remembers each as a named sprite, and turns sprites into
 * quads. The SpriteAtlas constructor does all the packing and copying, after which Get only looks
 * names up. CornersOf covers a sprite's full rectangle; QuadsOf covers its outline and falls back
 * to CornersOf when the outline cannot be split into quads. Both measure from the same pivot
 * corner and mirror about the rectangle's centre, so either form puts the picture in the same
 * place.
 */
#include "engine/render/sprite_atlas.h"

#include "platform/log/log_sink.h"

// Kept private to this file, so other users of the packer may build their own copy.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kPadding = 2;
constexpr int kMaxSize = 4096;

// True only if all rectangles found room; even on false, those that did are placed and marked in
// rects.
bool Pack(std::vector<stbrp_rect>& rects, int size) {
    // With at least one node per pixel of width the packer does not have to round widths up.
    std::vector<stbrp_node> nodes(std::size_t(size) * 2);
    stbrp_context context;
    stbrp_init_target(&context, size, size, nodes.data(), int(nodes.size()));
    return stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;
}

/// Copies the picture into the atlas with its edge pixels repeated into the padding.
void Blit(platform::Image& atlas, const platform::Image& image, int left, int top) {
    for (int y = -kPadding; y < image.height + kPadding; ++y)
        for (int x = -kPadding; x < image.width + kPadding; ++x) {
            // For a picture 8 wide x runs from -2 to 9; -2 and -1 read column 0, 8 and 9 read
            // column 7.
            int sx = std::clamp(x, 0, image.width - 1), sy = std::clamp(y, 0, image.height - 1);
            std::memcpy(atlas.Pixel(left + x, top + y), image.Pixel(sx, sy), 4);
        }
}

}  // namespace

SpriteCorners CornersOf(const Sprite& sprite, glm::bvec2 flip) {
    SpriteCorners corners;
    // The pivot becomes the origin: size (2, 1) with pivot (0.5, 0.5) spans (-1, -0.5) to (1,
    // 0.5).
    glm::vec2 low = -sprite.pivot * sprite.size;
    glm::vec2 high = low + sprite.size;
    float left = sprite.uvRect.x, top = sprite.uvRect.y, right = sprite.uvRect.z, bottom = sprite.uvRect.w;
    // Flipping swaps texture edges and leaves the positions alone, so an off-centre pivot does not
    // shift the quad.
    if (flip.x) std::swap(left, right);
    if (flip.y) std::swap(top, bottom);
    corners.position[0] = {low.x, low.y};
    corners.position[1] = {low.x, high.y};
    corners.position[2] = {high.x, high.y};
    corners.position[3] = {high.x, low.y};
    corners.uv[0] = {left, bottom};
    corners.uv[1] = {left, top};
    corners.uv[2] = {right, top};
    corners.uv[3] = {right, bottom};
    return corners;
}

std::vector<SpriteCorners> QuadsOf(const Sprite& sprite, glm::bvec2 flip) {
    const std::vector<glm::vec2>& outline = sprite.outline;
    // A fan of four-cornered pieces needs an even number of corners, at least four.
    if (outline.size() < 4 || outline.size() % 2 != 0) return {CornersOf(sprite, flip)};
    const glm::vec2 low = -sprite.pivot * sprite.size;
    const float left = sprite.uvRect.x, top = sprite.uvRect.y, right = sprite.uvRect.z, bottom = sprite.uvRect.w;
    // A point of the outline lies on the picture where it is; a flip moves it, not its texel.
    auto place = [&](glm::vec2 share, glm::vec2& position, glm::vec2& uv) {
        uv = {left + (right - left) * share.x, bottom + (top - bottom) * share.y};
        position = low + glm::vec2(flip.x ? 1.0f - share.x : share.x, flip.y ? 1.0f - share.y : share.y) * sprite.size;
    };
    std::vector<SpriteCorners> quads;
    // Neighbouring quads share an edge from corner 0. Six corners give the quads 0, 1, 2, 3 and 0,
    // 3, 4, 5.
    for (std::size_t corner = 1; corner + 2 < outline.size(); corner += 2) {
        SpriteCorners& quad = quads.emplace_back();
        const std::size_t fan[4] = {0, corner, corner + 1, corner + 2};
        for (int i = 0; i < 4; ++i) place(outline[fan[i]], quad.position[i], quad.uv[i]);
    }
    return quads;
}

SpriteAtlas::SpriteAtlas(std::vector<Entry> entries, MipReading reading) {
    std::vector<stbrp_rect> rects;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        stbrp_rect rect{};
        rect.id = int(i);
        // Padding is reserved on both sides, so a picture 60 wide takes 64.
        rect.w = entries[i].image.width + 2 * kPadding;
        rect.h = entries[i].image.height + 2 * kPadding;
        rects.push_back(rect);
    }
    int size = 64;
    while (size < kMaxSize && !Pack(rects, size)) {
        size *= 2;
        for (auto& rect : rects) rect.was_packed = 0;
    }
    // The loop stops on reaching the largest size without trying it, so that attempt happens here.
    // Its result is not needed: each rectangle left out is logged below.
    if (size >= kMaxSize) Pack(rects, kMaxSize);
    platform::Image atlas(size, size);
    for (const stbrp_rect& rect : rects) {
        const Entry& entry = entries[std::size_t(rect.id)];
        if (!rect.was_packed) {
            platform::LogError("render", "atlas: no room for " + entry.name);
            continue;
        }
        Blit(atlas, entry.image, rect.x + kPadding, rect.y + kPadding);
        Sprite sprite;
        float s = float(size);
        // Leaves the padding out: 60 pixels packed at x = 0 in an atlas of 64 run from 2/64 to
        // 62/64.
        sprite.uvRect = {float(rect.x + kPadding) / s, float(rect.y + kPadding) / s, float(rect.x + kPadding + entry.image.width) / s,
                         float(rect.y + kPadding + entry.image.height) / s};
        sprite.size = glm::vec2(entry.image.width, entry.image.height) / entry.pixelsPerUnit;
        // Of two entries with one name, the one handled later replaces the other.
        sprites[entry.name] = sprite;
    }
    texture = std::make_shared<Texture>(std::move(atlas), TextureWrap::Clamp, true, reading);
    // The texture can be made only once all pictures are copied in, so the sprites receive it in
    // this second pass.
    for (auto& [name, sprite] : sprites) sprite.texture = texture;
}

Sprite SpriteAtlas::Get(std::string_view name) const {
    auto found = sprites.find(name);
    if (found != sprites.end()) return found->second;
    platform::LogWarning("render", "atlas: no sprite named " + std::string(name));
    return {};
}

}  // namespace engine
