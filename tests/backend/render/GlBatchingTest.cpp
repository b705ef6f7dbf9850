// The renderer's savings: the label atlas, the shadow map that is drawn only when it changes,
// and the software-driver check.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextLabel3D.h"
#include "engine/render/gl/GlLabelAtlas.h"
#include "engine/render/gl/GlLabelBatch.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/text/sdl/TextRenderer.h"

namespace {
using engine::GlLabelAtlas;
using Key = engine::GlTextureCache::TextKey;

// A bitmap whose alpha tells its texels apart.
engine::TextBitmap Pattern(int width, int height, int seed) {
    engine::TextBitmap b;
    b.width = width;
    b.height = height;
    // Every byte starts at 255, then the loop overwrites the alpha of each texel. At x 2, y 1 and
    // seed 3 it is 14 + 13 + 93 = 120. Neighbours differ by 7 across and 13 down, modulo 256, so a
    // shifted copy does not match.
    b.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] =
                static_cast<std::uint8_t>((x * 7 + y * 13 + seed * 31) % 256);
    return b;
}

// The size is the side of the level asked for, not of level 0: a page of 256 has a level 1 of 128.
// The texture stays bound afterwards.
std::vector<std::uint8_t> ReadLevel(GLuint texture, int level, int size) {
    std::vector<std::uint8_t> texels(static_cast<size_t>(size) * size);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL pads rows to four bytes by default; an alignment of 1 keeps them tight, as the vector
    // expects for any size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

// Turns an entry's place from fractions of the page into whole texels: x and y are the low corner,
// z and w the high one. Rounding removes the float error, so 40/256 comes back as 40 and not 39.
glm::ivec4 Texels(const GlLabelAtlas::Entry& e, int pageSize) {
    const glm::vec4 t = e.uv * static_cast<float>(pageSize);
    return glm::ivec4(glm::round(t));
}
}  // namespace

TEST(GlLabelAtlas, StringsGetSeparateCellsAndTheirTexelsAtEveryLevel) {
    testing_gl::GlTestWindow gl(1, 64, 64);
    AQAR_REQUIRE_GL(gl);
    constexpr int kPage = 256;
    GlLabelAtlas atlas(kPage, 1);
    int draws = 0;
    std::vector<const GlLabelAtlas::Entry*> entries;
    // Odd, wide, tiny and square bitmaps that together fit on one page, since everything is read
    // back from texture 0.
    const glm::ivec2 sizes[] = {{40, 20}, {33, 17}, {90, 30}, {200, 25}, {5, 3}, {64, 64}};
    for (int i = 0; i < 6; ++i) {
        // The callback draws the bitmap when the atlas does not know the key yet, and the counter
        // shows how often that happens.
        const auto* e = atlas.Find({"s" + std::to_string(i), 64, false, {}}, [&] {
            ++draws;
            return Pattern(sizes[i].x, sizes[i].y, i);
        });
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->size, sizes[i]);
        // The pointers are kept while more strings are added, so an entry must not move when the
        // atlas grows.
        entries.push_back(e);
    }
    // Asked again, a string is not drawn again.
    EXPECT_EQ(atlas.Find({"s2", 64, false, {}},
                         [&] {
                             ++draws;
                             return Pattern(1, 1, 0);
                         }),
              entries[2]);
    // Still six after seven requests: the repeated one returned the first entry and its 1 by 1
    // bitmap was never made.
    EXPECT_EQ(draws, 6);

    // Each string owns whole cells of the grid, so the first levels never mix neighbours.
    const int a = GlLabelAtlas::kAlign;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const glm::ivec4 p = Texels(*entries[i], kPage), q = Texels(*entries[j], kPage);
            // High edges are rounded up to a cell and low edges down. If kAlign were 8, a string
            // ending at 33 would reach cell 5: a neighbour starting at 40 is apart, one starting
            // at 36 is in cell 4 and shares it. One free direction is enough.
            const bool apart = (p.z + a - 1) / a <= q.x / a || (q.z + a - 1) / a <= p.x / a ||
                               (p.w + a - 1) / a <= q.y / a || (q.w + a - 1) / a <= p.y / a;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }

    // Sends the placed strings to the texture; reading it back before this would not show them.
    atlas.Upload();
    const std::vector<std::uint8_t> level0 = ReadLevel(atlas.texture(0), 0, kPage);
    const std::vector<std::uint8_t> level1 = ReadLevel(atlas.texture(0), 1, kPage / 2);
    for (int i = 0; i < 6; ++i) {
        const glm::ivec4 r = Texels(*entries[static_cast<size_t>(i)], kPage);
        // The same size and seed build the same bitmap again, so the expected alpha needs no copy
        // kept from the first drawing.
        const engine::TextBitmap want = Pattern(sizes[i].x, sizes[i].y, i);
        for (int y = 0; y < sizes[i].y; ++y)
            for (int x = 0; x < sizes[i].x; ++x)
                ASSERT_EQ(level0[static_cast<size_t>(r.y + y) * kPage + r.x + x],
                          want.Pixel(x, y)[3])
                    << i << " at " << x << "," << y;
    }
    // The next level down averages each 2x2 block, the gaps included.
    for (int y = 0; y < kPage / 2; y += 5) {
        // Steps of 5 and 3 take a sample of the level, on odd and even rows and columns alike.
        for (int x = 0; x < kPage / 2; x += 3) {
            const auto at = [&](int sx, int sy) {
                return static_cast<unsigned>(level0[static_cast<size_t>(sy) * kPage + sx]);
            };
            const unsigned sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                                 at(2 * x + 1, 2 * y + 1);
            // Adding 2 rounds to the nearest value: texels of 1, 0, 0 and 1 sum to 2 and give 1,
            // where plain division would give 0.
            ASSERT_EQ(level1[static_cast<size_t>(y) * (kPage / 2) + x], (sum + 2) / 4)
                << x << "," << y;
        }
    }
}

