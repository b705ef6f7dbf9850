#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/players/DiceRotations.h"
#include "game/players/DiceStat.h"
#include "game/scenes/DiceBuilder.h"

namespace {

class DieFaces : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        object = aqar::DiceBuilder::BuildDie("Die", nullptr, {0, 1, 0});
        die = object->GetComponent<aqar::DiceStat>();
        ASSERT_NE(die, nullptr);
    }
    void TearDown() override { engine::Engine::Reset(); }

    glm::vec3 MarkerDirection(int face) const {
        const glm::vec3 at =
            die->diceSides[static_cast<std::size_t>(face - 1)]->GetTransform().position();
        return glm::normalize(at - object->GetTransform().position());
    }

    engine::GameObject* object = nullptr;
    aqar::DiceStat* die = nullptr;
};

// Each presentation angle must turn its own face's marker highest and towards the camera.
TEST_F(DieFaces, EveryPresentationAngleShowsItsOwnFace) {
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        object->GetTransform().SetEulerAngles(aqar::DiceRotations::rotations[face - 1]);
        die->side = face == 1 ? 6 : 1;  // start from another face
        die->DetectSide();
        EXPECT_EQ(die->side, face);
        const glm::vec3 facing = MarkerDirection(face);
        EXPECT_NEAR(glm::dot(facing, aqar::DiceRotations::kFacing), 1.0f, 1e-4f);
    }
}

TEST_F(DieFaces, ADieOnAnEdgeReadsTheHigherFace) {
    struct Case {
        float roll;  // degrees about Z
        int face;
    };
    for (Case c : {Case{0, 1}, Case{40, 1}, Case{50, 2}, Case{-50, 4}, Case{130, 2}, Case{-130, 4},
                   Case{180, 6}}) {
        SCOPED_TRACE(c.roll);
        object->GetTransform().SetEulerAngles({0, 0, c.roll});
        die->DetectSide();
        EXPECT_EQ(die->side, c.face);
    }
}

}  // namespace
