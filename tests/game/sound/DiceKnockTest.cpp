// The dice's knocks come from the physics' touches of a real throw, and hearing them changes
// nothing in the throw.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsContacts.h"
#include "game/dice/DiceFixture.h"
#include "game/sound/DiceHits.h"

namespace dicetest {

class DiceKnockTest : public DiceTest {
  protected:
    // Five throws from one seed; with hits, the knocks of each frame are taken as the sound
    // director takes them.
    std::vector<Throw> FiveThrows(aqar::DiceHits* hits, std::vector<float>* volumes) {
        if (hits) Listen(*hits);
        std::vector<Throw> throws;
        for (int i = 0; i < 5; ++i) {
            dice->OnRollDice(true);
            Throw t;
            t.rested = engine::HeadlessLoop::RunUntil(
                [&] {
                    if (hits)
                        for (float v : hits->Take()) volumes->push_back(v);
                    return dice->rolls == 0;
                },
                kMaxFrames);
            t.side1 = dice->die1->side;
            t.side2 = dice->die2->side;
            t.at1 = dice->die1->transform().position();
            t.at2 = dice->die2->transform().position();
            throws.push_back(t);
            engine::HeadlessLoop::RunFrames(150);  // the presentation
        }
        engine::PhysicsContacts::SetObserver({});
        return throws;
    }
    static void Listen(aqar::DiceHits& hits) {
        engine::PhysicsContacts::SetObserver(
            [&hits](const engine::ContactImpulse& c) { hits.Add(c); });
    }
};

TEST_F(DiceKnockTest, AThrowKnocksOnTheTrayAndRestsWhereItWouldWithoutBeingHeard) {
    aqar::DiceHits hits;
    std::vector<float> volumes;
    const std::vector<Throw> heard = FiveThrows(&hits, &volumes);

    TearDown();
    SetUp();
    const std::vector<Throw> silent = FiveThrows(nullptr, nullptr);

    ASSERT_EQ(heard.size(), silent.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_TRUE(heard[i].rested);
        EXPECT_EQ(heard[i].side1, silent[i].side1) << i;
        EXPECT_EQ(heard[i].side2, silent[i].side2) << i;
        EXPECT_EQ(heard[i].at1, silent[i].at1) << i;
        EXPECT_EQ(heard[i].at2, silent[i].at2) << i;
    }
    // Every throw hits the walls and bounces on the floor; the hardest hits play loudest.
    ASSERT_GE(volumes.size(), 5u * 3u);
    for (float v : volumes) {
        EXPECT_GT(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_EQ(*std::max_element(volumes.begin(), volumes.end()), 1.0f);
}

TEST_F(DiceKnockTest, DiceSettlingBeforeTheySleepMakeNoKnocks) {
    // Resting on the floor still presses on it every step until the dice sleep, half a second
    // of game time later; those touches are below a knock.
    aqar::DiceHits hits;
    Listen(hits);
    for (int i = 0; i < 5; ++i) {
        dice->OnRollDice(true);
        std::vector<int> knockFrames;
        int frame = 0;
        ASSERT_TRUE(engine::HeadlessLoop::RunUntil(
            [&] {
                if (!hits.Take().empty()) knockFrames.push_back(frame);
                ++frame;
                return dice->rolls == 0;
            },
            kMaxFrames));
        ASSERT_FALSE(knockFrames.empty());
        EXPECT_LT(knockFrames.back(), frame - 8) << "throw " << i;
        engine::HeadlessLoop::RunFrames(150);
    }
    engine::PhysicsContacts::SetObserver({});
}

}  // namespace dicetest
