/*
 * Checks sprites from drawing to lookup: shape distances are filled into images, the built-in
 * pictures are sampled at chosen points, and the library is driven through adding, deferred
 * painting, finding and loading PNG files. Pixels are read as four bytes each, red first and alpha
 * last. The library's state is static and shared between tests, so each library test calls Reset
 * before its first step. The PNG writer is compiled in as static functions, only to produce input
 * for the folder test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

using namespace engine;

namespace {
int Alpha(const SpriteImage& image, int x, int y) {
    return image.Pixel(x, y)[3];
}
int Red(const SpriteImage& image, int x, int y) {
    return image.Pixel(x, y)[0];
}
// Gives all four channels the same value, so alpha equals the colour: Solid(3, 2, 200) holds 3 * 2
// * 4 = 24 bytes of 200.
SpriteImage Solid(int w, int h, std::uint8_t value) {
    SpriteImage image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<size_t>(w) * h * 4, value);
    return image;
}
}  // namespace

TEST(SpritePainter, ShapesHaveSolidInsidesEmptyOutsidesAndSoftEdges) {
    SpritePainter painter(64, 64);
    painter.Fill(
        [](glm::vec2 p) {
            // Pixel 52 has its centre at x = 52.5, which is 20.5 right of 32, so this radius
            // leaves that pixel about half covered.
            return SpritePainter::Circle(p, {32, 32}, 20.5f);
        },
        {1, 0, 0, 1});
    painter.Fill(
        [](glm::vec2 p) {
            return SpritePainter::Circle(p, {32, 32}, 5);
        },
        {0, 0, 1, 0.5f});
    const SpriteImage image = painter.Finish();
    ASSERT_TRUE(image.valid());
    EXPECT_EQ(Alpha(image, 32, 20), 255);
    EXPECT_EQ(Alpha(image, 2, 2), 0);
    const int edge = Alpha(image, 52, 32);  // the edge runs through this pixel's centre
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 215);
    // Half-transparent blue over red: the colours mix, the coverage stays whole.
    EXPECT_EQ(Alpha(image, 32, 32), 255);
    // Half of 255 is 127.5, so red and blue both land near 128; the tolerance of 2 absorbs
    // rounding.
    EXPECT_NEAR(Red(image, 32, 32), 128, 2);
    EXPECT_NEAR(image.Pixel(32, 32)[2], 128, 2);
    // Straight alpha out: a faint edge keeps its full colour.
    EXPECT_EQ(Red(image, 52, 32), 255);

    const std::vector<glm::vec2> square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    // Distances are negative inside a shape: (20, 20) lies 10 from each side of the square, so
    // about -10 is expected.
    EXPECT_LT(SpritePainter::Polygon({20, 20}, square), -9.0f);
    EXPECT_NEAR(SpritePainter::Polygon({40, 20}, square), 10.0f, 1e-4f);
    // {10, 10} is a half-size, so the box ends at x = 10 and (20, 0) is 10 away; the corner radius
    // of 4 does not move the middle of a side.
    EXPECT_NEAR(SpritePainter::RoundedBox({20, 0}, {0, 0}, {10, 10}, 4), 10.0f, 1e-4f);
    // The last argument widens the line as a radius: the point is 3 off the segment, and 3 - 1 =
    // 2.
    EXPECT_NEAR(SpritePainter::Segment({5, 3}, {0, 0}, {10, 0}, 1), 2.0f, 1e-4f);
}

TEST(BuiltinSprites, EveryNameIsAPictureWithTheShapeItNames) {
    for (std::string_view name : BuiltinSprites::Names()) {
        const std::optional<SpriteImage> image = BuiltinSprites::Make(name);
        ASSERT_TRUE(image && image->valid()) << name;
        EXPECT_TRUE(SpriteLibrary::Contains(name)) << name;
    }
    EXPECT_FALSE(BuiltinSprites::Make("no such picture"));
    const SpriteImage token = *BuiltinSprites::Make("token");
    EXPECT_EQ(Alpha(token, 64, 70), 255) << "the pawn's body";
    EXPECT_EQ(Red(token, 64, 70), 255) << "white, so a tint colours it";
    EXPECT_EQ(Alpha(token, 4, 4), 0);
    const SpriteImage one = *BuiltinSprites::Make("dice-1"), two = *BuiltinSprites::Make("dice-2");
    EXPECT_LT(Red(one, 64, 64), 64) << "a pip in the middle of one";
    EXPECT_EQ(Red(two, 64, 64), 255) << "no pip in the middle of two";
    // One of the two pips covers this point, so the clear centre is not simply a face without
    // pips.
    EXPECT_LT(Red(two, 34, 34), 64);
    const SpriteImage ring = *BuiltinSprites::Make("ring");
    EXPECT_EQ(Alpha(ring, 64, 64), 0) << "a ring is open in the middle";
    EXPECT_EQ(Alpha(ring, 64, 10), 255);
}

TEST(SpriteLibrary, AddsReplacesAndForgetsPicturesButKeepsTheBuiltIns) {
    SpriteLibrary::Reset();
    EXPECT_EQ(SpriteLibrary::Find("missing"), nullptr);
    const SpriteLibrary::Picture circle = SpriteLibrary::Find("circle");
    ASSERT_NE(circle, nullptr);
    // This compares pointers, so it asks for the very same picture object and not just equal
    // pixels.
    EXPECT_EQ(SpriteLibrary::Find("circle"), circle) << "painted once";

    const auto version = SpriteLibrary::version();
    EXPECT_TRUE(SpriteLibrary::Add("circle", Solid(2, 2, 9)));
    EXPECT_GT(SpriteLibrary::version(), version);
    EXPECT_EQ(SpriteLibrary::Find("circle")->width, 2) << "an added picture wins over a built-in";

    const auto before = SpriteLibrary::version();
    SpriteImage broken = Solid(4, 4, 1);
    // One byte short of 4 * 4 * 4 = 64, so the buffer no longer matches the width and height.
    broken.rgba.pop_back();
    EXPECT_FALSE(SpriteLibrary::Add("broken", broken));
    EXPECT_FALSE(SpriteLibrary::Add("empty", SpriteImage{}));
    EXPECT_FALSE(SpriteLibrary::Contains("broken"));
    // A refused picture changes nothing, so the version must not move either.
    EXPECT_EQ(SpriteLibrary::version(), before);

    SpriteLibrary::Reset();
    // Reset drops the 2-pixel replacement, and the built-in is found again at its own width.
    EXPECT_EQ(SpriteLibrary::Find("circle")->width, 128);
}

// A painted picture costs nothing until it is first found, is painted once, and is replaced
// by a later Add like any other; one painted without valid pixels is refused then.
TEST(SpriteLibrary, APaintedPictureIsPaintedOnceWhenFirstFound) {
    SpriteLibrary::Reset();
    int paints = 0;
    SpriteLibrary::AddPainted("late", [&paints] {
        ++paints;
        return Solid(3, 3, 7);
    });
    EXPECT_TRUE(SpriteLibrary::Contains("late"));
    EXPECT_EQ(paints, 0);
    const SpriteLibrary::Picture late = SpriteLibrary::Find("late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->width, 3);
    EXPECT_EQ(SpriteLibrary::Find("late"), late);
    EXPECT_EQ(paints, 1);

    SpriteLibrary::AddPainted("replaced", [] { return Solid(3, 3, 7); });
    // The painter has not run when Add takes over its name; a width of 2 instead of 3 shows which
    // picture won.
    EXPECT_TRUE(SpriteLibrary::Add("replaced", Solid(2, 2, 1)));
    EXPECT_EQ(SpriteLibrary::Find("replaced")->width, 2);

    SpriteLibrary::AddPainted("blank", [] { return SpriteImage{}; });
    EXPECT_EQ(SpriteLibrary::Find("blank"), nullptr);
    // Asked after Find, because the painter must run before its empty image can be refused and the
    // name dropped.
    EXPECT_FALSE(SpriteLibrary::Contains("blank"));
    SpriteLibrary::Reset();
    EXPECT_FALSE(SpriteLibrary::Contains("late"));
}

TEST(SpriteLibrary, LoadsPngFilesAndReportsTheOnesItCannotRead) {
    SpriteLibrary::Reset();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "aqar_sprites";
    // Files left by an interrupted run would change the count LoadFolder returns.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const SpriteImage red = Solid(3, 2, 200);
    // The final 12 is the row stride in bytes: 3 pixels of 4 bytes.
    ASSERT_TRUE(stbi_write_png((dir / "paddle-red.png").c_str(), 3, 2, 4, red.rgba.data(), 12));
    ASSERT_TRUE(stbi_write_png((dir / "board.png").c_str(), 3, 2, 4, red.rgba.data(), 12));
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the folder is loaded.
    std::ofstream(dir / "broken.png") << "not a picture";
    std::ofstream(dir / "notes.txt") << "not a png name";

    LogCapture log;
    EXPECT_EQ(SpriteLibrary::LoadFolder(dir.string()), 2);
    EXPECT_EQ(log.Count("broken.png"), 1);
    ASSERT_TRUE(SpriteLibrary::Contains("paddle-red"));
    EXPECT_EQ(SpriteLibrary::Find("board")->width, 3);
    // (2, 1) is the last pixel of a 3 by 2 image, so a shortened read would show here.
    EXPECT_EQ(SpriteLibrary::Find("board")->Pixel(2, 1)[0], 200);
    EXPECT_FALSE(SpriteLibrary::Contains("notes"));

    std::string error;
    EXPECT_FALSE(SpriteLibrary::LoadPng("x", (dir / "missing.png").string(), &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    EXPECT_EQ(SpriteLibrary::LoadFolder((dir / "no such folder").string()), 0);
    EXPECT_TRUE(log.Contains("no such folder"));
    SpriteLibrary::Reset();
    std::filesystem::remove_all(dir);
}
