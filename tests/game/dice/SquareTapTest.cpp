// Taps on the board as a player makes them: the shipped board, the dice tray in its middle,
// the camera rig in its start view, and the pointer pressed at screen points.

#include <memory>
#include <optional>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "game/board/BoardTestSupport.h"
#include "game/camera/BoardBounds.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/CameraBuilder.h"
#include "game/scenes/DiceBuilder.h"

namespace {

using aqar::SquareState;
using aqar::TouchContext;
constexpr glm::ivec2 kScreen{960, 540};

class SquareTap : public boardtest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        input = std::make_unique<engine::ScriptedInput>();
        const aqar::BoardContent content = aqar::ContentLoader::LoadEmbedded();
        BuildBoard(content);
        aqar::DiceBuilder::Build();
        // Built after the board, as the board scene does: the squares find it at the first tap.
        aqar::CameraBuilder::Build(nullptr, aqar::BoardBounds::FromContent(content), kScreen);
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        engine::HeadlessLoop::RunFrames(1);
    }
    void TearDown() override {
        input.reset();
        BoardTest::TearDown();
    }

    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Where square n's top face shows on screen.
    glm::vec2 ScreenOfSquare(int n) const {
        const engine::Transform& t = Square(n)->transform();
        return ScreenOf(t.position() + glm::vec3(0, t.lossyScale().y * 0.5f, 0));
    }
    // Presses at a screen point and lets it go, frame by frame.
    void TapAt(glm::vec2 screen) {
        input->Click(screen);
        engine::HeadlessLoop::RunFrames(3);
    }

    std::unique_ptr<engine::ScriptedInput> input;
    engine::Camera* camera = nullptr;
};

struct TapCase {
    const char* name;
    SquareState state;
    bool flipped;
    std::optional<TouchContext> raised;
};

TEST_F(SquareTap, ATapRaisesWhatTheTappedSquaresStateMeans) {
    const TapCase cases[] = {
        {"upgradable", SquareState::UPGRADABLE, false, TouchContext::UPDATING},
        {"mortgagable", SquareState::MORTAGABLE, false, TouchContext::MORTGAGING},
        {"mortgagable, flipped", SquareState::MORTAGABLE, true, TouchContext::DEMORTGAGING},
        {"tradeable", SquareState::TRADEABLE, false, TouchContext::TRADING},
        {"idle", SquareState::IDLE, false, std::nullopt},
        {"visible", SquareState::VISIBLE, false, std::nullopt},
        {"unselectable", SquareState::UNSELECTABLE, false, std::nullopt},
    };
    // A square on each side of the board, corners included.
    for (int n : {1, 9, 17, 26, 0}) {
        for (const TapCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "square " << n << ", " << c.name);
            boardtest::ChannelSpy spy({aqar::Channels::OnTouched});
            // Every other square lit as well: only the tapped one may answer.
            for (aqar::SquareBehavior* s : board->squares) s->MakeTradeable();
            Square(n)->state = c.state;
            Square(n)->isFlipped = c.flipped;
            TapAt(ScreenOfSquare(n));
            if (!c.raised) {
                EXPECT_TRUE(spy.heard.empty());
                continue;
            }
            ASSERT_EQ(spy.heard.size(), 1u);
            EXPECT_EQ(spy.heard[0].sender, Square(n));
            auto* d = spy.heard[0].data.As<aqar::OnTouchedEventData>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->touchContext, *c.raised);
            Square(n)->isFlipped = false;
        }
    }
}

TEST_F(SquareTap, ATapOnTheTableOrBesideTheBoardRaisesNothing) {
    for (aqar::SquareBehavior* s : board->squares) s->MakeUpgradeable();
    boardtest::ChannelSpy spy({aqar::Channels::OnTouched});
    const glm::vec2 trayFloor = ScreenOf({0.5f, 0.0f, 0.5f});
    const glm::vec2 restingDie =
        ScreenOf(engine::GameObject::Find("Die1")->GetTransform().position());
    for (glm::vec2 at : {trayFloor, restingDie, glm::vec2{5, 5}, glm::vec2{kScreen.x - 5.0f, 5},
                         glm::vec2{-50, 2000}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        TapAt(at);
        EXPECT_TRUE(spy.heard.empty());
    }
    // Nothing of the tray or the dice stands in the way of a square: each answers its own.
    for (int n = 0; n < static_cast<int>(board->squares.size()); ++n) {
        SCOPED_TRACE(n);
        spy.Clear();
        TapAt(ScreenOfSquare(n));
        ASSERT_EQ(spy.heard.size(), 1u);
        EXPECT_EQ(spy.heard[0].sender, Square(n));
    }
}

// Only the moment the pointer goes down is a tap; a touch is one too.
TEST_F(SquareTap, APressHeldDownTapsOnceAndATouchTapsToo) {
    Square(3)->MakeUpgradeable();
    boardtest::ChannelSpy spy({aqar::Channels::OnTouched});
    input->MoveTo(ScreenOfSquare(3));
    input->Press();
    engine::HeadlessLoop::RunFrames(30);
    input->Release();
    engine::HeadlessLoop::RunFrames(2);
    EXPECT_EQ(spy.heard.size(), 1u);

    input->TouchDown(1, ScreenOfSquare(3));
    engine::HeadlessLoop::RunFrames(10);
    input->TouchUp(1);
    engine::HeadlessLoop::RunFrames(2);
    EXPECT_EQ(spy.heard.size(), 2u);
}

// A press on a widget that covers the square belongs to the widget.
TEST_F(SquareTap, APressOnAWidgetOverTheSquareIsNotATap) {
    Square(3)->MakeUpgradeable();
    boardtest::ChannelSpy spy({aqar::Channels::OnTouched});
    const glm::vec2 at = ScreenOfSquare(3);
    engine::Input::SetPointerOverWidgetTest(
        [at](glm::vec2 p) { return glm::distance(p, at) < 20; });
    TapAt(at);
    EXPECT_TRUE(spy.heard.empty());
    engine::Input::SetPointerOverWidgetTest({});
    TapAt(at);
    EXPECT_EQ(spy.heard.size(), 1u);
}

// Without a camera nothing can be tapped, and nothing breaks.
TEST_F(SquareTap, WithoutACameraAPressIsIgnored) {
    Square(3)->MakeUpgradeable();
    boardtest::ChannelSpy spy({aqar::Channels::OnTouched});
    const glm::vec2 at = ScreenOfSquare(3);
    engine::GameObject::Destroy(engine::GameObject::Find("CameraRig"));
    engine::HeadlessLoop::RunFrames(1);
    TapAt(at);
    EXPECT_TRUE(spy.heard.empty());
}

}  // namespace
