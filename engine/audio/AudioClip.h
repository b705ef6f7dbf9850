#pragma once
// A short sound held in memory: mono 16-bit samples at one rate, ready for any backend.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    static constexpr int kDefaultRate = 44100;

    std::string name;
    int sampleRate = kDefaultRate;
    std::vector<std::int16_t> samples;

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

}  // namespace engine
