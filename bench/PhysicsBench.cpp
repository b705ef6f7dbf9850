// One physics step of the board: two dice-sized bodies over a floor, four walls and a ring of
// 36 squares (41 static boxes).

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;

// Every box starts as collider only. Only the dice get a Rigidbody afterwards, through the
// returned pointer, so the floor, walls and squares stay static.
GameObject* Box(const char* name, glm::vec3 position, glm::vec3 size, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetPosition(position);
    o->AddComponent<BoxCollider>(size)->SetLayer(layer);
    return o;
}

// Builds a fresh scene and resets the engine again on destruction, so each benchmark starts from
// the same board. The fixed seed makes the series of throws repeat too.
struct Board {
    Rigidbody* dice[2];
    engine::PhysicsWorld* world;

    Board() {
        engine::Engine::Reset();
        engine::Random::InitState(11);
        Box("Floor", {0, -0.5f, 0}, {12, 1, 12});
        const int wall = Physics::kIgnoreRaycastLayer;
        Box("WallE", {6, 1, 0}, {0.2f, 2, 12}, wall);
        Box("WallW", {-6, 1, 0}, {0.2f, 2, 12}, wall);
        Box("WallN", {0, 1, 6}, {12, 2, 0.2f}, wall);
        Box("WallS", {0, 1, -6}, {12, 2, 0.2f}, wall);
        for (int side = 0; side < 4; ++side)
            for (int i = 0; i < 9; ++i) {
                // t runs from -4.5 to 3.5, so each side holds its first corner and leaves the last
                // to the next side. Side 0 ends at x = 3.5, and side 1 begins at (4.5, -4.5). That
                // gives 4 * 9 = 36 squares with no corner doubled.
                const float t = -4.5f + static_cast<float>(i);
                const glm::vec3 at[] = {
                    {t, 0.1f, -4.5f}, {4.5f, 0.1f, t}, {-t, 0.1f, 4.5f}, {-4.5f, 0.1f, -t}};
                Box("Square", at[side], {1, 0.2f, 1});
            }
        // Both dice are created at the same point. Throw() moves them to x = -1 and x = 1 before
        // the first step, so they never start a step inside each other.
        for (int i = 0; i < 2; ++i) {
            GameObject* die = Box(i ? "Die2" : "Die1", {0, 2, 0}, glm::vec3(0.4f));
            dice[i] = die->AddComponent<Rigidbody>();
        }
        world = engine::PhysicsWorld::Find(engine::SceneManager::ActiveScene());
        Throw();
    }
    ~Board() { engine::Engine::Reset(); }

    // Starts both dice at z = -3 with a push towards +z and a random sideways force and spin. It
    // sets no velocity, so it is called only on new dice or on dice that have gone to sleep.
    void Throw() {
        for (int i = 0; i < 2; ++i) {
            dice[i]->SetPosition({i ? 1.0f : -1.0f, 2, -3});
            dice[i]->AddForce({static_cast<float>(engine::Random::Range(-40, 40)), 0, 40});
            dice[i]->AddTorque(glm::vec3(engine::Random::Range(-30, 30),
                                         engine::Random::Range(-30, 30),
                                         engine::Random::Range(-30, 30)) *
                               0.01f);
        }
    }
    bool Asleep() const { return dice[0]->IsSleeping() && dice[1]->IsSleeping(); }
};

void BM_PhysicsStepDiceTumbling(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.world->Step(Physics::kFixedStep);
        // Sleeping dice would make the step cheaper and blur the figure, so they are thrown again
        // with the clock stopped.
        if (board.Asleep()) {
            state.PauseTiming();
            board.Throw();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PhysicsStepDiceTumbling);

void BM_PhysicsStepDiceAsleep(benchmark::State& state) {
    Board board;
    while (!board.Asleep()) board.world->Step(Physics::kFixedStep);
    for (auto _ : state) board.world->Step(Physics::kFixedStep);
}
BENCHMARK(BM_PhysicsStepDiceAsleep);

// A whole frame while the dice roll at three times game speed: three fixed steps.
void BM_PhysicsFrameAtTimeScale3(benchmark::State& state) {
    Board board;
    // Set after the board is built, because its constructor resets the engine. A frame of 1/60 s
    // then covers 0.05 s of game time.
    engine::Time::SetTimeScale(3);
    for (auto _ : state) {
        engine::Engine::Frame(1.0f / 60.0f);
        if (board.Asleep()) {
            state.PauseTiming();
            board.Throw();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PhysicsFrameAtTimeScale3);

void BM_TapRaycastOverTheBoard(benchmark::State& state) {
    Board board;
    while (!board.Asleep()) board.world->Step(Physics::kFixedStep);
    for (auto _ : state) {
        // The ray falls on the square centred at (4.5, 0.5), which spans z from 0 to 1. Its top is
        // at y = 0.2, so the hit lies 9.8 below the start unless a die came to rest there.
        auto hit = Physics::Raycast({4.5f, 10, 0.3f}, {0, -1, 0});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_TapRaycastOverTheBoard);

}  // namespace
