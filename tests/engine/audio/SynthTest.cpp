// The synthesis blocks and the WAV bytes that carry clips to a device and to files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"

namespace {

using engine::Synth;

TEST(Synth, ToneHasItsPitchAndNoiseItsSeed) {
    // 440 Hz for one second crosses zero upwards 440 times.
    const Synth::Buffer tone = Synth::Tone(1.0f, 440, 440);
    int rising = 0;
    // Each step from below zero to zero or above counts as one. The tolerance of 1 covers a
    // crossing at the very start or end, where there is no neighbouring sample to compare.
    for (std::size_t i = 1; i < tone.size(); ++i) rising += tone[i - 1] < 0 && tone[i] >= 0;
    EXPECT_NEAR(rising, 440, 1);
    EXPECT_EQ(Synth::Noise(0.1f, 7), Synth::Noise(0.1f, 7));
    EXPECT_NE(Synth::Noise(0.1f, 7), Synth::Noise(0.1f, 8));
}

TEST(Synth, FadesBringBothEndsToSilence) {
    Synth::Buffer b = Synth::Tone(0.2f, 300, 300);
    Synth::Gain(b, 0.9f);
    Synth::FadeEnds(b, 0.003f, 0.01f);
    EXPECT_EQ(b.front(), 0.0f);
    // The fade-out spans 441 samples at 44,100 per second, and the last one may still be one step
    // above zero: at most 0.9 / 441, about 0.002, plus 1% for rounding.
    EXPECT_LT(std::abs(b.back()), 0.9f / Synth::Samples(0.01f) * 1.01f);
}

TEST(Synth, StrikeHalvesEveryHalfLifeAfterTheAttack) {
    // A buffer of ones turns into the envelope itself, so the values can be read off directly.
    Synth::Buffer b(Synth::Samples(0.3f), 1.0f);
    Synth::Strike(b, 0.01f, 0.05f);
    EXPECT_FLOAT_EQ(b[0], 0.0f);
    // The attack takes 0.01 s and the half-life is 0.05 s: at 0.06 s one half-life has passed,
    // leaving 0.5, and at 0.11 s two, leaving 0.25.
    EXPECT_NEAR(b[Synth::Samples(0.06f)], 0.5f, 0.01f);
    EXPECT_NEAR(b[Synth::Samples(0.11f)], 0.25f, 0.01f);
}

TEST(Synth, MixGrowsTheBufferAndNormalizeSetsThePeak) {
    Synth::Buffer b;
    // Mixing starts 0.001 s in, about 44 samples, so the empty buffer has to grow to hold that
    // lead plus the 10 samples. The gain of 2 turns 0.5 into 1.
    Synth::MixInto(b, Synth::Buffer(10, 0.5f), 0.001f, 2.0f);
    EXPECT_EQ(b.size(), Synth::Samples(0.001f) + 10);
    EXPECT_FLOAT_EQ(b.back(), 1.0f);
    Synth::Normalize(b, 0.25f);
    EXPECT_FLOAT_EQ(Synth::Peak(b), 0.25f);
    Synth::Buffer silent(5, 0.0f);
    // The peak is 0 here, so there is no factor that could reach 1; the buffer has to stay silent
    // rather than fill with NaN from a division by zero.
    Synth::Normalize(silent, 1);
    EXPECT_EQ(Synth::Peak(silent), 0.0f);
}

TEST(Synth, ClipsClampToSixteenBits) {
    const engine::AudioClip clip = Synth::ToClip("c", {-2.0f, -0.5f, 0.0f, 0.5f, 2.0f});
    // The scale is 32767 on both sides, so -2 clamps to -32767 and -32768 does not occur. 0.5
    // gives 16383.5, which rounds away from zero to 16384.
    EXPECT_EQ(clip.samples, (std::vector<std::int16_t>{-32767, -16384, 0, 16384, 32767}));
    EXPECT_EQ(clip.sampleRate, 44100);
}

TEST(WavFile, RoundTripsAndRefusesWhatIsNotMonoPcm) {
    const engine::AudioClip clip = Synth::ToClip("tone", Synth::Tone(0.05f, 500, 600));
    const std::vector<std::uint8_t> bytes = engine::WavFile::Encode(clip);
    // A 44-byte header, then two bytes per sample.
    ASSERT_EQ(bytes.size(), 44 + clip.samples.size() * 2);
    const std::optional<engine::AudioClip> back = engine::WavFile::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, clip.samples);
    EXPECT_EQ(back->sampleRate, clip.sampleRate);

    std::vector<std::uint8_t> stereo = bytes;
    // Byte 22 holds the low byte of the channel count in the WAV header.
    stereo[22] = 2;
    EXPECT_FALSE(engine::WavFile::Decode(stereo));
    // Cut after the header and three samples, so the data is shorter than the header says.
    EXPECT_FALSE(engine::WavFile::Decode({bytes.begin(), bytes.begin() + 50}));
    EXPECT_FALSE(engine::WavFile::Decode({}));
}

TEST(WavFile, WritesAFileAndReportsOneItCannotWrite) {
    const std::string path = ::testing::TempDir() + "synth-test.wav";
    const engine::AudioClip clip = Synth::ToClip("tone", Synth::Tone(0.02f, 500, 500));
    ASSERT_TRUE(engine::WavFile::Write(path, clip));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The file must hold exactly the encoded bytes, with nothing added or translated on the way to
    // disk.
    EXPECT_EQ(bytes, engine::WavFile::Encode(clip));
    std::remove(path.c_str());
    EXPECT_FALSE(engine::WavFile::Write("/nonexistent/folder/x.wav", clip));
}

}  // namespace
