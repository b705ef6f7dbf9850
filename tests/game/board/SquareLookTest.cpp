// A square's pieces live in a tree of their own and follow the square's pose: through a flip,
// when the board moves, and not at all while nothing moves.

#include <gtest/gtest.h>

#include "engine/platform/HeadlessLoop.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/MarkerMaterial.h"
#include "game/visuals/PieceVisuals.h"
#include "game/visuals/SquareVisual.h"
#include "tests/game/board/BoardTestSupport.h"

namespace {

class SquareLook : public boardtest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildBoard();
        owner = AddPlayer("Owner");
        owner->Flag = engine::Template("OwnerFlag", [](engine::GameObject&) {});
        square = Square(1);
        pieces = square->GetComponent<aqar::SquareVisual>()->pieces.Get();
        ASSERT_NE(pieces, nullptr);
        Frame();
    }

    void ExpectOnTheSquare() const {
        const engine::Transform& from = square->transform();
        const engine::Transform& to = pieces->GetTransform();
        EXPECT_LT(glm::distance(to.position(), from.position()), 1e-5f);
        EXPECT_LT(glm::distance(to.up(), from.up()), 1e-5f);
        EXPECT_LT(glm::distance(to.forward(), from.forward()), 1e-5f);
    }

    aqar::PlayerBehavior* owner = nullptr;
    aqar::SquareBehavior* square = nullptr;
    engine::GameObject* pieces = nullptr;
};

TEST_F(SquareLook, PiecesStayUntouchedWhileTheSquareIsStill) {
    const std::uint64_t version = pieces->GetTransform().version();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(pieces->GetTransform().version(), version) << "nothing was written";
    ExpectOnTheSquare();
}

TEST_F(SquareLook, PiecesFollowAFlipAndAMovedBoard) {
    Own(1, owner);
    square->MortgageProperty();
    engine::HeadlessLoop::RunSeconds(0.3f);  // half way over
    // Animations run after the updates, so the pieces show the square's pose of the frame before.
    EXPECT_LT(pieces->GetTransform().up().y, 0.9f) << "turning with the square";
    engine::HeadlessLoop::RunSeconds(1.0f);
    ExpectOnTheSquare();
    EXPECT_NEAR(pieces->GetTransform().up().y, -1.0f, 1e-5f) << "face down with the square";

    board->transform().SetPosition(board->transform().position() + glm::vec3(3, 0, -2));
    Frame();
    ExpectOnTheSquare();

    // Pieces put elsewhere by hand go back to the square.
    pieces->GetTransform().SetPosition({50, 50, 50});
    Frame();
    ExpectOnTheSquare();
}

// A marker looks at its square's pose and its material only when they have changed (it rests
// in between), and still sees every turn over and every new colour.
TEST_F(SquareLook, AMarkerTurnsItsModelBackWhenTheSquareLiesFaceDownAndTakesEachColour) {
    const glm::vec4 teal{0.1f, 0.6f, 0.6f, 1.0f}, plum{0.5f, 0.1f, 0.4f, 1.0f};
    engine::GameObject* marker = engine::GameObject::Create("Marker", square->gameObject());
    auto* material = marker->AddComponent<aqar::MarkerMaterial>(teal);
    aqar::MarkerVisual* visual = aqar::MarkerVisual::Add(*marker, aqar::MarkerModel::FLAG);
    Frame();
    EXPECT_EQ(visual->renderer->material().color, teal);
    for (int i = 0; i < 5; ++i) Frame();
    material->SetColor(plum);
    Frame();
    EXPECT_EQ(visual->renderer->material().color, plum);
    const engine::GameObject* model = marker->FindChild("Model");
    ASSERT_NE(model, nullptr);
    EXPECT_NEAR(model->GetTransform().localEulerAngles().z, 0.0f, 1e-3f);
    for (int i = 0; i < 10; ++i) Frame();
    Own(1, owner);
    square->MortgageProperty();
    engine::HeadlessLoop::RunSeconds(1.3f);
    EXPECT_NEAR(model->GetTransform().localEulerAngles().z, 180.0f, 1e-3f) << "mirrored, upright";
}

}  // namespace
