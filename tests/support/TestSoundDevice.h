#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/sound/MixingSoundDevice.h"
#include "platform/device/sound/SoundClip.h"

namespace vusk::test {

/// A loudspeaker that makes no sound and records what it was told to play.
class TestSoundDevice : public MixingSoundDevice {
public:
    void Start(Voice voice, std::shared_ptr<const SoundClip> clip, float volume,
               bool isLooping) override {
        played.push_back(clip->name);
        MixingSoundDevice::Start(voice, std::move(clip), volume, isLooping);
    }

    int Count(std::string_view clipId) const {
        return static_cast<int>(std::ranges::count(played, clipId));
    }

    /// The clips in the order they were started, muted ones too.
    std::vector<std::string> played;
};

}  // namespace vusk::test
