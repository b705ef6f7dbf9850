// A partly filled image covers the part next to its fill origin and leaves the rest clear.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Image;

// Leaves slack around pure red, so small rounding in the drawing does not matter, while a clear
// pixel or another strong colour fails on at least one channel.
bool Red(const engine::SpriteImage& image, int x, int y) {
    const std::uint8_t* px = image.Pixel(x, y);
    return px[0] > 200 && px[1] < 60 && px[2] < 60;
}

TEST(UiFillRender, HorizontalFillGrowsFromItsOrigin) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    engine::Engine::Reset();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    root->AddComponent<engine::Canvas>();
    engine::GameObject* bar = engine::GameObject::Create("Bar", root);
    // Three quarters of the 1920-wide reference layout, centred: 160 to 1120 of 1280 pixels.
    bar->AddComponent<engine::RectTransform>()->Place({0, 0}, {1440, 300});
    auto* fill = bar->AddComponent<Image>();
    fill->color = {1, 0, 0, 1};
    fill->fillMethod = Image::FillMethod::HORIZONTAL;
    // A quarter of the 960 drawn pixels is 240, so the fill covers 160 to 400: column 200 is
    // inside it, 640 and 1080 are not.
    fill->fillAmount = 0.25f;
    EXPECT_EQ(fill->fillOrigin, Image::FillOrigin::START) << "existing bars keep the left edge";

    // The fill is horizontal, so one row through the bar serves every sample and only the column
    // matters.
    const int y = 360;
    const int nearLeft = 200, nearRight = 1080, middle = 640;
    engine::SpriteImage fromLeft = gl.Frame();
    ASSERT_TRUE(fromLeft.valid());
    EXPECT_TRUE(Red(fromLeft, nearLeft, y));
    EXPECT_FALSE(Red(fromLeft, middle, y));
    EXPECT_FALSE(Red(fromLeft, nearRight, y));

    // Nothing else changes between the two frames. The same 240 pixels now end at the right edge,
    // 880 to 1120, which takes in column 1080 only.
    fill->fillOrigin = Image::FillOrigin::END;
    engine::SpriteImage fromRight = gl.Frame();
    std::string error;
    EXPECT_TRUE(engine::Screenshot::WritePng(
        fromRight, testing_gl::GlTestWindow::OutputPath("ui-fill-from-right.png"), &error))
        << error;
    EXPECT_FALSE(Red(fromRight, nearLeft, y));
    EXPECT_FALSE(Red(fromRight, middle, y));
    EXPECT_TRUE(Red(fromRight, nearRight, y)) << "the change of origin alone is drawn";

    fill->fillAmount = 1.0f;
    engine::SpriteImage full = gl.Frame();
    EXPECT_TRUE(Red(full, nearLeft, y));
    EXPECT_TRUE(Red(full, nearRight, y));

    // The origin means nothing to an unfilled image: it is drawn whole.
    fill->fillMethod = Image::FillMethod::NONE;
    // The origin is still END. If the amount counted here, only 96 pixels, 1024 to 1120, would be
    // red and both samples below would fail.
    fill->fillAmount = 0.1f;
    engine::SpriteImage whole = gl.Frame();
    EXPECT_TRUE(Red(whole, nearLeft, y));
    EXPECT_TRUE(Red(whole, middle, y));
    engine::Engine::Reset();
}

}  // namespace
