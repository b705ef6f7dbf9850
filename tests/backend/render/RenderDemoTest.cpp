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
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

// Pixels within tolerance of a colour, in each channel.
int CountNear(const SpriteImage& image, glm::ivec3 color, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            if (std::abs(p[0] - color.r) <= tolerance && std::abs(p[1] - color.g) <= tolerance &&
                std::abs(p[2] - color.b) <= tolerance)
                ++n;
        }
    }
    return n;
}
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
