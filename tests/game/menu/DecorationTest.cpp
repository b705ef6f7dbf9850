// The menus' moving decoration: dice that rain at a constant speed and come back where they
// started once a cycle, and lights that turn a full turn per cycle.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/menu/DiceRainController.h"
#include "game/menu/RotateLights.h"
#include "support/CleanEngine.h"

namespace {

class Decoration : public testsupport::CleanEngineTest {
  protected:
    static engine::GameObject* Die(glm::vec3 at) {
        engine::GameObject* die = engine::GameObject::Create("Die");
        die->GetTransform().SetPosition(at);
        return die;
    }
    // Angle between two rotations, in degrees.
    static float AngleBetween(glm::quat a, glm::quat b) {
        // inverse(a) * b is the rotation that leads from a to b, and its angle is the one wanted.
        // Normalising first keeps rounding in the product from distorting it.
        return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
    }
};

TEST_F(Decoration, DiceFallAtTheirSpeedReappearAtTheCeilingAndComeBack) {
    engine::GameObject* die = Die({3, 4, 5});
    auto* rain = engine::GameObject::Create("Rain")->AddComponent<aqar::DiceRainController>();
    // The rain gets a handle, not the object, so a die may disappear without leaving it a dangling
    // pointer.
    rain->dice.push_back(die->GetHandle());
    const glm::quat start = die->GetTransform().rotation();
    engine::HeadlessLoop::RunFrames(1);  // first run builds the sequences

    // Defaults: 2 units a second from 4 down to -10 (7 s), then from 10 down to 4 (3 s).
    struct Check {
        float at;  // seconds since the start
        float y;
    };
    // Worked from the defaults: after 2 s, 4 - 2 * 2 = 0; after 6.5 s, 4 - 13 = -9; the floor is
    // met at 7 s, so at 8 s the die is one second below the ceiling, 10 - 2 = 8; at 9.5 s, 10 - 5
    // = 5.
    const Check checks[] = {{2.0f, 0.0f}, {6.5f, -9.0f}, {8.0f, 8.0f}, {9.5f, 5.0f}};
    float elapsed = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        // The table holds times since the start, so only the difference is run: 2, then 4.5, 1.5
        // and 1.5 seconds.
        engine::HeadlessLoop::RunSeconds(c.at - elapsed);
        elapsed = c.at;
        const glm::vec3 p = die->GetTransform().position();
        EXPECT_NEAR(p.y, c.y, 0.1f);
        // Neither the fall nor the jump to the ceiling may shift the die sideways.
        EXPECT_FLOAT_EQ(p.x, 3.0f);
        EXPECT_FLOAT_EQ(p.z, 5.0f);
    }
    EXPECT_GT(AngleBetween(start, die->GetTransform().rotation()), 10.0f) << "it tumbles";
    engine::HeadlessLoop::RunSeconds(10.0f - elapsed);
    EXPECT_NEAR(die->GetTransform().position().y, 4.0f, 0.1f) << "a cycle ends where it began";
    EXPECT_LT(AngleBetween(start, die->GetTransform().rotation()), 3.0f) << "a full turn";
    // Twelve seconds in all, two into the second cycle, so the height must equal that of the first
    // check.
    engine::HeadlessLoop::RunSeconds(2.0f);
    EXPECT_NEAR(die->GetTransform().position().y, 0.0f, 0.1f) << "and the next cycle runs";
}

TEST_F(Decoration, RainThatCannotFallLeavesTheDiceStill) {
    struct Case {
        float speed, floor, ceiling;
    };
    // In turn: no speed, a negative speed, no distance between floor and ceiling, and a floor
    // above the ceiling. Each must leave the die at its height of 1 and log a line.
    const Case cases[] = {{0, -10, 10}, {-1, -10, 10}, {2, 5, 5}, {2, 10, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Each case starts from an empty engine, so that the dice and rain of the previous one do
        // not take part.
        engine::Engine::Reset();
        engine::LogCapture log;
        engine::GameObject* die = Die({0, 1, 0});
        auto* rain = engine::GameObject::Create("Rain")->AddComponent<aqar::DiceRainController>();
        rain->dice.push_back(die->GetHandle());
        // An empty handle in the list must not disturb the component either.
        rain->dice.push_back({});  // a die that is gone
        rain->speed = c.speed;
        rain->floor = c.floor;
        rain->ceiling = c.ceiling;
        engine::HeadlessLoop::RunSeconds(1);
        EXPECT_FLOAT_EQ(die->GetTransform().position().y, 1.0f);
        EXPECT_TRUE(log.Contains("DiceRainController"));
    }
}

TEST_F(Decoration, LightsTurnAFullTurnPerCycleAboutTheirZAxis) {
    engine::GameObject* lights = engine::GameObject::Create("Lights");
    auto* rotate = lights->AddComponent<aqar::RotateLights>();
    rotate->_lights = lights->GetHandle();
    engine::HeadlessLoop::RunFrames(1);
    const glm::quat start = lights->GetTransform().rotation();
    engine::HeadlessLoop::RunSeconds(0.5f);  // a quarter of the default 2 s
    EXPECT_NEAR(AngleBetween(start, lights->GetTransform().rotation()), 90.0f, 3.0f);
    // A turn about z leaves the forward direction on z; any tilt about x or y would lower this
    // value.
    EXPECT_NEAR(lights->GetTransform().forward().z, 1.0f, 1e-4f) << "about z only";
    // Brings the total to 2 s, a full turn, so the lights are back at the start. The next second
    // adds half a turn, which shows that the cycle repeats.
    engine::HeadlessLoop::RunSeconds(1.5f);
    EXPECT_LT(AngleBetween(start, lights->GetTransform().rotation()), 3.0f);
    engine::HeadlessLoop::RunSeconds(1.0f);
    EXPECT_NEAR(AngleBetween(start, lights->GetTransform().rotation()), 180.0f, 3.0f)
        << "it keeps turning";
}

}  // namespace
