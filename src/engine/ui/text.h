#pragma once
/// A widget that shows text: plain or rich (colour, size and bold tags), in the shared UI fonts
/// with their fallbacks, aligned inside its rectangle horizontally and vertically, wrapped to its
/// width or not. Sizes are in canvas units; glyphs are rasterised at the screen's pixel size so
/// that text stays crisp at every resolution. The layout is kept until the text, its settings,
/// its size on screen or the fonts change. Text that does not fit is not cut: ask
/// `PreferredHeight` to size the rectangle. Main thread only.

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

#include <string>

namespace engine::ui {

enum class VerticalAlignment { Top, Middle, Bottom };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    float fontSize = 24.0f;  ///< canvas units
    bool bold = false;
    bool rich = false;
    bool wrap = true;
    float lineSpacing = 1.0f;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    /// The height the text needs at `width` canvas units (its own width when 0), in canvas units.
    float PreferredHeight(float width = 0.0f) const;
    /// The width of the widest line without wrapping, in canvas units.
    float PreferredWidth() const;
    /// Characters that no font has, in the last layout.
    int MissingGlyphs() const { return layout.missingGlyphs; }

    void Populate(UiDrawContext& context, const UiRect& rect) override;

private:
    TextSettings Settings(float sizeScale, float wrapPixels) const;
    void Relayout(float sizeScale, float wrapPixels);

    std::string text;
    TextLayoutResult layout;
    // What the cached layout was made from.
    std::string laidText;
    TextSettings laidSettings;
    unsigned laidRevision = ~0u;
    float lastWidth = 0.0f;
};

}  // namespace engine::ui
