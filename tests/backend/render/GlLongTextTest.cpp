// Text of any length becomes a texture the driver can hold, with sizes that stay inside an int.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/sdl/TextRenderer.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"

namespace {

using engine::GlTextureCache;
using engine::TextBitmap;

// Checks the bitmaps and textures made from text, above all text far too long for one texture. Two
// tests draw shaped text through a GlTextureCache over a TextRenderer, with a GL window opened
// first: one compares the recorded width with the driver's limit, the other compares bold pixels
// with regular ones. FitWithin is static and works on plain bitmaps, so its test needs no window.
// The last test sends a long name through the whole Main scene, resetting the engine and scene
// registry on both sides because they are shared state.
std::string Letters(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "ب";
    return engine::ArabicShaper::Shape(text);
}

// Asks the driver for the width it really holds, apart from what the cache recorded. The width
// starts at 0, so a failed query reads as 0 and fails the caller's check. The texture stays bound
// afterwards.
GLint LevelZeroWidth(GLuint texture) {
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

// A deed name of 6,000 letters crashed every windowed run while its mipmaps were made.
TEST(GlTextureCache, VeryLongTextGetsATextureWithinTheDriversLimit) {
    testing_gl::GlTestWindow gl(1, 64, 64);
    AQAR_REQUIRE_GL(gl);
    auto text = engine::TextRenderer::Create();
    ASSERT_NE(text, nullptr);
    GlTextureCache cache(text.get());
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    for (bool bold : {false, true}) {
        const GlTextureCache::TextKey key{Letters(6000), 64, bold, engine::TextAlign::CENTER};
        const engine::GlTexture* texture = cache.Text(key);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width, cache.DrawText(key).width);
        // The 8 spare pixels leave room for bold, which widens text of size 64 by 64 / 22 = 2.
        EXPECT_LE(texture->width, engine::TextRenderer::kMaxBitmapSide + 8);
        EXPECT_GT(LevelZeroWidth(texture->id), 0);
        EXPECT_LE(LevelZeroWidth(texture->id), most);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Bold is the regular text widened: each pixel is white with the strongest alpha of itself and
// the pixels just left of it.
TEST(GlTextureCache, BoldTextIsTheRegularTextWidenedToTheRight) {
    testing_gl::GlTestWindow gl(1, 64, 64);
    AQAR_REQUIRE_GL(gl);
    auto text = engine::TextRenderer::Create();
    ASSERT_NE(text, nullptr);
    GlTextureCache cache(text.get());
    GlTextureCache::TextKey key{engine::ArabicShaper::Shape("شارع ١٢٣\nAB"), 64, false,
                                engine::TextAlign::LEFT};
    const TextBitmap regular = cache.DrawText(key);
    key.bold = true;
    const TextBitmap bold = cache.DrawText(key);
    const int spread = bold.width - regular.width;
    ASSERT_GT(regular.width, 0);
    EXPECT_EQ(spread, 64 / 22);
    ASSERT_EQ(bold.height, regular.height);
    int mismatched = 0;
    for (int y = 0; y < bold.height; ++y)
        for (int x = 0; x < bold.width; ++x) {
            std::uint8_t alpha = 0;
            // With a spread of 2, column 0 can read only itself, and the last bold column,
            // regular.width + 1, lands inside the regular bitmap only at k = 2.
            for (int k = 0; k <= spread; ++k)
                if (x - k >= 0 && x - k < regular.width)
                    alpha = std::max(alpha, regular.Pixel(x - k, y)[3]);
            const std::uint8_t* p = bold.Pixel(x, y);
            mismatched += p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != alpha;
        }
    EXPECT_EQ(mismatched, 0);
}

// Going from 9000 to 1000 divides by 9, so the 30 rows come to 3.33 and are kept as 3.
TEST(GlTextureCache, FitWithinShrinksByProportionAndAveragesBlocks) {
    TextBitmap wide;
    wide.width = 9000;
    wide.height = 30;
    wide.rgba.assign(static_cast<size_t>(wide.width) * wide.height * 4, 0);
    for (int y = 0; y < wide.height; ++y)  // the left half opaque
        for (int x = 0; x < wide.width / 2; ++x)
            wide.rgba[(static_cast<size_t>(y) * wide.width + x) * 4 + 3] = 255;
    const TextBitmap fitted = GlTextureCache::FitWithin(wide, 1000);
    EXPECT_EQ(fitted.width, 1000);
    EXPECT_EQ(fitted.height, 3);
    ASSERT_EQ(fitted.rgba.size(), 1000u * 3 * 4);
    // Column 10 covers source columns 90 to 98 and column 990 starts at 8910, both far from the
    // edge at 4500, so averaging leaves a pure 255 and 0.
    EXPECT_EQ(fitted.Pixel(10, 1)[3], 255);
    EXPECT_EQ(fitted.Pixel(990, 1)[3], 0);
    EXPECT_EQ(GlTextureCache::FitWithin(fitted, 1000).width, 1000);  // already fits
}

// The renderer must not rely on the validator: a board built from a name far past what the
// checks allow still draws.
TEST(GlTextureCache, BoardWithAVeryLongDeedNameStillDraws) {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(false);
    {
        // The inner block closes the window before the engine is reset below.
        testing_gl::GlTestWindow gl(1, 640, 360);
        AQAR_REQUIRE_GL(gl);
        aqar::BoardContent content = aqar::ContentLoader::LoadEmbedded();
        std::string name;
        for (int i = 0; i < 6000; ++i) name += "ب";
        // The name goes in after loading but before registering, so the scene is built from it.
        content.squares[1].property->propertyName = name;
        aqar::RegisterMainScene(content);
        engine::SceneManager::LoadScene("Main");
        // The scene load takes effect at the end of the first frame, so the later ones draw the
        // board.
        for (int i = 0; i < 3; ++i) (void)gl.Frame();
        engine::Screenshot::WritePng(gl.Frame(),
                                     testing_gl::GlTestWindow::OutputPath("long-deed-name.png"));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(true);
}

}  // namespace
