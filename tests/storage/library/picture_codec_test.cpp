/*
 * Checks how a byte payload is painted into the blocks of a picture and read back. AddBytes lays
 * header and payload down as grey blocks along a walk that starts at the picture's edge and goes
 * round in laps, and GetBytes gathers them again from the pixels. The tests take the raw and the
 * deflated form, single block values, the walk itself, payloads and pictures that must be refused,
 * and the colour conversion. Older pictures carry their bits in colours instead, so a small writer
 * here paints one for the reader to open.
 */
#include "storage/library/picture_codec.h"

#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"

#include <gtest/gtest.h>

#include <random>

using namespace vantrel;
using platform::Image;

namespace {

constexpr std::uint8_t kType = LibraryPictureFormat::typeData;

// An opaque picture in one flat colour. Its red of 20 lies well below 128, the lowest grey a data
// block can have, so a red of 20 shows that a pixel was not painted.
Image Canvas(int side) {
    Image image(side, side);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 20;
        image.rgba[i + 1] = 90;
        image.rgba[i + 2] = 120;
        image.rgba[i + 3] = 255;
    }
    return image;
}

// The fixed seed gives the same bytes on each run. Such noise does not shrink under Deflate, which
// is how a test reaches the raw form or a payload that is too large.
std::vector<std::uint8_t> RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

/// The grey of a pixel with y counted up from the bottom row, as the block walk counts.
int GreyAt(const Image& image, int x, int y) { return image.Pixel(x, image.height - 1 - y)[0]; }

}  // namespace

TEST(PictureCodec, AnIncompressiblePayloadIsStoredRawWithItsHeaderUpTheLeftColumn) {
    const auto payload = RandomBytes(300, 1);
    Image picture = Canvas(880);
    IOJPG::AddBytes(payload, picture, kType);
    // The expected checksum is the payload's sum modulo 256; the cast drops the carry at each
    // step.
    std::uint8_t sum = 0;
    for (auto b : payload) sum = static_cast<std::uint8_t>(sum + b);
    // The length 300 is 0x012C and is stored low byte first, as 0x2C, 0x01.
    const std::vector<std::uint8_t> header{2, 2, 100, 0x2C, 0x01, sum};
    const auto headerBits = IOJPG::GetBits(header);
    // Six header bytes are 48 bits, and at two bits a block they fill 24 blocks. The sample at
    // offset 4 lies in the middle of each 8-pixel block.
    for (int block = 0; block < 24; ++block) {
        const int expected = 128 + headerBits[2 * block] * 2 + headerBits[2 * block + 1] * 4;
        EXPECT_EQ(GreyAt(picture, 4, block * 8 + 4), expected) << "block " << block;
    }
    EXPECT_EQ(GreyAt(picture, 0, 0), 132);  // bits 0 and 1 of the first byte, 2
    EXPECT_EQ(IOJPG::GetBytes(picture, 3, kType, false), payload);  // the version-3 read falls back to 2
    EXPECT_EQ(picture.Pixel(440, 440)[0], 20);                      // the middle is left to the creature
}

TEST(PictureCodec, ACompressiblePayloadIsDeflatedAndSurvivesPngAndJpegFiles) {
    // A pattern that repeats after 13 bytes shrinks well, so this payload takes the Deflate path.
    std::vector<std::uint8_t> payload(2000);
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i % 13);
    Image picture = Canvas(1024);
    IOJPG::AddBytes(payload, picture, kType);
    EXPECT_TRUE(IOJPG::HasData(picture, 3, kType, false));
    EXPECT_FALSE(IOJPG::HasData(picture, 3, 7, false));

    const auto png = platform::DecodePng(platform::EncodePng(picture));
    ASSERT_TRUE(png);
    EXPECT_EQ(IOJPG::GetBytes(*png, 3, kType, false), payload);
    // JPEG is lossy, so the greys come back slightly changed. The payload must still match byte
    // for byte, which holds only while each block stays nearer to its own grey than to a
    // neighbouring one.
    const auto jpeg = platform::DecodeJpeg(platform::EncodeJpeg(picture, 90));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(IOJPG::GetBytes(*jpeg, 3, kType, true), payload);
}

