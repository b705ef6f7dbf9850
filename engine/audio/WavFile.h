#pragma once
// Clips as RIFF WAVE bytes: mono 16-bit PCM. Backends load clips this way so the library
// converts them to the device's format, and tests and tools write them out to look at.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
  public:
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    // Mono 16-bit PCM only; nothing for any other layout or a short file.
    static std::optional<AudioClip> Decode(const std::vector<std::uint8_t>& bytes);
    // False when the file cannot be written.
    static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
