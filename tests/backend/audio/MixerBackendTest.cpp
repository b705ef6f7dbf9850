// The SDL2_mixer device: a whole game played with sound on through SDL's dummy driver, a
// machine without a working device (silent, one line in the log), and the settings a window
// run keeps between runs.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/GameRun.h"
#include "app/SoundSession.h"
#include "app/Trace.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/content/ContentLoader.h"
#include "game/pace/Pace.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/settings/SettingsFile.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundPreferences.h"

namespace {

namespace fs = std::filesystem;

// The engine, the scene registry, the audio and the preferences are static and outlive a test, so
// they are put back at both ends or in TearDown; otherwise one test's volume or scenes would reach
// the next.
class MixerBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Audio::Clear();
        aqar::SoundBank::ResetCounts();
        engine::Log::SetPrinting(false);
        // The process id keeps test processes running side by side apart. The folder is cleared
        // but not created, so each test starts without a settings file.
        dir = fs::path(::testing::TempDir()) / ("aqar-mixer-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        settings = (dir / "aqar" / "settings.json").string();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Audio::Clear();
        aqar::SoundPreferences::Apply({});
        engine::Log::SetPrinting(true);
        ::unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(dir);
    }
    static std::string PlayGame(unsigned seed, aqar::GameRunResult* result) {
        aqar::RegisterMenuScenes();
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        // Seeded just before the game, so two calls with one seed draw the same numbers and their
        // traces can be compared as text.
        engine::Random::InitState(seed);
        std::ostringstream trace;
        {
            aqar::EventTraceScope scope(trace);
            *result = aqar::PlayHeadlessGame({});
        }
        return trace.str();
    }

    fs::path dir;
    std::string settings;
};

TEST_F(MixerBackendTest, TheDummyDeviceOpensAndPlaysWhatItIsGiven) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<engine::MixerBackend> device = engine::MixerBackend::Open(&error);
    ASSERT_NE(device, nullptr) << error;
    // 4410 samples at 44100 a second: a tenth of a second of sound in one channel.
    const engine::AudioClip clip{"beep", 44100, std::vector<std::int16_t>(4410, 1000)};
    ASSERT_TRUE(device->Load(0, clip));
    const int voice = device->Play(0, 0.5f);
    EXPECT_GE(voice, 0);
    device->Stop(voice, 0.01f);
    // -1 means that nothing plays. It cannot be mistaken for a voice, as those count from 0.
    EXPECT_EQ(device->Play(7, 1.0f), -1) << "a sound never loaded";
    EXPECT_EQ(device->Play(-1, 1.0f), -1);
}

// A failed open keeps SDL's driver running; the next open, with another driver, still works.
TEST_F(MixerBackendTest, ADeviceOpensAfterAFailedOpenOnAnotherDriver) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir / "no-such-folder" / "out.raw").c_str(), 1);
    // The disk driver writes its sound to a file, and the folder named for it does not exist, so
    // opening must fail.
    std::string error;
    EXPECT_EQ(engine::MixerBackend::Open(&error), nullptr);
    EXPECT_NE(error.find("no sound device"), std::string::npos) << error;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // the kept disk driver would fail again
    std::unique_ptr<engine::MixerBackend> device = engine::MixerBackend::Open(&error);
    EXPECT_NE(device, nullptr) << error;
    device.reset();
    ::unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(MixerBackendTest, AGameWithSoundOnPlaysThroughAndIsTheSameGame) {
    aqar::GameRunResult silentRun;
    const std::string silent = PlayGame(3, &silentRun);
    // PlayGame registers its scenes again, so the second game starts from an engine and a registry
    // as empty as the first had.
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The capture starts before the session, so that a complaint made while the device opens is
    // caught too.
    engine::LogCapture log;
    aqar::SoundSession session(false, settings);
    session.Start();
    ASSERT_TRUE(engine::Audio::hasDevice());
    aqar::GameRunResult heardRun;
    const std::string heard = PlayGame(3, &heardRun);
    EXPECT_FALSE(heardRun.winner.empty());
    EXPECT_EQ(heardRun.winner, silentRun.winner);
    // The traces match only if playing sounds uses up none of the game's random numbers and
    // changes none of its events.
    EXPECT_EQ(heard, silent);
    // Sounds reached the device all through the game. How many are dropped for coming too
    // close together depends on the wall clock, so the bound is loose.
    EXPECT_GT(engine::Audio::played(), 10);
    EXPECT_FALSE(log.Contains("audio:"));
}

