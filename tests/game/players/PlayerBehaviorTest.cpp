/*
 * Tests one player token on its own, without a board: its balance methods and its movement along a
 * path. A probe object listens on four channels and records what the token raises, in order, with
 * the game time and whether the token was already dead. Tests call the token directly, run frames
 * where time matters, and then read the token's state against that record. With no board to
 * answer, an event that asks for a payment leaves the balance alone.
 */
#include "game/players/PlayerBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/board/BoardMovment.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "support/CleanEngine.h"

namespace C = aqar::Channels;
using aqar::BoardMovment;
using aqar::Payload;

namespace {
// Fixture with a token holding 100 and a probe that fills the record. The base set-up runs first,
// before objects and listeners are created.
class Token : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        token = engine::GameObject::Create("Token")->AddComponent<aqar::PlayerBehavior>();
        token->balance = 100;
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        for (std::string_view channel : std::initializer_list<std::string_view>{
                 C::OnBalanceChanged, C::OnAlert, C::OnPlayerLanded, C::OnForceReduceBalance}) {
            auto* l = probe->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
            // The callback outlives this loop, so it captures its own copy of the channel name.
            std::string name(channel);
            l->response.AddListener([this, name](engine::Component*, const Payload& d) {
                heard.push_back({name, d, engine::Time::time(), token->isDead});
            });
        }
    }

    struct Raised {
        std::string channel;
        Payload data;
        float at;
        // Taken inside the callback, because reading isDead after the call could not show whether
        // the token died before or after the announcement.
        bool deadWhenRaised;
    };
    int Count(const std::string& channel) const {
        int n = 0;
        for (const Raised& r : heard) n += r.channel == channel;
        return n;
    }
    // Searches from the newest record back and gives null when the channel was not heard. The
    // pointer goes into the vector, so it must be used before more events are recorded.
    const Raised* Last(const std::string& channel) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->channel == channel) return &*it;
        return nullptr;
    }
    float Yaw() const { return token->transform().eulerAngles().y; }
    // Runs until the landing; returns its game time.
    float RunToLanding() {
        // Waiting for the count to rise, not for it to be nonzero, keeps an earlier landing from
        // ending the wait at once. The wait is limited to 1800 frames.
        int before = Count("OnPlayerLanded");
        EXPECT_TRUE(engine::HeadlessLoop::RunUntil([&] { return Count("OnPlayerLanded") > before; },
                                                   60 * 30));
        return Last("OnPlayerLanded")->at;
    }

    aqar::PlayerBehavior* token = nullptr;
    std::vector<Raised> heard;
};

// One path step along x at ground level; the defaults make a straight step that is not the last.
BoardMovment Hop(float x, int square, bool turning = false, bool last = false) {
    return BoardMovment({x, 0.0f, 0.0f}, square, turning, last);
}
}  // namespace

TEST_F(Token, RefusablePaymentNeedsMoreThanTheAmount) {
    struct Case {
        int amount;
        bool paid;
        int after;
    };
    // The balance must stay above zero after a payment: 99 of 100 leaves 1, but 100 of 100 is
    // refused. An amount of 0 passes and is announced although the balance stays 100.
    for (Case c :
         {Case{99, true, 1}, Case{100, false, 100}, Case{250, false, 100}, Case{0, true, 100}}) {
        // The cases share one token, so balance and record start afresh for each and the counts
        // below belong to one call.
        token->balance = 100;
        heard.clear();
        EXPECT_EQ(token->TryReduceBalance(c.amount), c.paid) << c.amount;
        EXPECT_EQ(token->balance, c.after) << c.amount;
        EXPECT_EQ(Count("OnBalanceChanged"), c.paid ? 1 : 0) << c.amount;
        ASSERT_EQ(Count("OnAlert"), c.paid ? 0 : 1) << c.amount;
        if (!c.paid) {
            EXPECT_EQ(*Last("OnAlert")->data.As<std::string>(), "ليس لديك رصيد كافي");
        }
    }
}

TEST_F(Token, EveryBalanceChangeIsAnnouncedWithTheNewBalance) {
    token->ChangeBalance(100);     // unchanged, still announced
    token->IncreaseBalance(-130);  // no check on the way down
    ASSERT_EQ(Count("OnBalanceChanged"), 2);
    EXPECT_EQ(*heard[0].data.As<int>(), 100);
    EXPECT_EQ(*heard[1].data.As<int>(), -30);
    EXPECT_EQ(token->balance, -30);
}

TEST_F(Token, BankruptIsOutBeforeItsZeroIsAnnounced) {
    // Listeners that react to the zero balance must already see the player as dead, so the flag
    // has to be set before the raise.
    token->Bankrupt();
    ASSERT_EQ(Count("OnBalanceChanged"), 1);
    EXPECT_EQ(*Last("OnBalanceChanged")->data.As<int>(), 0);
    EXPECT_TRUE(Last("OnBalanceChanged")->deadWhenRaised);
}

