/*
 * Checks the camera rig that CameraBuilder makes for a board, from the box it starts with to what
 * shows on screen. A layout or the embedded content becomes a BoardBounds, and Build turns that
 * into a rig with its ViewController. The framing tests then run frames, project the box's corners
 * to pixels and compare their spread with the camera's pixel size, first in the start view and, in
 * the last test, again from above.
 */
#include <algorithm>

#include "engine/core/SceneManager.h"
#include "game/camera/BoardBounds.h"
#include "game/camera/ViewController.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/scenes/CameraBuilder.h"
#include "tests/game/camera/CameraTestSupport.h"

namespace cameratest {
namespace {

using aqar::BoardBounds;
using aqar::CameraBuilder;

class CameraBuilderTest : public CameraRigTest {
  protected:
    // The scene registered below captures a local of its test by reference, so the registry is
    // emptied before a later test could load it.
    void TearDown() override {
        CameraRigTest::TearDown();
        engine::SceneManager::ClearRegistry();
    }

    // Screen rectangle covered by the box's corners.
    static void Projected(const engine::Camera& camera, const BoardBounds& b, glm::vec2& lo,
                          glm::vec2& hi) {
        lo = glm::vec2(1e9f);
        hi = glm::vec2(-1e9f);
        // The three bits of the index choose max or min for x, y and z: corner 5 is binary 101, so
        // max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{(corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y,
                              (corner & 4) ? b.max.z : b.min.z};
            const glm::vec3 s = camera.WorldToScreenPoint(p);
            lo = glm::min(lo, glm::vec2(s));
            hi = glm::max(hi, glm::vec2(s));
            EXPECT_GT(s.z, camera.nearClipPlane()) << "a corner behind the near plane";
        }
    }
    // Inside the screen, and filling most of it one way (of the width, the share given: the
    // top view keeps between the trading panels' strips).
    static void ExpectFramed(const engine::Camera& camera, const BoardBounds& b,
                             float widthShare = 1.0f) {
        glm::vec2 lo, hi;
        Projected(camera, b, lo, hi);
        const glm::vec2 screen(camera.pixelWidth(), camera.pixelHeight());
        EXPECT_GE(lo.x, 0);
        EXPECT_GE(lo.y, 0);
        EXPECT_LE(hi.x, screen.x);
        EXPECT_LE(hi.y, screen.y);
        // With a widthShare of 0.5 on a 1920 px screen the width is measured against 960 px, so
        // the board must span more than 816 px to pass on width.
        const glm::vec2 share = (hi - lo) / (screen * glm::vec2(widthShare, 1.0f));
        EXPECT_GT(std::max(share.x, share.y), 0.85f) << "the board is framed loosely";
    }
};

TEST(BoardBoundsTest, HoldsEveryTurnedSquare) {
    std::vector<aqar::SquarePlacement> placements(2);
    placements[0].position = {2, 0, 0};
    placements[0].yaw = 90;
    placements[0].scale = {1.3f, 0.1f, 0.9f};  // turned: 0.9 across x, 1.3 along z
    placements[1].position = {-1, 0, 3};
    placements[1].scale = {1, 1, 1};
    const BoardBounds b = BoardBounds::FromLayout(placements);
    // The turned square reaches 2 + 0.45 = 2.45 in x and 0 - 0.65 in z; the unit square gives the
    // other limits, -1 - 0.5 in x, 3 + 0.5 in z and 0.5 either way in y.
    ExpectNear(b.min, {-1.5f, -0.5f, -0.65f}, 1e-5f);
    ExpectNear(b.max, {2.45f, 0.5f, 3.5f}, 1e-5f);
    // An empty layout must give a zero box rather than inverted or infinite limits.
    const BoardBounds none = BoardBounds::FromLayout({});
    ExpectNear(none.min, {0, 0, 0});
    ExpectNear(none.max, {0, 0, 0});
}

TEST_F(CameraBuilderTest, RigHoldsItsPartsWithTheListenersInPositionOrder) {
    aqar::ViewController* view = CameraBuilder::Build(
        nullptr, BoardBounds::FromContent(aqar::ContentLoader::LoadEmbedded()));
    engine::GameObject* rig = view->gameObject();
    EXPECT_EQ(rig->GetName(), "CameraRig");
    const auto listeners = rig->GetComponents<aqar::GameEventListener>();
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0]->gameEvent, &aqar::GameEvent::Get(aqar::Channels::OnEnterTrade));
    EXPECT_EQ(listeners[1]->gameEvent, &aqar::GameEvent::Get(aqar::Channels::OnCancelTrading));
    EXPECT_EQ(view->onEnterTradeListener, listeners[0]);
    EXPECT_EQ(view->onCancelTradeListener, listeners[1]);

    engine::GameObject* cameraObject = rig->FindChild("Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    EXPECT_EQ(engine::Camera::main(), cameraObject->GetComponent<engine::Camera>());
    EXPECT_EQ(view->cameraController, cameraObject->GetComponent<aqar::CameraController>());
    EXPECT_FLOAT_EQ(view->isoZoom, engine::Camera::main()->orthographicSize());
    // No frame runs between Raise and the check, so the listener has to switch the view within the
    // call.
    aqar::GameEvent::Get(aqar::Channels::OnEnterTrade).Raise(nullptr);
    EXPECT_TRUE(view->isTop);
}

// The camera's hooks run when the scene goes live, not while it is being built.
TEST_F(CameraBuilderTest, BuildsIntoASceneBeingBuilt) {
    const BoardBounds bounds = BoardBounds::FromContent(aqar::ContentLoader::LoadEmbedded());
    engine::SceneManager::RegisterScene(
        "Main", [&](engine::SceneBuild&) { CameraBuilder::Build(nullptr, bounds); });
    engine::SceneManager::LoadScene("Main");
    Frame();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* view = camera->gameObject()->GetParent()->GetComponent<aqar::ViewController>();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->isoZoom, camera->orthographicSize());
    EXPECT_NE(view->onCancelTradeListener, nullptr);
    ExpectFramed(*camera, bounds);
}

// Both views show the whole board on screens of any shape, and stay that way once the
// controller has run (its zoom limits admit the start size).
TEST_F(CameraBuilderTest, BothViewsFrameTheWholeBoard) {
    const BoardBounds bounds = BoardBounds::FromContent(aqar::ContentLoader::LoadEmbedded());
    // ExpectFramed measures against the camera's own pixel size, not this pair, so 0x0 passes only
    // if Build leaves the camera with a usable size.
    for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1024, 768), glm::ivec2(1080, 2340),
                              glm::ivec2(0, 0)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        aqar::ViewController* view = CameraBuilder::Build(nullptr, bounds, screen);
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        Frame();
        ExpectFramed(*camera, bounds);
        view->ChangeView();
        // The turn takes time; after these 61 frames the camera must look straight down, or the
        // corners would be measured mid-turn.
        Frame(61);
        ExpectNear(camera->transform().forward(), {0, -1, 0}, 1e-5f);
        ExpectFramed(*camera, bounds, CameraBuilder::TradingFreeShare(screen));
        // Clears the old rig before the next screen, so that Camera::main() then gives the new
        // camera.
        engine::GameObject::Destroy(view->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace cameratest
