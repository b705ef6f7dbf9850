/*
 * Tests a renderer that counts frames instead of showing them, driven by the headless loop through
 * the globally active renderer. By default it counts each frame as rendered; constructed with
 * true, it skips frames in which nothing visible changed. The second test builds the demo scene,
 * lets it settle, then makes one change at a time and expects a single redraw for each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLabel3D.h"
#include "engine/render/demo/RenderDemo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/CleanEngine.h"

using namespace engine;

namespace {
class NullRendererTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        // Fixes a known starting size, so that the later resize to 800 by 600 is a real change.
        Canvas::SetScreenSize({1280, 720});
    }
    void TearDown() override {
        Renderer::SetActive(nullptr);
        CleanEngineTest::TearDown();
        // One test replaces the "circle" picture, which would otherwise stay replaced for the
        // tests that follow.
        SpriteLibrary::Reset();
    }
};
}  // namespace

TEST_F(NullRendererTest, CountsEveryFrameOfTheDrawPhase) {
    NullRenderer renderer;
    Renderer::SetActive(&renderer);
    HeadlessLoop::RunFrames(5);
    EXPECT_EQ(renderer.framesRendered(), 5);
    EXPECT_EQ(renderer.framesSkipped(), 0);
    {
        NullRenderer brief;
        // Takes over from the outer renderer. When it goes out of scope the active one becomes
        // null; the outer renderer is not put back.
        Renderer::SetActive(&brief);
    }
    EXPECT_EQ(Renderer::active(), nullptr) << "a renderer gone is no longer drawn with";
    // Runs a frame with no active renderer, which must simply draw nothing.
    HeadlessLoop::RunFrames(1);
}

TEST_F(NullRendererTest, SeesTheDemoAsAWindowWouldAndSkipsFramesWhereNothingChanged) {
    NullRenderer renderer(true);
    Renderer::SetActive(&renderer);
    const RenderDemo::Built demo = RenderDemo::Build();
    HeadlessLoop::RunFrames(1);
    EXPECT_GT(renderer.lastOpaqueCount(), 20);
    EXPECT_GT(renderer.lastTransparentCount(), 20) << "labels and sprites";
    EXPECT_GT(renderer.lastWidgetCount(), 10);
    // Nothing moves in these three frames, so the count of drawn frames stays at the first one.
    HeadlessLoop::RunFrames(3);
    EXPECT_EQ(renderer.framesRendered(), 1);
    EXPECT_EQ(renderer.framesSkipped(), 3);

    auto* label = demo.squares[1]->GetComponentInChildren<TextLabel3D>();
    auto* text = demo.canvas->GetComponentInChildren<Text>();
    auto* image = demo.canvas->GetComponentInChildren<Image>();
    // The changes pile up on one scene in this order, so a new entry must differ from what the
    // earlier ones left, or no redraw will follow. The lambdas hold references to locals and must
    // run within this test.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a token moves",
         [&] {
             demo.tokens[0]->GetTransform().SetLocalPosition({0, 1, 0});
         }},
        {"a square dims",
         [&] {
             demo.squares[2]->GetComponent<MeshRenderer>()->material().color = {0.5f, 0.5f, 0.5f,
                                                                                1};
         }},
        {"a label changes", [&] { label->text = "x"; }},
        {"a UI text changes", [&] { text->text = "y"; }},
        {"a fill runs down", [&] { image->fillAmount = 0.3f; }},
        {"a piece is hidden", [&] { demo.tokens[1]->SetActive(false); }},
        {"the camera zooms", [&] { Camera::main()->SetOrthographicSize(2); }},
        {"the window resizes",
         [] {
             Canvas::SetScreenSize({800, 600});
         }},
        {"a picture is replaced",
         [] { SpriteLibrary::Add("circle", *SpriteLibrary::Find("ring")); }},
        {"a redraw is asked for", [&] { renderer.RequestRedraw(); }},
    };
    for (const auto& [what, change] : changes) {
        const long drawn = renderer.framesRendered();
        change();
        // The first frame draws the change and the second must be skipped. A total of drawn + 1
        // therefore catches both a missed change and one that keeps causing redraws.
        HeadlessLoop::RunFrames(2);
        EXPECT_EQ(renderer.framesRendered(), drawn + 1) << what << " is drawn once";
    }
}
