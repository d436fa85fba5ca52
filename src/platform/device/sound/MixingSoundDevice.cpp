/*
 * Keeps one playback per voice in a table and adds them up on demand into 16-bit samples. Orders
 * and Render share the table under one mutex, so they may come from different threads. Volume,
 * pause and stop orders for a voice that is not in the table do nothing.
 */
#include "platform/device/sound/MixingSoundDevice.h"

#include <algorithm>

#include "platform/base/Math.h"
#include "platform/device/sound/SoundClip.h"

namespace vusk {

void MixingSoundDevice::Start(Voice voice, std::shared_ptr<const SoundClip> clip, float volume,
                              bool isLooping) {
    const std::scoped_lock lock(mutex);
    playbacks[voice] = {.clip = std::move(clip), .volume = volume, .isLooping = isLooping};
}

void MixingSoundDevice::SetVolume(Voice voice, float volume) {
    const std::scoped_lock lock(mutex);
    if (const auto found = playbacks.find(voice); found != playbacks.end())
        found->second.volume = volume;
}

void MixingSoundDevice::SetPaused(Voice voice, bool isPaused) {
    const std::scoped_lock lock(mutex);
    if (const auto found = playbacks.find(voice); found != playbacks.end())
        found->second.isPaused = isPaused;
}

void MixingSoundDevice::Stop(Voice voice) {
    const std::scoped_lock lock(mutex);
    playbacks.erase(voice);
}

void MixingSoundDevice::SetSuspended(bool value) {
    const std::scoped_lock lock(mutex);
    isSuspended = value;
}

void MixingSoundDevice::Render(std::span<std::int16_t> output) {
    // Summed as floats, so that several loud voices cannot overflow 16 bits before the final
    // conversion.
    std::vector<float> sum(output.size());
    {
        const std::scoped_lock lock(mutex);
        for (auto& [voice, playback] : playbacks)
            if (!isSuspended && !playback.isPaused) playback.AddTo(sum);
        std::erase_if(playbacks, [](const auto& entry) { return entry.second.IsOver(); });
    }
    // Works on the local sum only, so the lock is already released and orders need not wait for
    // it.
    std::ranges::transform(sum, output.begin(), Math::Truncate<std::int16_t>);
}

bool MixingSoundDevice::Playback::IsOver() const {
    return position == clip->samples.size();
}

void MixingSoundDevice::Playback::AddTo(std::span<float> sum) {
    for (float& sample : sum) {
        if (IsOver()) return;
        sample += volume * static_cast<float>(clip->samples[position++]);
        // Rewinds right after the last sample, so Render never finds a looping voice over and
        // drops it. Three samples looped into an output of five are read as 0, 1, 2, 0, 1 and
        // leave the position at 2.
        if (isLooping && IsOver()) position = 0;
    }
}

}  // namespace vusk
