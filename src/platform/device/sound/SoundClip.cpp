/*
 * Turns the bytes of a WAV file into a clip, or into a reason why that fails. Load reads the file
 * and passes it to FromWav, which checks size, tags, format and data length before it copies a
 * sample.
 */
#include "platform/device/sound/SoundClip.h"

#include <QtEndian>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vusk {
namespace {

// The first 44 bytes as they lie in the file, little-endian on every machine. The tags have no
// terminating zero, so their length must come from the array.
struct WavHeader {
    char riffTag[4];
    quint32_le riffBytes;
    char formatTag[8];
    quint32_le formatBytes;
    quint16_le encoding;
    quint16_le channels;
    quint32_le sampleRate;
    quint32_le bytesPerSecond;
    quint16_le bytesPerFrame;
    quint16_le bitsPerSample;
    char dataTag[4];
    quint32_le dataBytes;
};
// The header is filled as raw bytes, so padding would shift its fields.
static_assert(sizeof(WavHeader) == 44);

constexpr quint16 PcmEncoding = 1;

template <std::size_t Size>
bool IsTag(const char (&tag)[Size], std::string_view expected) {
    return std::string_view(tag, Size) == expected;
}

}  // namespace

Result<SoundClip> SoundClip::FromWav(std::string name, std::string_view wav) {
    if (wav.size() < sizeof(WavHeader)) return Failure{"not a WAV file"};
    // Copies the bytes out, since the view need not be aligned for the struct.
    const auto header = qFromUnaligned<WavHeader>(wav.data());
    if (!IsTag(header.riffTag, "RIFF") || !IsTag(header.formatTag, "WAVEfmt ") ||
        !IsTag(header.dataTag, "data"))
        return Failure{"not a plain WAV file"};
    if (header.encoding != PcmEncoding || header.channels != 1 || header.bitsPerSample != 16 ||
        header.sampleRate != SampleRate)
        return Failure{"not mono, 16 bits, 22,050 Hz"};

    const std::string_view data = wav.substr(sizeof(WavHeader));
    // Bytes beyond the announced data are ignored; fewer are an error.
    if (data.size() < header.dataBytes) return Failure{"cut short"};
    // Two bytes make a sample: 44,100 bytes give 22,050 samples, one second. A single byte rounds
    // down to none and fails as empty.
    SoundClip clip{std::move(name), std::vector<std::int16_t>(header.dataBytes / 2)};
    if (clip.samples.empty()) return Failure{"empty"};
    qFromLittleEndian<qint16>(data.data(), std::ssize(clip.samples), clip.samples.data());
    return clip;
}

std::shared_ptr<const SoundClip> SoundClip::Load(const std::string& name) {
    const auto wav = ReadFile(ContentPath("sounds/" + name + ".wav"));
    auto clip = wav ? FromWav(name, *wav) : Failure{"no such file"};
    if (clip) return std::make_shared<const SoundClip>(std::move(*clip));
    Log::Error("Cannot load the sound {}: {}", name, clip.Error());
    return nullptr;
}

}  // namespace vusk
