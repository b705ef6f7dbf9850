/*
 * Follows tokens and the frog around the ring, from single steps up to timed walks. A step picks
 * its direction from the body's position, and the tests run a frame before they read where the
 * body ended up. Full rolls also take simulated time, because the token pauses between squares and
 * its steps are counted only at the landing. Dice are made predictable by searching for a seed
 * that gives the wanted number.
 */
#include "PrototypeFixture.h"
#include "game/prototype/frog.h"

using namespace prototest;
using aqar::SqaureType;
using PrototypeMovement = PrototypeTest;

namespace {
// One starting cell with the expected result for each mover. They agree on the ring and differ off
// it: from (2, 1) a token goes right to (3, 1), while the frog stays.
struct StepCase {
    glm::vec2 from;
    glm::vec2 tokenTo;
    glm::vec2 frogTo;  // a frog off the edge stays put
};
// Default bounds: x 0..5, y 0..3.
const StepCase kSteps[] = {
    {{5, 0}, {5, 1}, {5, 1}},   // lower-right corner: up
    {{5, 3}, {4, 3}, {4, 3}},   // upper-right corner: left
    {{0, 3}, {0, 2}, {0, 2}},   // upper-left corner: down
    {{0, 0}, {1, 0}, {1, 0}},   // lower-left corner: right
    {{2, 0}, {3, 0}, {3, 0}},   // bottom side: right
    {{5, 2}, {5, 3}, {5, 3}},   // right side: up
    {{3, 3}, {2, 3}, {2, 3}},   // top side: left
    {{0, 1}, {0, 0}, {0, 0}},   // left side: down
    {{2, 1}, {3, 1}, {2, 1}},   // inside
    {{9, 9}, {10, 9}, {9, 9}},  // outside
};

// First seed whose next die reads `roll`.
std::uint64_t SeedFor(int roll) {
    // The loop has no upper limit, so the wanted number must be one the die can show. The matching
    // draw is used up here, so the seed has to be set again before the real roll.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(1, 4) == roll) return seed;
    }
}
}  // namespace

TEST_F(PrototypeMovement, SingleStepsFollowTheCornerAndSideRules) {
    Load();
    aqar::frog* mover = engine::GameObject::Find("Frog")->GetComponent<aqar::frog>();
    engine::Rigidbody2D* tokenBody = players->playersRbs[0];
    for (const StepCase& c : kSteps) {
        tokenBody->SetPosition(c.from);
        mover->rb->SetPosition(c.from);
        players->MoveSingleStep(*tokenBody, U(0));
        // The large argument shows that one call still moves the frog by a single cell.
        mover->Move(12345);
        Frames(1);
        EXPECT_EQ(tokenBody->position(), c.tokenTo) << c.from.x << "," << c.from.y;
        EXPECT_EQ(mover->rb->position(), c.frogTo) << c.from.x << "," << c.from.y;
    }
}

TEST_F(PrototypeMovement, OneLapOfSingleStepsVisitsEverySquareInOrder) {
    Load();
    Unit& unit = U(0);
    engine::Rigidbody2D& body = *players->playersRbs[0];
    ASSERT_EQ(body.position(), board->SquareAt(0)->position) << "tokens start on square 0";
    for (int i = 1; i <= 16; ++i) {
        players->MoveSingleStep(body, unit);
        Frames(1);
        // Step 16 wraps to 0, so the last pass checks that the lap closes on the starting square.
        EXPECT_EQ(unit.sqaureNumber, i % 16);
        EXPECT_EQ(body.position(), board->SquareAt(i % 16)->position) << "step " << i;
    }
}

TEST_F(PrototypeMovement, RollWalksSquareBySquareAndIsRefusedUntilTheLanding) {
    Load();
    engine::LogCapture log;
    // Seeds the die before the click, so the button's own draw gives the three.
    const int roll = KnownRoll(SeedFor(3));
    Click("RollButton");
    EXPECT_EQ(game->state, GameState::MOVE);
    EXPECT_EQ(players->currentPlayerIndex, 0);
    EXPECT_TRUE(log.Contains("player 1 rolled : 3"));
    EXPECT_EQ(U(0).sqaureNumber, 1) << "the first step is at once";

    Click("RollButton");  // still walking
    // Had the second click been accepted, the turn would have passed to index 1.
    EXPECT_EQ(players->currentPlayerIndex, 0);
    // After a quarter of a second the third square is reached, but the last pause is still
    // running, so the state and step count change only after the next tenth.
    Seconds(0.25f);
    EXPECT_EQ(U(0).sqaureNumber, roll);
    EXPECT_EQ(U(0).steps, 0) << "counted once the last pause is over";
    Seconds(0.1f);
    EXPECT_EQ(game->state, GameState::ROLL_DICE);
    EXPECT_EQ(U(0).steps, roll);
    EXPECT_TRUE(log.Contains("player 1 position is in square: 3"));
}

