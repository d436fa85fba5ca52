#pragma once

#include <memory>

namespace vusk {

struct SoundClip;

/// Tells apart the sounds that play at once. It is the address of whatever plays the sound.
using Voice = const void*;

/// The device's loudspeaker. It only takes orders and never reports back: the game knows from its
/// own clock what is playing, and so runs the same with and without sound.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Plays from the beginning, in place of what the voice played before. `volume` is 0 to 1.
    virtual void Start(Voice voice, std::shared_ptr<const SoundClip> clip, float volume,
                       bool isLooping) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool isPaused) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice, for while the game is in the background.
    virtual void SetSuspended(bool isSuspended) = 0;
};

}  // namespace vusk
