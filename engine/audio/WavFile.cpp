/*
 * Converts clips to and from WAV bytes: a fixed 44-byte header followed by mono 16-bit
 * little-endian samples. Encode builds the whole file in memory, and Write puts those bytes on
 * disk. Decode accepts only the header layout that Encode produces. The clip's name is not stored,
 * so a decoded clip has none.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>

namespace engine {
namespace {
constexpr std::size_t kHeader = 44;

// Lowest byte first: 0x12345678 is written as 78 56 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
// The top byte is made unsigned before the shift, as a value of 128 or more would reach the sign
// bit of an int. The caller must ensure that four bytes exist at this offset.
std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return in[at] | in[at + 1] << 8 | in[at + 2] << 16 |
           static_cast<std::uint32_t>(in[at + 3]) << 24;
}
std::uint16_t Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}
bool Tag(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    return std::memcmp(in.data() + at, tag, 4) == 0;
}
}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    const auto data = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(kHeader + data);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it is 44 - 8 plus the data. Two
    // samples give 36 + 4 = 40.
    Put32(out, 36 + data);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    // Bytes per second, then bytes per sample, then bits per sample; 44100 Hz gives 88200.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, data);
    for (std::int16_t s : clip.samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::optional<AudioClip> WavFile::Decode(const std::vector<std::uint8_t>& in) {
    // The length test must come first, because Tag and Get16 read without bounds checks.
    if (in.size() < kHeader || !Tag(in, 0, "RIFF") || !Tag(in, 8, "WAVE") || !Tag(in, 12, "fmt "))
        return std::nullopt;
    // The data chunk must start at byte 36, so a file with another chunk before it is refused.
    if (Get16(in, 20) != 1 || Get16(in, 22) != 1 || Get16(in, 34) != 16 || !Tag(in, 36, "data"))
        return std::nullopt;
    const std::size_t bytes = Get32(in, 40);
    // An odd size would split a sample, and a size beyond the input means a cut-off file. Extra
    // bytes after the data are ignored.
    if (bytes % 2 != 0 || in.size() < kHeader + bytes) return std::nullopt;
    AudioClip clip;
    clip.sampleRate = static_cast<int>(Get32(in, 24));
    clip.samples.resize(bytes / 2);
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<std::int16_t>(Get16(in, kHeader + 2 * i));
    return clip;
}

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
    const std::vector<std::uint8_t> bytes = Encode(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out errors from buffered writes. A file that failed to open
    // also ends up false here.
    return static_cast<bool>(out.flush());
}

}  // namespace engine
