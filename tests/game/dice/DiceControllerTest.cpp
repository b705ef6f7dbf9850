/*
 * Follows dice rolls from the request to the announced result. Time runs faster while the dice
 * tumble; once they rest it returns to normal, the faces are shown above the tray, the dice go
 * back, and only then is the result announced. The fixture counts the starts and collects the
 * announcements, and the tests send further requests at different points of this path to see
 * whether they join the running roll or wait for their own throw. Most tests step the engine frame
 * by frame with a limit, so a roll that never ends fails the test and does not hang it.
 */
#include <functional>
#include <utility>

#include "DiceFixture.h"
#include "engine/tween/Tweens.h"
#include "game/players/DiceRotations.h"

using namespace dicetest;

namespace {
// Seconds in one headless frame, used to give the timing checks a few frames of slack.
constexpr float kFrame = engine::HeadlessLoop::kFrameSeconds;

// Compares by distance, so the tolerance covers all three axes together, and prints both vectors
// when they are too far apart.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const char* what) {
    EXPECT_LT(glm::length(a - b), tolerance)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x << ", " << b.y
        << ", " << b.z << ")";
}
}  // namespace

using DiceControllerRolls = DiceTest;

// A computer prisoner's jail roll can arrive while its turn's roll is still in the air.
TEST_F(DiceControllerRolls,
       ARollAskedWhileTumblingAnnouncesTheStartAgainAndOneResultWithTheLaterFlag) {
    // The first request moves and the later one does not, so the flag in the result tells which of
    // them won.
    dice->OnRollDice(true);
    engine::HeadlessLoop::RunFrames(5);
    // Taken in mid-flight, just before the second request. The comparisons below are exact because
    // no frame runs in between, so any difference means a new throw.
    const glm::vec3 v1 = dice->die1->rb->velocity(), w1 = dice->die1->rb->angularVelocity();
    const glm::vec3 v2 = dice->die2->rb->velocity();
    RaiseRollDice(false);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(dice->die1->rb->velocity(), v1) << "thrown again";
    EXPECT_EQ(dice->die1->rb->angularVelocity(), w1) << "thrown again";
    EXPECT_EQ(dice->die2->rb->velocity(), v2) << "thrown again";

    const Throw t = Finish();
    ASSERT_TRUE(t.announced);
    // With the later flag false, a double would still move, and that would look the same as the
    // first flag winning. Only a throw that is no double can tell them apart.
    ASSERT_FALSE(t.rolled.isDouble) << "this seed's first throw should be no double";
    EXPECT_FALSE(t.rolled.isMove);
    // Runs on well after the result so that a second announcement, if one were still due, would be
    // caught.
    engine::HeadlessLoop::RunFrames(300);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(started, 2);
}

TEST_F(DiceControllerRolls, AJailRollMovesExactlyWhenItShowsADouble) {
    int doubles = 0, others = 0;
    // Throws until both outcomes have been seen twice. The cap of 80 ends the loop if one of them
    // never comes up, and the checks after it then fail.
    for (int i = 0; i < 80 && (doubles < 2 || others < 2); ++i) {
        RaiseRollDice(false);
        const Throw t = Finish();
        ASSERT_TRUE(t.announced);
        EXPECT_EQ(t.rolled.isMove, t.rolled.isDouble) << "throw " << i;
        ++(t.rolled.isDouble ? doubles : others);
    }
    EXPECT_GE(doubles, 2);
    EXPECT_GE(others, 2);
}

