// A world where every body sleeps is not simulated, yet wakes on anything that moves a body,
// and what comes after is the same to the bit as if every step had run.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;

// A box at rest on the floor, with one quiet step already run; the simulated step count then.
Rigidbody* SettledBox() {
    PhysicsTest::Floor();
    Rigidbody* body = PhysicsTest::Body("Box", {0, 0.6f, 0});
    EXPECT_GE(PhysicsTest::FramesUntil([&] { return body->IsSleeping(); }, 600), 0);
    PhysicsTest::Frames(2);
    return body;
}

using QuietWorld = PhysicsTest;

TEST_F(QuietWorld, StillWorldPassesStepsWithoutSimulating) {
    Rigidbody* body = SettledBox();
    PhysicsWorld* world = ActiveWorld();
    const long simulated = world->simulatedStepCount(), steps = world->stepCount();
    const glm::vec3 rest = body->position();
    Frames(120);
    EXPECT_EQ(world->simulatedStepCount(), simulated);
    EXPECT_EQ(world->stepCount(), steps + 120) << "game time still passes";
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->position(), rest);
    EXPECT_EQ(body->transform().position(), rest);
}

TEST_F(QuietWorld, AnythingThatMovesABodyWakesTheWorld) {
    // clang-format off
    const std::vector<std::pair<std::string, std::function<void(Rigidbody&)>>> wakers = {
        {"force", [](Rigidbody& b) { b.AddForce({0, 400, 0}); }},
        {"torque", [](Rigidbody& b) { b.AddTorque({0, 50, 0}); }},
        {"velocity", [](Rigidbody& b) { b.SetVelocity({0, 3, 0}); }},
        {"wake up", [](Rigidbody& b) { b.WakeUp(); }},
        {"move by hand", [](Rigidbody& b) { b.transform().SetPosition({2, 3, 0}); }},
        {"parent moved", [](Rigidbody& b) {
             GameObject* holder = GameObject::Create("Holder");
             b.gameObject()->SetParent(holder);
             holder->GetTransform().SetPosition({0, 2, 0});
         }},
        {"made kinematic", [](Rigidbody& b) { b.SetKinematic(true); }},
        {"gravity off", [](Rigidbody& b) { b.SetUseGravity(false); }},
    };
    // clang-format on
    for (const auto& [name, wake] : wakers) {
        SCOPED_TRACE(name);
        engine::Engine::Reset();
        Rigidbody* body = SettledBox();
        PhysicsWorld* world = ActiveWorld();
        Frames(10);
        const long simulated = world->simulatedStepCount();
        wake(*body);
        Frames(1);
        EXPECT_EQ(world->simulatedStepCount(), simulated + 1);
    }
}

TEST_F(QuietWorld, KinematicBodyMovedByHandWakesTheWorldAndRestsAgain) {
    Rigidbody* body = SettledBox();
    body->SetKinematic(true);
    Frames(3);
    PhysicsWorld* world = ActiveWorld();
    long simulated = world->simulatedStepCount();
    Frames(10);
    EXPECT_EQ(world->simulatedStepCount(), simulated);
    for (int i = 0; i < 5; ++i) {
        body->transform().SetPosition({0.1f * static_cast<float>(i), 1, 0});
        Frames(1);
    }
    EXPECT_EQ(world->simulatedStepCount(), simulated + 5);
    Frames(10);
    simulated = world->simulatedStepCount();
    Frames(10);
    EXPECT_EQ(world->simulatedStepCount(), simulated);
}

