#pragma once
/// Text in the world, in its object's xy plane like a sprite: names over creatures, labels on
/// body parts. Centred on the object (by `alignment` and `pivot`), `fontSize` world units tall,
/// rasterised at `pixelSize` pixels from the shared UI fonts and drawn blended in the
/// transparent queue, so every world text of one glyph page goes out in one draw. Main thread.

#include "engine/render/renderer_component.h"
#include "engine/text/text_layout.h"

#include <string>

namespace engine::ui {

class WorldText : public RendererComponent {
public:
    glm::vec4 colour{1.0f};
    float fontSize = 0.5f;   ///< world units
    float pixelSize = 48.0f; ///< raster size: larger is sharper up close
    float wrapWidth = 0.0f;  ///< world units; 0 = one line each
    bool bold = false;
    bool rich = false;
    TextAlignment alignment = TextAlignment::Centre;
    glm::vec2 pivot{0.5f, 0.5f};  ///< of the text's box, from its lower left

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// The text's box in world units at the object's scale 1.
    glm::vec2 Size();

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;

private:
    void Relayout();

    std::string text;
    TextLayoutResult layout;
    std::string laidText;
    unsigned laidRevision = ~0u;
    float laidPixels = 0.0f, laidWrap = -1.0f;
    bool laidBold = false, laidRich = false;
    TextAlignment laidAlignment = TextAlignment::Left;
    std::vector<Vertex> vertices;
};

}  // namespace engine::ui
