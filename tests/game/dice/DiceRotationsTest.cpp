#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Models.h"
#include "game/camera/BoardBounds.h"
#include "game/players/DiceRotations.h"
#include "game/players/DiceStat.h"
#include "game/scenes/CameraBuilder.h"
#include "game/scenes/DiceBuilder.h"
#include "support/CleanEngine.h"

namespace {

class DieFaces : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        object = aqar::DiceBuilder::BuildDie("Die", nullptr, {0, 1, 0});
        die = object->GetComponent<aqar::DiceStat>();
        ASSERT_NE(die, nullptr);
    }

    glm::vec3 MarkerAt(int face) const {
        return die->diceSides[static_cast<std::size_t>(face - 1)]->GetTransform().position();
    }
    glm::vec3 MarkerDirection(int face) const {
        return glm::normalize(MarkerAt(face) - object->GetTransform().position());
    }

    engine::GameObject* object = nullptr;
    aqar::DiceStat* die = nullptr;
};

// The board camera's start view must see the face each presentation angle is for: its marker
// stands highest above the view plane, towards the viewer, of the six.
TEST_F(DieFaces, EveryPresentationAngleTurnsItsOwnFaceToTheBoardCamera) {
    aqar::BoardBounds bounds{{-4.5f, -0.1f, -4.5f}, {4.5f, 0.1f, 4.5f}};
    aqar::CameraBuilder::Build(nullptr, bounds);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 towardsViewer = -camera->transform().forward();
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        object->GetTransform().SetEulerAngles(aqar::DiceRotations::rotations[face - 1]);
        int nearest = 0;
        float best = -1e9f;
        for (int other = 1; other <= 6; ++other) {
            const float height = glm::dot(MarkerAt(other), towardsViewer);
            if (height > best) best = height, nearest = other;
        }
        EXPECT_EQ(nearest, face);
        EXPECT_GT(glm::dot(MarkerDirection(face), towardsViewer), 0.99f);
        EXPECT_NEAR(glm::dot(MarkerDirection(face), aqar::DiceRotations::kFacing), 1.0f, 1e-4f);
    }
}

TEST_F(DieFaces, TheModelShowsEachValueWhereItsMarkerIsAndOppositesAddUpToSeven) {
    const glm::mat3 turn = aqar::DiceBuilder::ModelToDie();
    const float half = aqar::DiceBuilder::kModelSide * 0.5f;
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        const glm::vec3 normal = aqar::DiceRotations::FaceNormal(face);
        EXPECT_EQ(turn * engine::Models::DieFaceNormal(face), normal);
        EXPECT_EQ(normal, -aqar::DiceRotations::FaceNormal(7 - face));
        const glm::vec3 local =
            die->diceSides[static_cast<std::size_t>(face - 1)]->GetTransform().localPosition();
        EXPECT_LT(glm::length(local - normal * half), 1e-6f);
    }
    // The die draws: its body carries the model.
    engine::GameObject* body = object->FindChild("Body");
    ASSERT_NE(body, nullptr);
    auto* filter = body->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_GT(filter->sharedMesh()->triangleCount(), 0);
}

TEST_F(DieFaces, ADieOnAnEdgeReadsTheHigherFace) {
    struct Case {
        float roll;  // degrees about Z
        int face;
    };
    // Upright the five-face is up; a roll about Z tips the four-face (+X) or the three-face
    // (-X) up, and a half turn brings the two-face up.
    for (Case c : {Case{0, 5}, Case{40, 5}, Case{50, 4}, Case{-50, 3}, Case{130, 4}, Case{-130, 3},
                   Case{180, 2}}) {
        SCOPED_TRACE(c.roll);
        object->GetTransform().SetEulerAngles({0, 0, c.roll});
        die->DetectSide();
        EXPECT_EQ(die->side, c.face);
    }
}

// The scan keeps the face it holds unless another marker is strictly higher, and a marker
// that is missing never wins.
TEST_F(DieFaces, OnEqualHeightsTheEarlierChoiceStays) {
    struct Case {
        int startSide;
        int face;
    };
    auto place = [this](int face, float height) {
        die->diceSides[static_cast<std::size_t>(face - 1)]->GetTransform().SetLocalPosition(
            {0, height, 0});
    };
    for (Case c : {Case{4, 4}, Case{2, 2}, Case{1, 2}, Case{6, 2}, Case{0, 2}, Case{9, 2}}) {
        SCOPED_TRACE(c.startSide);
        for (int face = 1; face <= 6; ++face) place(face, -0.001f * face);
        place(2, 0.004f);
        place(4, 0.004f);
        die->side = c.startSide;  // out of range is taken as face 1
        die->DetectSide();
        EXPECT_EQ(die->side, c.face);
    }
    engine::GameObject::Destroy(die->diceSides[1].Get());
    engine::GameObject::Destroy(die->diceSides[3].Get());
    engine::Engine::Frame(1.0f / 60);  // destruction takes effect at the end of the frame
    die->side = 2;
    die->DetectSide();
    EXPECT_EQ(die->side, 1);
}

}  // namespace

namespace {

// A die lying still is not read again, yet what the reading depends on still counts: a marker
// moved or removed, or a side set by hand.
TEST_F(DieFaces, AStillDieReadsAgainWhenAMarkerOrItsSideChanges) {
    die->DetectSide();
    EXPECT_EQ(die->side, 5);
    die->DetectSide();
    EXPECT_EQ(die->side, 5);
    engine::GameObject* three = die->diceSides[2].Get();
    three->GetTransform().SetLocalPosition({0, aqar::DiceBuilder::kModelSide, 0});
    die->DetectSide();
    EXPECT_EQ(die->side, 3) << "moved marker";
    die->side = 1;
    die->DetectSide();
    EXPECT_EQ(die->side, 3) << "side set by hand";
    engine::GameObject::Destroy(three);
    engine::Engine::Frame(1.0f / 60);
    die->DetectSide();
    EXPECT_EQ(die->side, 5) << "removed marker";
}

}  // namespace
