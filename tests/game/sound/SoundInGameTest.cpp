// A whole four-computer game with the sound director listening, as a window run would have
// it: the same game to the byte as without it, every kind of event heard as often as the game
// raised it, and without a device not one sound played.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "app/Trace.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundDirector.h"

namespace {

using aqar::SoundBank;
using aqar::SoundKind;

struct Played {
    aqar::GameRunResult result;
    std::string trace;
};

Played Play(unsigned seed, bool withSound) {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Audio::Clear();
    SoundBank::ResetCounts();
    engine::Log::SetPrinting(false);
    aqar::RegisterMenuScenes();
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::Random::InitState(seed);
    if (withSound) aqar::SoundDirector::Create();
    std::ostringstream trace;
    Played played;
    {
        aqar::EventTraceScope scope(trace);
        played.result = aqar::PlayHeadlessGame({});
    }
    played.trace = trace.str();
    engine::Log::SetPrinting(true);
    return played;
}

long Lines(const std::string& trace, const std::string& channel) {
    long n = 0;
    const std::string key = "\"channel\":\"" + channel + "\"";
    for (std::size_t at = trace.find(key); at != std::string::npos; at = trace.find(key, at + 1))
        ++n;
    return n;
}

class SoundInGameTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Audio::Clear();
    }
};

TEST_F(SoundInGameTest, HearingAGameChangesNothingInItAndWithoutADeviceNothingSounds) {
    const Played silent = Play(3, false);
    const Played heard = Play(3, true);
    ASSERT_FALSE(heard.result.winner.empty());
    EXPECT_EQ(heard.result.winner, silent.result.winner);
    EXPECT_EQ(heard.result.frames, silent.result.frames);
    EXPECT_EQ(heard.trace, silent.trace);
    EXPECT_FALSE(engine::Audio::hasDevice());
    EXPECT_GT(engine::Audio::requested(), 0);
    EXPECT_EQ(engine::Audio::played(), 0);

    const std::string& t = heard.trace;
    EXPECT_EQ(SoundBank::requested(SoundKind::DICE_SHAKE), Lines(t, "OnDiceStartedRolling"));
    EXPECT_EQ(SoundBank::requested(SoundKind::PURCHASE),
              Lines(t, "OnPropertyOwned") + Lines(t, "OnUpgrade"));
    EXPECT_EQ(SoundBank::requested(SoundKind::RENT), Lines(t, "OnLandedOnClaimedProperty"));
    EXPECT_EQ(SoundBank::requested(SoundKind::CARD), Lines(t, "OnDrawChanceCard"));
    EXPECT_EQ(SoundBank::requested(SoundKind::PRISON_DOOR),
              Lines(t, "OnJail") + Lines(t, "OnLeaveJail"));
    EXPECT_EQ(SoundBank::requested(SoundKind::HAMMER), Lines(t, "OnAuctionTimeout"));
    EXPECT_EQ(SoundBank::requested(SoundKind::FANFARE), 1);
    // Every throw knocks, every move steps, and the last seconds of every auction are heard.
    EXPECT_GE(SoundBank::requested(SoundKind::DICE_HIT), 2 * Lines(t, "OnDiceStartedRolling"));
    EXPECT_GE(SoundBank::requested(SoundKind::TOKEN_STEP), Lines(t, "OnPlayerLanded"));
    EXPECT_GE(SoundBank::requested(SoundKind::AUCTION_TICK), 3 * Lines(t, "OnAuctionTimeout"));
    // Computer players press no widget.
    EXPECT_EQ(SoundBank::requested(SoundKind::CLICK), 0);
}

}  // namespace
