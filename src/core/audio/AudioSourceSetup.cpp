/*
 * Builds the list of sounds that AudioController takes by default, with a volume and an instance
 * count for each clip id in Clips. Two helpers fill the entries, and a field they leave alone
 * keeps the struct's default, so no entry here is ambient, delayed or chained to another. An id
 * without an entry has no setup in this list, so a new constant in Clips needs a line here too.
 */
#include "core/audio/AudioSourceSetup.h"

#include "core/audio/Clips.h"

namespace vusk {
namespace {

// The id doubles as the clip name, so both strings must match the sound file. They are copies, so
// the entry does not depend on the view's buffer.
AudioSourceSetup Effect(std::string_view clipId, float volume, int instances) {
    return {.clipId = std::string(clipId),
            .clipName = std::string(clipId),
            .volume = volume,
            .sourceInstances = instances};
}

// Sets two independent flags on a single-instance effect: one marks the source as music, the other
// makes it loop.
AudioSourceSetup Music(std::string_view clipId, float volume) {
    AudioSourceSetup setup = Effect(clipId, volume, 1);
    setup.isMusicClip = true;
    setup.isLooping = true;
    return setup;
}

}  // namespace

// Each call builds a new list. StartUnitPolice, for example, gets volume 0.15 and three instances,
// PrioMission 0.5 and one.
std::vector<AudioSourceSetup> GameAudioSources() {
    // The files are normalised by their peaks, so the steady sirens need far less volume.
    return {
        Music(Clips::MusicTrack01, 0.3F),
        Effect(Clips::DefaultTap, 0.4F, 3),
        Effect(Clips::DefaultError, 0.5F, 2),
        Effect(Clips::TapUnit, 0.45F, 2),
        Effect(Clips::TapBuilding, 0.5F, 2),
        Effect(Clips::TapMission, 0.45F, 2),
        Effect(Clips::PlaceBuilding, 0.7F, 2),
        Effect(Clips::BuildBuilding, 0.65F, 2),
        Effect(Clips::PlaceFlag, 0.6F, 2),
        Effect(Clips::StartUnitMedic, 0.16F, 3),
        Effect(Clips::StartUnitFirefighter, 0.24F, 3),
        Effect(Clips::StartUnitPolice, 0.15F, 3),
        Effect(Clips::StartUnitEngineer, 0.45F, 3),
        Effect(Clips::StartHelicopter, 0.7F, 3),
        Effect(Clips::StartJet, 0.55F, 3),
        Effect(Clips::StartPatrolVehicle, 0.45F, 2),
        Effect(Clips::StartPatrolHelicopter, 0.65F, 2),
        Effect(Clips::StartPatrolJet, 0.55F, 2),
        Effect(Clips::NewMission, 0.45F, 3),
        Effect(Clips::PrioMission, 0.5F, 1),
        Effect(Clips::StartMission, 0.4F, 3),
        Effect(Clips::SolvedMission, 0.5F, 3),
        Effect(Clips::PrioMissionComplete, 0.55F, 1),
        Effect(Clips::PrioMissionBeforeEnd, 0.5F, 1),
        Effect(Clips::CollectRewardCoins, 0.4F, 4),
        Effect(Clips::NewHotspot, 0.5F, 1),
        Effect(Clips::PhoneRinging, 0.45F, 1),
        Effect(Clips::CarHorn, 0.3F, 2),
        Effect(Clips::CarToGarage, 0.4F, 3),
        Effect(Clips::ShopItemBought, 0.6F, 2),
        Effect(Clips::CardSwipe, 0.3F, 3),
        Effect(Clips::Woosh1, 0.5F, 1),
        Effect(Clips::Woosh2, 0.5F, 1),
        Effect(Clips::Woosh3, 0.5F, 1),
        Effect(Clips::WooshRandom, 0.4F, 3),
        Effect(Clips::ChallengeComplete, 0.55F, 1),
        Effect(Clips::Achievements, 0.65F, 2),
    };
}

}  // namespace vusk