TEST(GlLabelAtlas, FullPagesRefuseThenEmptyAtTheEndOfTheFrame) {
    testing_gl::GlTestWindow gl(1, 64, 64);
    AQAR_REQUIRE_GL(gl);
    GlLabelAtlas atlas(64, 1);
    // Larger than a page: refused, and it does not empty the page.
    ASSERT_NE(atlas.Find({"small", 64, false, {}}, [] { return Pattern(10, 10, 1); }), nullptr);
    // 80 texels can't fit a side of 64 even on an empty page. Emptying would not help, so this
    // refusal must not lead to it: the small string is still there after EndFrame().
    EXPECT_EQ(atlas.Find({"huge", 64, false, {}}, [] { return Pattern(80, 10, 2); }), nullptr);
    atlas.EndFrame();
    EXPECT_EQ(atlas.entryCount(), 1u);

    // Nothing drawn: refused, and not drawn again.
    int emptyDraws = 0;
    // The second request must be answered from memory, without calling the function again.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(atlas.Find({"blank", 64, false, {}},
                             [&] {
                                 ++emptyDraws;
                                 return engine::TextBitmap{};
                             }),
                  nullptr);
    EXPECT_EQ(emptyDraws, 1);

    // Starts at 1 for the small string. The blank one took no place.
    int placed = 1;
    bool refused = false;
    // The bound is only a stop. A page has 64 * 64 = 4096 texels and each string needs 400, so at
    // most ten fit and a refusal must come long before 64 tries.
    for (int i = 0; i < 64 && !refused; ++i) {
        refused = !atlas.Find({"n" + std::to_string(i), 64, false, {}},
                              [&] { return Pattern(20, 20, i); });
        placed += refused ? 0 : 1;
    }
    ASSERT_TRUE(refused);
    // A full page refuses the newcomer and keeps what it has, because labels placed earlier in the
    // frame are still to be drawn.
    EXPECT_EQ(atlas.entryCount(), static_cast<size_t>(placed));
    atlas.Upload();
    // The refusal is acted on here, between frames: entries and pages all go, and a string asked
    // for afterwards is placed afresh.
    atlas.EndFrame();
    EXPECT_EQ(atlas.entryCount(), 0u);
    EXPECT_EQ(atlas.pageCount(), 0);
    EXPECT_NE(atlas.Find({"n0", 64, false, {}}, [] { return Pattern(20, 20, 0); }), nullptr);
    atlas.Upload();
}

// The first menu frame has no label yet: an empty batch must send and compare nothing (the
// sanitizer build stops on a byte compare of an empty vector's null data), and the buffers keep
// the last labels, so they come back without a second upload.
TEST(GlLabelBatch, FramesWithoutLabelsSendNothingAndKeepTheLastLabels) {
    testing_gl::GlTestWindow gl(1, 64, 64);
    AQAR_REQUIRE_GL(gl);
    std::unique_ptr<engine::TextRenderer> font = engine::TextRenderer::Create();
    if (!font) GTEST_SKIP() << "no font";
    engine::GlTextureCache textures(font.get());
    engine::GlLabelBatch batch;
    const std::vector<engine::DrawItem> none;
    // The first call has no earlier labels behind it; the second compares nothing with nothing.
    // Neither may upload.
    EXPECT_TRUE(batch.Prepare(none, textures).empty());
    EXPECT_TRUE(batch.Prepare(none, textures).empty());
    EXPECT_EQ(batch.vertexUploads(), 0);

    engine::TextLabel3D label("Aqar", 0.5f);
    engine::DrawItem item;
    item.kind = engine::DrawItem::Kind::LABEL;
    // The item only points at the label, which has to live as long as the items are used.
    item.label = &label;
    const std::vector<engine::DrawItem> one{item};
    ASSERT_EQ(batch.Prepare(one, textures).size(), 1u);
    EXPECT_EQ(batch.vertexUploads(), 1);
    EXPECT_TRUE(batch.Prepare(none, textures).empty());
    // One string is one quad: two triangles, six indices. The empty frame in between must not make
    // the batch forget what its buffer holds.
    EXPECT_EQ(batch.Prepare(one, textures).front().indexCount, 6);
    EXPECT_EQ(batch.vertexUploads(), 1) << "the same quad again is not sent again";
}

