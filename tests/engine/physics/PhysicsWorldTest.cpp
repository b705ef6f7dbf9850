/*
 * Loads small scenes one after another and checks which physics world, colliders and settings
 * survive the change. Each load is followed by one frame before the world is inspected, and rays
 * cast straight down tell which box stands at a spot. Gravity and sleep delay are held outside the
 * worlds, so the last test reads them back after an engine reset.
 */
#include <string>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {
using engine::GameObject;
using engine::Physics;
using engine::PhysicsWorld;
using engine::SceneManager;

std::string HitBelow(glm::vec3 origin) {
    auto hit = Physics::Raycast(origin, {0, -1, 0});
    return hit ? hit->gameObject->GetName() : "nothing";
}

using SceneWorlds = PhysicsTest;

TEST_F(SceneWorlds, EachSceneHasItsOwnWorldDroppedWhenAnotherLoads) {
    SceneManager::RegisterScene("A", [](engine::SceneBuild&) {
        StaticBox("BoxA", {0, 0, 0}, glm::vec3(1));
    });
    SceneManager::RegisterScene("B", [](engine::SceneBuild&) {
        StaticBox("BoxB", {5, 0, 0}, glm::vec3(1));
    });
    SceneManager::LoadScene("A");
    Frames(1);
    ASSERT_NE(ActiveWorld(), nullptr);
    EXPECT_EQ(ActiveWorld()->staticCount(), 1);
    EXPECT_EQ(HitBelow({0, 5, 0}), "BoxA");

    SceneManager::LoadScene("B");
    Frames(1);
    EXPECT_EQ(PhysicsWorld::worldCount(), 1);
    EXPECT_EQ(ActiveWorld()->scene(), SceneManager::ActiveScene());
    EXPECT_EQ(ActiveWorld()->staticCount(), 1);
    // BoxA stood under x = 0 and BoxB spans x 4.5 to 5.5, so a hit here would mean that the first
    // scene's collider had outlived its world.
    EXPECT_EQ(HitBelow({0, 5, 0}), "nothing");
    EXPECT_EQ(HitBelow({5, 5, 0}), "BoxB");

    engine::Engine::Reset();
    EXPECT_EQ(PhysicsWorld::worldCount(), 0);
}

TEST_F(SceneWorlds, KeptBodyLandsOnTheNextScenesFloor) {
    SceneManager::RegisterScene("Sky", [](engine::SceneBuild&) {});
    SceneManager::RegisterScene("Ground", [](engine::SceneBuild&) { Floor(); });
    SceneManager::LoadScene("Sky");
    Frames(1);
    engine::Rigidbody* die = Body("Die", {0, 3, 0});
    GameObject::DontDestroyOnLoad(die->gameObject());
    Frames(5);
    const float before = die->position().y;
    EXPECT_LT(before, 3.0f);

    SceneManager::LoadScene("Ground");
    Frames(1);
    EXPECT_LT(die->position().y, before);
    EXPECT_EQ(ActiveWorld()->bodyCount(), 1);
    EXPECT_GE(FramesUntil([&] { return die->IsSleeping(); }, 600), 0);
    EXPECT_NEAR(die->position().y, 0.5f, 0.02f);
}

TEST_F(SceneWorlds, GravityAndSleepDelayAreRunWideUntilReset) {
    engine::Rigidbody* body = Body("Puck", {0, 0, 0});
    Physics::SetGravity({2, 0, 0});
    Physics::SetGravity({std::nanf(""), 0, 0});
    Physics::SetSleepDelay(0);  // would mean never sleeping
    Frames(30);
    // Thirty steps of 1/60 s under 2 units/s² give about 0.26, so the earlier valid gravity is
    // still in force after the NaN one. An unchanged y shows that the default pull was replaced,
    // not added to.
    EXPECT_GT(body->position().x, 0.2f);
    EXPECT_EQ(body->position().y, 0.0f);
    EXPECT_EQ(Physics::sleepDelay(), Physics::kDefaultSleepDelay);

    Physics::SetSleepDelay(2);
    engine::Engine::Reset();
    EXPECT_EQ(Physics::gravity(), Physics::kDefaultGravity);
    EXPECT_EQ(Physics::sleepDelay(), Physics::kDefaultSleepDelay);
}

}  // namespace
}  // namespace physicstest