TEST_F(PrototypeMovement, ARollFromTheBusMovesTwiceTheDie) {
    Load();
    const int bus = SquareOf(SqaureType::BUS);
    ASSERT_GE(bus, 0);
    for (int roll = 1; roll <= 3; ++roll) {
        PlaceOn(1, bus);
        // Starting from zero makes the count afterwards the distance of this roll alone.
        U(1).steps = 0;
        NextToRoll(1);
        EXPECT_EQ(RollAndLand(SeedFor(roll)), roll);
        // RollAndLand returns the die and not the distance, so a three from the bus returns 3 but
        // adds 6 steps.
        EXPECT_EQ(U(1).steps, 2 * roll);
        EXPECT_EQ(U(1).sqaureNumber, (bus + 2 * roll) % 16);
        EXPECT_EQ(players->playersRbs[1]->position(), board->SquareAt(U(1).sqaureNumber)->position);
    }
    PlaceOn(1, bus + 1);  // just past it: no doubling
    U(1).steps = 0;
    NextToRoll(1);
    EXPECT_EQ(RollAndLand(SeedFor(2)), 2);
    EXPECT_EQ(U(1).steps, 2);
}

TEST_F(PrototypeMovement, TurnsSkipPlayersWhoLostAndStopWhenNoneIsLeft) {
    Load();
    U(1).didLose = true;
    U(2).didLose = true;
    players->currentPlayerIndex = 0;
    // Seats 1 and 2 are passed over to reach 3, and the next call wraps round to 0.
    EXPECT_TRUE(players->IncrementPlayerIndex());
    EXPECT_EQ(players->currentPlayerIndex, 3);
    EXPECT_TRUE(players->IncrementPlayerIndex());
    EXPECT_EQ(players->currentPlayerIndex, 0);

    U(0).didLose = true;
    U(3).didLose = true;
    EXPECT_FALSE(players->IncrementPlayerIndex()) << "must not spin for ever";
    game->state = GameState::ROLL_DICE;
    Click("RollButton");
    EXPECT_EQ(game->state, GameState::ROLL_DICE);
}

TEST_F(PrototypeMovement, TeleportJumpsTheFirstPlayerFourSquaresWithoutALanding) {
    Load();
    // Four squares on from 14 is 18, which wraps to square 2.
    PlaceOn(0, 14);
    Give(1, "Violet Road");  // square 2, where the jump ends
    const int balance = U(0).balance;
    engine::LogCapture log;
    players->Teleport();
    EXPECT_EQ(U(0).sqaureNumber, 2);
    EXPECT_EQ(players->playersRbs[0]->position(), board->SquareAt(2)->position);
    EXPECT_TRUE(log.Contains("player 1 position is in square: 2"));
    Frames(2);
    EXPECT_EQ(U(0).balance, balance) << "no rent: no landing rule ran";
}

TEST_F(PrototypeMovement, SpaceSendsTheFrogFourStepsATenthOfASecondApart) {
    Load();
    aqar::frog* mover = engine::GameObject::Find("Frog")->GetComponent<aqar::frog>();
    Frames(30);
    EXPECT_EQ(mover->rb->position(), glm::vec2(0, 0)) << "still until the key";
    input->PressKey(engine::KeyCode::SPACE);
    Frames(2);  // key frame: first step; next frame: it lands
    EXPECT_EQ(mover->rb->position(), glm::vec2(1, 0));
    Seconds(0.45f);
    // Four steps along the bottom side from (0, 0) end at (4, 0), short of the corner at x = 5.
    EXPECT_EQ(mover->rb->position(), glm::vec2(4, 0));
    EXPECT_EQ(mover->currentStep, 4);
    Seconds(1);
    EXPECT_EQ(mover->rb->position(), glm::vec2(4, 0)) << "four steps a press";
}
