/*
 * Checks the object tree: handles and deferred destruction, templates, searches by component and
 * by path, and the pose arithmetic of parents and children. Destroy only marks an object, and
 * Frame carries it out, so what a handle reads depends on which side of the frame it is asked. The
 * Transform tests use no fixture and reset the engine themselves at both ends. Poses are compared
 * within a tolerance where rotation brings in rounding, and exactly elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "tests/engine/core/CoreTestSupport.h"

using coretest::EngineTest;
using coretest::Recorder;
using engine::GameObject;

namespace {
// Carries a number so that a search can show which of several components it found and in what
// order.
class Marker : public engine::Component {
  public:
    explicit Marker(int id) : id(id) {}
    int id;
};
// A second type, which searches for Marker must pass over.
class Other : public engine::Component {};
}  // namespace

using Objects = EngineTest;

TEST_F(Objects, HandlesReadEmptyOnlyAfterTheFrameOfDestruction) {
    GameObject* o = GameObject::Create("o");
    auto* m = o->AddComponent<Marker>(1);
    engine::Handle<GameObject> object = o->GetHandle();
    engine::Handle<Marker> marker = engine::HandleOf(m);
    // A handle to a derived component converts to one of its base and expires together with it.
    engine::Handle<engine::Component> asBase = marker;
    GameObject::Destroy(o);
    GameObject::Destroy(o);  // twice is harmless
    // Destroy has only marked the object, so the handle still reads it while isDestroyed already
    // says true.
    EXPECT_TRUE(object);
    EXPECT_TRUE(o->isDestroyed());
    EXPECT_EQ(GameObject::Find("o"), o) << "still present until the frame ends";
    Frame();
    EXPECT_FALSE(object);
    EXPECT_TRUE(object == nullptr);
    EXPECT_EQ(marker.Get(), nullptr);
    EXPECT_EQ(asBase.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("o"), nullptr);
    // Null is accepted, and the frame after it has nothing to destroy.
    GameObject::Destroy(nullptr);
    Frame();
}

TEST_F(Objects, DestroyingAParentTakesItsChildrenAndChildHandlesExpire) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    auto childHandle = child->GetHandle();
    // The child is marked by itself and goes again as part of its parent; the frame must cope with
    // meeting it both ways.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    Frame();
    EXPECT_FALSE(childHandle);
}

TEST_F(Objects, TemplatesAreNamedCloneAndCreatedBeforeInstantiateReturns) {
    engine::Template card("ForSaleCard", [](GameObject& root) {
        root.AddComponent<Recorder>("card");
        GameObject::Create("Button", &root);
    });
    GameObject* parent = GameObject::Create("HUD");
    GameObject* a = card.Instantiate(parent);
    EXPECT_EQ(a->GetName(), "ForSaleCard(Clone)");
    EXPECT_EQ(a->GetParent(), parent);
    // No Frame has run: Awake and OnEnable happen inside Instantiate, so the caller gets a
    // component that is ready for use.
    EXPECT_EQ(Take(), (std::vector<std::string>{"card.Awake", "card.OnEnable"}));
    // The typed form returns the component instead of the object.
    auto* second = card.Instantiate<Recorder>(parent);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_NE(parent->FindChild("ForSaleCard(Clone)/Button"), nullptr);
    ExpectErrorLine("empty template");
    // A template without a build function logs the error and returns null.
    EXPECT_EQ(engine::Template().Instantiate(), nullptr);
}

TEST_F(Objects, SearchesGoDepthFirstInHierarchyOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    // The markers are added in the order 2, 3, 1, while the tree order is a, a1, b. The result 1,
    // 2, 3 can therefore only come from the hierarchy.
    a1->AddComponent<Marker>(2);
    b->AddComponent<Marker>(3);
    a->AddComponent<Marker>(1);
    root->AddComponent<Other>();
    std::vector<int> ids;
    for (Marker* m : root->GetComponentsInChildren<Marker>()) ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
    // The search climbs from a1 through a to the root, the only object with this component.
    EXPECT_EQ(a1->GetComponentInParent<Other>(), root->GetComponent<Other>());
    // It begins at the object itself, so a1's own marker 2 wins over 1 on its parent.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->id, 2);

    a->SetActive(false);
    // Switching off a hides a1 below it too, which leaves only b's marker 3.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 3) << "inactive objects are skipped";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);

    EXPECT_EQ(root->GetChild(1), b);
    // There are two children, so index 2 is one past the end.
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(root->FindChild("a/a1"), a1);
    EXPECT_EQ(root->FindChild("a/zz"), nullptr);
    EXPECT_EQ(root->FindChild(""), nullptr);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    GameObject* p = GameObject::Create("p");
    p->GetTransform().SetLocalPosition({10, 0, 0});
    p->GetTransform().SetLocalEulerAngles({0, 90, 0});
    GameObject* c = GameObject::Create("c");
    c->GetTransform().SetPosition({10, 0, 5});
    c->SetParent(p);
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(c->GetTransform().position(), glm::vec3(10, 0, 5), 1e-4f)));
    // The child lies 5 along world z from the parent. A yaw of 90 turns the parent's local x axis
    // to world -z, so the same place is -5 on local x.
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(c->GetTransform().localPosition(), glm::vec3(-5, 0, 0), 1e-4f)));
    p->SetParent(c);  // would make a cycle
    EXPECT_EQ(p->GetParent(), nullptr);
    c->SetParent(nullptr);
    EXPECT_EQ(c->GetParent(), nullptr);
    // Both p and c are roots again, each counted once after the moves and the refused one.
    EXPECT_EQ(engine::SceneManager::ActiveScene()->rootCount(), 2);
}

TEST(Transform, EulerAnglesUseZThenXThenYAndReadBackExactly) {
    engine::Engine::Reset();
    GameObject* cam = GameObject::Create("cam");
    cam->GetTransform().SetLocalEulerAngles({90, 0, 0});
    // Forward is +z at rest, and a positive pitch turns it towards -y.
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(cam->GetTransform().forward(), glm::vec3(0, -1, 0), 1e-6f)))
        << "pitch 90 looks straight down";
    cam->GetTransform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(cam->GetTransform().forward(), glm::vec3(1, 0, 0), 1e-6f)));
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f, 450.0f}) {
        cam->GetTransform().SetLocalEulerAngles({0, yaw, 0});
        // Brings the angle into 0 up to 360. For -90 the inner step gives -90, adding 360 gives
        // 270, and the outer step leaves it; 450 becomes 90, then 450, then 90 again.
        const float expected = std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f);
        EXPECT_EQ(cam->GetTransform().eulerAngles().y, expected);
        // Through the quaternion as well.
        EXPECT_EQ(engine::Transform::QuatToEuler(engine::Transform::EulerToQuat({0, yaw, 0})).y,
                  expected);
    }
    const glm::vec3 mixed{30, 200, 10};
    const glm::vec3 back = engine::Transform::QuatToEuler(engine::Transform::EulerToQuat(mixed));
    const glm::quat a = engine::Transform::EulerToQuat(mixed),
                    b = engine::Transform::EulerToQuat(back);
    // The same rotation can be written with other angles, and a quaternion and its negative turn
    // alike. So the rotations are compared, not the angles, and a dot product of 1 or -1 both
    // pass.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f);
    engine::Engine::Reset();
}

// Widgets hide by scale 0; a world move meanwhile must not leave NaN behind for when they show.
TEST(Transform, WorldMovesUnderAParentOfScaleZeroKeepTheLocalPose) {
    engine::Engine::Reset();
    GameObject* p = GameObject::Create("p");
    p->GetTransform().SetLocalPosition({1, 0, 0});
    GameObject* c = GameObject::Create("c", p);
    c->GetTransform().SetLocalPosition({0, 2, 0});
    p->GetTransform().SetLocalScale({0, 0, 0});
    // Under scale 0 every local position lands on the parent, so no local value could give this
    // place. The call leaves (0, 2, 0) alone, which reads as (1, 2, 0) in the world once the scale
    // is back.
    c->GetTransform().SetPosition({5, 5, 5});
    GameObject* moved = GameObject::Create("moved");
    moved->GetTransform().SetPosition({4, 4, 4});
    // Asks for the world pose to be kept, which scale 0 makes impossible. The test only demands
    // finite numbers, not a certain place.
    moved->SetParent(p, true);
    p->GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(c->GetTransform().localPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(c->GetTransform().position(), glm::vec3(1, 2, 0));
    const glm::vec3 m = moved->GetTransform().localPosition();
    EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(m.z));
    engine::Engine::Reset();
}

TEST(Transform, WorldValuesComposeThroughParents) {
    engine::Engine::Reset();
    GameObject* p = GameObject::Create("p");
    p->GetTransform().SetLocalPosition({1, 2, 3});
    p->GetTransform().SetLocalScale({2, 2, 2});
    p->GetTransform().SetLocalEulerAngles({0, 90, 0});
    GameObject* c = GameObject::Create("c", p);
    c->GetTransform().SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(c->GetTransform().position(), glm::vec3(3, 2, 3), 1e-5f)));
    EXPECT_EQ(c->GetTransform().lossyScale(), glm::vec3(2));
    EXPECT_NEAR(c->GetTransform().eulerAngles().y, 90.0f, 1e-4f);
    engine::Engine::Reset();
}
