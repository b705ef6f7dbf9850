// The pace changes when things happen, never what happens: a game at 4×, and one whose
// computer turns are skipped now and then, raise the same channels with the same payloads in
// the same order as at 1×, the thrown dice included.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "app/Trace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/pace/Pace.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "tests/game/turns/SeededGame.h"

namespace {

struct Played {
    aqar::GameRunResult result;
    std::vector<std::string> raises;  // each trace line without its frame and time
};

// A skip asked at every other throw of the dice, as a person pressing the button would.
void SkipNowAndThen() {
    engine::GameObject* object = engine::GameObject::Create("Skipper");
    engine::GameObject::DontDestroyOnLoad(object);
    auto* listener = object->AddComponent<aqar::GameEventListener>(
        &aqar::GameEvent::Get(aqar::Channels::OnDiceStartedRolling));
    auto throws = std::make_shared<int>(0);
    listener->response.AddListener([throws](engine::Component*, const aqar::Payload&) {
        if (++*throws % 2 == 0) aqar::Pace::Skip();
    });
}

Played Play(int speed, bool skips) {
    aqar::Pace::Reset();
    aqar::GameRunOptions options;
    options.maxTurns = 60;
    options.presentationSpeed = static_cast<float>(speed);
    seededgame::SeededGame game = seededgame::Play(2, options, [speed, skips] {
        aqar::Pace::SetSpeed(speed);
        if (skips) SkipNowAndThen();
    });
    aqar::Pace::Reset();
    return {game.result, seededgame::Raises(game.trace)};
}

TEST(PaceGames, FourTimesAndSkipsPlayTheSameGameInFewerFrames) {
    const Played seen = Play(1, false);
    const Played fast = Play(4, false);
    const Played skipped = Play(1, true);
    ASSERT_GT(seen.raises.size(), 500u);
    EXPECT_EQ(fast.raises, seen.raises);
    EXPECT_EQ(skipped.raises, seen.raises);
    EXPECT_LT(fast.result.frames * 3, seen.result.frames);
    EXPECT_LT(skipped.result.frames, seen.result.frames);
}

TEST(Pace, SpeedsStepRoundAndOnlyOfferedOnesAreTaken) {
    aqar::Pace::Reset();
    EXPECT_EQ(aqar::Pace::Next(1), 2);
    EXPECT_EQ(aqar::Pace::Next(2), 4);
    EXPECT_EQ(aqar::Pace::Next(4), 1);
    EXPECT_EQ(aqar::Pace::Next(3), 1);
    aqar::Pace::SetSpeed(3);
    EXPECT_EQ(aqar::Pace::Speed(), 1);
    aqar::Pace::SetSpeed(4);
    EXPECT_EQ(engine::Tweens::Speed(), 4.0f);
}

TEST(Pace, ASkipRunsInstantlyAndGivesTheChosenSpeedBack) {
    aqar::Pace::Reset();
    int kept = 0;
    aqar::Pace::SetChangeHandler([&kept](int speed) { kept = speed; });
    aqar::Pace::ChooseSpeed(2);
    EXPECT_EQ(kept, 2);
    aqar::Pace::Skip();
    EXPECT_EQ(engine::Tweens::Speed(), engine::Tweens::kInstant);
    EXPECT_GT(aqar::Pace::DiceFactor(), 4.0f);
    aqar::Pace::EndSkip();
    EXPECT_EQ(engine::Tweens::Speed(), 2.0f);
    EXPECT_EQ(aqar::Pace::DiceFactor(), 2.0f);
    aqar::Pace::Reset();
    engine::Tweens::SetSpeed(1.0f);
}

}  // namespace
