#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class MixerGroup;
class SoundDevice;
struct SoundClip;

/// Plays one clip on one voice of the sound device, and knows by the real-time clock how far it
/// has come. The clip is read when it is first needed.
class AudioSource : public Owner {
public:
    /// An empty `clipName` makes a source without a clip.
    AudioSource(std::string clipName, float volume, bool isLooping);
    AudioSource(const AudioSource&) = delete;

    /// Null when it has none.
    const SoundClip* Clip() const;

    /// Starts from the beginning. It counts as playing during the delay, in seconds.
    void Play(double delay = 0);
    void Stop();
    void Pause();
    void Unpause();
    bool IsPlaying() const;
    /// Call every frame while it plays: makes a delayed start heard when it is due.
    void Update();

    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The group outlives its use here.
    void SetOutputGroup(MixerGroup& value);

private:
    enum class State { Stopped, Delayed, Sounding };

    float OutputVolume() const;
    void ApplyVolume();

    Inject<SoundDevice> device;
    std::string clipName;
    mutable std::optional<std::shared_ptr<const SoundClip>> clip;
    float volume;
    bool isLooping;
    MixerGroup* group = nullptr;
    State state = State::Stopped;
    double startsAt = 0;
    std::optional<double> pausedAt;
};

}  // namespace vusk
