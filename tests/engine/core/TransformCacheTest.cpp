// World values are kept between reads; every change above or at an object must reach them, and
// what is read must be what the parents' chain gives.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/CleanEngine.h"

namespace {
using engine::GameObject;
using engine::Transform;

// The world values worked out afresh from the local ones, the same way round.
glm::mat4 ChainMatrix(const Transform& t) {
    return t.parent() ? ChainMatrix(*t.parent()) * t.LocalMatrix() : t.LocalMatrix();
}
glm::quat ChainRotation(const Transform& t) {
    return t.parent() ? ChainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
glm::vec3 ChainScale(const Transform& t) {
    return t.parent() ? ChainScale(*t.parent()) * t.localScale() : t.localScale();
}
glm::vec3 ChainPosition(const Transform& t) {
    return t.parent() ? glm::vec3(ChainMatrix(*t.parent()) * glm::vec4(t.localPosition(), 1))
                      : t.localPosition();
}

void ExpectFresh(const Transform& t) {
    EXPECT_EQ(t.position(), ChainPosition(t));
    EXPECT_EQ(t.rotation(), ChainRotation(t));
    EXPECT_EQ(t.lossyScale(), ChainScale(t));
    EXPECT_EQ(t.LocalToWorldMatrix(), ChainMatrix(t));
    const glm::vec3 probe{0.3f, -2, 5};
    EXPECT_EQ(t.TransformPoint(probe), glm::vec3(ChainMatrix(t) * glm::vec4(probe, 1)));
    EXPECT_EQ(t.InverseTransformPoint(probe),
              glm::vec3(glm::inverse(ChainMatrix(t)) * glm::vec4(probe, 1)));
}

class TransformCache : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        top = GameObject::Create("top");
        mid = GameObject::Create("mid", top);
        leaf = GameObject::Create("leaf", mid);
        other = GameObject::Create("other");
        top->GetTransform().SetLocalPosition({1, 2, 3});
        mid->GetTransform().SetLocalEulerAngles({10, 20, 30});
        mid->GetTransform().SetLocalScale({2, 1, 0.5f});
        leaf->GetTransform().SetLocalPosition({0.5f, -1, 4});
        other->GetTransform().SetLocalEulerAngles({0, 45, 0});
    }
    GameObject *top = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
};

// A moved parent (or grandparent) moves the child; so does every other kind of change.
TEST_F(TransformCache, EveryChangeAboveOrAtAnObjectReachesItsWorldValues) {
    struct Change {
        bool movesLeaf;  // false: the leaf's world position may stay (a turn, a kept pose)
        std::string name;
        std::function<void()> apply;
    };
    Transform& tt = top->GetTransform();
    Transform& mt = mid->GetTransform();
    Transform& lt = leaf->GetTransform();
    Transform& ot = other->GetTransform();
    // clang-format off
    const std::vector<Change> changes = {
        {true, "top moved", [&] { tt.SetLocalPosition({-4, 0, 7}); }},
        {true, "top turned", [&] { tt.SetLocalEulerAngles({0, 90, 0}); }},
        {true, "top scaled", [&] { tt.SetLocalScale({3, 3, 3}); }},
        {true, "mid moved in world", [&] { mt.SetPosition({9, 9, 9}); }},
        {true, "mid turned in world", [&] { mt.SetRotation(Transform::EulerToQuat({5, 6, 7})); }},
        {true, "leaf moved in world", [&] { lt.SetPosition({0, 1, 0}); }},
        {false, "leaf turned", [&] { lt.SetLocalEulerAngles({0, 0, 45}); }},
        {false, "mid under other, pose kept", [&] { mid->SetParent(other); }},
        {true, "other moved", [&] { ot.SetLocalPosition({0, -3, 0}); }},
        {true, "mid to the root, local kept", [&] { mid->SetParent(nullptr, false); }},
        {true, "mid under top, local kept", [&] { mid->SetParent(top, false); }},
        {false, "top under other, pose kept", [&] { top->SetParent(other); }},
        {true, "other turned", [&] { ot.SetLocalEulerAngles({30, 0, 0}); }},
    };
    // clang-format on
    ExpectFresh(leaf->GetTransform());  // every value is kept now
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const glm::vec3 before = leaf->GetTransform().position();
        change.apply();
        ExpectFresh(leaf->GetTransform());
        ExpectFresh(mid->GetTransform());
        if (change.movesLeaf) {
            EXPECT_NE(leaf->GetTransform().position(), before);
        }
    }
}

TEST_F(TransformCache, ReparentingWithTheWorldPoseKeptReadsTheSamePlace) {
    const glm::vec3 before = leaf->GetTransform().position();
    leaf->SetParent(other);
    EXPECT_NEAR(glm::distance(leaf->GetTransform().position(), before), 0.0f, 1e-5f);
    other->GetTransform().SetLocalPosition({0, 10, 0});
    EXPECT_NEAR(leaf->GetTransform().position().y, before.y + 10, 1e-4f);
}

// Readers skip still objects by the version; it must move for any change above, even one that
// comes while the object's values were left unread.
TEST_F(TransformCache, VersionMovesWithEveryChangeAboveAndOnlyThen) {
    const Transform& t = leaf->GetTransform();
    std::uint64_t seen = t.version();
    EXPECT_EQ(t.version(), seen) << "nothing changed";
    other->GetTransform().SetLocalPosition({5, 5, 5});
    GameObject::Create("sibling", mid)->GetTransform().SetLocalPosition({1, 1, 1});
    GameObject::Create("below", leaf)->GetTransform().SetLocalPosition({1, 1, 1});
    EXPECT_EQ(t.version(), seen) << "changes beside or below do not count";

    for (int i = 0; i < 3; ++i) {
        top->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
        EXPECT_NE(t.version(), seen) << "change " << i;
        seen = t.version();  // taken without reading a world value
    }
    mid->SetParent(other);
    EXPECT_NE(t.version(), seen);
    seen = t.version();
    other->GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_NE(t.version(), seen);
}

}  // namespace
