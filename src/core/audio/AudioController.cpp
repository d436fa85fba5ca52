/*
 * Spawns a pool of sound sources from the given setups and plays, stops, pauses and mutes them by
 * clip id. Awake must build the pool and link follow-up clips before Start applies the music and
 * effects switches. Those switches live in the save game, so they are applied again whenever one
 * is loaded. An ad mutes everything on top of them through isMutedForAd, and ResumeAfterAd returns
 * to the saved choice.
 */
#include "core/audio/AudioController.h"

#include "core/audio/KestruneAudioSource.h"
#include "foundation/util/RandomExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/device/sound/SoundDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

constexpr float FadeDuration = 3;
constexpr float FadeRange = MixerGroup::FullDecibels - MixerGroup::SilentDecibels;

}  // namespace

AudioController::AudioController(std::vector<AudioSourceSetup> given) : setups(std::move(given)) {}

void AudioController::Awake() {
    for (const AudioSourceSetup& setup : setups)
        audioSources.emplace_back(&Spawn<KestruneAudioSource>(setup));
    // Further copies come after the first source of every setup: A with three instances and B with
    // one give A, B, A, A. Copies let a clip overlap itself.
    for (const AudioSourceSetup& setup : setups)
        for (int copy = 1; copy < setup.sourceInstances; ++copy)
            audioSources.emplace_back(&Spawn<KestruneAudioSource>(setup));

    // A separate pass, because a follower can be found by its id only after all sources have been
    // spawned.
    for (KestruneAudioSource* source : audioSources) {
        source->SetMixerGroup(source->IsAmbient() ? mixerAmbientNormal : mixerLoading);
        if (const std::string& next = source->Setup().playWhenFinished; !next.empty())
            if (const Sources followers = RequireSourcesOf(next); !followers.empty())
                source->playWhenFinished = followers.front();
    }
}

void AudioController::Start() {
    // No save game is normally there yet, and without one both switches read as off, so everything
    // stays muted until one is loaded.
    ApplySwitches();
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &AudioController::OnSaveGameLoaded);
    Engine::Current().OnApplicationPause.Subscribe(
        this, [this](bool isInBackground) { soundDevice->SetSuspended(isInBackground); });
}

void AudioController::OnDestroy() {
    for (KestruneAudioSource* source : audioSources)
        if (source) source->Destroy();
}

void AudioController::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    saveGame = loaded;
    // During an ad the new save game is only stored; ResumeAfterAd applies its switches.
    if (!isMutedForAd) ApplySwitches();
}

bool AudioController::IsMusicEnabled() const {
    return saveGame && saveGame->isMusicEnabled;
}

void AudioController::SetIsMusicEnabled(bool value) {
    // Without a save game the choice is not stored, but the sources are still muted or unmuted.
    if (saveGame) saveGame->isMusicEnabled = value;
    MuteWhere(true, !value);
}

bool AudioController::IsSFXEnabled() const {
    return saveGame && saveGame->isSFXEnabled;
}

void AudioController::SetIsSFXEnabled(bool value) {
    if (saveGame) saveGame->isSFXEnabled = value;
    MuteWhere(false, !value);
}

void AudioController::ApplySwitches() {
    // Writes back the value just read; the point is the muting that the setter does.
    SetIsMusicEnabled(IsMusicEnabled());
    SetIsSFXEnabled(IsSFXEnabled());
}

void AudioController::MuteWhere(bool isMusic, bool isMuted) {
    // The ad has the last word: turning music on while one runs changes the saved switch but
    // leaves the sources muted.
    for (KestruneAudioSource* source : audioSources)
        if (source->IsMusicClip() == isMusic) source->SetIsMuted(isMuted || isMutedForAd);
}

void AudioController::SetIsAmbientDamped(bool value) {
    for (KestruneAudioSource* source : audioSources)
        if (source->IsAmbient())
            source->SetMixerGroup(value ? mixerAmbientDamped : mixerAmbientNormal);
}

void AudioController::MuteForAd() {
    Log::Info("MuteForAd. audioSources.Count: {}", audioSources.size());
    isMutedForAd = true;
    for (KestruneAudioSource* source : audioSources) source->SetIsMuted(true);
}

void AudioController::ResumeAfterAd() {
    Log::Info("ResumeAfterAd");
    isMutedForAd = false;
    ApplySwitches();
}

