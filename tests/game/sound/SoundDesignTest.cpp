// The synthesised sounds as files and as numbers: each is written to a WAV file (to
// $AQAR_SOUND_DIR when set, to look at and listen to) and checked for its length, its level,
// clipping, a clean start and end, and a level in line with the others.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/WavFile.h"
#include "game/sound/SoundDesign.h"

namespace {

using aqar::SoundDesign;
using aqar::SoundKind;

std::filesystem::path Folder() {
    const char* dir = std::getenv("AQAR_SOUND_DIR");
    std::filesystem::path out = dir && *dir ? dir : ::testing::TempDir() + "aqar-sounds";
    std::filesystem::create_directories(out);
    return out;
}

struct Measure {
    float seconds = 0;
    float peak = 0;
    float rms = 0;   // over the loudest 50 ms
    float head = 0;  // loudest sample of the first millisecond
    float tail = 0;  // loudest sample of the last 2 ms
    float end = 0;   // loudest sample of the last tenth
    float mean = 0;
    long fullScale = 0;
};

Measure Of(const engine::AudioClip& clip) {
    Measure m;
    const auto& s = clip.samples;
    const double rate = clip.sampleRate;
    m.seconds = clip.seconds();
    const std::size_t ms = static_cast<std::size_t>(rate / 1000);
    double sum = 0, window = 0, best = 0;
    const std::size_t span = 50 * ms;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double v = s[i] / 32768.0;
        m.peak = std::max(m.peak, static_cast<float>(std::abs(v)));
        m.fullScale += std::abs(s[i]) >= 32767;
        sum += v;
        window += v * v;
        if (i >= span) window -= (s[i - span] / 32768.0) * (s[i - span] / 32768.0);
        best = std::max(best, window);
        if (i < ms) m.head = std::max(m.head, static_cast<float>(std::abs(v)));
        if (i + 2 * ms >= s.size()) m.tail = std::max(m.tail, static_cast<float>(std::abs(v)));
        if (i * 10 >= s.size() * 9) m.end = std::max(m.end, static_cast<float>(std::abs(v)));
    }
    m.mean = static_cast<float>(sum / std::max<std::size_t>(1, s.size()));
    m.rms =
        static_cast<float>(std::sqrt(best / std::min(span, std::max<std::size_t>(1, s.size()))));
    return m;
}

TEST(SoundDesign, EverySoundIsShortCleanAndInLineWithTheOthers) {
    const std::filesystem::path folder = Folder();
    for (SoundKind kind : aqar::kAllSounds) {
        const std::vector<engine::AudioClip> clips = SoundDesign::Make(kind);
        ASSERT_FALSE(clips.empty()) << aqar::SoundName(kind);
        for (const engine::AudioClip& clip : clips) {
            SCOPED_TRACE(clip.name);
            ASSERT_TRUE(engine::WavFile::Write((folder / (clip.name + ".wav")).string(), clip));
            const Measure m = Of(clip);
            EXPECT_GE(m.seconds, 0.02f);
            EXPECT_LE(m.seconds, 2.2f);
            // No clipping, and the same ceiling for all: below -4 dBFS.
            EXPECT_EQ(m.fullScale, 0);
            EXPECT_LE(m.peak, SoundDesign::kCeiling + 1e-3f);
            EXPECT_GE(m.peak, SoundDesign::kCeiling * 0.45f);
            EXPECT_GE(m.rms, 0.04f);
            EXPECT_LE(m.rms, 0.3f);
            // Fades at both ends: no step at the start or the end, and no offset to jump from.
            EXPECT_EQ(clip.samples.front(), 0);
            EXPECT_LE(std::abs(clip.samples.back()), 2);
            EXPECT_LE(m.head, m.peak * 0.5f);
            EXPECT_LE(m.tail, m.peak * 0.2f);
            EXPECT_LE(m.end, m.peak * 0.25f) << "still ringing when it stops";
            EXPECT_LE(std::abs(m.mean), 0.01f);
        }
    }
}

TEST(SoundDesign, SoundsAreTheSameEveryRunAndVariantsDiffer) {
    for (SoundKind kind : aqar::kAllSounds) {
        const std::vector<engine::AudioClip> a = SoundDesign::Make(kind),
                                             b = SoundDesign::Make(kind);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i].samples, b[i].samples) << a[i].name;
        for (std::size_t i = 1; i < a.size(); ++i)
            EXPECT_NE(a[i].samples, a[0].samples) << a[i].name;
    }
}

TEST(SoundDesign, TheWrittenFilesReadBackAsTheClips) {
    const std::filesystem::path folder = Folder();
    for (const engine::AudioClip& clip : SoundDesign::Make(SoundKind::DICE_HIT)) {
        const std::string path = (folder / (clip.name + ".wav")).string();
        ASSERT_TRUE(engine::WavFile::Write(path, clip));
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const std::optional<engine::AudioClip> back = engine::WavFile::Decode(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->samples, clip.samples);
    }
}

}  // namespace
