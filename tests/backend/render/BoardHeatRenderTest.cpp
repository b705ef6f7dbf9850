// The board's heat picture of the balance report, drawn from above by the game's renderer.

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "app/BoardHeat.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/content/ContentLoader.h"

namespace {

// A width of 0 means there is no picture, either because it was not drawn or because its file
// could not be read.
struct Picture {
    int width = 0, height = 0;
    long hot = 0;   // red: the most visited squares' tint
    long pale = 0;  // near white: the least visited
};

Picture Draw(const std::vector<double>& shares, const std::string& file, std::string* error) {
    engine::Log::SetPrinting(false);
    const std::string path = testing_gl::GlTestWindow::OutputPath(file);
    Picture picture;
    const bool drawn =
        aqar::RenderBoardHeat(aqar::ContentLoader::LoadEmbedded(), shares, path, error);
    // Cleared and switched back before the result is looked at, so a failed drawing leaves nothing
    // for the next test either.
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(true);
    if (!drawn) return picture;
    int n = 0;
    // The last argument asks for three bytes a pixel whatever the file holds, which is why the
    // loop steps by 3.
    unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &n, 3);
    if (!pixels) return picture;
    for (long i = 0; i < long(picture.width) * picture.height; ++i) {
        const unsigned char* p = pixels + 3 * i;
        // A pixel of (200, 60, 40) is hot and one of (240, 230, 200) is pale. Pure white is
        // neither, as its blue is above 230.
        if (p[0] > 180 && p[1] < 120 && p[2] < 90) ++picture.hot;
        if (p[0] > 225 && p[1] > 215 && p[2] > 170 && p[2] < 230) ++picture.pale;
    }
    stbi_image_free(pixels);
    return picture;
}

TEST(BoardHeatRender, SquaresTakeTheTintOfTheirShare) {
    std::string error;
    // Equal shares give the picture that the second one is measured against.
    const Picture even = Draw(std::vector<double>(34, 1.0 / 34), "board-heat-even.png", &error);
    // Only a missing display skips the test; another error fails at the width below.
    if (even.width == 0 && error.find("display") != std::string::npos) GTEST_SKIP() << error;
    ASSERT_EQ(even.width, 1200) << error;
    // The board's proportions: wider than tall, little table around it.
    EXPECT_GT(even.height, 700);
    EXPECT_LT(even.height, 1200);
    std::vector<double> shares(34, 0.02);
    // Four times the share of the other squares.
    for (int square : {3, 12, 20, 29}) shares[square] = 0.08;  // one hot square on each side
    const Picture hot = Draw(shares, "board-heat.png", &error);
    ASSERT_EQ(hot.width, 1200) << error;
    // Counting the gain over the even picture leaves out red that is on the board anyway.
    EXPECT_GT(hot.hot, even.hot + 4000) << "the hot squares are not drawn red";
    EXPECT_GT(hot.pale, even.pale + 20000) << "the cold squares are not drawn pale";
}

TEST(BoardHeatRender, TintRunsFromNearWhiteToRed) {
    const aqar::HeatTint low = aqar::HeatColour(0), high = aqar::HeatColour(1),
                         mid = aqar::HeatColour(0.5f);
    // Green tells the two ends apart: near white has much of it, red has little.
    EXPECT_GT(low.g, 0.9f);
    EXPECT_LT(high.g, 0.4f);
    EXPECT_GT(mid.r, mid.g);
    EXPECT_GT(mid.g, mid.b);
    // Shares outside 0 to 1 take the tint of the nearer end, exactly.
    const aqar::HeatTint below = aqar::HeatColour(-3), above = aqar::HeatColour(7);
    EXPECT_EQ(below.g, low.g);
    EXPECT_EQ(above.g, high.g);
}

}  // namespace