TEST(GlShadowMap, DrawsAgainOnlyWhenACasterOrTheLightMoves) {
    testing_gl::GlTestWindow gl(1, 64, 64);
    AQAR_REQUIRE_GL(gl);
    std::string error;
    auto map = engine::GlShadowMap::Create(128, &error);
    ASSERT_NE(map, nullptr) << error;
    engine::GlMeshCache meshes;
    engine::RenderList list;
    engine::DrawItem caster;
    caster.mesh = std::make_shared<const engine::Mesh>(engine::Mesh::Box({1, 1, 1}));
    caster.castShadows = true;
    list.opaque.push_back(caster);
    // A copy that shares the caster's mesh and differs only in the flag, so the flag alone decides
    // whether its moves count.
    engine::DrawItem bystander = caster;  // casts nothing: never a reason to draw
    bystander.castShadows = false;
    list.opaque.push_back(bystander);
    // The values don't matter, only whether the matrix differs from the one of the last call.
    const glm::mat4 light(0.5f);

    // Render() returns whether it drew. The first call has nothing to reuse; the second sees the
    // same input and keeps the map.
    EXPECT_TRUE(map->Render(list, light, meshes));
    EXPECT_FALSE(map->Render(list, light, meshes));
    // The last column of a glm matrix holds the translation: the bystander moves 3 along x and the
    // map stays.
    list.opaque[1].model[3] = glm::vec4(3, 0, 0, 1);
    EXPECT_FALSE(map->Render(list, light, meshes));
    list.opaque[0].model[3] = glm::vec4(0, 1, 0, 1);
    EXPECT_TRUE(map->Render(list, light, meshes));
    // From here the light stays at this value, so each later redraw has one cause: the new mesh,
    // then Invalidate(), then the emptied list.
    EXPECT_TRUE(map->Render(list, glm::mat4(0.25f), meshes));
    // Another mesh under an unchanged transform also changes the shadow, so comparing transforms
    // alone would not do.
    list.opaque[0].mesh = std::make_shared<const engine::Mesh>(engine::Mesh::Box({2, 1, 1}));
    EXPECT_TRUE(map->Render(list, glm::mat4(0.25f), meshes));
    map->Invalidate();
    EXPECT_TRUE(map->Render(list, glm::mat4(0.25f), meshes));
    list.opaque.pop_back();
    list.opaque.pop_back();
    // With no caster left the map must still be drawn once, or the old shadow would stay on the
    // board.
    EXPECT_TRUE(map->Render(list, glm::mat4(0.25f), meshes));  // the last caster gone
}

// Driver strings carry versions and bit widths around the name, so it has to be recognised inside
// a longer text.
TEST(GlRenderer, KnowsSoftwareDriversByName) {
    EXPECT_TRUE(engine::GlRenderer::IsSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(engine::GlRenderer::IsSoftwareRenderer("softpipe"));
    EXPECT_TRUE(engine::GlRenderer::IsSoftwareRenderer("Mesa X11 Software Rasterizer"));
    EXPECT_FALSE(engine::GlRenderer::IsSoftwareRenderer("AMD Radeon RX 6600 (radeonsi)"));
    EXPECT_FALSE(engine::GlRenderer::IsSoftwareRenderer(""));
}

// The test driver is the software one under xvfb-run; on hardware there is nothing to check.
TEST(GlRenderer, SoftwareDriverDrawsLighterUnlessToldNot) {
    testing_gl::GlTestWindow gl(4, 64, 64);
    AQAR_REQUIRE_GL(gl);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // GL may also return null for the name; that skips the test as hardware does.
    if (!name || !engine::GlRenderer::IsSoftwareRenderer(name)) GTEST_SKIP() << "hardware GL";
    // Left to itself on a software driver, the renderer takes a single sample and the smaller
    // shadow map.
    EXPECT_EQ(gl.renderer->samples(), 1);
    EXPECT_EQ(gl.renderer->shadowMapSize(), engine::GlRenderer::kSoftwareShadowMap);
    std::string error;
    engine::GlRenderer::Options small;
    // A size of 256 asked for by the caller is kept as it is, and not replaced by the software
    // size.
    small.shadowMapSize = 256;
    auto smaller = engine::GlRenderer::Create(small, &error);
    ASSERT_NE(smaller, nullptr) << error;
    EXPECT_EQ(smaller->shadowMapSize(), 256);
    engine::GlRenderer::Options full;
    // With the saving switched off the full size stays. It is compared with the option's own
    // default, so a new default needs no change here.
    full.lighterOnSoftware = false;
    auto asked = engine::GlRenderer::Create(full, &error);
    ASSERT_NE(asked, nullptr) << error;
    EXPECT_EQ(asked->shadowMapSize(), full.shadowMapSize);
}
