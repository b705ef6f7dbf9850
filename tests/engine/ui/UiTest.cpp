/*
 * Checks layout, drawing order, pointer hits and the button, slider and toggle on a canvas built
 * anew for each test. Sizes and positions are given in reference pixels of a 1920 by 1080 layout,
 * while pointer positions are screen pixels of a 1280 by 720 window, so Screen() converts between
 * them. Pointer tests script their input first and then step frames, because widgets react only
 * while a frame runs. Other tests call the widgets or UiSystem directly and need no frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/CleanEngine.h"

using namespace engine;

namespace {
class UiTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        // Both sides are exactly 2/3 of the reference size, so the scale factor is 2/3 however
        // width and height are blended.
        Canvas::SetScreenSize({1280, 720});
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // Position is the offset of the widget's centre from its parent's centre. The Image is what
    // gets the widget drawn and lets it catch the pointer; a Text alone does not, as the label
    // test shows.
    GameObject* Widget(const std::string& name, GameObject* parent, glm::vec2 pos, glm::vec2 size) {
        GameObject* o = GameObject::Create(name, parent);
        o->AddComponent<RectTransform>()->Place(pos, size);
        o->AddComponent<Image>();
        return o;
    }
    // The listener keeps the raw pointer, so the counter must outlive any click on the button. At
    // 200 by 100, the button reaches 100 to each side of its position and 50 up and down.
    Button* MakeButton(const std::string& name, glm::vec2 pos, int* clicks) {
        GameObject* o = Widget(name, canvasObject, pos, {200, 100});
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Screen pixels of a reference-pixel offset from the centre (factor 2/3 here).
    static glm::vec2 Screen(glm::vec2 fromCentre) {
        // Holds only for the 1280 by 720 screen from SetUp: (60, 0) becomes (680, 360). A test
        // that changes the screen size cannot use it afterwards.
        return glm::vec2(640, 360) + fromCentre * (2.0f / 3);
    }
    static void Frame() { Engine::Frame(1.0f / 60); }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3);
    EXPECT_NEAR(r.min.y, min.y, 1e-3);
    EXPECT_NEAR(r.max.x, max.x, 1e-3);
    EXPECT_NEAR(r.max.y, max.y, 1e-3);
}
}  // namespace

TEST_F(UiTest, LayoutInReferencePixelsScalesToTheScreen) {
    EXPECT_NEAR(canvas->ScaleFactor(), 2.0f / 3, 1e-6);
    GameObject* panel = Widget("panel", canvasObject, {0, 0}, {600, 300});
    // 600 by 300 shrinks to 400 by 200 around the screen centre (640, 360).
    ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {440, 260}, {840, 460});
    GameObject* fill = Widget("fill", panel, {0, 0}, {0, 0});
    fill->GetComponent<RectTransform>()->Stretch();
    // Canvas rects stay in reference pixels: the stretched child fills its parent, 300 by 150 to
    // each side of (960, 540).
    ExpectRect(fill->GetComponent<RectTransform>()->CanvasRect(), {660, 390}, {1260, 690});
    GameObject* corner = Widget("corner", canvasObject, {0, 0}, {100, 50});
    auto* rt = corner->GetComponent<RectTransform>();
    // With anchor and pivot both at (1, 1), the widget's top-right corner sits on the parent's, so
    // it extends 100 left and 50 down. The y axis points up.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};  // top-right corner of the canvas
    ExpectRect(rt->CanvasRect(), {1820, 1030}, {1920, 1080});
    // Scale about the pivot composes down the tree.
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    // Only the panel is scaled, yet the child's half extents drop from 300 by 150 to 150 by 75
    // around the same centre.
    ExpectRect(fill->GetComponent<RectTransform>()->CanvasRect(), {810, 465}, {1110, 615});
    // A wider window keeps the layout's proportions through the blended factor.
    Canvas::SetScreenSize({2560, 1080});
    // The factor is the geometric mean of the width ratio 4/3 and the height ratio 1, about 1.155.
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt((2560.0f / 1920) * 1.0f), 1e-4);
}

TEST_F(UiTest, ScaleZeroHidesAWidgetAndItsChildrenFromDrawingAndThePointer) {
    int clicks = 0;
    Button* b = MakeButton("b", {0, 0}, &clicks);
    Widget("child", b->gameObject(), {0, 0}, {50, 50});
    // One entry for the button's image and one for the child's; the Button component adds none
    // itself.
    EXPECT_EQ(UiSystem::DrawList().size(), 2u);
    b->gameObject()->GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_TRUE(UiSystem::DrawList().empty());
    // Both widgets cover this point at normal scale, so a hit on either would show that zero scale
    // was ignored.
    EXPECT_EQ(UiSystem::HitTest(Screen({0, 0})), nullptr);
    EXPECT_TRUE(b->isActiveAndEnabled()) << "hidden, still enabled";
}

TEST_F(UiTest, ClicksGoToTheTopmostWidgetAndNeedPressAndReleaseOverIt) {
    ScriptedInput input;
    int below = 0, above = 0;
    MakeButton("below", {0, 0}, &below);
    Button* top = MakeButton("above", {50, 0}, &above);  // drawn later, overlaps on the right
    // In reference pixels the lower button spans x from -100 to 100 and the upper one from -50 to
    // 150, so 60 lies on both and -80 only on the lower.
    input.Click(Screen({60, 0}));
    Frame();
    Frame();
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    input.Click(Screen({-80, 0}));  // only the lower one is there
    Frame();
    Frame();
    EXPECT_EQ(below, 1);

    // Press over the button, release elsewhere: no click.
    input.MoveTo(Screen({60, 0}));
    input.Press();
    Frame();
    EXPECT_TRUE(top->isPressed());
    // Still on the screen but clear of both buttons. The release must end the pressed state
    // without counting as a click.
    input.MoveTo(Screen({600, 300}));
    input.Release();
    Frame();
    EXPECT_EQ(above, 1);
    EXPECT_FALSE(top->isPressed());

    // A non-interactable button still blocks the pointer and does nothing.
    top->interactable = false;
    input.Click(Screen({60, 0}));
    Frame();
    Frame();
    EXPECT_EQ(above, 1);
    // The click must not fall through to the button underneath.
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(Input::IsPointerOverWidget());
}

TEST_F(UiTest, AHigherCanvasCatchesThePointerFirst) {
    ScriptedInput input;
    int low = 0, high = 0;
    MakeButton("low", {0, 0}, &low);
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    // The overlay's widget has the same place and size as the low button, so only the canvas order
    // can decide who gets the click.
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* o = Widget("high", overlay, {0, 0}, {200, 100});
    o->AddComponent<Button>()->onClick.AddListener([&] { ++high; });
    input.Click(Screen({0, 0}));
    Frame();
    Frame();
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

TEST_F(UiTest, ClickActionsCanBeReadReplacedAndInvoked) {
    int first = 0, second = 0;
    Button* b = MakeButton("b", {0, 0}, &first);
    EXPECT_EQ(b->onClick.GetListenerCount(), 1);
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] { ++second; });
    // Press and a direct Invoke both reach the listener, hence two calls; only Press checks
    // whether the button is interactable.
    b->Press();
    b->onClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    b->interactable = false;
    b->Press();
    EXPECT_EQ(second, 2) << "a press on a disabled button is ignored";
    // An action may rewire its own button while it runs.
    b->interactable = true;
    b->onClick.RemoveAllListeners();
    // The action clears the listener list and then still uses its captures, so the running action
    // must stay alive until it returns. The second Press finds no listener, which is why the count
    // rises by one only.
    b->onClick.AddListener([&] {
        b->onClick.RemoveAllListeners();
        ++second;
    });
    b->Press();
    b->Press();
    EXPECT_EQ(second, 3);
}

TEST_F(UiTest, SlidersAndTogglesReportTheirChanges) {
    ScriptedInput input;
    GameObject* o = Widget("slider", canvasObject, {0, 0}, {300, 40});
    auto* slider = o->AddComponent<Slider>();
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    slider->wholeNumbers = true;
    // Raising the limit does not change the value, so it reports nothing; it comes first so that
    // 50 is within range.
    slider->SetMaxValue(99);
    slider->SetValue(50);
    slider->SetValue(50);     // unchanged: no report
    slider->SetMaxValue(40);  // clamps and reports
    EXPECT_EQ(reported, (std::vector<float>{50, 40}));
    slider->SetValue(-5);
    EXPECT_EQ(slider->value(), 0);
    input.MoveTo(Screen({150, 0}));  // the right end
    input.Press();
    Frame();
    // A press alone sets the value, without a click: the track is 300 wide, so 150 from the centre
    // is its end and gives the maximum of 40.
    EXPECT_EQ(slider->value(), 40);
    input.MoveTo(Screen({0, 0}));
    Frame();
    // The button is still held, so moving drags the value: the middle of the range 0 to 40 is 20.
    EXPECT_EQ(slider->value(), 20);
    // Ends the drag, so that the toggle's click below starts from a released pointer.
    input.Release();
    Frame();

    GameObject* t = Widget("toggle", canvasObject, {0, 300}, {80, 80});
    auto* toggle = t->AddComponent<Toggle>();
    std::vector<bool> states;
    toggle->onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    input.Click(Screen({0, 300}));
    Frame();
    Frame();
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // Only the click reports. Setting the state it already has changes nothing, and the last call
    // switches it off silently.
    EXPECT_EQ(states, (std::vector<bool>{true}));
}

TEST_F(UiTest, LabelsDoNotCatchThePointer) {
    GameObject* o = GameObject::Create("label", canvasObject);
    o->AddComponent<RectTransform>()->Place({0, 0}, {400, 100});
    o->AddComponent<Text>()->text = "abc";
    // The text is drawn, yet the pointer passes through it, so a label placed on a button does not
    // take its clicks.
    EXPECT_EQ(UiSystem::DrawList().size(), 1u);
    EXPECT_FALSE(UiSystem::IsOverWidget(Screen({0, 0})));
}
