/*
 * Turns play, pause and volume calls into orders to the sound device, and tells from the clock
 * alone whether the sound is still going. Play only arms a start, which Update hands to the device
 * once it is due. Volume changes go out only while the state is Sounding, since the start itself
 * carries the current volume.
 */
#include "platform/device/sound/AudioSource.h"

#include "platform/device/sound/MixerGroup.h"
#include "platform/device/sound/SoundClip.h"
#include "platform/device/sound/SoundDevice.h"
#include "platform/engine/Time.h"

namespace vusk {

AudioSource::AudioSource(std::string name, float initialVolume, bool loops)
    : clipName(std::move(name)), volume(initialVolume), isLooping(loops) {}

const SoundClip* AudioSource::Clip() const {
    // A failed load is kept as a null pointer, so the file is tried only once.
    if (!clip) clip = clipName.empty() ? nullptr : SoundClip::Load(clipName);
    return clip->get();
}

void AudioSource::Play(double delay) {
    if (!Clip()) return;
    Stop();
    state = State::Delayed;
    startsAt = Time::Real() + std::max(delay, 0.0);
    Update();
}

void AudioSource::Stop() {
    if (state == State::Sounding) device->Stop(this);
    state = State::Stopped;
    pausedAt.reset();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    pausedAt = Time::Real();
    device->SetPaused(this, true);
}

void AudioSource::Unpause() {
    if (!pausedAt) return;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 15
    // gives 13, so 2 seconds still count as played.
    startsAt += Time::Real() - *pausedAt;
    pausedAt.reset();
    device->SetPaused(this, false);
}

bool AudioSource::IsPlaying() const {
    if (state == State::Stopped || pausedAt) return false;
    return state == State::Delayed || isLooping || Time::Real() < startsAt + Clip()->Length();
}

void AudioSource::Update() {
    if (state != State::Delayed || pausedAt || Time::Real() < startsAt) return;
    state = State::Sounding;
    // Update may come after the due time, so the clip's length is counted from the actual
    // handover.
    startsAt = Time::Real();
    device->Start(this, *clip, OutputVolume(), isLooping);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    ApplyVolume();
}

void AudioSource::SetOutputGroup(MixerGroup& value) {
    if (group) group->OnChanged.Unsubscribe(this);
    group = &value;
    group->OnChanged.Subscribe(this, &AudioSource::ApplyVolume);
    ApplyVolume();
}

float AudioSource::OutputVolume() const {
    return group ? volume * group->Gain() : volume;
}

void AudioSource::ApplyVolume() {
    if (state == State::Sounding) device->SetVolume(this, OutputVolume());
}

}  // namespace vusk
