#pragma once
// World labels' text packed into a few large single-channel textures, so a board of labels
// draws from one texture in one call and its first frame uploads a page instead of a texture
// per string. Entries sit on a grid of kAlign texels with a gap between them, so the smaller
// mip levels, made here on the CPU, do not mix neighbouring strings. When every page is full
// a string gets no entry (the caller draws it by itself) and the pages are emptied at the
// next EndFrame, to be filled again with what is still shown.

#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/GlTextureCache.h"
#include "engine/text/TextBitmap.h"

namespace engine {

class GlLabelAtlas {
  public:
    struct Entry {
        int page = 0;
        glm::vec4 uv{0};     // left, top, right, bottom in the page
        glm::ivec2 size{0};  // the string's texels
    };
    using Draw = std::function<TextBitmap()>;

    static constexpr int kAlign = 16;  // texels; mip levels up to 4 stay apart

    explicit GlLabelAtlas(int pageSize = 2048, int maxPages = 4);
    ~GlLabelAtlas();
    GlLabelAtlas(const GlLabelAtlas&) = delete;
    GlLabelAtlas& operator=(const GlLabelAtlas&) = delete;

    // The entry of a string, drawn by draw the first time it is asked for. Null when draw
    // gives nothing, when the string is larger than a page, or when every page is full.
    const Entry* Find(const GlTextureCache::TextKey& key, const Draw& draw);
    // Sends what changed since the last call, every mip level, to GL.
    void Upload();
    // Empties the pages when a string found no room this frame.
    void EndFrame();

    GLuint texture(int page) const { return pages_[static_cast<size_t>(page)]->texture; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    size_t entryCount() const { return entries_.size(); }
    long stringsDrawn() const { return drawn_; }

  private:
    // Zeroed by the allocator, so the parts of a page no string reached take no memory.
    struct FreeTexels {
        void operator()(std::uint8_t* texels) const { std::free(texels); }
    };
    using Texels = std::unique_ptr<std::uint8_t[], FreeTexels>;
    struct Page {
        GLuint texture = 0;
        std::vector<Texels> levels;           // alpha, level 0 first
        glm::ivec2 dirtyMin{0}, dirtyMax{0};  // level 0 texels; empty when min >= max
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    bool Place(glm::ivec2 size, int& page, glm::ivec2& at);
    bool PlaceOn(Page& page, glm::ivec2 size, glm::ivec2& at) const;
    std::unique_ptr<Page> NewPage() const;
    void UploadPage(Page& page) const;
    void Clear();

    int size_;
    int maxPages_;
    int levelCount_;
    bool overflowed_ = false;
    long drawn_ = 0;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<GlTextureCache::TextKey, Entry, GlTextureCache::KeyHash> entries_;
    std::unordered_set<GlTextureCache::TextKey, GlTextureCache::KeyHash> refused_;
};

}  // namespace engine
