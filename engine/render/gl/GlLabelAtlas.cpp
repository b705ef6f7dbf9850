/*
 * Packs the coverage of text pictures into shared textures. Find looks a string up, or draws it,
 * has Place choose a spot, and writes its texels to the page's CPU copy while widening the page's
 * dirty box. Upload later rebuilds the mip levels inside that box and sends them, so it must run
 * between the last Find and the drawing. Entries and page numbers hold until EndFrame empties the
 * pages, which it does after a frame in which a string found no room.
 */
#include "engine/render/gl/GlLabelAtlas.h"

#include <algorithm>
#include <new>

#include "engine/render/gl/GlTextureCache.h"

namespace engine {
namespace {
constexpr int kAlignment = GlLabelAtlas::kAlign;

// For v >= 0 and step > 0: with a step of 16, 16 stays 16 and 17 becomes 32.
int RoundUp(int v, int step) {
    return (v + step - 1) / step * step;
}

// A whole number of cells, and never larger than the driver's largest texture.
int PageSide(int wanted) {
    // A request for 1000 gives 1008. The driver's limit is rounded down instead, as rounding up
    // would exceed it.
    int side = RoundUp(std::clamp(wanted, kAlignment, 1 << 16), kAlignment);
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    if (most > 0 && side > most) side = static_cast<int>(most) / kAlignment * kAlignment;
    return std::max(side, kAlignment);
}

// Counts the halvings down to 1 texel, the full mip chain: 2048 gives 12 levels.
int LevelCount(int size) {
    int levels = 1;
    while (size > 1) size /= 2, ++levels;
    return levels;
}
}  // namespace

// levelCount_ is computed from size_, so size_ must stay declared before it. PageSide asks GL for
// its limit, so a context must be current here.
GlLabelAtlas::GlLabelAtlas(int pageSize, int maxPages)
    : size_(PageSide(pageSize)), maxPages_(std::max(maxPages, 1)), levelCount_(LevelCount(size_)) {}

GlLabelAtlas::~GlLabelAtlas() {
    for (auto& page : pages_) glDeleteTextures(1, &page->texture);
}

std::unique_ptr<GlLabelAtlas::Page> GlLabelAtlas::NewPage() const {
    auto page = std::make_unique<Page>();
    glGenTextures(1, &page->texture);
    glBindTexture(GL_TEXTURE_2D, page->texture);
    // Rows are single bytes and tightly packed; the default alignment of 4 would misread the
    // levels 2 and 1 texels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (int level = 0, s = size_; level < levelCount_; ++level, s = std::max(1, s / 2)) {
        auto* texels = static_cast<std::uint8_t*>(std::calloc(static_cast<size_t>(s) * s, 1));
        if (!texels) throw std::bad_alloc();
        // The page owns the block from here on and keeps it as the CPU copy that Find and
        // UploadPage work on.
        page->levels.emplace_back(texels);
        glTexImage2D(GL_TEXTURE_2D, level, GL_R8, s, s, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
    }
    // Text is drawn white: its premultiplied colour is its coverage in every channel.
    const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount_ - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    ApplyAnisotropy();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

// Shelves: strings fill a row left to right; a string that does not fit opens a new row
// below, as tall as that string.
bool GlLabelAtlas::PlaceOn(Page& page, glm::ivec2 size, glm::ivec2& at) const {
    // The cell holds the string plus 16 texels of gap: 100 x 60 takes 128 x 80. The string starts
    // 8 texels in, leaving at least 8 free on its far sides, so neighbours are at least 16 apart.
    const glm::ivec2 cell(RoundUp(size.x + kAlign, kAlign), RoundUp(size.y + kAlign, kAlign));
    if (cell.x > size_ || cell.y > size_) return false;
    if (page.cursorX + cell.x > size_) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = page.cursorX = 0;
    }
    // A taller string may join a row already begun, which then grows to its height, provided the
    // row still ends within the page.
    if (page.shelfY + std::max(page.shelfHeight, cell.y) > size_) return false;
    page.shelfHeight = std::max(page.shelfHeight, cell.y);
    at = {page.cursorX + kAlign / 2, page.shelfY + kAlign / 2};
    page.cursorX += cell.x;
    return true;
}

// Tries the pages in order before adding one, so gaps at the end of earlier pages still get used.
// On a new page PlaceOn succeeds, because Find has already turned away strings larger than size_ -
// kAlign.
bool GlLabelAtlas::Place(glm::ivec2 size, int& page, glm::ivec2& at) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (PlaceOn(*pages_[i], size, at)) {
            page = static_cast<int>(i);
            return true;
        }
    }
    if (static_cast<int>(pages_.size()) >= maxPages_) return false;
    pages_.push_back(NewPage());
    page = static_cast<int>(pages_.size()) - 1;
    return PlaceOn(*pages_.back(), size, at);
}

