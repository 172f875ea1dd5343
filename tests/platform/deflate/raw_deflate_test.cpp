#include "platform/deflate/raw_deflate.h"

#include <gtest/gtest.h>

using platform::RawDeflate;
using platform::RawInflate;

TEST(RawDeflate, RoundTripsAndWritesNoHeader) {
    std::vector<std::uint8_t> data(5000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i % 7);
    const auto packed = RawDeflate(data);
    EXPECT_LT(packed.size(), data.size());
    EXPECT_NE(packed[0], 0x78);  // a zlib stream would start with its header byte
    EXPECT_EQ(RawInflate(packed, data.size()), data);
    EXPECT_EQ(RawInflate(RawDeflate({}), 0), std::vector<std::uint8_t>{});
}

TEST(RawDeflate, RefusesOutputAboveTheCapAndBrokenStreams) {
    const std::vector<std::uint8_t> zeros(2 * 1024 * 1024, 0);
    const auto bomb = RawDeflate(zeros);
    EXPECT_FALSE(RawInflate(bomb, platform::kRecordInflateCap).has_value());
    EXPECT_FALSE(RawInflate(bomb, zeros.size() - 1).has_value());
    EXPECT_TRUE(RawInflate(bomb, zeros.size()).has_value());

    const auto packed = RawDeflate(std::vector<std::uint8_t>(300, 9));
    EXPECT_FALSE(RawInflate(std::span(packed).first(packed.size() / 2), 1000).has_value());
    const std::vector<std::uint8_t> garbage{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(RawInflate(garbage, 1000).has_value());
}
