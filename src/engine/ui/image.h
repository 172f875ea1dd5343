#pragma once
/// Widgets that show pictures: `Image` draws a sprite (usually of an atlas, so that many images
/// share one draw) stretched over its rectangle, nine-sliced (corners kept, edges and middle
/// stretched: panels and buttons of any size from one rounded-rect sprite) or filled (a part of
/// it, horizontally, vertically or round the clock: bars and timers). `RawImage` draws any
/// texture, such as a render texture with a creature's portrait.

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    Sprite sprite;  ///< no texture: a plain rectangle in `colour`
    ImageType type = ImageType::Simple;
    /// Sliced: the sprite's unstretched border in its texels (left, bottom, right, top), and the
    /// canvas units one texel takes there.
    glm::vec4 sliceBorder{0.0f};
    float sliceScale = 1.0f;
    /// Sliced: whether the middle is drawn (off for a frame).
    bool fillCentre = true;
    /// Filled: the shown fraction, 0..1, from the left, the bottom or, radially, from the top,
    /// clockwise.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillReversed = false;  ///< from the right, the top or anticlockwise
    bool preserveAspect = false;

    void Populate(UiDrawContext& context, const UiRect& rect) override;

private:
    void PopulateSliced(UiQuads& quads, const UiRect& rect) const;
    void PopulateFilled(UiQuads& quads, const UiRect& rect) const;
    void PopulateRadial(UiQuads& quads, const UiRect& rect) const;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  ///< left, top, right, bottom

    void Populate(UiDrawContext& context, const UiRect& rect) override;
};

}  // namespace engine::ui
