#include "storage/library/library_picture.h"

#include "storage/library/picture_codec.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

struct Rgb {
    float r, g, b;
};

constexpr Rgb kDeep{0.05f, 0.22f, 0.33f};
constexpr Rgb kShallow{0.45f, 0.78f, 0.80f};
constexpr float kVignette = 0.35f;

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// "Over" blending of a top-first render onto the bottom-first backdrop.
void LayOver(const engine::Image& creature, platform::RgbaImage& backdrop) {
    for (int y = 0; y < backdrop.height; ++y) {
        for (int x = 0; x < backdrop.width; ++x) {
            const std::uint8_t* top = creature.Pixel(x, backdrop.height - 1 - y);
            std::uint8_t* bottom = backdrop.At(x, y);
            const int alpha = top[3];
            for (int c = 0; c < 3; ++c) bottom[c] = static_cast<std::uint8_t>((top[c] * alpha + bottom[c] * (255 - alpha) + 127) / 255);
        }
    }
}

}  // namespace

platform::RgbaImage DrawPictureBackdrop(int side) {
    platform::RgbaImage image(side, side);
    const float centre = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        // Light falls from above: the water brightens toward the top.
        const float depth = static_cast<float>(y) / static_cast<float>(std::max(side - 1, 1));
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) - centre) / centre;
            const float dy = (static_cast<float>(y) - centre) / centre;
            const float shade = 1.0f - kVignette * std::min(1.0f, (dx * dx + dy * dy) * 0.5f);
            std::uint8_t* p = image.At(x, y);
            p[0] = ToByte((kDeep.r + (kShallow.r - kDeep.r) * depth) * shade);
            p[1] = ToByte((kDeep.g + (kShallow.g - kDeep.g) * depth) * shade);
            p[2] = ToByte((kDeep.b + (kShallow.b - kDeep.b) * depth) * shade);
            p[3] = 255;
        }
    }
    return image;
}

platform::RgbaImage MakeCreaturePicture(std::span<const std::uint8_t> record, int side) {
    platform::RgbaImage picture = DrawPictureBackdrop(side);
    IOJPG::AddBytes(record, picture, LibraryPictureFormat::typeData);
    return picture;
}

platform::RgbaImage MakeCreaturePicture(std::span<const std::uint8_t> record, const engine::Image& creature, int side) {
    if (creature.width != side || creature.height != side) throw PictureCodecError("the creature render is not the picture's size");
    platform::RgbaImage picture = DrawPictureBackdrop(side);
    LayOver(creature, picture);
    IOJPG::AddBytes(record, picture, LibraryPictureFormat::typeData);
    return picture;
}

std::vector<std::uint8_t> ReadCreaturePicture(const platform::RgbaImage& picture, bool isJpeg) {
    return IOJPG::GetBytes(picture, LibraryPictureFormat::versionData2Compress, LibraryPictureFormat::typeData, isJpeg);
}

}  // namespace vantrel
