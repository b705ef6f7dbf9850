// The run's volume and mute: what is applied, what is kept, and a mute from the command line
// that holds for one run only.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/sound/SoundPreferences.h"

namespace {

using aqar::SoundPreferences;
using aqar::SoundSettings;

// Audio and SoundPreferences are used through static calls, so their state outlives a test. Each
// test therefore starts with cleared audio, and leaves default settings behind it. What the
// preferences hand over for keeping collects in the vector, oldest first.
class SoundPreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Audio::Clear();
        SoundPreferences::SetChangeHandler([this](const SoundSettings& s) { kept.push_back(s); });
    }
    void TearDown() override {
        // The handler captured this fixture, so it has to be gone before the fixture is destroyed.
        SoundPreferences::SetChangeHandler({});
        SoundPreferences::Apply({});
        engine::Audio::Clear();
    }
    std::vector<SoundSettings> kept;
};

TEST_F(SoundPreferencesTest, ApplyingTheKeptSettingsSetsAudioAndKeepsNothingNew) {
    SoundPreferences::Apply({0.4f, true});
    EXPECT_FLOAT_EQ(engine::Audio::volume(), 0.4f);
    EXPECT_TRUE(engine::Audio::muted());
    EXPECT_TRUE(kept.empty());
    // A volume that is not a number falls back to the default one, not to the 0.4 applied before.
    SoundPreferences::Apply({std::nanf(""), false});
    EXPECT_FLOAT_EQ(SoundPreferences::volume(), SoundSettings{}.volume);
}

TEST_F(SoundPreferencesTest, ARunsMuteSilencesWithoutBeingKeptUntilThePlayerChooses) {
    SoundPreferences::Apply({0.6f, false}, true);
    EXPECT_TRUE(SoundPreferences::muted());
    EXPECT_TRUE(engine::Audio::muted());
    EXPECT_FALSE(SoundPreferences::kept().muted);

    // A new volume is handed over with mute false: the run's mute stays in force but does not leak
    // into what is kept.
    SoundPreferences::SetVolume(0.3f);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], (SoundSettings{0.3f, false}));
    EXPECT_TRUE(engine::Audio::muted());

    // The kept mute was already false, yet ending the run's mute counts as a choice and is handed
    // over.
    SoundPreferences::SetMuted(false);
    EXPECT_FALSE(engine::Audio::muted());
    ASSERT_EQ(kept.size(), 2u);

    SoundPreferences::Apply({0.6f, false}, true);
    SoundPreferences::SetMuted(true);  // the player's own mute is kept
    EXPECT_TRUE(SoundPreferences::kept().muted);
    EXPECT_TRUE(kept.back().muted);
}

TEST_F(SoundPreferencesTest, VolumesAreClampedAndNonsenseIgnored) {
    SoundPreferences::Apply({0.5f, false});
    SoundPreferences::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(SoundPreferences::volume(), 1.0f);
    // Neither value is clamped into a new setting: the volume stays 1.0 and the one entry is still
    // that of the clamped 3.0.
    SoundPreferences::SetVolume(std::nanf(""));
    SoundPreferences::SetVolume(INFINITY);
    EXPECT_FLOAT_EQ(SoundPreferences::volume(), 1.0f);
    EXPECT_EQ(kept.size(), 1u);
    SoundPreferences::SetVolume(1.0f);  // no change, nothing to keep
    EXPECT_EQ(kept.size(), 1u);
}

}  // namespace