TEST_F(Token, ForcedPaymentGoesToTheBoardUntouched) {
    // 150 is more than the 100 held, yet the token neither refuses nor subtracts. It passes the
    // amount on in an event, with the rent owner as the default creditor.
    token->ForceReduceBalance(150);
    auto* r = Last("OnForceReduceBalance")->data.As<aqar::OnForceReduceBalanceEventData>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->amount, 150);
    EXPECT_EQ(r->owedTo, aqar::ToBePayed::RENT_OWNER);
    EXPECT_EQ(token->balance, 100);
}

TEST_F(Token, JumpPathTurnsAtItsCornerAndLandsAfterThePause) {
    token->duration = 0.5f;
    token->currentSquare = 3;
    // At half a second a step, the third step, which turns, runs from 1.0 to 1.5 s. The yaw is
    // therefore still 0 at 0.9 s and partly turned at 1.25 s. Five steps take 2.5 s and the pause
    // adds 1 s, so the landing is due at 3.5 s, give or take two frames.
    token->Step({Hop(1, 4), Hop(2, 5), Hop(3, 6, true), Hop(4, 7), Hop(5, 8, false, true)});
    EXPECT_EQ(token->currentSquare, 8) << "the destination is known while the token moves";
    float start = engine::Time::time();
    // Halfway through the corner step the turn is under way; before it, none.
    engine::HeadlessLoop::RunSeconds(0.9f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
    engine::HeadlessLoop::RunSeconds(0.35f);
    EXPECT_GT(Yaw(), 10.0f);
    EXPECT_LT(Yaw(), 80.0f);
    float landedAt = RunToLanding();
    EXPECT_NEAR(landedAt - start, 5 * 0.5f + 1.0f, 2.0f / 60.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.01f);
    EXPECT_NEAR(token->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(token->transform().position().y, 0.0f, 1e-4f);
    auto* landed = Last("OnPlayerLanded")->data.As<aqar::PlayerLandedEventData>();
    // currentSquare already held 8 during the move, so the event needs the starting square kept
    // from before it was overwritten.
    EXPECT_EQ(landed->fromSquare, 3);
    EXPECT_EQ(landed->toSquare, 8);
}

TEST_F(Token, TurnsAccumulateAndALastCornerTurnsDuringTheLastStep) {
    token->duration = 0.5f;
    token->Step({Hop(1, 1, true), Hop(2, 2, true, true)});
    // The first step has just ended with its quarter turn done. The second adds another 90 degrees
    // to reach 180, so a turn starts from the yaw before it and the last step finishes its own
    // turn before the landing.
    engine::HeadlessLoop::RunSeconds(0.5f);
    EXPECT_NEAR(Yaw(), 90.0f, 1.0f);
    RunToLanding();
    EXPECT_NEAR(Yaw(), 180.0f, 0.01f);
}

TEST_F(Token, MovesRunInGameTime) {
    token->duration = 0.5f;
    // At double speed, 0.5 s of movement and 1 s of pause pass in 0.75 s of unscaled time.
    engine::Time::SetTimeScale(2.0f);
    float start = engine::Time::unscaledTime();
    token->Step({Hop(1, 1, false, true)});
    RunToLanding();
    EXPECT_NEAR(engine::Time::unscaledTime() - start, (0.5f + 1.0f) / 2.0f, 2.0f / 60.0f);
}

// The board's paths always mark their last step; one that does not must not name another square.
TEST_F(Token, PathWithoutALastStepLandsWhereTheTokenStands) {
    token->currentSquare = 5;
    token->Step({Hop(1, 6), Hop(2, 7)});
    RunToLanding();
    auto* landed = Last("OnPlayerLanded")->data.As<aqar::PlayerLandedEventData>();
    EXPECT_EQ(landed->fromSquare, 5);
    EXPECT_EQ(landed->toSquare, 5);
    EXPECT_EQ(token->currentSquare, 5);
    // An empty path still ends in a landing, so whoever waits for one is not left hanging.
    token->Step({});
    RunToLanding();
    EXPECT_EQ(Count("OnPlayerLanded"), 2);
}

TEST_F(Token, SlideGlidesWithoutLandingOrChangingSquare) {
    token->duration = 0.5f;
    token->currentSquare = 4;
    token->Slide({2.0f, 0.0f, 3.0f});
    // Half a step's duration has passed, when a jumping step would be off the ground.
    engine::HeadlessLoop::RunSeconds(0.25f);
    EXPECT_EQ(token->transform().position().y, 0.0f) << "a glide never jumps";
    engine::HeadlessLoop::RunSeconds(2.0f);
    EXPECT_FALSE(token->isMoving());
    EXPECT_NEAR(token->transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(token->transform().position().z, 3.0f, 1e-4f);
    EXPECT_EQ(token->currentSquare, 4);
    EXPECT_EQ(Count("OnPlayerLanded"), 0);
}
