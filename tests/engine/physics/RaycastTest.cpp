/*
 * Builds a few boxes, casts rays at them and compares the collider that answers, mostly by object
 * name through one helper that turns a miss into "nothing". The tests cover distance and reach,
 * refused arguments, layer masks, colliders that follow moved parents, and bodies made of several
 * colliders. Most rays are cast without running a frame first, so they also check that queries see
 * transform, centre and layer changes at once.
 */
#include <cmath>
#include <string>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {
using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;

// The defaults cast straight down without a distance limit on the default layers, so most callers
// pass just an origin. A box named "nothing" could not be told from a miss.
std::string HitName(glm::vec3 origin, glm::vec3 direction = {0, -1, 0},
                    float maxDistance = Physics::kInfinity,
                    std::uint32_t mask = Physics::kDefaultRaycastLayers) {
    auto hit = Physics::Raycast(origin, direction, maxDistance, mask);
    return hit ? hit->gameObject->GetName() : "nothing";
}

using Raycasts = PhysicsTest;

TEST_F(Raycasts, RayReportsTheNearestColliderWithPointNormalAndDistance) {
    StaticBox("Low", {0, 0, 0}, {2, 1, 2});
    StaticBox("High", {0, 2, 0}, {1, 1, 1});
    auto hit = Physics::Raycast({0.2f, 10, -0.3f}, {0, -2, 0});  // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->GetName(), "High");
    EXPECT_EQ(hit->collider, hit->gameObject->GetComponent<BoxCollider>());
    EXPECT_EQ(hit->rigidbody, nullptr);
    // High's top is at 2 + 0.5 = 2.5, so the ray from y = 10 travels 7.5 world units. Counted in
    // lengths of the given direction, which is 2 long, it would be 3.75.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);
    EXPECT_NEAR(glm::length(hit->point - glm::vec3(0.2f, 2.5f, -0.3f)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal - glm::vec3(0, 1, 0)), 0, 1e-4f);
    // Beside the high box the ray goes on to the low one.
    EXPECT_EQ(HitName({0.8f, 10, 0}), "Low");
}

TEST_F(Raycasts, RayFindsNothingOutOfReachOrWithBadArguments) {
    StaticBox("Box", {0, 0, 0}, {1, 1, 1});
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        const char* expected;
    };
    // The box's top is at 0.5, so a ray from y = 10 needs a reach of 9.5: 9.4 misses and 9.6 hits.
    // Bad arguments must give a miss, and so must a ray that starts inside the box, although it
    // crosses a face on its way out.
    const Case cases[] = {
        {"past the box", {2, 10, 0}, {0, -1, 0}, Physics::kInfinity, "nothing"},
        {"away from it", {0, 10, 0}, {0, 1, 0}, Physics::kInfinity, "nothing"},
        {"stops short", {0, 10, 0}, {0, -1, 0}, 9.4f, "nothing"},
        {"just reaches", {0, 10, 0}, {0, -1, 0}, 9.6f, "Box"},
        {"from far away", {0, 5000, 0}, {0, -1, 0}, Physics::kInfinity, "Box"},
        {"zero direction", {0, 10, 0}, {0, 0, 0}, Physics::kInfinity, "nothing"},
        {"nan direction", {0, 10, 0}, {nan, -1, 0}, Physics::kInfinity, "nothing"},
        {"nan origin", {nan, 10, 0}, {0, -1, 0}, Physics::kInfinity, "nothing"},
        {"negative reach", {0, 10, 0}, {0, -1, 0}, -1, "nothing"},
        {"nan reach", {0, 10, 0}, {0, -1, 0}, nan, "nothing"},
        {"starts inside", {0, 0, 0}, {0, -1, 0}, Physics::kInfinity, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitName(c.origin, c.direction, c.maxDistance), c.expected) << c.what;
}

