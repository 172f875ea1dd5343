// The catalogue sheet: every part of the catalogue on a plain rounded body, on the water, with
// its name under it, for people to judge that each kind is known by its outline at play size.
#include "content/creature/parts/part_model.h"

#include "content/creature/parts/part_animation.h"

#include "content/look/materials.h"
#include "content/meshes/lathe.h"
#include "content/scenes/water_stage.h"
#include "creature/model/part_catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font_stack.h"
#include "engine/text/utf8.h"
#include "support/runtime_fixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vantrel::content {
namespace {

constexpr int kColumns = 8;
constexpr float kCellWidth = 2.15f, kCellHeight = 1.95f;
constexpr float kBodyRadius = 0.36f;

/// The name drawn into a picture, light on transparent. Glyphs are placed by their own width
/// (no shaping needed for a label).
platform::Image LabelImage(const std::string& text, const engine::FontStack& fonts) {
    const int pixelSize = 30, pad = 4;
    struct Placed {
        engine::GlyphBitmap bitmap;
        int pen;
    };
    std::vector<Placed> placed;
    int pen = pad;
    for (char32_t code : engine::DecodeUtf8(text)) {
        const engine::Font* font = fonts.FontFor(code);
        auto bitmap = font ? font->Rasterise(font->GlyphIndex(code), pixelSize, false) : std::nullopt;
        if (code == U' ' || !bitmap || bitmap->width == 0) {
            pen += pixelSize * 3 / 10;
            continue;
        }
        placed.push_back({*bitmap, pen});
        pen += bitmap->left + bitmap->width + 2;
    }
    const int ascent = pixelSize, height = pixelSize + pixelSize / 3 + 2 * pad;
    platform::Image image(pen + pad, height);
    for (const Placed& glyph : placed)
        for (int y = 0; y < glyph.bitmap.height; ++y)
            for (int x = 0; x < glyph.bitmap.width; ++x) {
                float coverage = float(glyph.bitmap.pixels[std::size_t(y * glyph.bitmap.width + x)]) / 255.0f;
                int px = glyph.pen + glyph.bitmap.left + x, py = pad + ascent - glyph.bitmap.top + y;
                if (coverage <= 0.0f || px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                image.Set(px, py, glm::vec4(0.97f, 0.98f, 1.0f, coverage));
            }
    return image;
}

/// Where a part of this kind sits on the body: mouths and weapons on top, eyes in front,
/// movers at the side (so the label below stays clear).
void PlacePart(engine::Object& part, TypeDetal kind) {
    switch (kind) {
        case TypeDetal::Глаз:
        case TypeDetal::Фасеточный:
            part.transform.SetLocalPosition({0.0f, -0.12f, -0.3f});
            break;
        case TypeDetal::Хвост:
        case TypeDetal::Ускоритель:
            part.transform.SetLocalPosition({-kBodyRadius * 0.85f, 0.0f, 0.0f});
            part.transform.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
            break;
        default: part.transform.SetLocalPosition({0.0f, kBodyRadius * 0.95f, 0.0f}); break;
    }
}

void BuildCatalogueSheet(engine::World& world) {
    BuildWaterStage(world, PondWater(), 3u);
    engine::FontStack fonts = engine::FontStack::Default();
    SkinLook bodyLook;
    bodyLook.body = {0.86f, 0.8f, 0.7f, 1.0f};
    bodyLook.marks = {0.6f, 0.5f, 0.45f, 0.35f};
    auto bodyMaterial = CreatureMaterial(bodyLook);
    auto bodyMesh = Lathe(RoundProfile(kBodyRadius, kBodyRadius * 2.2f, 0.1f, 18), 28);
    const auto templates = PartTemplates();
    std::vector<platform::Image> labels;
    std::vector<engine::Object*> labelObjects;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        int column = int(i) % kColumns, row = int(i) / kColumns;
        glm::vec3 centre{(float(column) - float(kColumns - 1) * 0.5f) * kCellWidth, 3.82f - float(row) * kCellHeight, 0.0f};
        engine::Object& cell = world.CreateObject(templates[i].nameChast);
        cell.transform.SetLocalPosition(centre);
        engine::Object& body = world.CreateObject("Body", &cell);
        body.transform.SetLocalPosition({0.2f, -0.28f, 0.0f});
        auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>();
        bodyRenderer.mesh = bodyMesh;
        bodyRenderer.material = bodyMaterial;
        PartModel model = BuildPartModelForId(int(i) + 1);
        engine::Object& part = SpawnPartModel(world, model, &body);
        PlacePart(part, model.kind);
        part.transform.SetLocalScale(glm::vec3(1.05f));

        labels.push_back(LabelImage(templates[i].nameChast, fonts));
        engine::Object& label = world.CreateObject("Label", &cell);
        label.transform.SetLocalPosition({0.0f, -0.84f, -2.0f});
        labelObjects.push_back(&label);
    }
    // All the names share one picture, so they go out in one draw.
    int width = 0, height = 0;
    for (const platform::Image& label : labels) {
        width = std::max(width, label.width);
        height += label.height;
    }
    platform::Image sheet(width, height);
    int top = 0;
    std::vector<int> tops;
    for (const platform::Image& label : labels) {
        tops.push_back(top);
        for (int y = 0; y < label.height; ++y)
            for (int x = 0; x < label.width; ++x) sheet.Set(x, top + y, label.Get(x, y));
        top += label.height;
    }
    auto texture = std::make_shared<engine::Texture>(sheet, engine::TextureWrap::Clamp, false);
    auto material = engine::DefaultSpriteMaterial(texture);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto& sprite = labelObjects[i]->AddComponent<engine::SpriteRenderer>();
        sprite.sprite.texture = texture;
        sprite.sprite.uvRect = {0.0f, float(tops[i]) / float(height), float(labels[i].width) / float(width),
                                float(tops[i] + labels[i].height) / float(height)};
        const float labelHeight = 0.22f;
        sprite.sprite.size = {labelHeight * float(labels[i].width) / float(labels[i].height), labelHeight};
        sprite.material = material;
    }
}

