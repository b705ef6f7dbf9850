/*
 * Tests a cache that renders a bitmap on the first request for a key, returns the same one
 * afterwards and drops the least recently used entries to stay within a byte budget. The render
 * callbacks build zeroed buffers or empty bitmaps, so a test sets an entry's pixel cost by its
 * width alone.
 */
#include "engine/text/TextCache.h"

#include <gtest/gtest.h>

using engine::TextAlign;
using engine::TextBitmap;
using engine::TextCache;

namespace {

TextBitmap Pixels(int width) {
    TextBitmap bitmap;
    bitmap.width = width;
    bitmap.height = 1;
    bitmap.rgba.assign(static_cast<size_t>(width) * 4, 0);
    return bitmap;
}

TextCache::Key KeyOf(const char* text) {
    return TextCache::Key{text, 16, {}, TextAlign::CENTER};
}

TEST(TextCache, RendersOncePerKeyAndTellsKeysApart) {
    TextCache cache;
    int renders = 0;
    const auto render = [&] {
        ++renders;
        return Pixels(10);
    };
    const TextCache::Key key = KeyOf("a");
    const TextCache::Bitmap first = cache.GetOrRender(key, render);
    EXPECT_EQ(cache.GetOrRender(key, render), first);
    EXPECT_EQ(renders, 1);

    // Each variant starts again from key and changes one field, so the three extra renders show
    // that colour, size and alignment each count: 1 + 3 = 4.
    TextCache::Key other = key;
    other.color.g = 0;
    cache.GetOrRender(other, render);
    other = key;
    other.pointSize = 17;
    cache.GetOrRender(other, render);
    other = key;
    other.align = TextAlign::RIGHT;
    cache.GetOrRender(other, render);
    EXPECT_EQ(renders, 4);
    EXPECT_EQ(cache.size(), 4u);
}

TEST(TextCache, DropsLeastRecentlyUsedFirstWhenOverBudget) {
    // room for about three 100-pixel bitmaps with their keys
    TextCache cache(3 * (400 + 1 + 96));
    const auto render = [] { return Pixels(100); };
    cache.GetOrRender(KeyOf("a"), render);
    cache.GetOrRender(KeyOf("b"), render);
    cache.GetOrRender(KeyOf("c"), render);
    // Find counts as a use and not just a look, so it moves "a" ahead of "b" and "c".
    ASSERT_NE(cache.Find(KeyOf("a")), nullptr);  // "b" is now the oldest
    cache.GetOrRender(KeyOf("d"), render);
    EXPECT_EQ(cache.Find(KeyOf("b")), nullptr);
    EXPECT_NE(cache.Find(KeyOf("a")), nullptr);
    EXPECT_NE(cache.Find(KeyOf("c")), nullptr);
    EXPECT_NE(cache.Find(KeyOf("d")), nullptr);
    EXPECT_LE(cache.bytes(), 3u * (400 + 1 + 96));
}

TEST(TextCache, BitmapLargerThanTheBudgetIsReturnedButNotKept) {
    TextCache cache(1000);
    cache.GetOrRender(KeyOf("small"), [] { return Pixels(10); });
    // 1000 pixels take 4000 bytes, four times the whole budget, so evicting "small" could not make
    // room.
    const TextCache::Bitmap huge = cache.GetOrRender(KeyOf("huge"), [] { return Pixels(1000); });
    EXPECT_EQ(huge->width, 1000);
    EXPECT_EQ(cache.Find(KeyOf("huge")), nullptr);
    EXPECT_NE(cache.Find(KeyOf("small")), nullptr);  // not evicted for nothing
}

TEST(TextCache, EmptyBitmapsStillCountSoTheCacheStaysBounded) {
    TextCache cache(10'000);
    for (int i = 0; i < 1000; ++i) {
        // With no pixels to count, 1000 distinct keys would never reach the budget unless each
        // entry is also charged for itself.
        cache.GetOrRender(TextCache::Key{std::to_string(i), 16, {}, TextAlign::CENTER},
                          [] { return TextBitmap{}; });
    }
    EXPECT_LT(cache.size(), 1000u);
    EXPECT_LE(cache.bytes(), 10'000u);
    // The byte total must fall with the entries, or later additions would be measured against
    // memory no longer held.
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