TEST_F(Raycasts, IgnoreRaycastLayerIsSkippedByDefaultRays) {
    StaticBox("Square", {0, 0, 0}, {1, 0.2f, 1});
    GameObject* wall = StaticBox("Wall", {0, 1, 0}, {0.2f, 2, 4});
    wall->GetComponent<BoxCollider>()->SetLayer(Physics::kIgnoreRaycastLayer);
    GameObject* token = StaticBox("Token", {0, 3, 0}, {0.2f, 0.2f, 0.2f});
    token->GetComponent<BoxCollider>()->SetLayer(5);

    // Three boxes are stacked under the origin. Bit 5 is cleared to drop the token and the default
    // mask already leaves out the wall, so the ray reaches the square at the bottom.
    EXPECT_EQ(HitName({0, 10, 0}, {0, -1, 0}, Physics::kInfinity,
                      Physics::kDefaultRaycastLayers & ~(1u << 5)),
              "Square");
    EXPECT_EQ(HitName({0, 10, 0}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers), "Token");
    EXPECT_EQ(HitName({0, 10, 0}, {0, -1, 0}, Physics::kInfinity, 1u << 5), "Token");
    // The token's underside is at 2.9 and the wall's top at 2, so a start at 2.5 lies between them
    // and meets the wall first. A mask of 0 selects no layer.
    EXPECT_EQ(HitName({0, 2.5f, 0}, {0, -1, 0}, Physics::kInfinity, Physics::kAllLayers), "Wall");
    EXPECT_EQ(HitName({0, 2.5f, 0}, {0, -1, 0}, Physics::kInfinity, 0), "nothing");
}

TEST_F(Raycasts, StaticCollidersFollowTheirTransforms) {
    GameObject* board = GameObject::Create("Board");
    GameObject* square = StaticBox("Square", {0, 0, 0}, {2, 0.2f, 0.4f}, board);
    EXPECT_EQ(HitName({0.9f, 5, 0}), "Square");

    // Turned a quarter about y, the long side runs along z.
    square->GetTransform().SetLocalEulerAngles({0, 90, 0});
    // The half extent along x is now 0.2 instead of 1, so 0.9 falls outside it while the same
    // offset along z falls inside.
    EXPECT_EQ(HitName({0.9f, 5, 0}), "nothing");
    EXPECT_EQ(HitName({0, 5, 0.9f}), "Square");

    // Moving or scaling the parent carries the collider along, without a frame in between.
    board->GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(HitName({0, 5, 0.9f}), "nothing");
    EXPECT_EQ(HitName({10, 5, 0.9f}), "Square");
    board->GetTransform().SetLocalScale(glm::vec3(2));
    // The doubled parent stretches the half length along z from 1 to 2, so 1.9 is inside; before
    // the scaling it would have missed.
    EXPECT_EQ(HitName({10, 5, 1.9f}), "Square");

    // The centre is an offset in the object's scaled frame.
    square->GetComponent<BoxCollider>()->SetCenter({3, 0, 0});
    EXPECT_EQ(HitName({10, 5, 0}), "nothing");
    // The offset of 3 along local x is doubled to 6 by the parent's scale, and the quarter turn
    // about y carries +x onto -z, which puts the centre at z = -6.
    EXPECT_EQ(HitName({10, 5, -6}), "Square");
}

TEST_F(Raycasts, RayNamesTheColliderOfABodyItHit) {
    Floor();
    GameObject* die = GameObject::Create("Die");
    die->GetTransform().SetPosition({0, 1, 0});
    auto* left = die->AddComponent<BoxCollider>(glm::vec3(1), glm::vec3(-1, 0, 0));
    auto* right = die->AddComponent<BoxCollider>(glm::vec3(1), glm::vec3(1, 0, 0));
    auto* body = die->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);

    auto hit = Physics::Raycast({-1, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, left);
    EXPECT_EQ(hit->rigidbody, body);
    EXPECT_EQ(hit->gameObject, die);
    hit = Physics::Raycast({1, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, right);

    // The layer belongs to the collider and not to the body: the ray passes through the right half
    // to the floor while the left half still answers for the same object.
    right->SetLayer(Physics::kIgnoreRaycastLayer);
    EXPECT_EQ(HitName({1, 5, 0}), "Floor");
    EXPECT_EQ(HitName({-1, 5, 0}), "Die");
}

TEST_F(Raycasts, RayMeetsABodyWhereItCameToRest) {
    Floor();
    engine::Rigidbody* body = Body("Die", {3, 4, 0});
    body->SetVelocity({-2, 0, 0});
    FramesUntil([&] { return body->IsSleeping(); }, 600);
    const glm::vec3 p = body->position();
    EXPECT_LT(p.x, 2.5f);
    EXPECT_EQ(HitName({p.x, 5, p.z}), "Die");
    // A unit cube lying flat reaches at most about 0.71 from its centre in the floor plane, and
    // this point is about 1.13 away, so the ray clears it however the cube is turned.
    EXPECT_EQ(HitName({p.x + 0.8f, 5, p.z + 0.8f}), "Floor");
}

}  // namespace
}  // namespace physicstest
