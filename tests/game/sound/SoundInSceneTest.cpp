// The sound director in the board scene: the tokens' hops are its steps, the game's own
// events its cues; nothing is heard without a device.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/scenes/MainSceneFixture.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundDirector.h"

namespace scenetest {

using aqar::SoundBank;
using aqar::SoundKind;

class SoundInSceneTest : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::Audio::Clear();
        SoundBank::ResetCounts();
        aqar::SoundDirector::Create();
        Load(std::vector<bool>{false, false});
    }
    void TearDown() override {
        MainSceneTest::TearDown();
        engine::Audio::Clear();
    }
};

TEST_F(SoundInSceneTest, EveryHopOfAMoveIsAStep) {
    MoveCurrentTo(5);
    EXPECT_EQ(SoundBank::requested(SoundKind::TOKEN_STEP), 5);
    // Around a corner the token turns as it hops: still one step a square.
    EndTurn();
    MoveCurrentTo(11);
    EXPECT_EQ(SoundBank::requested(SoundKind::TOKEN_STEP), 5 + 11);
}

TEST_F(SoundInSceneTest, ASlideMakesNoSteps) {
    Raise(aqar::Channels::OnTeleport, Current(), aqar::Payload::Of(9));
    WaitForLanding();
    EXPECT_EQ(Current()->currentSquare, 9);
    EXPECT_EQ(SoundBank::requested(SoundKind::TOKEN_STEP), 0);
}

TEST_F(SoundInSceneTest, APurchaseAndARentSoundOnceEachAndNothingReachesADevice) {
    MoveCurrentTo(3);
    Buy(3);
    EXPECT_EQ(SoundBank::requested(SoundKind::PURCHASE), 1);
    EndTurn();
    MoveCurrentTo(3);
    EXPECT_EQ(SoundBank::requested(SoundKind::RENT), 1);
    EXPECT_FALSE(engine::Audio::hasDevice());
    EXPECT_EQ(engine::Audio::played(), 0);
}

}  // namespace scenetest
