/*
 * Builds a shared creature picture from the back forward: a shaded opaque backdrop, an optional
 * render blended over it, and the record's data blocks painted last by `IOJPG::AddBytes`. That
 * order matters, since blocks laid before the render could be covered by creature pixels and lose
 * their data. Reading hands the finished pixels to `IOJPG::GetBytes`, starting from the compressed
 * form. No state is kept between calls.
 */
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

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

/// "Over" blending of the render onto the backdrop.
void LayOver(const platform::Image& creature, platform::Image& backdrop) {
    for (int y = 0; y < backdrop.height; ++y) {
        for (int x = 0; x < backdrop.width; ++x) {
            const std::uint8_t* top = creature.Pixel(x, y);
            std::uint8_t* bottom = backdrop.Pixel(x, y);
            const int alpha = top[3];
            // Adding 127 before the division by 255 rounds to nearest and keeps the ends exact:
            // alpha 255 gives the render's byte, alpha 0 the backdrop's. With 200 over 100 at
            // alpha 128 the sum is 38427, giving 150. The backdrop's own alpha is not written and
            // stays 255.
            for (int c = 0; c < 3; ++c) bottom[c] = static_cast<std::uint8_t>((top[c] * alpha + bottom[c] * (255 - alpha) + 127) / 255);
        }
    }
}

}  // namespace

platform::Image DrawPictureBackdrop(int side) {
    platform::Image image(side, side);
    const float centre = static_cast<float>(side) * 0.5f;
    // y counts up from the bottom row. Light falls from above: the water brightens toward the top.
    for (int y = 0; y < side; ++y) {
        const float depth = static_cast<float>(y) / static_cast<float>(std::max(side - 1, 1));
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) - centre) / centre;
            const float dy = (static_cast<float>(y) - centre) / centre;
            // Half the squared distance reaches 1 at a corner, so the shade falls from 1 in the
            // middle to 0.65 in the corners, with about 0.825 halfway along an edge.
            const float shade = 1.0f - kVignette * std::min(1.0f, (dx * dx + dy * dy) * 0.5f);
            std::uint8_t* p = image.Pixel(x, side - 1 - y);
            p[0] = ToByte((kDeep.r + (kShallow.r - kDeep.r) * depth) * shade);
            p[1] = ToByte((kDeep.g + (kShallow.g - kDeep.g) * depth) * shade);
            p[2] = ToByte((kDeep.b + (kShallow.b - kDeep.b) * depth) * shade);
            p[3] = 255;
        }
    }
    return image;
}

platform::Image MakeCreaturePicture(std::span<const std::uint8_t> record, int side) {
    platform::Image picture = DrawPictureBackdrop(side);
    IOJPG::AddBytes(record, picture, LibraryPictureFormat::typeData);
    return picture;
}

platform::Image MakeCreaturePicture(std::span<const std::uint8_t> record, const platform::Image& creature, int side) {
    if (creature.width != side || creature.height != side) throw PictureCodecError("the creature render is not the picture's size");
    platform::Image picture = DrawPictureBackdrop(side);
    LayOver(creature, picture);
    IOJPG::AddBytes(record, picture, LibraryPictureFormat::typeData);
    return picture;
}

std::vector<std::uint8_t> ReadCreaturePicture(const platform::Image& picture, bool isJpeg) {
    return IOJPG::GetBytes(picture, LibraryPictureFormat::versionData2Compress, LibraryPictureFormat::typeData, isJpeg);
}

}  // namespace vantrel
