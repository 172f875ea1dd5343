/*
 * Lays out a string and writes its glyphs as quads in world space. AppendDraws goes through Size
 * to Relayout, which rebuilds the layout only when one of the values it compares has changed. The
 * layout is in raster pixels; fontSize / pixelSize turns those into the object's units, and its
 * transform takes them to the world. Materials are cached by page texture, so texts on one page
 * share one.
 */
#include "engine/ui/world_text.h"

#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_fonts.h"

#include <map>

namespace engine::ui {
namespace {

// The key is a bare address, which a new texture may reuse once the old one is freed. The expired
// weak pointer reveals that case, and the material is then rebuilt for the new texture.
const Material& WorldTextMaterial(const std::shared_ptr<Texture>& texture) {
    static std::map<const Texture*, std::pair<std::weak_ptr<Texture>, std::shared_ptr<Material>>> cache;
    auto& entry = cache[texture.get()];
    if (!entry.second || entry.first.expired()) {
        auto material = std::make_shared<Material>(Shader::Find("unlit"));
        material->SetTexture("_MainTex", texture);
        material->renderQueue = kQueueTransparent + 100;  // over the transparent things it labels
        material->blend = BlendMode::Alpha;
        material->depthWrite = false;
        material->cullBackFaces = false;
        entry = {texture, std::move(material)};
    }
    return *entry.second;
}

}  // namespace

void WorldText::Relayout() {
    unsigned revision = UiFonts::Stack().Revision();
    if (text == laidText && revision == laidRevision && pixelSize == laidPixels && wrapWidth == laidWrap && bold == laidBold &&
        rich == laidRich && alignment == laidAlignment)
        return;
    TextSettings settings;
    settings.style.size = std::max(1.0f, pixelSize);
    settings.style.bold = bold;
    settings.rich = rich;
    settings.alignment = alignment;
    // World units become raster pixels: a width of 5 at fontSize 0.5 and pixelSize 48 wraps at 480
    // pixels. Zero or less is passed on as 0.
    settings.wrapWidth = wrapWidth > 0.0f ? wrapWidth / fontSize * pixelSize : 0.0f;
    layout = LayoutText(text, settings, UiFonts::Stack(), UiFonts::Atlas());
    laidText = text;
    laidRevision = revision;
    laidPixels = pixelSize;
    laidWrap = wrapWidth;
    laidBold = bold;
    laidRich = rich;
    laidAlignment = alignment;
}

glm::vec2 WorldText::Size() {
    Relayout();
    // The floor of 1 matches the size used for the layout and prevents a division by zero. At 0.5
    // units for 48 pixels, a layout 96 pixels tall measures 1 unit.
    float unitsPerPixel = fontSize / std::max(1.0f, pixelSize);
    return glm::vec2(layout.width, layout.height) * unitsPerPixel;
}

void WorldText::AppendDraws(DrawList& list) {
    if (text.empty() || colour.a <= 0.0f) return;  // its material is blended and unlit: faded out, it shows nothing
    // Must come before the loop, since it refreshes the layout whose quads are read there. A box
    // of 2 by 1 with the pivot at its centre starts at (-1, 0.5).
    glm::vec2 size = Size();
    float unitsPerPixel = fontSize / std::max(1.0f, pixelSize);
    // Layout pixels run from the box's top left downwards; the object's plane has y up.
    glm::vec2 topLeft{-size.x * pivot.x, size.y * (1.0f - pivot.y)};
    glm::mat4 toWorld = GetObject().transform.LocalToWorld();
    // The w of 0 keeps the object's position out of the direction.
    glm::vec3 normal = glm::normalize(glm::vec3(toWorld * glm::vec4(0, 0, -1, 0)));
    // One run per glyph page, in the order of the pages.
    for (int page = 0; page < UiFonts::Atlas().PageCount(); ++page) {
        vertices.clear();
        for (const GlyphQuad& glyph : layout.quads) {
            if (glyph.page != page) continue;
            // The layout's y grows downwards, so y1 is the glyph's lower edge and is negated to
            // give the low corner; v1 goes with it below.
            glm::vec2 low = topLeft + glm::vec2(glyph.x0, -glyph.y1) * unitsPerPixel;
            glm::vec2 high = topLeft + glm::vec2(glyph.x1, -glyph.y0) * unitsPerPixel;
            glm::vec4 tint = glyph.colour * colour;
            auto corner = [&](float x, float y, float u, float v) {
                vertices.push_back(Vertex{glm::vec3(toWorld * glm::vec4(x, y, 0, 1)), normal, tint, {u, v}});
            };
            corner(low.x, low.y, glyph.u0, glyph.v1);
            corner(low.x, high.y, glyph.u0, glyph.v0);
            corner(high.x, high.y, glyph.u1, glyph.v0);
            corner(high.x, low.y, glyph.u1, glyph.v1);
        }
        if (!vertices.empty())
            list.AddQuads(vertices, WorldTextMaterial(UiFonts::PageTexture(page)), GetObject().Layer(), sortingOrder);
    }
}

// The distance from a pivot inside the box to its farthest corner is at most the diagonal, which
// is never more than width plus height. A box of 1 by 0.5 units at scale 1 gets a radius of 1.5,
// while its diagonal is about 1.12.
Sphere WorldText::WorldSphere() const {
    glm::vec3 scale = GetObject().transform.LossyScale();
    float reach = (layout.width + layout.height) * fontSize / std::max(1.0f, pixelSize) * std::max({scale.x, scale.y, 1e-3f});
    return {GetObject().transform.Position(), reach};
}

}  // namespace engine::ui
