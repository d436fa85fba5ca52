#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/audio/AudioSourceSetup.h"
#include "core/audio/Clips.h"
#include "platform/device/sound/MixerGroup.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class ISaveGameManager;
class KestruneAudioSource;
class SaveGame;
class SoundDevice;

/// Plays every sound of the game by its id (see `Clips`). It keeps the player's music and sound
/// switches in the save game, and all is muted until that is loaded and while an ad plays.
class AudioController : public Behaviour {
public:
    using Sources = std::vector<Handle<KestruneAudioSource>>;

    explicit AudioController(std::vector<AudioSourceSetup> setups = GameAudioSources());

    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool value);
    bool IsSFXEnabled() const;
    void SetIsSFXEnabled(bool value);
    void SetIsAmbientDamped(bool value);
    void MuteForAd();
    void ResumeAfterAd();

    /// Plays one of the id's free sources. A refusal is logged, and the callback never runs.
    void Play(std::string_view clipId, std::function<void()> callbackOnFinished = {});
    void PlayMusic();
    /// Starts the music at the first call only.
    void RequestMusic();
    bool IsPlaying(std::string_view clipId) const;

    void Stop(std::string_view clipId);
    /// Also stops the sounds that are chained to follow it.
    void StopRecursive(std::string_view clipId);
    void StopAllAudio();
    void PauseAll();
    void ResumeAllPaused();

    /// In decibels, from -80 (silent) to 0 (full).
    float LoadingVolume() const { return mixerLoading.Decibels(); }
    void SetLoadingVolume(float value) { mixerLoading.SetDecibels(value); }
    void FadeLoading(bool fadeIn);

    const Sources& AudioSources() const { return audioSources; }
    Sources FindAllAudioSources() const { return audioSources; }

private:
    static constexpr float DampedDecibels = -12;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    void ApplySwitches();
    void MuteWhere(bool isMusic, bool isMuted);
    Sources SourcesOf(std::string_view clipId) const;
    Sources RequireSourcesOf(std::string_view clipId) const;
    Routine FadeLoadingTo(float target);

    Inject<ISaveGameManager> saveGameManager;
    Inject<SoundDevice> soundDevice;

    std::vector<AudioSourceSetup> setups;
    MixerGroup mixerAmbientNormal;
    MixerGroup mixerAmbientDamped{DampedDecibels};
    /// All that is not ambient plays through this.
    MixerGroup mixerLoading;
    Sources audioSources;
    Sources pausedSources;
    std::shared_ptr<SaveGame> saveGame;
    RoutineHandle fadeLoadingCoroutine;
    bool isMutedForAd = false;
    bool isMusicStarted = false;
};

}  // namespace vusk
