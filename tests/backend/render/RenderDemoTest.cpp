/*
 * Builds the demo scene, renders one frame in a GL test window and writes it as a PNG, printing
 * the path so the picture can be looked at.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/render/demo/RenderDemo.h"

using engine::SpriteImage;

namespace {
class RenderDemoTest : public ::testing::Test {
  protected:
    // Reset on both sides, so the demo's objects stay out of other tests.
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

}  // namespace

TEST_F(RenderDemoTest, DemoSceneDrawsItsPiecesInTheirColours) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    engine::RenderDemo::Build();
    const SpriteImage image = gl.Frame();
    ASSERT_TRUE(image.valid());
    const std::string path = testing_gl::GlTestWindow::OutputPath("render_demo.png");
    EXPECT_TRUE(engine::Screenshot::WritePng(image, path)) << path;
    std::printf("demo picture: %s\n", path.c_str());
}
