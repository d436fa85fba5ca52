#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace vusk {

/// A recording in the one format that the game's sounds have: mono, 16 bits, 22,050 Hz.
struct SoundClip {
    static constexpr int SampleRate = 22050;

    /// Decodes a WAV file with the plain 44-byte header that `tools/make_sounds.py` writes.
    static Result<SoundClip> FromWav(std::string name, std::string_view wav);
    /// Reads "sounds/<name>.wav" of the content. Null when that fails, which is logged.
    static std::shared_ptr<const SoundClip> Load(const std::string& name);

    double Length() const { return static_cast<double>(samples.size()) / SampleRate; }

    std::string name;
    std::vector<std::int16_t> samples;
};

}  // namespace vusk
