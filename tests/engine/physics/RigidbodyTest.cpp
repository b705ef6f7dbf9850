/*
 * Runs rigid bodies through whole engine frames and checks their motion, sleep, kinematic mode,
 * forces, membership in the world and response to bad input. A change made through the body or its
 * transform is usually followed by some frames, after which body and transform are compared with
 * hand-computed values or with another run. Tests that repeat a setup call the engine reset before
 * each round, because the world, the random generator and the time scale are shared. The
 * comparisons between runs are bitwise, so a change in step order or arithmetic that differs
 * between the runs makes them fail.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"

namespace physicstest {
namespace {
using engine::ForceMode;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;

// The expected velocities and positions below are worked out with this step length, so they hold
// only while one frame at time scale 1 runs one fixed step of 1/60 s.
constexpr float kDt = 1.0f / 60.0f;

using Rigidbodies = PhysicsTest;

TEST_F(Rigidbodies, BodyFallsAndSleepsOnTheFloor) {
    Floor();
    Rigidbody* body = Body("Die", {0, 3, 0});
    Frames(10);
    EXPECT_LT(body->transform().position().y, 3.0f);
    EXPECT_LT(body->velocity().y, 0.0f);
    EXPECT_FALSE(body->IsSleeping());

    EXPECT_GE(FramesUntil([&] { return body->IsSleeping(); }, 600), 0);
    // The cube's half height is 0.5 and the floor's top is at 0. The tolerance leaves room for the
    // solver's small gap or overlap, while the velocity of a sleeping body must be exactly zero.
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(body->transform().position(), body->position());
    EXPECT_EQ(body->velocity(), glm::vec3(0));
}

TEST_F(Rigidbodies, KinematicBodyIgnoresGravityAndForcesAndFollowsItsObject) {
    Rigidbody* body = Body("Lift", {0, 3, 0});
    body->SetKinematic(true);
    // Every kind of push is tried before the first step, so one that was merely stored and applied
    // later would show up as a moved body after the 30 frames.
    body->AddForce({100, 0, 0});
    body->AddForce({100, 0, 0}, ForceMode::IMPULSE);
    body->AddTorque({0, 50, 0});
    body->SetVelocity({1, 2, 3});
    Frames(30);
    EXPECT_EQ(body->position(), glm::vec3(0, 3, 0));
    EXPECT_EQ(body->velocity(), glm::vec3(0));
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0));
    // A kinematic body counts as sleeping as long as nobody moves its object.
    EXPECT_TRUE(body->IsSleeping());

    // Moved by hand, it moves the physics and stays awake for the step that saw the move.
    body->transform().SetPosition({2, 3, 0});
    Frames(1);
    EXPECT_EQ(body->position(), glm::vec3(2, 3, 0));
    EXPECT_FALSE(body->IsSleeping());
    Frames(1);
    EXPECT_TRUE(body->IsSleeping());

    // Back to dynamic it falls from where its object stands.
    body->SetKinematic(false);
    EXPECT_FALSE(body->IsSleeping());
    Frames(10);
    EXPECT_LT(body->position().y, 3.0f);
    EXPECT_FLOAT_EQ(body->position().x, 2.0f);
}

TEST_F(Rigidbodies, ForceOrTorqueAppliedOnceChangesVelocityOnce) {
    struct Case {
        const char* what;
        ForceMode mode;
        glm::vec3 force, torque;
        glm::vec3 velocity, spin;  // for mass 2, a 1-unit cube
    };
    const glm::vec3 none(0);
    // A solid cube's moment of inertia is mass times side squared over 6, here 2 * 1 / 6 = 1/3,
    // and it is the same about each axis.
    const float inertia = 2.0f / 6.0f;
    // A force acts for one step and an impulse acts whole. For mass 2 the force of 6 gives 6 / 60
    // / 2 = 0.05, while the impulse of 6 gives 3. The torque of 4 gives 4 / 60 * 3 = 0.2, and the
    // torque impulse of 1 gives 3.
    const Case cases[] = {
        {"force", ForceMode::FORCE, {6, 0, 0}, none, {6 * kDt / 2, 0, 0}, none},
        {"impulse", ForceMode::IMPULSE, {6, 0, 0}, none, {3, 0, 0}, none},
        {"torque", ForceMode::FORCE, none, {0, 0, 4}, none, {0, 0, 4 * kDt / inertia}},
        {"torque impulse", ForceMode::IMPULSE, none, {0, 1, 0}, none, {0, 1 / inertia, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::Reset();
        Rigidbody* body = Body("Box", {0, 0, 0});
        body->SetMass(2);
        body->SetUseGravity(false);
        // A new body has an angular drag of 0.5, which would wear the spin down over the 21 frames
        // and spoil the comparison.
        body->SetAngularDrag(0);
        body->AddForce(c.force, c.mode);
        body->AddTorque(c.torque, c.mode);
        // The second round runs 20 frames more without new input. A force that was not cleared
        // after its first step would keep raising the velocity.
        for (int frames : {1, 20}) {
            Frames(frames);
            EXPECT_NEAR(glm::length(body->velocity() - c.velocity), 0, 1e-5f);
            EXPECT_NEAR(glm::length(body->angularVelocity() - c.spin), 0, 1e-4f);
        }
        // All 21 steps move the body at full speed, the first one included, since the velocity is
        // updated before the position. The impulse case gives 3 * 21 / 60 = 1.05.
        EXPECT_NEAR(body->position().x, c.velocity.x * 21 * kDt, 1e-4f);
    }
}

TEST_F(Rigidbodies, TimeScaleThreeRunsThreeFixedStepsPerFrame) {
    auto fall = [&](float scale, int frames, int* framesToFloor) {
        engine::Engine::Reset();
        Floor();
        Rigidbody* body = Body("Die", {0, 6, 0});
        body->AddTorque({3, 1, 2}, ForceMode::IMPULSE);
        engine::Time::SetTimeScale(scale);
        *framesToFloor = FramesUntil([&] { return body->position().y < 0.9f; }, 1000);
        // Tops the run up to the wanted total, so that both runs end after the same number of
        // steps: 150 frames at scale 1 and 50 at scale 3 both make 150.
        Frames(frames - *framesToFloor);
        EXPECT_EQ(ActiveWorld()->stepCount(), static_cast<long>(frames * scale));
        return std::pair(body->position(), body->rotation());
    };
    int normalFrames = 0, fastFrames = 0;
    const auto normal = fall(1, 150, &normalFrames);
    const auto fast = fall(3, 50, &fastFrames);
    // The same game time in a third of the frames, down to the bit.
    EXPECT_NEAR(fastFrames, normalFrames / 3.0, 1.0);
    // Comparing the bytes allows no tolerance: positions must match in every bit, so even 0 and -0
    // would count as different.
    EXPECT_EQ(std::memcmp(&normal.first, &fast.first, sizeof normal.first), 0);
    EXPECT_EQ(std::memcmp(&normal.second, &fast.second, sizeof normal.second), 0);
}

TEST_F(Rigidbodies, TimeScaleZeroPausesAndLongFramesAreCapped) {
    Rigidbody* body = Body("Die", {0, 6, 0});
    engine::Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(ActiveWorld()->stepCount(), 0);
    EXPECT_EQ(body->position(), glm::vec3(0, 6, 0));
    engine::Time::SetTimeScale(1);
    engine::Engine::Frame(10.0f);
    // Ten seconds would need 600 steps of 1/60 s. The total equals the cap, which also shows that
    // the five paused frames added none.
    EXPECT_EQ(ActiveWorld()->stepCount(), Physics::kMaxStepsPerFrame);
}

// Two dice thrown from the same spot with seeded forces and torques, each throw from where the
// last left them; the resting poses of every throw.
std::vector<float> SeededThrows(std::uint64_t seed) {
    engine::Engine::Reset();
    engine::Random::InitState(seed);
    PhysicsTest::Floor();
    PhysicsTest::StaticBox("WallE", {4, 1, 0}, {0.2f, 2, 8});
    PhysicsTest::StaticBox("WallW", {-4, 1, 0}, {0.2f, 2, 8});
    PhysicsTest::StaticBox("WallN", {0, 1, 4}, {8, 2, 0.2f});
    PhysicsTest::StaticBox("WallS", {0, 1, -4}, {8, 2, 0.2f});
    Rigidbody* dice[] = {PhysicsTest::Body("Die1", {-1, 2, 0}, 0.4f),
                         PhysicsTest::Body("Die2", {1, 2, 0}, 0.4f)};
    std::vector<float> poses;
    for (int t = 0; t < 6; ++t) {
        for (Rigidbody* d : dice) {
            // Only the position is put back; the rotation stays as the last throw left it, so a
            // difference in one throw carries over into the following ones.
            d->SetPosition(d == dice[0] ? glm::vec3(-1, 2, 0) : glm::vec3(1, 2, 0));
            d->AddForce({engine::Random::Range(-400, 400) * 0.1f, 0, 30});
            d->AddTorque(glm::vec3(engine::Random::Range(-30, 30), engine::Random::Range(-30, 30),
                                   engine::Random::Range(-30, 30)) *
                         0.01f);
        }
        // A throw that has not come to rest within 1200 frames, 20 s of game time, fails here
        // instead of recording a pose in flight.
        EXPECT_GE(PhysicsTest::FramesUntil(
                      [&] { return dice[0]->IsSleeping() && dice[1]->IsSleeping(); }, 1200),
                  0);
        for (Rigidbody* d : dice) {
            const glm::vec3 p = d->transform().position();
            const glm::quat q = d->transform().rotation();
            // Seven numbers for each die make 14 a throw and 84 for the six throws. The order is
            // fixed, because the callers compare the lists byte by byte.
            poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
    }
    return poses;
}

TEST_F(Rigidbodies, SeededThrowsRepeatBitForBit) {
    const std::vector<float> first = SeededThrows(2024);
    const std::vector<float> again = SeededThrows(2024);
    const std::vector<float> other = SeededThrows(7);
    ASSERT_EQ(first.size(), again.size());
    EXPECT_EQ(std::memcmp(first.data(), again.data(), first.size() * sizeof(float)), 0);
    // Guards against a comparison that passes for the wrong reason, such as throws that ignore the
    // seed.
    EXPECT_NE(first, other);
}

TEST_F(Rigidbodies, DisabledOrDestroyedBodiesLeaveTheWorld) {
    Floor();
    Rigidbody* body = Body("Die", {0, 3, 0});
    auto hitName = [] {
        auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
        return hit ? hit->gameObject->GetName() : std::string("nothing");
    };
    EXPECT_EQ(hitName(), "Die");
    EXPECT_EQ(ActiveWorld()->bodyCount(), 1);

    body->SetEnabled(false);
    // Disabling takes the body out at once, without a frame in between, and its collider no longer
    // stops rays. It must not turn into a static one, or the ray would still name the die.
    EXPECT_EQ(ActiveWorld()->bodyCount(), 0);
    EXPECT_EQ(hitName(), "Floor");
    EXPECT_TRUE(body->IsSleeping());
    Frames(10);
    // A body outside the world is not stepped, so its object hangs where it was.
    EXPECT_EQ(body->transform().position(), glm::vec3(0, 3, 0));

    body->SetEnabled(true);
    EXPECT_EQ(hitName(), "Die");
    body->gameObject()->SetActive(false);
    EXPECT_EQ(hitName(), "Floor");
    body->gameObject()->SetActive(true);

    // Destruction waits for the end of the frame; the floor goes the same way.
    GameObject::Destroy(body->gameObject());
    EXPECT_EQ(hitName(), "Die");
    Frames(1);
    EXPECT_EQ(hitName(), "Floor");
    EXPECT_EQ(ActiveWorld()->bodyCount(), 0);
    GameObject::Destroy(GameObject::Find("Floor"));
    Frames(1);
    EXPECT_EQ(hitName(), "nothing");
    EXPECT_EQ(ActiveWorld()->staticCount(), 0);
}

TEST_F(Rigidbodies, BodyAndColliderMeetInEitherOrder) {
    for (bool colliderFirst : {true, false}) {
        SCOPED_TRACE(colliderFirst ? "collider first" : "body first");
        engine::Engine::Reset();
        Floor();
        GameObject* die = GameObject::Create("Die");
        die->GetTransform().SetPosition({0, 3, 0});
        if (colliderFirst) die->AddComponent<engine::BoxCollider>();
        Rigidbody* body = die->AddComponent<Rigidbody>();
        if (!colliderFirst) die->AddComponent<engine::BoxCollider>();
        // A collider without a body is static. When the body arrives second it has to take the
        // existing collider over, or the die would count as a second static.
        EXPECT_EQ(ActiveWorld()->staticCount(), 1);  // the floor only
        ASSERT_EQ(body->colliders().size(), 1u);
        FramesUntil([&] { return body->IsSleeping(); }, 600);
        EXPECT_NEAR(body->position().y, 0.5f, 0.02f);
    }
}

TEST_F(Rigidbodies, ScalingTheObjectResizesItsBody) {
    Floor();
    Rigidbody* body = Body("Die", {0, 1, 0});
    FramesUntil([&] { return body->IsSleeping(); }, 600);
    body->transform().SetLocalScale(glm::vec3(2));
    // The new size reaches the body in the next frame, which also wakes it: the cube of side 2 is
    // now half sunk in the floor and has to rise until its centre is at 1.
    Frames(1);
    EXPECT_FALSE(body->IsSleeping());
    FramesUntil([&] { return body->IsSleeping(); }, 600);
    EXPECT_NEAR(body->position().y, 1.0f, 0.02f);
}

TEST_F(Rigidbodies, MovingADynamicObjectByHandTeleportsItsBodyKeepingItsVelocity) {
    Rigidbody* body = Body("Puck", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    Frames(1);
    body->transform().SetPosition({10, 0, 0});
    Frames(1);
    // The teleport comes first and the step then adds one move at the kept velocity: 10 + 1/60.
    EXPECT_NEAR(body->position().x, 10 + kDt, 1e-5f);
    EXPECT_EQ(body->velocity(), glm::vec3(1, 0, 0));

    body->SetPosition({-5, 1, 0});
    // Unlike a move through the transform, this one needs no frame: body and object both stand at
    // the new place at once.
    EXPECT_EQ(body->position(), glm::vec3(-5, 1, 0));
    EXPECT_EQ(body->transform().position(), glm::vec3(-5, 1, 0));
}

TEST_F(Rigidbodies, SleepHoldsABodyUntilWokenAndSpinIsCapped) {
    Rigidbody* body = Body("Die", {0, 5, 0});
    body->Sleep();
    Frames(30);
    EXPECT_TRUE(body->IsSleeping());
    // The body sleeps in mid-air with nothing under it, so gravity alone must not wake it.
    EXPECT_EQ(body->position(), glm::vec3(0, 5, 0));
    body->WakeUp();
    Frames(5);
    EXPECT_LT(body->position().y, 5.0f);

    body->SetMaxAngularVelocity(2);
    body->AddTorque({0, 100, 0}, ForceMode::IMPULSE);
    Frames(1);
    // The unit cube of mass 1 has an inertia of 1/6, so this impulse asks for 600 rad/s and the
    // cap of 2 has to cut it.
    EXPECT_LE(glm::length(body->angularVelocity()), 2.0f + 1e-4f);
}

TEST_F(Rigidbodies, OutOfRangeSettingsAreIgnored) {
    const float nan = std::nanf("");
    Rigidbody* body = Body("Die", {0, 5, 0});
    for (float bad : {0.0f, -1.0f, nan}) body->SetMass(bad);
    for (float bad : {-0.1f, 1.5f, nan}) {
        body->SetDrag(bad);
        body->SetAngularDrag(bad);
    }
    body->AddForce({nan, 0, 0});
    body->AddTorque({0, nan, 0});
    body->SetVelocity({nan, 0, 0});
    body->SetPosition({0, nan, 0});
    // These are the values a new body starts with, so each refused call left its setting alone.
    // Zero mass is refused as well.
    EXPECT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(body->drag(), 0.0f);
    EXPECT_EQ(body->angularDrag(), 0.5f);
    Frames(10);
    const glm::vec3 p = body->position();
    // One accepted NaN would spread through velocity and position in the following steps. Having
    // fallen shows that the body still simulates normally after the refusals.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_LT(p.y, 5.0f);
}

}  // namespace
}  // namespace physicstest
