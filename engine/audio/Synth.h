#pragma once
// Building blocks for synthesised sounds: tones, noise, filters and envelopes on float
// buffers (-1 to 1) at AudioClip::kDefaultRate, and the conversion to a clip. The noise has its
// own generator, so making sounds never draws from the game's random numbers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Synth {
  public:
    using Buffer = std::vector<float>;
    static constexpr int kRate = AudioClip::kDefaultRate;

    static std::size_t Samples(float seconds);
    static Buffer Silence(float seconds);
    // A tone gliding exponentially from startHz to endHz; harmonics gives the amplitude of
    // partial 1, 2, 3... (a plain sine is {1}).
    static Buffer Tone(float seconds, float startHz, float endHz,
                       std::initializer_list<float> harmonics = {1.0f});
    // White noise in -1..1, the same for the same seed.
    static Buffer Noise(float seconds, std::uint32_t seed);

    // One-pole filters: gentle slopes, no ringing.
    static void LowPass(Buffer& b, float cutoffHz);
    static void HighPass(Buffer& b, float cutoffHz);
    // A linear rise over attack, then an exponential fall halving every halfLife seconds.
    static void Strike(Buffer& b, float attack, float halfLife);
    // Linear ramps at both ends, so a sound starts and stops without a click.
    static void FadeEnds(Buffer& b, float fadeIn, float fadeOut);
    static void Gain(Buffer& b, float gain);
    // Adds src into dst from atSeconds on, growing dst when src runs past its end.
    static void MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.0f);
    // Scales so the largest magnitude is peak (a silent buffer stays silent).
    static void Normalize(Buffer& b, float peak);
    static float Peak(const Buffer& b);

    // Clamped to -1..1 and rounded to 16 bits.
    static AudioClip ToClip(std::string name, const Buffer& b);
};

}  // namespace engine
