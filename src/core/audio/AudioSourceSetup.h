#pragma once

#include <string>
#include <vector>

namespace vusk {

/// What a clip id sounds like and how it is played.
struct AudioSourceSetup {
    std::string clipId;
    /// The file in content/sounds, without its extension; empty for a source without a clip.
    std::string clipName;
    float volume = 1;
    /// How many of this sound may play at once.
    int sourceInstances = 1;
    bool isMusicClip = false;
    bool isLooping = false;
    bool isAmbient = false;
    /// Seconds before the sound starts.
    float delay = 0;
    /// The clip id that follows this one, if any. A chain must not lead back into itself.
    std::string playWhenFinished;
    /// Seconds of game time between the two.
    float delayToNext = 0;
};

/// The game's sounds.
std::vector<AudioSourceSetup> GameAudioSources();

}  // namespace vusk