class PartSheet : public engine_test::RuntimeFixture {
protected:
    // The window (and its GL context) must exist before the renderer is made.
    platform::Window& window = testing_render::OffscreenWindow();
    engine::Renderer renderer;
};

TEST_F(PartSheet, EveryPartOfTheCatalogueShowsOnABodyWithItsName) {
    BuildCatalogueSheet(world());
    Frames(3);
    platform::Image shot = engine::RenderSystem::Screenshot(renderer, 1280, 720, float(runtime.Time().Time()));
    testing_render::SaveScreenshot(shot, "creature-parts-catalogue");
    // Each cell's body shows in front of the water: the sheet is drawn, not blank.
    float water = testing_render::BrightnessOf(shot, {0.0f, 0.97f, 0.02f, 0.02f});
    EXPECT_GT(std::abs(testing_render::BrightnessOf(shot, {0.07f, 0.12f, 0.02f, 0.03f}) - water), 0.05f);
}

}  // namespace
}  // namespace vantrel::content

namespace vantrel::content {
namespace {

/// The moving pieces in their moved poses, large: lids shut, jaws open, a tail mid-wave, a
/// flame swollen. What the clips and the blink do must read at a glance.
TEST_F(PartSheet, TheMovingPiecesReadInTheirMovedPoses) {
    BuildWaterStage(world(), PondWater(), 4u);
    struct Shown {
        TypeDetal kind;
        int variant;
        bool moved;
    };
    const Shown shown[] = {{TypeDetal::Глаз, 0, false}, {TypeDetal::Глаз, 0, true},     {TypeDetal::Челюсть, 2, true},
                           {TypeDetal::Всеядная, 0, true}, {TypeDetal::Хвост, 2, true}, {TypeDetal::Ускоритель, 1, true}};
    float x = -6.5f;
    for (const Shown& s : shown) {
        PartModel model = BuildPartModel(s.kind, s.variant);
        engine::Object& part = SpawnPartModel(world(), model);
        part.transform.SetLocalPosition({x, -0.8f, 0.0f});
        part.transform.SetLocalScale(glm::vec3(3.0f));
        x += 2.6f;
        if (!s.moved) continue;
        auto turn = [&](const char* piece, glm::vec3 degrees) {
            if (!model.Find(piece)) return;
            if (auto object = part.Find(PiecePath(model, piece))) object->transform.SetLocalEulerAngles(degrees);
        };
        turn("LidUp", {-90, 0, 0});
        turn("LidDown", {-90, 0, 0});
        turn("JawLeft", {0, 0, model.jawOpenDegrees});
        turn("JawRight", {0, 0, -model.jawOpenDegrees});
        turn("Tail1", {0, 0, 18});
        turn("Tail2", {0, 0, 22});
        turn("Tail3", {0, 0, 26});
        for (const char* glow : {"Glow0", "Glow1"})
            if (auto object = model.Find(glow) ? part.Find(PiecePath(model, glow)) : engine::Ref<engine::Object>()) object->transform.SetLocalScale(glm::vec3(1.35f));
    }
    Frames(2);
    platform::Image shot = engine::RenderSystem::Screenshot(renderer, 1280, 720, float(runtime.Time().Time()));
    testing_render::SaveScreenshot(shot, "creature-parts-moving");
    // The shut eye shows its lids (skin) where the open eye shows its white.
    glm::vec4 open = testing_render::AverageOf(shot, {0.112f, 0.53f, 0.006f, 0.02f});
    glm::vec4 shut = testing_render::AverageOf(shot, {0.26f, 0.53f, 0.006f, 0.02f});
    EXPECT_GT(open.b - shut.b, 0.1f);
}

}  // namespace
}  // namespace vantrel::content