TEST_F(DiceControllerRolls, AMovingDoubleIsAnnouncedOnceAsADoubleMoveAndNothingRollsAgain) {
    int requests = 0;
    Throw t;
    while (!t.rolled.isDouble && requests < 80) {
        ++requests;
        t = ThrowDice(true);
        ASSERT_TRUE(t.announced);
        EXPECT_TRUE(t.rolled.isMove);
    }
    ASSERT_TRUE(t.rolled.isDouble) << "no double in " << requests << " throws";
    // Gives an automatic extra roll time to show itself; the starts and results must still equal
    // the number of requests.
    engine::HeadlessLoop::RunFrames(300);
    EXPECT_EQ(started, requests);
    EXPECT_EQ(static_cast<int>(announced.size()), requests);
    EXPECT_EQ(dice->rolls, 0);
}

TEST_F(DiceControllerRolls, TimeRunsThreeTimesFasterOnlyUntilTheDiceRest) {
    // A wait started with the throw runs on the sped-up clock, like every scene animation.
    bool waited = false;
    // At triple speed the 1.5 s shrink to half a second of frame time, about 30 frames. The checks
    // at 28 and 31 leave room for rounding on either side.
    engine::Tweens::Wait(1.5f, [&] { waited = true; });
    dice->OnRollDice(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    int frames = 0;
    while (dice->rolls > 0 && frames < DiceTest::kMaxFrames) {
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f) << "frame " << frames;
        engine::HeadlessLoop::RunFrames(1);
        ++frames;
        if (frames == 28) {
            EXPECT_FALSE(waited) << "1.5 s of game time took under 30 frames";
        }
        if (frames == 31) {
            EXPECT_TRUE(waited) << "1.5 s of game time took over 30 frames";
        }
    }
    ASSERT_EQ(dice->rolls, 0);
    // If the dice rested by frame 31, the loop could end before the wait was properly tested, so
    // that counts as a failure.
    ASSERT_GT(frames, 31) << "the dice rested too soon for the wait to tell";
    // Measured in game time from the moment of rest, when the clock is back to normal speed.
    const float restAt = engine::Time::time();
    while (announced.empty() && frames < DiceTest::kMaxFrames) {
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        engine::HeadlessLoop::RunFrames(1);
        ++frames;
    }
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Out, hold, back: 0.5 + 1 + 0.5 s, starting the frame after the rest.
    const float after = engine::Time::time() - restAt;
    // The small margin absorbs rounding in the summed frame times; the upper bound below also
    // allows two frames for the start and the end of the presentation.
    EXPECT_GE(after, 2.0f - 1e-4f);
    EXPECT_LE(after, 2.0f + 2 * kFrame + 1e-4f);
}

TEST_F(DiceControllerRolls, ThePresentationShowsTheFacesAboveTheTrayThenPutsTheDiceBackAtRest) {
    const glm::vec3 rest1 = dice->die1->throwPosition, rest2 = dice->die2->throwPosition;
    dice->OnRollDice(true);
    ASSERT_TRUE(engine::HeadlessLoop::RunUntil([&] { return dice->rolls == 0; }, kMaxFrames));
    // Saved at the moment of rest, so that the faces shown later and the announced sum can be
    // compared with what was thrown.
    const int side1 = dice->die1->side, side2 = dice->die2->side;
    EXPECT_TRUE(dice->presenting());
    // The way out takes 0.5 s and the hold lasts until 1.5 s, so after 1 s the dice stand still at
    // their show position.
    engine::HeadlessLoop::RunSeconds(1.0f);  // into the hold
    for (auto [die, settled] : {std::pair{dice->die1, side1}, std::pair{dice->die2, side2}}) {
        ExpectNear(die->transform().position(), die->showPosition, 1e-3f, "shown at");
        ExpectNear(die->transform().localScale(), glm::vec3(die->scaleValue), 1e-3f, "shown at");
        EXPECT_TRUE(die->rb->isKinematic());
        EXPECT_FALSE(die->IsRolling());
        // Sides count from 1 but the markers from 0, so side 4 is marker 3. The direction from the
        // die's centre to that marker must match the facing direction; for unit vectors, 0.999
        // allows about 2.6 degrees.
        const glm::vec3 marker =
            die->diceSides[static_cast<std::size_t>(settled - 1)]->GetTransform().position();
        EXPECT_GT(glm::dot(glm::normalize(marker - die->transform().position()),
                           aqar::DiceRotations::kFacing),
                  0.999f);
    }

    ASSERT_TRUE(engine::HeadlessLoop::RunUntil([&] { return !announced.empty(); }, kMaxFrames));
    EXPECT_EQ(announced.back().diceValue, side1 + side2);
    ExpectNear(dice->die1->transform().position(), rest1, 1e-3f, "back at");
    ExpectNear(dice->die2->transform().position(), rest2, 1e-3f, "back at");
    for (aqar::DiceStat* die : {dice->die1, dice->die2}) {
        // The size must return as well as the place, since the dice are scaled for the
        // presentation.
        ExpectNear(die->transform().localScale(), die->throwScale, 1e-3f, "back at");
        EXPECT_TRUE(die->rb->isKinematic());
    }
    EXPECT_FALSE(dice->presenting());
}

