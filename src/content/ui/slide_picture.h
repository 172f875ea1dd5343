#pragma once
/// The pictures of a tutorial's slides, hung in the message box that shows each slide: the box
/// grows by the picture's height and the picture stands above the slide's text. A picture fades
/// with its box and leaves (the box back to its own size) as soon as the box shows another text,
/// so a box that is reused for another message never keeps a slide's picture. The pictures are
/// drawn once, the first time a slide needs them. Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <string>

namespace vantrel::content {

/// Put on the tutorial's object and bound to its `slideShown`.
class SlidePictures : public engine::Component {
public:
    /// Puts slide `slide`'s picture in the open message box; a slide without a picture shows none.
    void Show(int slide);
};

/// One picture in one box; removes itself once the box shows another text.
class SlidePicture : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> image;
    engine::Ref<engine::ui::Text> text;          ///< the box's text
    engine::Ref<engine::ui::RectTransform> box;  ///< the box's panel, grown for the picture
    std::string shownText;                       ///< the slide's text this picture belongs to
    float grownBy = 0.0f;                        ///< canvas units added to the box's height

    void OnLateFrame() override;
    /// Gives the box back its own size and removes the picture.
    void Remove();
};

}  // namespace vantrel::content
