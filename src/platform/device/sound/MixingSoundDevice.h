#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>

#include "platform/device/sound/SoundDevice.h"

namespace vusk {

/// Adds up the voices into one stream of samples, which another thread may draw. While nobody
/// draws it, this is a silent device.
class MixingSoundDevice : public SoundDevice {
public:
    void Start(Voice voice, std::shared_ptr<const SoundClip> clip, float volume,
               bool isLooping) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool isPaused) override;
    void Stop(Voice voice) override;
    void SetSuspended(bool value) override;

    /// Fills `output` with the next samples, in the format of `SoundClip`.
    void Render(std::span<std::int16_t> output);

private:
    struct Playback {
        std::shared_ptr<const SoundClip> clip;
        float volume = 1;
        bool isLooping = false;
        bool isPaused = false;
        std::size_t position = 0;

        bool IsOver() const;
        void AddTo(std::span<float> sum);
    };

    std::mutex mutex;
    std::map<Voice, Playback> playbacks;
    bool isSuspended = false;
};

}  // namespace vusk
