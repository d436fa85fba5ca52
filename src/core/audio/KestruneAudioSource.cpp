/*
 * Drives one audio source and reports when its sound has run out. Play and Unpause note that it is
 * playing and switch the per-frame update on; Update compares that note with the present state and
 * calls Finish when sound has turned to silence. Stop and Pause clear the note, so neither looks
 * like an end.
 */
#include "core/audio/KestruneAudioSource.h"

#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/device/sound/SoundClip.h"

namespace vusk {

// Reads from the member, since the parameter has been moved from by then. This relies on `setup`
// being declared before `audioSource`.
KestruneAudioSource::KestruneAudioSource(AudioSourceSetup given)
    : setup(std::move(given)), audioSource(setup.clipName, setup.volume, setup.isLooping) {}

float KestruneAudioSource::GetClipLength() const {
    if (IsClipValid()) return static_cast<float>(audioSource.Clip()->Length());
    Log::Error("audioSource.clip == null");
    return 0;
}

void KestruneAudioSource::SetIsMuted(bool isMuted) {
    // Noted once, before the first change, so muting twice cannot store 0: a volume of 0.4 goes to
    // 0 and returns to 0.4.
    if (!originalVolume) originalVolume = audioSource.Volume();
    SetVolume(isMuted ? 0 : *originalVolume);
}

void KestruneAudioSource::Play(std::function<void()> onFinished) {
    if (!onFinished && IsPlaying()) {
        Log::Warning(
            "Source (name: {0}) is already playing. Preventing playback of {0} until the "
            "current clip has finished playing.",
            ClipId());
        return;
    }
    callbackOnFinished = std::move(onFinished);
    if (!IsClipValid()) return;

    audioSource.Play(setup.delay);
    WatchForFinish();
    OnPlay();
}

void KestruneAudioSource::Stop() {
    audioSource.Stop();
    wasPlayingLastFrame = false;
    isPaused = false;
}

void KestruneAudioSource::Pause() {
    audioSource.Pause();
    wasPlayingLastFrame = false;
    isPaused = true;
}

void KestruneAudioSource::Unpause() {
    audioSource.Unpause();
    WatchForFinish();
}

void KestruneAudioSource::WatchForFinish() {
    isPaused = false;
    // Noted now and not at the next update, which a short clip may not last until.
    wasPlayingLastFrame = IsPlaying();
    SetBehaviourEnabled(true);
}

void KestruneAudioSource::Update() {
    audioSource.Update();
    if (!isPaused && wasPlayingLastFrame && !IsPlaying()) Finish();
    // Asked again, since Finish may have restarted this source, which must then stay enabled.
    wasPlayingLastFrame = IsPlaying();
    // Most sources are silent most of the time, and then cost nothing.
    if (!wasPlayingLastFrame) SetBehaviourEnabled(false);
}

void KestruneAudioSource::Finish() {
    // Taken out first, since the callback may play this source again.
    if (const auto callback = std::exchange(callbackOnFinished, {})) callback();
    if (playWhenFinished)
        CommonExtensions::InvokeDelayedBySeconds(
            *this, [this] { PlayNext(); }, setup.delayToNext);
    InvokeWhenFinished();
}

void KestruneAudioSource::PlayNext() const {
    // Checked again because the delay lies between this call and the check in Finish.
    if (playWhenFinished) playWhenFinished->Play();
}

}  // namespace vusk
