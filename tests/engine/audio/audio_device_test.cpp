#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

std::shared_ptr<AudioClip> Tone(const char* name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(std::size_t(seconds * clip->sampleRate), 1000);
    return clip;
}

TEST(AudioDevice, SilentDeviceReportsWhatPlaysAndForHowLong) {
    // No sound hardware in tests: the device must fall back to silence and still keep its books.
    setenv("SDL_AUDIODRIVER", "disk_but_not_really", 1);
    AudioDevice& device = AudioDevice::Instance();
    ASSERT_TRUE(device.IsSilent());

    VoiceId bite = device.Play(Tone("bite", 0.5), 0.8f, 1.0f, false);
    VoiceId hum = device.Play(Tone("hum", 0.2), 1.0f, 1.0f, true);
    device.PlayMusic(Tone("music", 1.0), 0.5f);
    EXPECT_EQ(device.NowPlaying().size(), 3u);
    ASSERT_NE(device.Music(), nullptr);
    EXPECT_EQ(device.Music()->clip->name, "music");

    device.Update(0.3);
    EXPECT_TRUE(device.IsPlaying(bite));
    device.Update(0.3);  // the bite is over; the looping hum and the music go on
    EXPECT_FALSE(device.IsPlaying(bite));
    EXPECT_TRUE(device.IsPlaying(hum));
    EXPECT_NE(device.Music(), nullptr);

    device.Stop(hum);
    device.StopMusic();
    EXPECT_TRUE(device.NowPlaying().empty());
    EXPECT_EQ(device.History(), (std::vector<std::string>{"bite", "hum", "music"}));
    EXPECT_EQ(device.Play(Tone("empty", 0.0), 1.0f, 1.0f, false), 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(AudioDevice, MixerDeviceKeepsTheSameBooks) {
    // SDL's dummy driver takes the mixed sound without a sound card: the real mixing path runs.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice& device = AudioDevice::Instance();
    ASSERT_FALSE(device.IsSilent());
    auto clip = std::make_shared<AudioClip>();
    clip->name = "splash";
    clip->sampleRate = 22050;
    clip->samples.assign(22050 * 2, 500);
    VoiceId low = device.Play(clip, 0.5f, 0.5f, false);
    VoiceId high = device.Play(clip, 0.5f, 2.0f, true);
    device.Update(0.01);
    EXPECT_TRUE(device.IsPlaying(low));
    EXPECT_TRUE(device.IsPlaying(high));
    device.Stop(low);
    EXPECT_FALSE(device.IsPlaying(low));
    EXPECT_EQ(device.NowPlaying().size(), 1u);
}

}  // namespace
}  // namespace engine
