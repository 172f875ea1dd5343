#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

RgbaImage Gradient(int w, int h) {
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            auto* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = 90;
            p[3] = 255;
        }
    }
    return image;
}

}  // namespace

TEST(PictureFiles, PngRoundTripsExactlyWithTheBottomRowFirst) {
    RgbaImage image = Gradient(37, 21);
    image.At(0, 0)[3] = 7;  // alpha is kept
    const auto file = EncodePng(image);
    ASSERT_TRUE(LooksLikePng(file));
    const auto decoded = DecodePng(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 21);
    EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST(PictureFiles, JpegAtQualityNinetyStaysCloseAndKeepsItsOrientation) {
    const RgbaImage image = Gradient(64, 48);
    const auto decoded = DecodeJpeg(EncodeJpeg(image, 90));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->pixels.size(), image.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) worst = std::max(worst, std::abs(image.pixels[i] - decoded->pixels[i]));
    EXPECT_LT(worst, 16);
    EXPECT_LT(decoded->At(0, 0)[1], 20);    // the bottom row is dark in green
    EXPECT_GT(decoded->At(0, 47)[1], 230);  // the top row is bright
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
