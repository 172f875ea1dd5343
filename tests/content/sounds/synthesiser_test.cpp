/*
 * Checks generated sounds sample by sample: the music must loop without a jump, and the short
 * effects must be audible but begin and end near silence.
 */
#include "content/sounds/synthesiser.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vantrel::content {
namespace {

TEST(Synthesiser, MusicLoopsWithoutAClick) {
    auto music = CalmMusicLoop(1u);
    const auto& s = music->samples;
    ASSERT_GT(music->Seconds(), 10.0);
    int worstStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) worstStep = std::max(worstStep, std::abs(int(s[i]) - int(s[i - 1])));
    int wrapStep = std::abs(int(s.front()) - int(s.back()));
    // The step from the last sample back to the first may be a quarter of the largest step inside
    // the loop, plus 16 for very smooth music. A worst step of 400 allows 116.
    EXPECT_LE(wrapStep, worstStep / 4 + 16);
}

TEST(Synthesiser, SoundsAreSoftStartAndEndQuietAndRepeatForASeed) {
    for (auto clip : {BubbleSound(3u), ClickSound(), BiteSound(3u), SplashSound(3u), DartSound(3u), DischargeSound(3u),
                      SpikeSound(3u), PoisonSound(3u)}) {
        SCOPED_TRACE(clip->name);
        ASSERT_FALSE(clip->samples.empty());
        int peak = 0;
        for (auto sample : clip->samples) peak = std::max(peak, std::abs(int(sample)));
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 20000);  // well below full scale
        EXPECT_LT(std::abs(int(clip->samples.front())), 600);
        EXPECT_LT(std::abs(int(clip->samples.back())), 600);
    }
    EXPECT_EQ(BubbleSound(4u)->samples, BubbleSound(4u)->samples);
}

}  // namespace
}  // namespace vantrel::content
