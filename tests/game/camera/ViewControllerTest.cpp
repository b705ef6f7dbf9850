/*
 * Checks that a camera rig turns between its isometric pose and a top-down pose, driven either by
 * the trading channels or by a direct call to ChangeView. The fixture attaches the controller and
 * its two listeners under an inactive holder, then activates the holder, so the controller meets a
 * finished rig. Each test on that fixture then steps frames and compares the rig's pose and the
 * camera's size. The other cases build their own rigs with missing or mismatched listeners and
 * read the captured log.
 */
#include "engine/core/Log.h"
#include "game/camera/ViewController.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "tests/game/camera/CameraTestSupport.h"

namespace cameratest {
namespace {

// A quaternion and its negative describe the same rotation, so the dot product may come out near 1
// or near -1. Taking its absolute value accepts both.
void ExpectSameRotation(glm::quat actual, glm::vec3 expectedEuler) {
    const glm::quat expected = engine::Transform::EulerToQuat(expectedEuler);
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// A rig in an isometric pose at size 4.5 whose top view is at size 3.
class ViewControllerTest : public CameraRigTest {
  protected:
    void SetUp() override {
        CameraRigTest::SetUp();
        holder = engine::GameObject::Create("Holder");
        holder->SetActive(false);  // creation runs once everything is attached, as in a scene
        r = MakeRig(kIsoAngles, 4.5f, {0, 0, 0}, holder);
        view = r.rig->AddComponent<aqar::ViewController>();
        view->TopZoom = 3;
        // The order counts: the controller's messages number the listeners, 0 for OnEnterTrade and
        // 1 for OnCancelTrading.
        for (std::string_view channel : std::initializer_list<std::string_view>{
                 aqar::Channels::OnEnterTrade, aqar::Channels::OnCancelTrading})
            r.rig->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
        // Read while the holder is still inactive, so this is the pose before the controller or a
        // frame can have moved the rig.
        isoPosition = r.rig->GetTransform().position();
        holder->SetActive(true);
    }

    static void Raise(std::string_view channel) { aqar::GameEvent::Get(channel).Raise(nullptr); }
    void ExpectPose(glm::vec3 position, glm::vec3 angles, float size) const {
        ExpectNear(r.rig->GetTransform().position(), position, 1e-4f);
        ExpectSameRotation(r.rig->GetTransform().rotation(), angles);
        EXPECT_FLOAT_EQ(r.controller->GetCameraSize(), size);
    }

    static constexpr glm::vec3 kIsoAngles{35, 45, 0};
    engine::GameObject* holder = nullptr;
    Rig r;
    aqar::ViewController* view = nullptr;
    glm::vec3 isoPosition{0};
};

TEST_F(ViewControllerTest, TakesTheStartPoseAsTheIsometricView) {
    EXPECT_EQ(view->cameraController, r.controller);
    ExpectNear(view->isoPostion, isoPosition, 1e-5f);
    // Compared as rotations, because different Euler angles can stand for the same one.
    ExpectSameRotation(engine::Transform::EulerToQuat(view->isoAngles), kIsoAngles);
    EXPECT_FLOAT_EQ(view->isoZoom, 4.5f);
    EXPECT_FALSE(view->isTop);
}

// The second is measured in frames: after 30 + 29 = 59 the size must still be above 3, and after
// 61 the pose must have arrived. The way back gets the same 61 frames.
TEST_F(ViewControllerTest, TradingTurnsTheViewTopDownAndBackInOneSecondEach) {
    Raise(aqar::Channels::OnEnterTrade);
    EXPECT_TRUE(view->isTop);
    Frame(30);
    const glm::vec3 midway = r.rig->GetTransform().position();
    // Being half a unit away from both ends rules out a change that has not started as well as one
    // that jumps straight to its target.
    EXPECT_GT(glm::length(midway - isoPosition), 0.5f);
    EXPECT_GT(glm::length(midway - view->topPosition), 0.5f);
    EXPECT_GT(r.controller->GetCameraSize(), 3.0f);
    EXPECT_LT(r.controller->GetCameraSize(), 4.5f);
    Frame(29);
    EXPECT_GT(r.controller->GetCameraSize(), 3.0f) << "done before its second was up";
    Frame(2);
    ExpectPose({0, 6, 0.2f}, {90, 0, 0}, 3);

    Raise(aqar::Channels::OnCancelTrading);
    EXPECT_FALSE(view->isTop);
    Frame(61);
    ExpectPose(isoPosition, kIsoAngles, 4.5f);
}

TEST_F(ViewControllerTest, AChangeMidwayStartsFromWhereTheRigIsAndTwoEndIsometric) {
    view->ChangeView();
    Frame(20);
    const glm::vec3 reached = r.rig->GetTransform().position();
    view->ChangeView();
    EXPECT_FALSE(view->isTop);
    Frame();
    const float step = glm::length(r.rig->GetTransform().position() - reached);
    // The first frame of the way back may cover less than a fifth of the whole path, so the return
    // has to go on from the place reached and not jump first.
    EXPECT_LT(step, 0.2f * glm::length(view->topPosition - isoPosition));
    Frame(61);
    ExpectPose(isoPosition, kIsoAngles, 4.5f);
}

TEST_F(ViewControllerTest, TheTopViewKeepsThePanOffsetInsideTheRig) {
    // The same size as TopZoom, so only the pose changes in this test and not the zoom.
    r.controller->SetCameraSize(3);
    r.controller->transform().SetLocalPosition({1, 0.5f, 0});
    Frame();
    Raise(aqar::Channels::OnEnterTrade);
    Frame(61);
    ExpectNear(r.local(), {1, 0.5f, 0});
    // At a pitch of 90 degrees the rig's local y axis points along world z. The pan (1, 0.5)
    // therefore adds 1 to x and 0.5 to the top position's z of 0.2, while the height stays 6.
    ExpectNear(r.controller->transform().position(), glm::vec3(1, 6, 0.2f + 0.5f), 1e-4f);
}

TEST_F(ViewControllerTest, MissingListenersAreReportedAndTheButtonStillWorks) {
    ExpectErrorLine("ViewController.onEnterTradeListener: listener 0 for OnEnterTrade is missing");
    ExpectErrorLine(
        "ViewController.onCancelTradeListener: listener 1 for OnCancelTrading is missing");
    engine::LogCapture log;
    Rig bare = MakeRig(kIsoAngles);
    // There is no inactive holder here, so the listeners are looked up, and the errors logged,
    // while the component is being added. The log can be read before a frame has run.
    auto* lone = bare.rig->AddComponent<aqar::ViewController>();
    EXPECT_TRUE(log.Contains("listener"));
    lone->ChangeView();
    Frame(61);
    EXPECT_TRUE(lone->isTop);
    ExpectNear(bare.rig->GetTransform().position(), lone->topPosition, 1e-4f);
}

// A rig whose second listener hears another channel: one error names the owner and the field,
// the field stays null and the cancel no longer turns the view back; the first still works.
TEST_F(CameraRigTest, AListenerOnAnotherChannelIsLoggedOnceAndLeftUnbound) {
    ExpectErrorLine(
        "ViewController.onCancelTradeListener: listener 1 for OnCancelTrading hears OnBid");
    engine::LogCapture log;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    Rig wrong = MakeRig({35, 45, 0}, 4.5f, {0, 0, 0}, holder);
    auto* view = wrong.rig->AddComponent<aqar::ViewController>();
    wrong.rig->AddComponent<aqar::GameEventListener>(&aqar::Channels::OnEnterTrade.event());
    wrong.rig->AddComponent<aqar::GameEventListener>(&aqar::Channels::OnBid.event());
    // The listeners were added after the controller, which works because nothing is bound until
    // this activation.
    holder->SetActive(true);

    int errors = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::ERROR) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(
        log.Contains("ViewController.onCancelTradeListener: listener 1 for "
                     "OnCancelTrading hears OnBid; not bound"));
    EXPECT_EQ(view->onCancelTradeListener, nullptr);
    ASSERT_NE(view->onEnterTradeListener, nullptr);
    EXPECT_EQ(view->onEnterTradeListener->fieldName, "onEnterTradeListener");

    aqar::Channels::OnEnterTrade.Raise(nullptr, aqar::OnEnterTradeEventData{});
    EXPECT_TRUE(view->isTop);
    // Neither raise may turn the view back: nothing on the rig listens to the first channel, and
    // the listener that hears the second was left unbound.
    aqar::Channels::OnCancelTrading.Raise(nullptr);
    aqar::Channels::OnBid.Raise(nullptr, aqar::OnBidEventData{});
    EXPECT_TRUE(view->isTop);
}

}  // namespace
}  // namespace cameratest