// A block's grey is 128 plus twice the number its bits form, lowest bit first: {0, 1} is 2 and
// gives 132. Six set bits form 63 and give 254, so a seventh would no longer fit in a byte.
TEST(PictureCodec, BlockGreysCarryTheirBits) {
    const std::vector<std::uint8_t> twoBits[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const int greys[] = {128, 130, 132, 134};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IOJPG::Save(twoBits[i], 0, 2)[0], greys[i]);
    EXPECT_EQ(IOJPG::Save(std::vector<std::uint8_t>(6, 1), 0, 6)[0], 254);
    EXPECT_EQ(IOJPG::Save(std::vector<std::uint8_t>{1}, 0, 3)[0], 130);  // bits past the end count as 0
    EXPECT_TRUE(IOJPG::GetBits({}).empty());
    // Only whole bytes are returned: 15 bits give one byte and the last seven are dropped.
    EXPECT_EQ(IOJPG::GetBytes(std::vector<std::uint8_t>(15, 1)).size(), 1u);
}

// A side of 880 pixels has 110 blocks of 8. The outermost lap is therefore 4 * 109 = 436 blocks,
// since each corner belongs to two sides but is visited once.
TEST(PictureCodec, TheWalkVisitsEveryBlockOnceInLaps) {
    ChangeXY walk = ChangeXY::Start(880, 8);
    std::vector<int> visits(110 * 110, 0);
    int firstLap = 0;
    bool lapDone = false;
    int steps = 0;
    // The loop has no exit of its own. Step throws when asked to go on from the last block, and
    // that block has already been counted by then.
    try {
        for (;;) {
            ++visits[static_cast<std::size_t>(walk.x / 8 + 110 * (walk.y / 8))];
            ++steps;
            if (!lapDone) ++firstLap;
            if (IOJPG::Step(walk, false, 8)) lapDone = true;
        }
    } catch (const PictureCodecError& error) {
        EXPECT_STREQ(error.what(), "error");
    }
    EXPECT_EQ(firstLap, 436);
    EXPECT_EQ(steps, 110 * 110);
    EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](int v) { return v == 1; }));
}

// 20000 bytes are 160000 bits, while 110 * 110 blocks of six bits hold only 72600. The comparison
// with the copy shows that a refused payload leaves the picture untouched, so the size must be
// settled before the first block is painted.
TEST(PictureCodec, RefusesPayloadsThatDoNotFitAndPicturesWithoutData) {
    Image picture = Canvas(880);
    const Image before = picture;
    EXPECT_THROW(IOJPG::AddBytes(RandomBytes(20000, 2), picture, kType), PictureCodecError);
    EXPECT_EQ(picture.rgba, before.rgba);

    EXPECT_FALSE(IOJPG::HasData(picture, 3, kType, false));
    EXPECT_THROW(IOJPG::GetBytes(picture, 3, kType, false), PictureCodecError);
    const Image old = Canvas(800);
    EXPECT_FALSE(IOJPG::HasData(old, 3, kType, false));
    EXPECT_THROW(IOJPG::GetBytes(old, 3, kType, true), PictureCodecError);
    const Image tiny = Canvas(20);
    EXPECT_THROW(IOJPG::GetBytes(tiny, 3, kType, false), PictureCodecError);
}

// Four megabytes of zeros deflate to a few kilobytes. Decompress must give up instead of returning
// them, while the same bytes as a payload come back as they are, because the reader does not
// inflate what was stored raw.
TEST(PictureCodec, ACraftedDeflateBombIsRefusedNotInflated) {
    const std::vector<std::uint8_t> zeros(4 * 1024 * 1024, 0);
    const auto bomb = IOJPG::Compress(zeros);
    EXPECT_THROW(IOJPG::Decompress(bomb), PictureCodecError);
    Image picture = Canvas(1024);
    IOJPG::AddBytes(bomb, picture, kType);  // stored raw: its own Deflate form is not shorter
    EXPECT_EQ(IOJPG::GetBytes(picture, 3, kType, false), bomb);
}

// A grey has both colour channels at 128, and the conversion must return all 256 levels exactly in
// both directions.
TEST(PictureCodec, ColourConversionsRoundTripGreys) {
    for (int level = 0; level < 256; ++level) {
        const auto grey = static_cast<std::uint8_t>(level);
        const Color32 rgb = IOJPG::Decode({grey, 128, 128, 255});
        EXPECT_EQ(rgb, (Color32{grey, grey, grey, 255}));
        EXPECT_EQ(IOJPG::Code(rgb), (Color32{grey, 128, 128, 255}));
    }
}

