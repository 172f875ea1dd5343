#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

Image Gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            auto* p = image.Pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = 90;
            p[3] = 255;
        }
    }
    return image;
}

/// A 2 x 2 PNG made by hand: red and green on the top row, blue and a faint white below.
constexpr std::uint8_t kTwoByTwo[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x0C, 0x81, 0x34, 0x08, 0xB0, 0x03, 0x00, 0x48,
    0xD0, 0x08, 0xFF, 0xF2, 0xD4, 0xA4, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

TEST(PictureFiles, AFilesTopRowIsTheFirstRowInMemory) {
    const auto decoded = DecodePng(kTwoByTwo);
    ASSERT_TRUE(decoded);
    const std::vector<std::uint8_t> expected{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 7};
    EXPECT_EQ(decoded->rgba, expected);
    // Written back, the rows keep their places.
    const auto again = DecodePng(EncodePng(*decoded));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rgba, expected);
}

TEST(PictureFiles, PngRoundTripsExactly) {
    Image image = Gradient(37, 21);
    image.Pixel(0, 0)[3] = 7;  // alpha is kept
    const auto file = EncodePng(image);
    ASSERT_TRUE(LooksLikePng(file));
    const auto decoded = DecodePng(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 21);
    EXPECT_EQ(decoded->rgba, image.rgba);
}

TEST(PictureFiles, JpegAtQualityNinetyStaysCloseAndKeepsItsOrientation) {
    const Image image = Gradient(64, 48);
    const auto decoded = DecodeJpeg(EncodeJpeg(image, 90));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->rgba.size(), image.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < image.rgba.size(); ++i) worst = std::max(worst, std::abs(image.rgba[i] - decoded->rgba[i]));
    EXPECT_LT(worst, 16);
    EXPECT_LT(decoded->Pixel(0, 0)[1], 20);    // the top row is dark in green
    EXPECT_GT(decoded->Pixel(0, 47)[1], 230);  // the bottom row is bright
}

TEST(PictureFiles, RefusesDamagedAndOversizedFiles) {
    const std::vector<std::uint8_t> garbage{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
    EXPECT_FALSE(DecodePng(garbage));
    EXPECT_FALSE(DecodeJpeg(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0x00}));
    auto png = EncodePng(Gradient(4, 4));
    png.resize(png.size() / 2);
    EXPECT_FALSE(DecodePng(png));
    // A header that claims 9000 pixels of width is refused before its pixels are allocated.
    auto big = EncodePng(Gradient(1, 1));
    big[16] = 0x00; big[17] = 0x00; big[18] = 0x23; big[19] = 0x28;  // width 9000 in the IHDR chunk
    EXPECT_FALSE(DecodePng(big));
}
