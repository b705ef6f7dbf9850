/*
 * Steps 2D bodies through headless frames and checks the ways they move: a velocity, a move
 * requested for the next step, and an immediate placement. Each test makes its body with the
 * fixture's helper, changes it, runs frames and compares the 2D position with the object's 3D
 * transform, whose z must survive. Time scale and the list of bodies are shared by the whole
 * engine.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/HeadlessLoop.h"
#include "support/CleanEngine.h"

using namespace engine;

namespace {
class Rigidbody2DTest : public testsupport::CleanEngineTest {
  protected:
    // The object is placed before the body is added, because the body takes its starting position
    // from the transform.
    Rigidbody2D* MakeBody(glm::vec3 at = {0, 0, 0}) {
        GameObject* o = GameObject::Create("Body");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<Rigidbody2D>();
    }
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

TEST_F(Rigidbody2DTest, StartsWhereItsObjectIs) {
    Rigidbody2D* body = MakeBody({3, -2, 7});
    EXPECT_EQ(body->position(), glm::vec2(3, -2));
}

TEST_F(Rigidbody2DTest, MovePositionWaitsForTheNextStepThenMovesTheTransform) {
    Rigidbody2D* body = MakeBody({0, 0, 5});
    body->MovePosition({1, 0});
    body->MovePosition({2, 1});  // the later request wins
    EXPECT_EQ(body->position(), glm::vec2(0, 0));
    EXPECT_TRUE(body->hasPendingMove());

    HeadlessLoop::RunFrames(1);
    EXPECT_EQ(body->position(), glm::vec2(2, 1));
    EXPECT_FALSE(body->hasPendingMove());
    EXPECT_EQ(body->transform().position(), glm::vec3(2, 1, 5)) << "z is kept";
}

TEST_F(Rigidbody2DTest, SetPositionIsImmediateAndCancelsAPendingMove) {
    Rigidbody2D* body = MakeBody();
    body->MovePosition({4, 4});
    body->SetPosition({-1, 2});
    EXPECT_EQ(body->transform().position(), glm::vec3(-1, 2, 0));
    HeadlessLoop::RunFrames(1);
    // A move still pending would have carried the body to (4, 4) in this frame.
    EXPECT_EQ(body->position(), glm::vec2(-1, 2));
}

TEST_F(Rigidbody2DTest, VelocityMovesInGameTimeAndAMoveReplacesItForOneStep) {
    Rigidbody2D* body = MakeBody();
    body->SetVelocity({6, -3});
    Time::SetTimeScale(2);
    HeadlessLoop::RunFrames(10);  // 1/6 s real, 1/3 s game
    EXPECT_NEAR(body->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(body->position().y, -1.0f, 1e-4f);

    body->MovePosition({10, 10});
    HeadlessLoop::RunFrames(1);
    // The velocity is still set, and at time scale 2 it would have added 0.2 to x in this step, so
    // the exact 10 shows that the move stood in for it.
    EXPECT_EQ(body->position(), glm::vec2(10, 10));

    Time::SetTimeScale(0);
    HeadlessLoop::RunFrames(5);
    EXPECT_EQ(body->position(), glm::vec2(10, 10)) << "a paused clock holds the body";
}

TEST_F(Rigidbody2DTest, NonFiniteInputIsIgnored) {
    Rigidbody2D* body = MakeBody({1, 1, 0});
    body->SetPosition({kNaN, 0});
    body->MovePosition({0, std::numeric_limits<float>::infinity()});
    body->SetVelocity({kNaN, 1});
    HeadlessLoop::RunFrames(3);
    EXPECT_EQ(body->position(), glm::vec2(1, 1));
    // One bad component rejects the whole vector: the valid y of 1 is not taken over either.
    EXPECT_EQ(body->velocity(), glm::vec2(0, 0));
}

TEST_F(Rigidbody2DTest, OnlyEnabledBodiesStep) {
    Rigidbody2D* body = MakeBody();
    body->SetVelocity({60, 0});
    body->SetEnabled(false);
    EXPECT_TRUE(Physics2D::bodies().empty());
    HeadlessLoop::RunFrames(3);
    EXPECT_EQ(body->position(), glm::vec2(0, 0));

    body->SetEnabled(true);
    HeadlessLoop::RunFrames(1);
    // One frame at 60 units/s is 1 unit. The velocity outlived the disabling, and the three frames
    // spent disabled are not made up for.
    EXPECT_NEAR(body->position().x, 1.0f, 1e-4f);

    GameObject::Destroy(body->gameObject());
    HeadlessLoop::RunFrames(1);
    EXPECT_TRUE(Physics2D::bodies().empty());
}