// A static collider moved by code while the world sleeps stands where it was put: a ray
// finds it there, and a body dropped on it lands on it there.
TEST_F(QuietWorld, StaticMovedWhileTheWorldSleepsIsMetAtItsNewPlace) {
    Rigidbody* box = SettledBox();
    GameObject* holder = GameObject::Create("Holder");
    GameObject* shelf = StaticBox("Shelf", {0, 2, 0}, {2, 0.2f, 2}, holder);
    Frames(30);
    holder->GetTransform().SetPosition({6, 0, 0});
    Frames(30);
    const auto there = engine::Physics::Raycast({6, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(there.has_value());
    EXPECT_EQ(there->gameObject, shelf);
    EXPECT_NEAR(there->point.y, 2.1f, 1e-4f);
    const auto before = engine::Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->gameObject, box->gameObject()) << "the old place is empty";

    Rigidbody* dropped = Body("Dropped", {6, 4, 0}, 0.4f);
    EXPECT_GE(FramesUntil([&] { return dropped->IsSleeping(); }, 600), 0);
    EXPECT_NEAR(dropped->position().y, 2.3f, 0.02f);
}

// Throws onto a floor of tiles (a die often rests on several, so the order of its contacts
// counts), with still spells between them, a presentation-like kinematic move and tiles
// turned meanwhile; the poses after each throw and the frames each took to rest.
std::vector<float> ThrowsWithPauses(bool passQuietSteps) {
    engine::Engine::Reset();
    PhysicsWorld::SetPassQuietSteps(passQuietSteps);
    engine::Random::InitState(99);
    PhysicsTest::Floor();
    GameObject* east = PhysicsTest::StaticBox("WallE", {4, 1, 0}, {0.2f, 2, 8});
    PhysicsTest::StaticBox("WallW", {-4, 1, 0}, {0.2f, 2, 8});
    PhysicsTest::StaticBox("WallN", {0, 1, 4}, {8, 2, 0.2f});
    PhysicsTest::StaticBox("WallS", {0, 1, -4}, {8, 2, 0.2f});
    std::vector<GameObject*> tiles;
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            tiles.push_back(PhysicsTest::StaticBox(
                "Tile", {static_cast<float>(x), 0.05f, static_cast<float>(z)}, {1, 0.1f, 1}));
    Rigidbody* dice[] = {PhysicsTest::Body("Die1", {-1, 2, 0}, 0.4f),
                         PhysicsTest::Body("Die2", {1, 2, 0}, 0.4f)};
    std::vector<float> out;
    for (int t = 0; t < 5; ++t) {
        for (Rigidbody* d : dice) {
            d->SetKinematic(false);
            d->SetPosition(d == dice[0] ? glm::vec3(-1, 2, 0) : glm::vec3(1, 2, 0));
            d->AddForce({engine::Random::Range(-400, 400) * 0.1f, 0, 30});
            d->AddTorque(glm::vec3(engine::Random::Range(-30, 30), engine::Random::Range(-30, 30),
                                   engine::Random::Range(-30, 30)) *
                         0.01f);
        }
        const int frames = PhysicsTest::FramesUntil(
            [&] { return dice[0]->IsSleeping() && dice[1]->IsSleeping(); }, 1200);
        out.push_back(static_cast<float>(frames));
        for (Rigidbody* d : dice) {
            const glm::vec3 p = d->transform().position();
            const glm::quat q = d->transform().rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        // Shown like a result: lifted by hand for a while, then left to rest.
        dice[0]->SetKinematic(true);
        for (int i = 0; i < 20; ++i) {
            dice[0]->transform().SetPosition({-1, 1 + 0.05f * static_cast<float>(i), 0});
            PhysicsTest::Frames(1);
        }
        PhysicsTest::Frames(150 + 37 * t);
        if (t == 2) east->GetTransform().SetPosition({3.5f, 1, 0});
        // Turned like a mortgaged square, then left.
        engine::Transform& tile = tiles[static_cast<std::size_t>(7 * t + 3)]->GetTransform();
        for (int i = 1; i <= 10; ++i) {
            tile.SetLocalEulerAngles({0, 0, 18.0f * static_cast<float>(i)});
            PhysicsTest::Frames(1);
        }
        PhysicsTest::Frames(40 + 3 * t);
    }
    out.push_back(static_cast<float>(PhysicsTest::ActiveWorld()->stepCount()));
    return out;
}

TEST_F(QuietWorld, PassedQuietStepsLeaveLaterThrowsBitForBit) {
    const std::vector<float> simulated = ThrowsWithPauses(false);
    const long allSteps = ActiveWorld()->simulatedStepCount();
    const std::vector<float> passed = ThrowsWithPauses(true);
    EXPECT_LT(ActiveWorld()->simulatedStepCount(), allSteps / 2) << "most steps were still";
    ASSERT_EQ(simulated.size(), passed.size());
    EXPECT_EQ(std::memcmp(simulated.data(), passed.data(), simulated.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace physicstest
