#pragma once
/// The quads a canvas draws this frame, in canvas units, gathered into runs of one texture so
/// that a screen of widgets goes out in a few draws. A quad joins an earlier run of its texture
/// when nothing drawn since then overlaps it, so a column of buttons with labels takes two runs,
/// not two a button; what overlaps keeps its drawing order. Quads are clipped on the
/// CPU to the rectangle of the nearest mask above them (scroll views), with their uvs cut to
/// match, so masking costs no extra draw. Main thread only.

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {

struct UiVertex {
    glm::vec2 position{0.0f};  ///< canvas units
    glm::vec2 uv{0.0f};
    glm::vec4 colour{1.0f};
};

/// A run of quads of one texture, 4 vertices a quad, and the rectangle around them.
struct UiRun {
    std::shared_ptr<Texture> texture;
    std::vector<UiVertex> vertices;
    UiRect bounds;
};

class UiQuads {
public:
    void Clear();
    /// Clip everything added from now on to `rect` (canvas units), or nothing when empty.
    void SetClip(std::optional<UiRect> rect) { clip = rect; }
    const std::optional<UiRect>& Clip() const { return clip; }

    /// An axis-aligned quad: `uv` is left, top, right, bottom (uv y grows downwards).
    void AddRect(const std::shared_ptr<Texture>& texture, const UiRect& rect, glm::vec4 uv, glm::vec4 colour);
    /// A quad of any shape inside `frame`, whose uvs follow the frame's linearly: used by
    /// radial fills. Clipping clamps its corners to the clip rectangle.
    void AddShape(const std::shared_ptr<Texture>& texture, const glm::vec2 (&corners)[4], const UiRect& frame,
                  glm::vec4 frameUv, glm::vec4 colour);

    const std::vector<UiRun>& Runs() const { return runs; }
    std::size_t QuadCount() const;

private:
    void Push(const std::shared_ptr<Texture>& texture, const UiVertex (&corners)[4]);

    UiRun& RunFor(const std::shared_ptr<Texture>& texture, const UiRect& area);

    std::optional<UiRect> clip;
    std::vector<UiRun> runs;
};

/// A plain white texture, for solid shapes and as the stand-in for a missing sprite.
const std::shared_ptr<Texture>& WhiteTexture();

}  // namespace engine::ui
