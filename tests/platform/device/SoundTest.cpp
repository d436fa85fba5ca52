/*
 * Feeds short hand-made clips to the mixer and checks the samples that come out, then checks which
 * WAV data is refused. No sound hardware is involved, because the tests call Render themselves.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/device/sound/MixingSoundDevice.h"
#include "platform/device/sound/SoundClip.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using Samples = std::vector<std::int16_t>;

std::shared_ptr<const SoundClip> ClipOf(Samples samples) {
    return std::make_shared<const SoundClip>(SoundClip{"clip", std::move(samples)});
}

struct MixingSoundDeviceTest : testing::Test {
    // Each call moves playback on by that many samples, so successive calls continue where the
    // last one ended.
    Samples Next(std::size_t count) {
        Samples samples(count);
        device.Render(samples);
        return samples;
    }

    MixingSoundDevice device;
    // Only the addresses of these two matter: they tell the voices apart when starting and
    // stopping.
    char first = 0;
    char second = 0;
};

TEST_F(MixingSoundDeviceTest, AddsVoicesAndLoopsWithoutAGap) {
    device.Start(&first, ClipOf({1, 2, 3}), 1, true);
    device.Start(&second, ClipOf({200, 400}), 0.5F, false);
    // At half volume the second clip gives 100 and 200: 1 + 100, 2 + 200, then 3 alone, and the
    // loop begins again.
    EXPECT_THAT(Next(5), ElementsAre(101, 202, 3, 1, 2));
    EXPECT_THAT(Next(2), ElementsAre(3, 1));
    device.Stop(&first);
    EXPECT_THAT(Next(1), ElementsAre(0));
}

TEST_F(MixingSoundDeviceTest, TooLoudASumSaturates) {
    device.Start(&first, ClipOf({30000, -30000}), 1, false);
    device.Start(&second, ClipOf({30000, -30000}), 1, false);
    // The sums are 60000 and -60000, which would wrap around in 16 bits.
    EXPECT_THAT(Next(2), ElementsAre(32767, -32768));
}

TEST(SoundClipTest, RefusesWhatItCannotPlay) {
    const std::string wav = ReadFile(ContentPath("sounds/DefaultTap.wav")).value();
    EXPECT_TRUE(SoundClip::FromWav("whole", wav));

    constexpr std::size_t ChannelsOffset = 22;
    std::string stereo = wav;
    stereo[ChannelsOffset] = 2;
    // Two channels, a cut header, a last sample missing from the data, and no WAV at all.
    for (const std::string& broken :
         {stereo, wav.substr(0, 10), wav.substr(0, wav.size() - 2), std::string(100, 'x')})
        EXPECT_FALSE(SoundClip::FromWav("broken", broken)) << broken.size();
}

}  // namespace
}  // namespace vusk::test
