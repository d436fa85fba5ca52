#pragma once

#include <functional>
#include <optional>

#include "core/audio/AudioSourceSetup.h"
#include "platform/device/sound/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace vusk {

/// One playable instance of a clip id. It can be muted, reports when it has played to its end, and
/// may then start another source.
class KestruneAudioSource : public Behaviour {
public:
    explicit KestruneAudioSource(AudioSourceSetup setup);

    const AudioSourceSetup& Setup() const { return setup; }
    const std::string& ClipId() const { return setup.clipId; }
    bool IsMusicClip() const { return setup.isMusicClip; }
    bool IsAmbient() const { return setup.isAmbient; }
    void SetIsAmbient(bool value) { setup.isAmbient = value; }
    bool IsClipValid() const { return audioSource.Clip() != nullptr; }
    bool IsPlaying() const { return audioSource.IsPlaying(); }
    bool IsPaused() const { return isPaused; }
    /// In seconds.
    float GetClipLength() const;

    void SetVolume(float value) { audioSource.SetVolume(value); }
    void SetMixerGroup(MixerGroup& group) { audioSource.SetOutputGroup(group); }
    /// A muted source plays on, unheard.
    void SetIsMuted(bool isMuted);

    /// A source that is playing starts over when given a callback, and refuses without one.
    void Play(std::function<void()> onFinished = {});
    /// Neither stopping nor pausing counts as finishing.
    void Stop();
    void Pause();
    void Unpause();

    Handle<KestruneAudioSource> playWhenFinished;
    Event<> OnPlay;
    Event<> InvokeWhenFinished;

private:
    void Update() override;
    void WatchForFinish();
    void Finish();
    void PlayNext() const;

    AudioSourceSetup setup;
    AudioSource audioSource;
    bool wasPlayingLastFrame = false;
    bool isPaused = false;
    std::function<void()> callbackOnFinished;
    std::optional<float> originalVolume;
};

}  // namespace vusk
