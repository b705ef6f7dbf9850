// The play facade: what reaches a device, what is cut and what is dropped, on the headless
// clock (frames of 1/60 s).

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/FakeDevice.h"  // tests/engine/audio
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/CleanEngine.h"

namespace {

using engine::Audio;
using engine::PlayOptions;

class AudioTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        // The base fixture goes first here and last in TearDown. Clearing before adding keeps
        // clips and counters of an earlier test out of this one.
        CleanEngineTest::SetUp();
        Audio::Clear();
        // Silence is enough, since the tests look at the calls a device gets and at clip lengths,
        // never at samples.
        shortSound = Audio::AddClip(engine::Synth::ToClip("short", engine::Synth::Silence(0.05f)));
        longSound = Audio::AddClip(engine::Synth::ToClip("long", engine::Synth::Silence(1.2f)));
    }
    void TearDown() override {
        Audio::Clear();
        CleanEngineTest::TearDown();
    }
    // Audio takes ownership of the device, while the journal is shared, so the test can go on
    // reading what the device was asked.
    void Attach() { Audio::Attach(std::make_unique<audiotest::FakeDevice>(journal)); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60.0f);
    }

    std::shared_ptr<audiotest::Journal> journal = std::make_shared<audiotest::Journal>();
    int shortSound = -1, longSound = -1;
};

TEST_F(AudioTest, WithoutADeviceEveryPlayIsSilentButCounted) {
    Audio::Play(shortSound);
    Audio::Play(longSound);
    EXPECT_FALSE(Audio::hasDevice());
    EXPECT_EQ(Audio::requested(), 2);
    EXPECT_EQ(Audio::played(), 0);
}

TEST_F(AudioTest, AttachingLoadsEveryClipAndLaterClipsLoadAtOnce) {
    Attach();
    const int later = Audio::AddClip(engine::Synth::ToClip("later", engine::Synth::Silence(0.1f)));
    // The first two were added before there was a device and are loaded on attaching, in the order
    // they were added. The third goes straight to the device.
    EXPECT_EQ(journal->loaded, (std::vector<int>{shortSound, longSound, later}));
}

TEST_F(AudioTest, VolumeIsThePlaysTimesTheMasterAndMuteOrZeroPlaysNothing) {
    Attach();
    Audio::SetVolume(0.5f);
    Audio::Play(shortSound, {0.6f, 2, 0});
    ASSERT_EQ(journal->plays.size(), 1u);
    // 0.6 for this play times 0.5 for the master gives 0.3.
    EXPECT_FLOAT_EQ(journal->plays[0].volume, 0.3f);

    Audio::SetMuted(true);
    EXPECT_EQ(journal->stopAlls, 1);  // what was playing stops
    Audio::Play(longSound, {1, 2, 0});
    Audio::SetMuted(false);
    Audio::SetVolume(0);
    Audio::Play(longSound, {1, 2, 0});
    EXPECT_EQ(journal->plays.size(), 1u);
    // Muted and zero-volume plays still count as requested: one heard and two silent make 3, while
    // the device saw one.
    EXPECT_EQ(Audio::requested(), 3);

    Audio::SetVolume(7);  // out of range: clamped
    EXPECT_FLOAT_EQ(Audio::volume(), 1.0f);
}

TEST_F(AudioTest, APlayBeyondTheVoiceLimitCutsTheOldestVoiceOfThatSound) {
    Attach();
    // The limit is 2 and three long plays overlap, since one frame each is far less than 1.2 s.
    // The third therefore stops the first.
    for (int i = 0; i < 3; ++i) {
        Audio::Play(longSound, {1, 2, 0});
        Frames(1);
    }
    // Voices are counted per sound, so this one adds no further stop.
    Audio::Play(shortSound, {1, 2, 0});
    ASSERT_EQ(journal->plays.size(), 4u);
    ASSERT_EQ(journal->stops.size(), 1u);
    EXPECT_EQ(journal->stops[0].voice, journal->plays[0].voice);
}

TEST_F(AudioTest, ARepeatInsideTheGapIsDroppedNotQueued) {
    Attach();
    Audio::Play(shortSound, {1, 4, 0.1f});
    Frames(3);  // 50 ms
    Audio::Play(shortSound, {1, 4, 0.1f});
    Frames(4);  // 117 ms after the first
    // The gap runs from the last play that was heard. The dropped one was only 67 ms ago and would
    // block this play if it counted.
    Audio::Play(shortSound, {1, 4, 0.1f});
    EXPECT_EQ(journal->plays.size(), 2u);
    Frames(60);
    EXPECT_EQ(journal->plays.size(), 2u);  // nothing held back plays later
}

TEST_F(AudioTest, AtARaisedTimeScaleALongSoundIsCutToItsShareAndAShortOneKept) {
    Attach();
    engine::Time::SetTimeScale(4);
    // 1.2 s divided by the scale of 4. The share is spent in unscaled time: after 17 frames, game
    // time is already 1.13 s and yet nothing has been stopped.
    Audio::Play(longSound);   // 1.2 s: cut after 0.3 s
    Audio::Play(shortSound);  // 50 ms: under the shortest cut, plays out
    Frames(17);               // 0.283 s
    EXPECT_TRUE(journal->stops.empty());
    Frames(2);
    ASSERT_EQ(journal->stops.size(), 1u);
    EXPECT_EQ(journal->stops[0].voice, journal->plays[0].voice);
    EXPECT_FLOAT_EQ(journal->stops[0].fade, Audio::kCutFade);
    // Two more seconds bring no second stop for the long sound and none for the short one, which
    // has ended by itself.
    Frames(120);
    EXPECT_EQ(journal->stops.size(), 1u);
}

TEST_F(AudioTest, AtNormalSpeedNothingIsCut) {
    Attach();
    Audio::Play(longSound);
    // 120 frames are 2 s, past the end of the 1.2 s clip, so even a finished sound gets no stop
    // call.
    Frames(120);
    EXPECT_TRUE(journal->stops.empty());
}

TEST_F(AudioTest, AnUnknownSoundIsIgnored) {
    Attach();
    // One id below the range and one above the two that exist; neither reaches the device.
    Audio::Play(-1);
    Audio::Play(99);
    EXPECT_TRUE(journal->plays.empty());
}

}  // namespace
