/*
 * Checks where tokens and squares are placed: the waypoints of dice moves and slides, the slots of
 * tokens that share a square, and the layout of the squares around the board. A path passes
 * through square centres and ends on the slot that the target square would give a newcomer. Path
 * and layout tests compare computed values directly, while tests of moving tokens run the headless
 * loop first, because tokens glide to a new slot over time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/board/BoardLayout.h"
#include "game/board/SquareDimensions.h"
#include "tests/game/board/BoardTestSupport.h"

using aqar::BoardMovment;
using aqar::SquareType;

namespace {

class Paths : public boardtest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildBoard();
    }
    // The centre is used for stops along the way. Slot is the place the next arrival would get, so
    // its result depends on how many tokens already stand on the square.
    glm::vec3 Centre(int n) const { return Square(n)->GetJumpingPosition(); }
    glm::vec3 Slot(int n) const { return Square(n)->LandPlayer(); }
};

// Squares, turn flags, last flags and slide flags of a path, for one-line comparisons.
struct Shape {
    std::vector<int> squares;
    std::vector<bool> turning, last;
    // Both flags start true and are only ever cleared, so an empty path leaves both of them true.
    // Check for emptiness separately before relying on either.
    bool allSliding = true, noneSliding = true;
};

Shape ShapeOf(const std::vector<BoardMovment>& path) {
    Shape s;
    for (const BoardMovment& m : path) {
        s.squares.push_back(m.squareNumber);
        s.turning.push_back(m.isTurning);
        s.last.push_back(m.isLastMove);
        s.allSliding = s.allSliding && m.isSliding;
        s.noneSliding = s.noneSliding && !m.isSliding;
    }
    return s;
}

}  // namespace

TEST_F(Paths, ADiceMoveOfOneIsOneLastWaypointOnTheLandingSlot) {
    const std::vector<BoardMovment> path = board->GetJumpPositions(5, 1);
    ASSERT_EQ(path.size(), 1u);
    // Square 6 is no corner and a dice move does not slide, so the last-move flag is the only one
    // set.
    EXPECT_EQ(path[0], BoardMovment(Slot(6), 6, false, true, false));
}

TEST_F(Paths, ADiceMoveHopsOntoEverySquareWrapsToZeroAndTurnsOnEachCorner) {
    // From 30, four steps reach 31, then wrap to 0, 1 and 2. Only 0 is a corner, so only the
    // second waypoint turns.
    const Shape wrap = ShapeOf(board->GetJumpPositions(30, 4));
    EXPECT_EQ(wrap.squares, (std::vector<int>{31, 0, 1, 2}));
    EXPECT_EQ(wrap.turning, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(wrap.last, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(wrap.noneSliding);

    // Ending on a corner turns during the last step; intermediate stops are square centres.
    const std::vector<BoardMovment> toCorner = board->GetJumpPositions(5, 3);
    EXPECT_EQ(ShapeOf(toCorner).turning, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(toCorner[0].landingPosition, Centre(6));
    EXPECT_EQ(toCorner[2].landingPosition, Slot(8));
}

TEST_F(Paths, ASlideStopsOnlyAtCornersAndOnItsTarget) {
    // The start square is never a stop unless it is also the target. From 30 to 2 the slide runs
    // past 31, turns at 0 and ends on 2. From 5 to 5 it goes right round, through 8, 16, 24 and 0.
    // From 7 to 8 the target is itself a corner, so the single waypoint both turns and ends the
    // move.
    struct Case {
        int from, to;
        std::vector<int> squares;
        std::vector<bool> turning;
    } cases[] = {
        {20, 24, {24}, {true}},  // only non-corners between
        {20, 23, {23}, {false}},
        {30, 2, {0, 2}, {true, false}},                              // passes START
        {5, 5, {8, 16, 24, 0, 5}, {true, true, true, true, false}},  // a full lap
        {7, 8, {8}, {true}},
    };
    for (const Case& c : cases) {
        const std::vector<BoardMovment> path = board->GetSlidePositions(c.from, c.to);
        const Shape s = ShapeOf(path);
        EXPECT_EQ(s.squares, c.squares) << c.from << " to " << c.to;
        EXPECT_EQ(s.turning, c.turning) << c.from << " to " << c.to;
        EXPECT_TRUE(s.allSliding);
        // back() below needs at least one waypoint, so an empty path has to stop the test here.
        ASSERT_FALSE(path.empty());
        // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an
        // empty path. The loop leaves out the last waypoint, which is checked on its own.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            EXPECT_FALSE(path[i].isLastMove);
            EXPECT_EQ(path[i].landingPosition, Centre(path[i].squareNumber));
        }
        EXPECT_TRUE(path.back().isLastMove);
        EXPECT_EQ(path.back().landingPosition, Slot(c.to));
    }
}

TEST_F(Paths, SquareNumbersOffTheBoardWrapAndDegenerateMovesGiveNoPath) {
    // 33 wraps to 1, one step from 0. In the next line -1 wraps to 31, so the slide first meets
    // corner 0 and then ends on 1.
    EXPECT_EQ(ShapeOf(board->GetSlidePositions(0, 33)).squares, (std::vector<int>{1}));
    EXPECT_EQ(ShapeOf(board->GetSlidePositions(-1, 1)).squares, (std::vector<int>{0, 1}));
    // A step count of zero or less gives an empty path; there is no moving backwards.
    EXPECT_TRUE(board->GetJumpPositions(3, 0).empty());
    EXPECT_TRUE(board->GetJumpPositions(3, -2).empty());
    EXPECT_EQ(board->GetNextSquareNumber(31), 0);
    EXPECT_EQ(board->GetNextSquareNumber(-1), 0);
}

TEST_F(Paths, DistanceIsForwardAndAFullLapWhenStartAndEndMeet) {
    // Each row is from, to and distance. Going from 7 to 3 means going on round the board, 32 - 4
    // = 28 squares, and equal squares give the full 32 instead of 0.
    const std::array<std::array<int, 3>, 4> cases{{{3, 7, 4}, {7, 3, 28}, {5, 5, 32}, {31, 0, 1}}};
    for (auto [from, to, distance] : cases)
        EXPECT_EQ(board->CalcDistance(from, to), distance) << from << " to " << to;
}

TEST_F(Paths, CornerTypesFollowTheSquareType) {
    using aqar::Movements;
    const std::pair<int, Movements> cases[] = {{0, Movements::CORNER1},
                                               {8, Movements::CORNER2},
                                               {16, Movements::CORNER3},
                                               {24, Movements::CORNER4},
                                               {1, Movements::CORNER4}};
    for (auto [n, type] : cases) EXPECT_EQ(board->GetCornerType(Square(n)), type) << n;
    // CORNER4 is also the answer for a null square and for a plain property such as square 1, so
    // getting it does not prove that the square is the prison corner.
    EXPECT_EQ(board->GetCornerType(nullptr), Movements::CORNER4);
}

TEST_F(Paths, TokensSpreadAlongTheSquareAndTheOnesAlreadyThereGlideAside) {
    auto* object = engine::GameObject::Create("Lone");
    // The z scale of 1 is the length along which the tokens spread, so the expected positions are
    // plain fractions of it, measured from the square's middle at 0.
    object->GetTransform().SetLocalScale({1.3f, 0.1f, 1.0f});
    auto* square = object->AddComponent<aqar::SquareBehavior>();
    auto token = [](const char* name, glm::vec3 at) {
        auto* o = engine::GameObject::Create(name);
        o->GetTransform().SetPosition(at);
        auto* p = o->AddComponent<aqar::PlayerBehavior>();
        // A short glide, so that the 0.5 seconds run after each change are enough for it to
        // finish.
        p->duration = 0.1f;
        return p;
    };
    auto z = [](aqar::PlayerBehavior* p) { return p->transform().position().z; };

    // LandPlayer is asked before InsertPlayer, as the slot it gives already counts the newcomer.
    // Asked afterwards, it would give the place for one token more.
    auto* a = token("a", square->LandPlayer());
    square->InsertPlayer(a);
    EXPECT_FLOAT_EQ(z(a), 0.0f);
    auto* b = token("b", square->LandPlayer());
    square->InsertPlayer(b);
    engine::HeadlessLoop::RunSeconds(0.5f);
    // With n tokens on length 1, slot i lies at -1/2 + (i + 1) / (n + 1). For two tokens this
    // gives -1/2 + 1/3 = -1/6 and 1/6; for three, as below, it gives -1/4, 0 and 1/4.
    EXPECT_NEAR(z(a), -1.0f / 6, 1e-5);  // one third of the length from its start
    EXPECT_NEAR(z(b), 1.0f / 6, 1e-5);

    auto* c = token("c", square->LandPlayer());
    square->InsertPlayer(c);
    EXPECT_FALSE(c->isMoving());  // the newcomer's own path ends on its slot
    engine::HeadlessLoop::RunSeconds(0.5f);
    EXPECT_NEAR(z(a), -0.25f, 1e-5);
    EXPECT_NEAR(z(b), 0.0f, 1e-5);
    EXPECT_NEAR(z(c), 0.25f, 1e-5);

    // Removing a token spreads the others again: b and c glide from the three-token slots to the
    // two-token ones.
    square->RemovePlayer(a);
    engine::HeadlessLoop::RunSeconds(0.5f);
    EXPECT_NEAR(z(b), -1.0f / 6, 1e-5);
    EXPECT_NEAR(z(c), 1.0f / 6, 1e-5);
}

TEST_F(Paths, TokensLineUpAlongXOnlyAtYawsOfExactlyNinetyOrTwoSeventy) {
    struct Case {
        float yaw;
        bool alongX;
        const char* log;
    } cases[] = {
        {0.0f, false, "Second Transform y = 0 local y = 0"},
        {90.0f, true, "First Transform y = 90 local y = 90"},
        {90.5f, false, "Second Transform y = 90.5 local y = 90.5"},
        {180.0f, false, "Second Transform y = 180 local y = 180"},
        {270.0f, true, "First Transform y = 270 local y = 270"},
    };
    for (const Case& c : cases) {
        auto* object = engine::GameObject::Create("Turned");
        object->GetTransform().SetLocalPosition({2.0f, 0.0f, 5.0f});
        object->GetTransform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        object->GetTransform().SetLocalScale({1.3f, 0.1f, 2.0f});
        auto* square = object->AddComponent<aqar::SquareBehavior>();
        engine::LogCapture log;
        const glm::vec3 slot0 = square->GetPlacementPosition(3, 0);
        // Slot 0 of 3 on a length of 2 lies 2 / 4 = 0.5 in from one end. At yaw 90 or 270 the row
        // starts from the high x end, so x is 2 + 1 - 0.5 = 2.5; otherwise it starts from the low
        // z end, so z is 5 - 1 + 0.5 = 4.5. The object has no parent, and no outward shift is
        // expected.
        const glm::vec3 expected = c.alongX ? glm::vec3(2.0f + 1.0f - 0.5f, 0.0f, 5.0f)
                                            : glm::vec3(2.0f, 0.0f, 5.0f - 1.0f + 0.5f);
        EXPECT_NEAR(slot0.x, expected.x, 1e-5) << c.yaw;
        EXPECT_NEAR(slot0.z, expected.z, 1e-5) << c.yaw;
        // The log line tells which of the two axes was chosen. At 90.5 it must be the second,
        // since the yaw is compared exactly and not rounded.
        EXPECT_TRUE(log.Contains(c.log)) << log.Lines().front().text;
    }
}

TEST_F(Paths, TokenRowsStandOutwardsOfTheSquaresMiddleWhereTheNameIs) {
    // A square on each side of a board centred at (10, 0, 10): the row keeps its spread along
    // the side and stands away from the middle by 0.28 of the square's depth (1.5).
    struct Case {
        glm::vec3 at;
        float yaw;
        glm::vec3 outwards;
    } cases[] = {
        {{10, 0, 4}, 90.0f, {0, 0, -1}},
        {{10, 0, 16}, 270.0f, {0, 0, 1}},
        {{4, 0, 10}, 0.0f, {-1, 0, 0}},
        {{16, 0, 10}, 180.0f, {1, 0, 0}},
    };
    auto* boardObject = engine::GameObject::Create("Middle");
    boardObject->GetTransform().SetPosition({10, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        auto* object = engine::GameObject::Create("Side", boardObject);
        // World positions are set after parenting, so c.at can be compared with the returned slots
        // without taking the parent's own position into account.
        object->GetTransform().SetPosition(c.at);
        object->GetTransform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        object->GetTransform().SetLocalScale({1.5f, 0.1f, 2.0f});
        auto* square = object->AddComponent<aqar::SquareBehavior>();
        const glm::vec3 first = square->GetPlacementPosition(4, 0);
        const glm::vec3 last = square->GetPlacementPosition(4, 3);
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 slot = square->GetPlacementPosition(4, i);
            // The projection on the outward direction must be 0.28 * 1.5 = 0.42 for each of the
            // four slots, so the whole row is shifted by the same amount.
            EXPECT_NEAR(glm::dot(slot - c.at, c.outwards), 0.28f * 1.5f, 1e-4) << i;
        }
        // Four tokens on a length of 2 stand 2 / 5 = 0.4 apart, so the first and last are three
        // gaps, or 1.2, from each other.
        EXPECT_NEAR(glm::distance(first, last), 2.0f * 3.0f / 5.0f, 1e-4)
            << "spread along the side";
        EXPECT_NEAR(glm::dot(last - first, c.outwards), 0.0f, 1e-5);
    }
}

TEST_F(Paths, SetUpPlacesEveryTokenOnTheFirstStartSquareInItsSlot) {
    std::vector<aqar::PlayerBehavior*> tokens;
    for (int i = 0; i < 3; ++i) {
        auto* o = engine::GameObject::Create("token " + std::to_string(i));
        auto* p = o->AddComponent<aqar::PlayerBehavior>();
        p->duration = 0.1f;
        // The flag is true only for the third and last token of this set.
        board->InsertPlayerInStart(p, i == 2);
        tokens.push_back(p);
    }
    EXPECT_EQ(Square(0)->players, tokens);
    // Tokens inserted earlier have to give way as later ones arrive, so the glides must finish
    // before the positions are compared with the slots for three.
    engine::HeadlessLoop::RunSeconds(0.5f);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 slot = Square(0)->GetPlacementPosition(3, i);
        const glm::vec3 at = tokens[i]->transform().position();
        EXPECT_NEAR(glm::distance(at, slot), 0.0f, 1e-5) << i;
    }
}

TEST(BoardLayout, SidesRunBetweenCornersWithExactYawsAndTheRectangleCloses) {
    // Corners at 0, 3, 8 and 11: sides of two and four squares between them.
    using T = SquareType;
    const std::vector<T> types{T::START,    T::PROPERTY, T::PROPERTY, T::CLUB,
                               T::PROPERTY, T::LUCK,     T::PROPERTY, T::PROPERTY,
                               T::BUS,      T::PROPERTY, T::PROPERTY, T::PRISON,
                               T::PROPERTY, T::PROPERTY, T::PROPERTY, T::GAS_STATION};
    const auto placements = aqar::LayOutSquares(types);
    ASSERT_EQ(placements.size(), types.size());
    // A corner takes the yaw of the side that starts at it: index 3 is already 90, 8 is 180 and 11
    // is 270.
    const std::vector<float> yaws{0,   0,   0,   90,  90,  90,  90,  90,
                                  180, 180, 180, 270, 270, 270, 270, 270};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(placements[i].yaw, yaws[i]) << i;  // exact: the slots compare with 90 and 270
        const float width = aqar::IsCornerType(types[i]) ? aqar::SquareDimensions::longWidth
                                                         : aqar::SquareDimensions::shortWidth;
        EXPECT_FLOAT_EQ(placements[i].scale.z, width) << i;
    }
    auto gap = [&](std::size_t a, std::size_t b) {
        return glm::distance(placements[a].position, placements[b].position);
    };
    // The spacing depends on the neighbours: a corner and a plain square are shortToLong apart,
    // two plain squares shortToShort.
    EXPECT_NEAR(gap(0, 1), aqar::SquareDimensions::shortToLong, 1e-5);
    EXPECT_NEAR(gap(1, 2), aqar::SquareDimensions::shortToShort, 1e-5);
    // Side 0 runs along +z, side 1 along +x; the last square meets square 0 on one line.
    EXPECT_GT(placements[3].position.z, placements[0].position.z);
    // The corners 0, 3 and 8 bound the first two sides, so comparing them gives each side's
    // direction.
    EXPECT_GT(placements[8].position.x, placements[3].position.x);
    EXPECT_NEAR(placements[15].position.z, placements[0].position.z, 1e-5);
    EXPECT_NEAR(gap(15, 0), aqar::SquareDimensions::shortToLong, 1e-5);
    // Corners on a rectangle centred on the origin.
    EXPECT_NEAR(placements[0].position.x, placements[3].position.x, 1e-5);
    EXPECT_NEAR(placements[8].position.x, placements[11].position.x, 1e-5);
    EXPECT_NEAR(placements[3].position.z, placements[8].position.z, 1e-5);
    EXPECT_NEAR(placements[0].position.z, placements[11].position.z, 1e-5);
    // Squares 0 and 8 are opposite corners, so coordinates that add up to zero put the middle of
    // the rectangle on the origin.
    EXPECT_NEAR(placements[0].position.x + placements[8].position.x, 0.0f, 1e-5);
    EXPECT_NEAR(placements[0].position.z + placements[8].position.z, 0.0f, 1e-5);
}

TEST(BoardLayout, UnevenOppositeSidesAreSpacedOutToClose) {
    using T = SquareType;
    // Side 0 has three squares, side 2 only one.
    const std::vector<T> types{T::START,    T::PROPERTY, T::PROPERTY, T::PROPERTY, T::CLUB,
                               T::PROPERTY, T::BUS,      T::PROPERTY, T::PRISON,   T::PROPERTY};
    const auto p = aqar::LayOutSquares(types);
    // The corners are 0, 4, 6 and 8. The sides 0 to 4 and 6 to 8 must come out equally long
    // although they hold three squares and one, so one spacing cannot serve both.
    EXPECT_NEAR(p[0].position.x, p[4].position.x, 1e-5);
    EXPECT_NEAR(p[6].position.x, p[8].position.x, 1e-5);
    // The two sides run in opposite directions along z, hence the absolute values.
    EXPECT_NEAR(std::abs(p[4].position.z - p[0].position.z),
                std::abs(p[6].position.z - p[8].position.z), 1e-5);
    // The last square must stand in line with square 0, or the ring would not close.
    EXPECT_NEAR(p[9].position.z, p[0].position.z, 1e-5);
    EXPECT_TRUE(aqar::LayOutSquares({}).empty());
}