// Otherwise the presentation's moves would drag the thrown dice around.
TEST_F(DiceControllerRolls, ARollAskedDuringThePresentationIsThrownOnceTheDiceAreBack) {
    dice->OnRollDice(true);
    ASSERT_TRUE(engine::HeadlessLoop::RunUntil([&] { return dice->rolls == 0; }, kMaxFrames));
    // Half a second at most into a presentation of two seconds, so the next request arrives while
    // the dice are being moved.
    engine::HeadlessLoop::RunFrames(30);
    dice->OnRollDice(false);
    // The start is announced at once even though the throw itself has to wait.
    EXPECT_EQ(started, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the presentation keeps normal speed";
    engine::HeadlessLoop::RunFrames(1);
    // A thrown die is moved by physics and is no longer kinematic, so this shows that the request
    // is still waiting.
    EXPECT_TRUE(dice->die1->rb->isKinematic()) << "thrown during the presentation";

    ASSERT_TRUE(engine::HeadlessLoop::RunUntil([&] { return !announced.empty(); }, kMaxFrames));
    EXPECT_TRUE(announced[0].isMove) << "the first roll keeps its own flag";
    // The waiting throw begins shortly after the announcement; two frames are enough for it to
    // leave the tray and for time to speed up again.
    engine::HeadlessLoop::RunFrames(2);
    EXPECT_FALSE(dice->die1->rb->isKinematic());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    const Throw t = Finish();
    ASSERT_TRUE(t.announced);
    // Guards against a result read from dice that still lie where the presentation put them.
    EXPECT_GT(t.restAfter, 0.5f) << "a real throw takes time to settle";
    EXPECT_EQ(t.rolled.diceValue, t.side1 + t.side2);
    EXPECT_EQ(t.rolled.isMove, t.rolled.isDouble);
    EXPECT_EQ(announced.size(), 2u);
}

// A computer player's next roll can come inside the handlers of the previous announcement.
TEST_F(DiceControllerRolls, ARollAskedInsideTheAnnouncementIsThrown) {
    auto* l = probe->AddComponent<aqar::GameEventListener>(
        &aqar::GameEvent::Get(aqar::Channels::OnDiceRolled));
    bool again = true;
    l->response.AddListener([&](engine::Component*, const aqar::Payload&) {
        // The flag is cleared before the new request is made, so only the first announcement asks
        // for another roll; otherwise each result would start the next without end.
        if (std::exchange(again, false)) dice->OnRollDice(true);
    });
    ThrowDice();
    ASSERT_EQ(announced.size(), 1u);
    // The request made inside the handler must survive the end of the roll that was just being
    // announced.
    EXPECT_EQ(dice->rolls, 1);
    const Throw t = Finish();
    ASSERT_TRUE(t.announced);
    EXPECT_GT(t.restAfter, 0.5f);
    EXPECT_EQ(t.rolled.diceValue, t.side1 + t.side2);
}

TEST_F(DiceControllerRolls, ADieThatCannotSleepIsTakenAsItLiesAfterTheTimeout) {
    engine::LogCapture log;
    // With both thresholds at zero the body does not fall asleep, so the roll can end only through
    // the timeout.
    dice->die1->rb->SetSleepThresholds(0, 0);
    const Throw t = ThrowDice();
    ASSERT_TRUE(t.rested);
    // The timeout runs in game time, which goes three times faster here, so three frames of slack
    // are worth 3 * 3 * kFrame.
    EXPECT_NEAR(t.restAfter, dice->settleTimeout, 3 * kFrame * 3);
    EXPECT_EQ(log.Count("still moving"), 1);
    ASSERT_TRUE(t.announced);
    EXPECT_EQ(t.rolled.diceValue, t.side1 + t.side2);
    EXPECT_GE(t.rolled.diceValue, 2);
    EXPECT_LE(t.rolled.diceValue, 12);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The next throw still flies and ends the same way.
    const Throw next = ThrowDice();
    // The thresholds are still zero, so this throw times out as well and brings the number of
    // warnings to two.
    EXPECT_TRUE(next.rested && next.announced);
    EXPECT_EQ(log.Count("still moving"), 2);
}

// A slow window at a high speed gives frames of more game time than the physics steps in one
// frame; the dice must get their whole flight all the same, not be read in the air.
TEST_F(DiceTest, LongFramesAtHighSpeedStillLetTheDiceComeToRest) {
    engine::LogCapture log;
    // Together with frames of 0.1 s this makes 1.8 s of game time per frame.
    dice->rollSpeedUpFactor = 18.0f;
    for (int round = 0; round < 20; ++round) {
        dice->OnRollDice(true);
        int frames = 0;
        while (dice->rolls != 0 && frames++ < 2000) engine::Engine::Frame(0.1f);
        ASSERT_EQ(dice->rolls, 0);
        EXPECT_FALSE(dice->die1->IsRolling() || dice->die2->IsRolling()) << "throw " << round;
        // Waits for the presentation to end, so that the next round's request is thrown at once
        // and not put off.
        engine::HeadlessLoop::RunUntil([&] { return !dice->presenting(); }, kMaxFrames);
    }
    // Shows that the dice came to rest by themselves in all 20 throws and were not cut off by the
    // timeout.
    EXPECT_EQ(log.Count("still moving"), 0);
}

TEST(DiceWithoutDice, ARollWaitsForItsFacesToBeGiven) {
    // This test does not use the fixture, so it resets the engine itself, here and at its end.
    engine::Engine::Reset();
    engine::GameObject* object = engine::GameObject::Create("DiceController");
    auto* controller = object->AddComponent<aqar::DiceController>();
    int heard = 0;
    // On an object of its own: the controller takes its object's first listener as its
    // OnRollDice listener, whatever channel that listener hears.
    auto* l = engine::GameObject::Create("Probe")->AddComponent<aqar::GameEventListener>(
        &aqar::GameEvent::Get(aqar::Channels::OnDiceRolled));
    l->response.AddListener([&](engine::Component*, const aqar::Payload& d) {
        if (auto* r = d.As<aqar::DiceRolledEventData>()) heard = r->diceValue;
    });
    controller->OnRollDice(true);
    // With no dice to read, time alone must not finish the roll: it stays pending and nothing is
    // announced.
    engine::HeadlessLoop::RunFrames(120);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(controller->rolls, 1);
    controller->SettleWith(0, 3);  // no face 0
    EXPECT_EQ(heard, 0);
    // The refused call above left the roll open, so valid faces can still complete it, and 2 + 3
    // is announced as 5.
    controller->SettleWith(2, 3);
    EXPECT_EQ(heard, 5);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The probe's listener refers to the local heard, so the engine is reset before that variable
    // goes out of scope.
    engine::Engine::Reset();
}