// The pointer returned survives later insertions, as unordered_map does not move its elements, but
// not Clear. draw runs just for a string that is neither stored nor refused.
const GlLabelAtlas::Entry* GlLabelAtlas::Find(const GlTextureCache::TextKey& key,
                                              const Draw& draw) {
    if (auto found = entries_.find(key); found != entries_.end()) return &found->second;
    if (refused_.count(key)) return nullptr;
    const TextBitmap bitmap = draw();
    ++drawn_;
    // Nothing to show, or more than a page holds: no use trying again, nor emptying pages.
    const bool fits = bitmap.width <= size_ - kAlign && bitmap.height <= size_ - kAlign;
    if (bitmap.width <= 0 || bitmap.height <= 0 || !fits) {
        refused_.insert(key);
        return nullptr;
    }
    Entry entry;
    entry.size = {bitmap.width, bitmap.height};
    glm::ivec2 at;
    if (!Place(entry.size, entry.page, at)) {
        // The key is not added to refused_, so the string is tried again once EndFrame has emptied
        // the pages.
        overflowed_ = true;
        return nullptr;
    }
    Page& page = *pages_[static_cast<size_t>(entry.page)];
    std::uint8_t* texels = page.levels[0].get();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            texels[static_cast<size_t>(at.y + y) * size_ + at.x + x] = bitmap.Pixel(x, y)[3];
    const bool clean = page.dirtyMin.x >= page.dirtyMax.x || page.dirtyMin.y >= page.dirtyMax.y;
    // An empty box has to start at this string: merging with its {0, 0} would stretch it to the
    // page's corner. Otherwise it grows to cover both, perhaps with unchanged texels between them.
    page.dirtyMin = clean ? at : glm::min(page.dirtyMin, at);
    page.dirtyMax = clean ? at + entry.size : glm::max(page.dirtyMax, at + entry.size);
    const float s = static_cast<float>(size_);
    entry.uv = glm::vec4(at.x / s, at.y / s, (at.x + entry.size.x) / s, (at.y + entry.size.y) / s);
    return &entries_.emplace(key, entry).first->second;
}

// Each level's changed block is averaged down from the level above, then sent alone.
void GlLabelAtlas::UploadPage(Page& page) const {
    glm::ivec2 lo = page.dirtyMin, hi = page.dirtyMax;
    if (lo.x >= hi.x || lo.y >= hi.y) return;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0, s = size_; level < levelCount_; ++level) {
        if (level > 0) {
            const int above = s;
            s = std::max(1, s / 2);
            // The start rounds down and the end up, so that a texel partly covered by the change
            // is recomputed: 9 to 41 becomes 4 to 21. Capping at s keeps the 2 x 2 read below
            // inside the level above.
            lo = lo / 2;
            hi = glm::min((hi + 1) / 2, glm::ivec2(s));
            const std::uint8_t* in = page.levels[static_cast<size_t>(level - 1)].get();
            std::uint8_t* out = page.levels[static_cast<size_t>(level)].get();
            for (int y = lo.y; y < hi.y; ++y) {
                for (int x = lo.x; x < hi.x; ++x) {
                    const size_t i = static_cast<size_t>(2 * y) * above + 2 * x;
                    const unsigned sum = in[i] + in[i + 1] + in[i + above] + in[i + above + 1];
                    // Adding 2 rounds to nearest: two texels of 255 and two of 0 give (510 + 2) /
                    // 4 = 128.
                    out[static_cast<size_t>(y) * s + x] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        // The block is cut out of a wider level, so GL must step a whole level row between its
        // rows. It is set back to 0 after the loop, or later uploads elsewhere would read with
        // this stride.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, s);
        const std::uint8_t* start =
            page.levels[static_cast<size_t>(level)].get() + static_cast<size_t>(lo.y) * s + lo.x;
        glTexSubImage2D(GL_TEXTURE_2D, level, lo.x, lo.y, hi.x - lo.x, hi.y - lo.y, GL_RED,
                        GL_UNSIGNED_BYTE, start);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    page.dirtyMin = page.dirtyMax = {0, 0};
}

void GlLabelAtlas::Upload() {
    for (auto& page : pages_) UploadPage(*page);
}

// Invalidates the entries and page numbers handed out so far. Refused strings are forgotten too
// and get drawn once more if asked for again.
void GlLabelAtlas::Clear() {
    for (auto& page : pages_) glDeleteTextures(1, &page->texture);
    pages_.clear();
    entries_.clear();
    refused_.clear();
}

// Call it after the frame's labels are drawn, since it may delete the textures they use.
void GlLabelAtlas::EndFrame() {
    if (!overflowed_) return;
    overflowed_ = false;
    Clear();
}

}  // namespace engine
