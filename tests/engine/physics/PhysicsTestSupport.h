/*
 * Gives physics tests a fixture that advances the engine in steps of a sixtieth of a second and
 * builds boxes with or without a body. The builders place an object before adding its collider
 * and, for Body, add the Rigidbody last.
 */
#pragma once
// A clean engine per test, and builders of the boxes most physics tests need.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/CleanEngine.h"

namespace physicstest {

class PhysicsTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        // A fixed seed gives each test the same random numbers on every run.
        engine::Random::InitState(1234);
    }

  public:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60.0f);
    }
    // Frames until the condition holds; the number run, or -1 when it never held.
    template <class Fn>
    static int FramesUntil(Fn&& condition, int maxFrames) {
        // The condition is asked before each frame, so one that already holds returns 0 without
        // running any.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return i;
            engine::Engine::Frame(1.0f / 60.0f);
        }
        // Asks once more after the last frame, so a condition met by that frame gives maxFrames
        // and not -1.
        return condition() ? maxFrames : -1;
    }

    // Has a collider but no Rigidbody. The position is in world space, even under a parent, and
    // the size is the full edge length, not half of it.
    static engine::GameObject* StaticBox(const char* name, glm::vec3 position, glm::vec3 size,
                                         engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->GetTransform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>(size);
        return o;
    }
    // A 20 × 1 × 20 floor whose top is at y = 0.
    static engine::GameObject* Floor() { return StaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
    static engine::Rigidbody* Body(const char* name, glm::vec3 position, float side = 1.0f) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>(glm::vec3(side));
        return o->AddComponent<engine::Rigidbody>();
    }
    // Looked up on each call, so after a scene change it follows the new active scene.
    static engine::PhysicsWorld* ActiveWorld() {
        return engine::PhysicsWorld::Find(engine::SceneManager::ActiveScene());
    }
};

}  // namespace physicstest
