/*
 * Turns rectangles and four-cornered shapes into vertices grouped by texture. AddRect and AddShape
 * apply the clip and work out the uvs, then Push measures the quad and asks RunFor which run takes
 * its four vertices. The clip and the run list are the state these calls share: a clip affects the
 * quads added after it, and Clear drops both.
 */
#include "engine/ui/ui_quads.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine::ui {
namespace {

// A frame without area gives t = 0, which avoids a division by zero. For a frame from (0, 0) of
// size (10, 10) with uv (0, 0, 1, 1), the point (0, 10) has t = (0, 1) and so uv (0, 0), the top
// left of the image.
glm::vec2 UvAt(const UiRect& frame, glm::vec4 uv, glm::vec2 point) {
    glm::vec2 t = frame.size.x > 0 && frame.size.y > 0 ? (point - frame.min) / frame.size : glm::vec2(0.0f);
    // uv y runs from the top (uv.y) to the bottom (uv.w); canvas y runs upwards.
    return {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
}

// How many runs back a quad looks for one of its texture.
constexpr std::size_t kRunSearchDepth = 24;

// The comparisons are strict, so quads that merely share an edge do not overlap and can still be
// batched.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

UiRect Around(const UiRect& a, const UiRect& b) {
    glm::vec2 low = glm::min(a.min, b.min), high = glm::max(a.Max(), b.Max());
    return {low, high - low};
}

}  // namespace

void UiQuads::Clear() {
    clip.reset();
    runs.clear();
}

std::size_t UiQuads::QuadCount() const {
    std::size_t count = 0;
    for (const UiRun& run : runs) count += run.vertices.size() / 4;
    return count;
}

// Walks back from the newest run. With runs A then B, a new quad of A's texture joins A if it is
// clear of B's bounds; if it touches B's area it must be drawn later, so it starts a third run.
// The returned reference holds until the next run is added.
UiRun& UiQuads::RunFor(const std::shared_ptr<Texture>& texture, const UiRect& area) {
    for (std::size_t back = 0; back < runs.size() && back < kRunSearchDepth; ++back) {
        UiRun& run = runs[runs.size() - 1 - back];
        if (run.texture == texture) {
            // The bounds are one box and may cover gaps between quads, so an overlap test can cost
            // an extra run but cannot break the drawing order.
            run.bounds = Around(run.bounds, area);
            return run;
        }
        if (Overlap(run.bounds, area)) break;  // it must stay drawn after this run
    }
    runs.push_back({texture, {}, area});
    return runs.back();
}

void UiQuads::AddRect(const std::shared_ptr<Texture>& texture, const UiRect& rect, glm::vec4 uv, glm::vec4 colour) {
    // The uvs below are still measured against the whole `rect`, so clipping cuts the image
    // instead of squeezing it: a width of 10 cut to 5 ends at u = 0.5 of a 0 to 1 range.
    UiRect shown = clip ? rect.Intersect(*clip) : rect;
    if (shown.size.x <= 0.0f || shown.size.y <= 0.0f || colour.a <= 0.0f) return;
    glm::vec2 low = shown.min, high = shown.Max();
    // Clockwise on screen from the lower left, as the renderer expects of front faces.
    UiVertex corners[4] = {{low, UvAt(rect, uv, low), colour},
                           {{low.x, high.y}, UvAt(rect, uv, {low.x, high.y}), colour},
                           {high, UvAt(rect, uv, high), colour},
                           {{high.x, low.y}, UvAt(rect, uv, {high.x, low.y}), colour}};
    Push(texture, corners);
}

void UiQuads::AddShape(const std::shared_ptr<Texture>& texture, const glm::vec2 (&corners)[4], const UiRect& frame,
                       glm::vec4 frameUv, glm::vec4 colour) {
    if (colour.a <= 0.0f) return;
    UiVertex placed[4];
    for (int i = 0; i < 4; ++i) {
        glm::vec2 point = corners[i];
        if (clip) point = glm::clamp(point, clip->min, clip->Max());
        placed[i] = {point, UvAt(frame, frameUv, point), colour};
    }
    Push(texture, placed);
}

void UiQuads::Push(const std::shared_ptr<Texture>& texture, const UiVertex (&corners)[4]) {
    // A null texture becomes the shared white one here, before the search, so solid shapes can
    // share a run.
    const std::shared_ptr<Texture>& used = texture ? texture : WhiteTexture();
    glm::vec2 low = corners[0].position, high = corners[0].position;
    for (const UiVertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    UiRun& run = RunFor(used, {low, high - low});
    run.vertices.insert(run.vertices.end(), std::begin(corners), std::end(corners));
}

const std::shared_ptr<Texture>& WhiteTexture() {
    static const std::shared_ptr<Texture> white = [] {
        platform::Image image(4, 4);
        std::fill(image.rgba.begin(), image.rgba.end(), std::uint8_t{255});
        return std::make_shared<Texture>(std::move(image), TextureWrap::Clamp, false);
    }();
    return white;
}

}  // namespace engine::ui