namespace {

/// Paints version-1 pictures: 16 x 16 blocks whose colour carries up to 8 bits in the low bits of
/// Y, Cb and Cr, in the order Cb0, Cr0, Y0, Y1, Cb1, Cr1, Y2, Y3.
class OldPictureWriter {
public:
    // Looks for one RGB colour for each of the 256 bit patterns by converting candidates with
    // Code, the first match being kept. Starting from RGB means that the rounding of the
    // conversion is already included when the pattern is noted.
    OldPictureWriter() : picture_(Canvas(800)), walk_(ChangeXY::Start(800, 16)) {
        for (int r = 96; r < 160 && found_ < 256; ++r) {
            for (int g = 96; g < 160; ++g) {
                for (int b = 96; b < 160; ++b) {
                    const Color32 rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
                    const int pattern = PatternOf(IOJPG::Code(rgb));
                    if (!known_[static_cast<std::size_t>(pattern)]) {
                        known_[static_cast<std::size_t>(pattern)] = true;
                        colours_[static_cast<std::size_t>(pattern)] = rgb;
                        ++found_;
                    }
                }
            }
        }
    }

    // Writes one byte lowest bits first, n bits to a block, and moves the walk on after each
    // block. With n = 4 the value 42 (binary 00101010) becomes pattern 10 and then pattern 2.
    void Byte(std::uint8_t value, int n) {
        for (int i = 0; i * n < 8; ++i) {
            int pattern = 0;
            for (int k = 0; k < n && i * n + k < 8; ++k) pattern |= ((value >> (i * n + k)) & 1) << k;
            Paint(pattern);
            IOJPG::Step(walk_, true, 16);
        }
    }

    const Image& Picture() const { return picture_; }

private:
    static int PatternOf(const Color32& ycc) {
        const auto bit = [](std::uint8_t v, int i) { return (v >> i) & 1; };
        const int bits[8] = {bit(ycc[1], 0), bit(ycc[2], 0), bit(ycc[0], 0), bit(ycc[0], 1),
                             bit(ycc[1], 1), bit(ycc[2], 1), bit(ycc[0], 2), bit(ycc[0], 3)};
        int pattern = 0;
        for (int i = 0; i < 8; ++i) pattern |= bits[i] << i;
        return pattern;
    }
    // Must return void, because ASSERT_TRUE leaves the function with a plain return. The walk
    // counts y from the bottom row and Pixel from the top, hence the flip.
    void Paint(int pattern) {
        ASSERT_TRUE(known_[static_cast<std::size_t>(pattern)]) << pattern;
        for (int x = walk_.x; x < walk_.x + 16; ++x) {
            for (int y = walk_.y; y < walk_.y + 16; ++y) {
                const auto& c = colours_[static_cast<std::size_t>(pattern)];
                std::copy(c.begin(), c.end(), picture_.Pixel(x, picture_.height - 1 - y));
            }
        }
    }

    Image picture_;
    ChangeXY walk_;
    std::array<bool, 256> known_{};
    std::array<Color32, 256> colours_{};
    int found_ = 0;
};

}  // namespace

TEST(PictureCodec, OldPicturesOfVersionOneAreStillRead) {
    const std::vector<std::uint8_t> payload{7, 0, 255, 42, 100};
    OldPictureWriter writer;
    // The first byte goes out at two bits a block, before the block size is known to a reader: 4
    // becomes the patterns 0, 1, 0, 0.
    writer.Byte(4, 2);  // n = 4 bits a block from here on
    for (std::uint8_t b : {std::uint8_t{1}, kType, static_cast<std::uint8_t>(payload.size()), std::uint8_t{0}}) writer.Byte(b, 4);
    for (auto b : payload) writer.Byte(b, 4);
    EXPECT_TRUE(IOJPG::HasData(writer.Picture(), 3, kType, false));  // an 800-pixel picture gets the old answer
    EXPECT_EQ(IOJPG::GetBytes(writer.Picture(), 3, kType, true), payload);
    // The type is checked on reading too: asking for 55 must end in this exact message, and a call
    // that returns normally is reported as a failure.
    try {
        IOJPG::GetBytes(writer.Picture(), 3, 55, false);
        ADD_FAILURE() << "another type was accepted";
    } catch (const PictureCodecError& error) {
        EXPECT_STREQ(error.what(), "loading fail 4");
    }
}
