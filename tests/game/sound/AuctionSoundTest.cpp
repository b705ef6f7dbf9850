// The auction heard: a tick for each of the last seconds the screen shows, the hammer when it
// runs out, and a click for a person's bid press; the board's own buttons step aside for the
// auction and trading screens.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/auction/ScreenFixture.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundControls.h"
#include "game/sound/SoundDirector.h"

namespace screentest {

using aqar::SoundBank;
using aqar::SoundKind;

class AuctionSoundTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Audio::Clear();
        SoundBank::ResetCounts();
        aqar::SoundDirector::Create();
        Open({false, false});
        ChooseAuction(3);
        ASSERT_NE(Auction(), nullptr);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        engine::Audio::Clear();
    }
    static long Ticks() { return SoundBank::requested(SoundKind::AUCTION_TICK); }
    static bool BoardToggleShown() {
        engine::GameObject* canvas = engine::GameObject::Find("SoundCanvas");
        aqar::SoundControls* c = canvas ? canvas->GetComponent<aqar::SoundControls>() : nullptr;
        return c && c->face->transform().localScale().x == 1.0f;
    }
    // The speaker, the speed and the log buttons, each shown or each hidden; -1 when they differ.
    static int BoardButtonsShown() {
        int shown = BoardToggleShown() ? 1 : 0;
        for (const char* name : {"Speed", "LogButton"}) {
            engine::GameObject* button = engine::GameObject::Find(name);
            if (!button || (button->GetTransform().localScale().x == 1.0f) != (shown == 1))
                return -1;
        }
        return shown;
    }
};

TEST_F(AuctionSoundTest, TheLastThreeSecondsTickAndTheHammerFalls) {
    Press(TokenOf(seat[0])->bidButton);
    EXPECT_EQ(SoundBank::requested(SoundKind::CLICK), 1);
    const float bid = Auction()->startTime;
    RunPast(bid, 1.9f);
    EXPECT_EQ(Ticks(), 0);
    RunPast(bid, 2.1f);
    EXPECT_EQ(Ticks(), 1);
    RunPast(bid, 4.9f);
    EXPECT_EQ(Ticks(), 3);
    EXPECT_EQ(SoundBank::requested(SoundKind::HAMMER), 0);
    RunPast(bid, 5.1f);
    ASSERT_TRUE(Sold());
    EXPECT_EQ(Ticks(), 3) << "the sale shows no second";
    EXPECT_EQ(SoundBank::requested(SoundKind::HAMMER), 1);
}

TEST_F(AuctionSoundTest, TheBoardsButtonsStepAsideForTheAuctionAndTheTradingScreens) {
    EXPECT_EQ(BoardButtonsShown(), 0) << "the auction screen fills the screen";
    Press(TokenOf(seat[0])->bidButton);
    RunPast(Auction()->startTime, 5.1f);
    ASSERT_TRUE(Sold());
    EXPECT_EQ(BoardButtonsShown(), 1);

    engine::HeadlessLoop::RunFrames(1);
    gm->Trade();
    EXPECT_EQ(BoardButtonsShown(), 0);
    engine::HeadlessLoop::RunUntil([this] { return Trading() != nullptr; }, 60 * 3);
    ASSERT_NE(Trading(), nullptr);
    Trading()->OnCancel();
    EXPECT_EQ(BoardButtonsShown(), 1);
}

TEST_F(AuctionSoundTest, ABidInTheLastSecondsStartsTheTicksAgain) {
    Press(TokenOf(seat[0])->bidButton);
    RunPast(Auction()->startTime, 3.1f);
    EXPECT_EQ(Ticks(), 2);
    Press(TokenOf(seat[1])->bidButton);
    RunPast(Auction()->startTime, 5.1f);
    ASSERT_TRUE(Sold());
    EXPECT_EQ(Ticks(), 2 + 3);
}

// Unbid, the countdown runs from the opening: the same last seconds tick, then it closes.
TEST_F(AuctionSoundTest, AnUnbidAuctionTicksItsLastSecondsFromTheOpening) {
    const float opened = Auction()->openTime;
    RunPast(opened, 1.9f);
    EXPECT_EQ(Ticks(), 0);
    RunPast(opened, 4.9f);
    EXPECT_EQ(Ticks(), 3);
    RunPast(opened, 5.1f);
    EXPECT_TRUE(Sold()) << "the countdown ran out";
    engine::HeadlessLoop::RunSeconds(5.0f);
    EXPECT_EQ(Ticks(), 3);
}

}  // namespace screentest
