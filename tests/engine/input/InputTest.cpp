/*
 * Feeds mouse, wheel, key and touch events through a ScriptedInput and checks what Input reports
 * after each frame. An event is queued first and becomes visible with the next Frame, so every
 * check needs a Frame after the script call. Down, Up, wheel and touch deltas belong to one frame,
 * while a held button or finger lasts until it is released. Touches also drive mouse button 0 and
 * the mouse position.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/CleanEngine.h"

using engine::Input;
using engine::KeyCode;

class InputTest : public testsupport::CleanEngineTest {
  protected:
    static void Frame() { engine::Engine::Frame(1.0f / 60); }
};

TEST_F(InputTest, DownAndUpHoldForTheFrameOfTheChangeOnly) {
    engine::ScriptedInput script;
    // One click covers two frames, the press in the first and the release in the second. By the
    // third nothing of it is left and the script is idle.
    script.Click({100, 50});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 50));
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(script.idle());

    script.Press(1);
    Frame();
    // The second frame is what tells held from just pressed: the button still reads down, but the
    // press itself is over.
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons read up";
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(InputTest, WheelAndKeyPressesLastOneFrame) {
    engine::ScriptedInput script;
    script.Scroll(2);
    script.PressKey(KeyCode::SPACE);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.0f);
    // Other axes must not pick up the wheel's value.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::SPACE));
    EXPECT_TRUE(Input::GetKey(KeyCode::SPACE));
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::SPACE));
    EXPECT_FALSE(Input::GetKey(KeyCode::SPACE));
}

TEST_F(InputTest, TheFirstTouchIsThePrimaryPointerAndTouchesReportDeltas) {
    engine::ScriptedInput script;
    script.TouchDown(7, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    script.TouchDown(8, {50, 10});
    // Finger 7 goes from x 10 to x 0, a delta of -10. It keeps index 0 and the mouse position
    // although a second finger lands in the same frame.
    script.TouchMove(7, {0, 10});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(-10, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::MOVED);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(0, 10));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0)) << "no movement, no delta";
    script.TouchUp(7);
    // Both fingers go up in one frame, so none is left to hold the button and the release shows at
    // once.
    script.TouchUp(8);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads a default touch";
}

// Lifting one finger of two must not read as a new press under the other finger: that press
// would tap whatever square or button lies there.
TEST_F(InputTest, LiftingOneOfTwoFingersIsNoFreshPress) {
    // Runs once with the primary finger lifted and once with the other, since only the first case
    // makes the pointer change fingers.
    for (long lifted : {7L, 8L}) {
        SCOPED_TRACE(testing::Message() << "lifted finger " << lifted);
        engine::ScriptedInput script;
        script.TouchDown(7, {10, 10});
        script.TouchDown(8, {50, 20});
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        script.TouchUp(lifted);
        Frame();
        Frame();
        EXPECT_EQ(Input::touchCount(), 1);
        EXPECT_TRUE(Input::GetMouseButton(0));
        EXPECT_FALSE(Input::GetMouseButtonDown(0));
        EXPECT_FALSE(Input::GetMouseButtonUp(0));
        // The pointer moves to the finger that is still down. If 7 was lifted it jumps to 8's
        // place; if 8 was lifted it stays where it was.
        EXPECT_EQ(Input::mousePosition(), lifted == 7 ? glm::vec2(50, 20) : glm::vec2(10, 10));
        // The two ids add up to 15, so this is the finger still down: 8 after 7, and 7 after 8.
        script.TouchUp(15 - lifted);
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the last finger up releases";
        Frame();
        // The fixture sets up once per test, not once per round, so state from the first finger
        // has to be cleared here.
        engine::Engine::Reset();
    }
}

TEST_F(InputTest, PointerOverWidgetUsesTheInstalledTest) {
    engine::ScriptedInput script;
    // With no test installed the answer is false.
    EXPECT_FALSE(Input::IsPointerOverWidget());
    // Stands in for the widgets: everything left of x = 100 counts as covered, so 50 is over one
    // and 150 is not.
    Input::SetPointerOverWidgetTest([](glm::vec2 p) { return p.x < 100; });
    script.MoveTo({50, 0});
    Frame();
    EXPECT_TRUE(Input::IsPointerOverWidget());
    script.MoveTo({150, 0});
    Frame();
    EXPECT_FALSE(Input::IsPointerOverWidget());
}

TEST_F(InputTest, NoSourceMeansNoInput) {
    // No script exists here, so the frame runs without an input source.
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}
