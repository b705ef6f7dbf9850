/*
 * Makes and shapes mono float buffers, which ToClip finally turns into 16-bit samples. Tone, Noise
 * and Silence create a buffer, and the filters, envelopes and gain change it in place. MixInto
 * layers one buffer over another. Levels may pass 1 along the way, so Normalize belongs before
 * ToClip, which clips whatever is still too loud.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The share of the distance to the input that a one-pole filter covers per sample: about 0.13 at
// 1000 Hz. The clamp keeps it between 0 and 1.
float Coefficient(float cutoffHz) {
    const float c = std::clamp(cutoffHz, 1.0f, Synth::kRate * 0.45f);
    return 1.0f - std::exp(-kTwoPi * c / Synth::kRate);
}
}  // namespace

std::size_t Synth::Samples(float seconds) {
    // Zero, negative and NaN lengths all give no samples; 0.5 s gives 22050.
    if (!(seconds > 0)) return 0;
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

Synth::Buffer Synth::Silence(float seconds) {
    return Buffer(Samples(seconds), 0.0f);
}

Synth::Buffer Synth::Tone(float seconds, float startHz, float endHz,
                          std::initializer_list<float> harmonics) {
    Buffer out(Samples(seconds), 0.0f);
    if (out.empty() || startHz <= 0 || endHz <= 0) return out;
    // The step in log frequency per sample, so equal times give equal ratios: 440 to 880 Hz passes
    // about 622 Hz halfway. The check above keeps the division from meeting an empty buffer.
    const double glide = std::log(static_cast<double>(endHz) / startHz) / out.size();
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double hz = startHz * std::exp(glide * static_cast<double>(i));
        // Phase is summed in cycles, so a changing pitch causes no jumps. Wrapping it to 0..1
        // keeps the float sine precise, and whole-numbered partials stay continuous across the
        // wrap.
        phase += hz / kRate;
        phase -= std::floor(phase);
        float sum = 0;
        int partial = 1;
        for (float amplitude : harmonics) {
            // Partials above the audible band only add aliasing.
            if (hz * partial < kRate * 0.45)
                sum += amplitude * std::sin(static_cast<float>(kTwoPi * phase * partial));
            ++partial;
        }
        out[i] = sum;
    }
    return out;
}

Synth::Buffer Synth::Noise(float seconds, std::uint32_t seed) {
    Buffer out(Samples(seconds));
    // xorshift never leaves a state of zero, so seed 0 is swapped for a fixed non-zero one.
    std::uint32_t state = seed ? seed : 0x9E3779B9u;
    for (float& s : out) {
        // xorshift32: cheap, repeatable, and independent of every other generator.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        s = static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    return out;
}

void Synth::LowPass(Buffer& b, float cutoffHz) {
    const float a = Coefficient(cutoffHz);
    float y = 0;
    // With a = 0.5, an input of 1, 1, 1 becomes 0.5, 0.75, 0.875.
    for (float& s : b) s = y += a * (s - y);
}

void Synth::HighPass(Buffer& b, float cutoffHz) {
    const float a = Coefficient(cutoffHz);
    float low = 0;
    for (float& s : b) {
        // Tracks the low part as LowPass does and subtracts it, so a steady level fades to zero.
        low += a * (s - low);
        s -= low;
    }
}

void Synth::Strike(Buffer& b, float attack, float halfLife) {
    const std::size_t rise = Samples(attack);
    // Without a positive half-life the fall is so steep that only the sample at the peak survives
    // the attack.
    const double fall = halfLife > 0 ? std::log(0.5) / (halfLife * kRate) : -1e9;
    for (std::size_t i = 0; i < b.size(); ++i) {
        float envelope;
        if (i < rise)
            envelope = static_cast<float>(i) / rise;
        else
            envelope = static_cast<float>(std::exp(fall * static_cast<double>(i - rise)));
        b[i] *= envelope;
    }
}

void Synth::FadeEnds(Buffer& b, float fadeIn, float fadeOut) {
    // Fades are limited to the buffer's length. In a short buffer they may overlap, and both then
    // apply.
    const std::size_t in = std::min(Samples(fadeIn), b.size());
    const std::size_t out = std::min(Samples(fadeOut), b.size());
    for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / out;
}

void Synth::Gain(Buffer& b, float gain) {
    for (float& s : b) s *= gain;
}

void Synth::MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain) {
    const std::size_t at = Samples(atSeconds);
    // src must be a different buffer from dst, since growing dst would change src's length during
    // the mix.
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

float Synth::Peak(const Buffer& b) {
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::abs(s));
    return peak;
}

void Synth::Normalize(Buffer& b, float peak) {
    const float current = Peak(b);
    if (current > 0) Gain(b, peak / current);
}

AudioClip Synth::ToClip(std::string name, const Buffer& b) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = kRate;
    clip.samples.reserve(b.size());
    // Scaling by 32767 maps -1 and 1 to -32767 and 32767, so full scale fits 16 bits on both
    // sides.
    for (float s : b)
        clip.samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

}  // namespace engine