void AudioController::Play(std::string_view clipId, std::function<void()> callbackOnFinished) {
    Sources sources = RequireSourcesOf(clipId);
    if (sources.empty()) return;
    // Only idle sources are candidates, so a running sound is never cut off. With three instances
    // all playing, a fourth request is dropped with a warning.
    std::erase_if(sources, [](KestruneAudioSource* source) { return source->IsPlaying(); });
    if (sources.empty()) {
        Log::Warning("No free sources found. All sources are playing currently. clipId: {}",
                     clipId);
        return;
    }

    KestruneAudioSource& source = *CommonExtensions::GetRandom(sources);
    if (!source.IsClipValid()) Log::Warning("IsClipValid == false for item with id {}", clipId);
    source.Play(std::move(callbackOnFinished));
}

void AudioController::PlayMusic() {
    Play(Clips::MusicTrack01);
}

void AudioController::RequestMusic() {
    // The flag is set by the first request, so later ones do not start the track again.
    if (!std::exchange(isMusicStarted, true)) PlayMusic();
}

bool AudioController::IsPlaying(std::string_view clipId) const {
    return std::ranges::any_of(SourcesOf(clipId),
                               [](KestruneAudioSource* source) { return source->IsPlaying(); });
}

void AudioController::Stop(std::string_view clipId) {
    for (KestruneAudioSource* source : RequireSourcesOf(clipId))
        if (source->IsClipValid()) source->Stop();
}

void AudioController::StopRecursive(std::string_view clipId) {
    if (clipId.empty()) {
        Log::Warning("Cannot stop sound with clipId: null/empty");
        return;
    }
    for (KestruneAudioSource* source : RequireSourcesOf(clipId)) {
        if (!source->IsClipValid()) continue;
        if (source->IsPlaying()) {
            source->Stop();
            Log::Info("StopRecursive(clipId: {})", clipId);
        }
        // Followed even when this source is idle, because its follower may already have taken
        // over.
        if (source->playWhenFinished) StopRecursive(source->playWhenFinished->ClipId());
    }
}

void AudioController::StopAllAudio() {
    for (KestruneAudioSource* source : audioSources)
        if (source->IsPlaying()) source->Stop();
}

void AudioController::PauseAll() {
    Log::Info("Pause All");
    pausedSources.clear();
    for (KestruneAudioSource* source : audioSources) {
        // Only what is playing is noted, so that ResumeAllPaused does not wake sources that were
        // idle.
        if (!source->IsPlaying()) continue;
        source->Pause();
        pausedSources.emplace_back(source);
    }
}

void AudioController::ResumeAllPaused() {
    for (KestruneAudioSource* source : pausedSources) source->Unpause();
    pausedSources.clear();
}

void AudioController::FadeLoading(bool fadeIn) {
    // An earlier fade is ended first, or two routines would pull the same volume towards different
    // targets.
    fadeLoadingCoroutine.Stop();
    fadeLoadingCoroutine =
        StartRoutine(FadeLoadingTo(fadeIn ? MixerGroup::FullDecibels : MixerGroup::SilentDecibels));
}

Routine AudioController::FadeLoadingTo(float target) {
    while (!Math::Approximately(LoadingVolume(), target)) {
        if (Time::Delta() > 0) {
            const float step = FadeDuration / FadeRange / Time::Delta();
            const float moved = LoadingVolume() + (target > LoadingVolume() ? step : -step);
            SetLoadingVolume(
                std::clamp(moved, MixerGroup::SilentDecibels, MixerGroup::FullDecibels));
        }
        co_await Frames{1};
    }
    // The loop ends when the volume is nearly there; this sets the exact value.
    SetLoadingVolume(target);
}

AudioController::Sources AudioController::SourcesOf(std::string_view clipId) const {
    Sources found;
    std::ranges::copy_if(
        audioSources, std::back_inserter(found),
        [clipId](KestruneAudioSource* source) { return source->ClipId() == clipId; });
    return found;
}

// Logs an unknown id as an error. IsPlaying uses the silent SourcesOf instead, where an unknown id
// simply means that nothing plays.
AudioController::Sources AudioController::RequireSourcesOf(std::string_view clipId) const {
    Sources found = SourcesOf(clipId);
    if (found.empty()) Log::Error("No audio source item found with id {}", clipId);
    return found;
}

}  // namespace vusk