TEST_F(MixerBackendTest, NoWorkingDeviceIsSilentWithOneLineInTheLog) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    {
        aqar::SoundSession session(false, settings);
        session.Start();
        EXPECT_FALSE(engine::Audio::hasDevice());
        for (aqar::SoundKind kind : aqar::kAllSounds) aqar::SoundBank::Play(kind);
        aqar::GameRunResult run;
        PlayGame(2, &run);
        EXPECT_FALSE(run.winner.empty());
    }
    // Every kind of sound and a whole game's worth were asked for, yet the missing device is
    // reported once and not once a sound.
    EXPECT_EQ(log.Count("audio:"), 1);
    EXPECT_TRUE(log.Contains("the game plays without sound"));
    EXPECT_EQ(engine::Audio::played(), 0);
    // Requests are counted even without a device, which shows that the game did ask for sounds and
    // that played() is 0 for want of a device.
    EXPECT_GT(engine::Audio::requested(), 0);
}

TEST_F(MixerBackendTest, TheVolumeAndMuteAreKeptBetweenRunsAndAMuteForOneRunIsNot) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        aqar::SoundSession first(false, settings);
        aqar::SoundPreferences::SetVolume(0.3f);
    }
    EXPECT_FLOAT_EQ(aqar::SettingsFile(settings).Load().sound.volume, 0.3f);
    {
        // The first argument mutes this run only. The volume comes from the file, and Start is not
        // needed for either.
        aqar::SoundSession second(true, settings);
        EXPECT_FLOAT_EQ(engine::Audio::volume(), 0.3f);
        EXPECT_TRUE(engine::Audio::muted());
        // Changing the volume while muted gives the session something to save; the file must then
        // hold 0.4 but not the mute.
        aqar::SoundPreferences::SetVolume(0.4f);
    }
    EXPECT_FALSE(aqar::SettingsFile(settings).Load().sound.muted);
    {
        aqar::SoundSession third(false, settings);
        EXPECT_FLOAT_EQ(engine::Audio::volume(), 0.4f);
        EXPECT_FALSE(engine::Audio::muted());
    }
}

TEST_F(MixerBackendTest, TheChosenSpeedIsKeptForTheNextRunAndAStrangeOneIsLeftAlone) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        aqar::SoundSession first(false, settings);
        aqar::Pace::ChooseSpeed(4);
    }
    // The speed is static too. Without this reset the second session could show a 4 left in memory
    // rather than one read from the file.
    aqar::Pace::Reset();
    EXPECT_EQ(aqar::SettingsFile(settings).Load().others["pace"]["speed"], 4);
    {
        aqar::SoundSession second(false, settings);
        EXPECT_EQ(aqar::Pace::Speed(), 4);
    }
    aqar::Pace::Reset();
    // The settings are loaded, changed and saved whole, so only the speed differs. 3 is not
    // accepted, and the speed stays at 1.
    aqar::Settings odd = aqar::SettingsFile(settings).Load();
    odd.others["pace"] = {{"speed", 3}};
    aqar::SettingsFile(settings).Save(odd);
    {
        aqar::SoundSession third(false, settings);
        EXPECT_EQ(aqar::Pace::Speed(), 1);
    }
    aqar::Pace::Reset();
    // The tweens have a speed of their own, put back here so that later tests run at the normal
    // pace.
    engine::Tweens::SetSpeed(1.0f);
}

}  // namespace
