#pragma once
// Rendered strings kept by (text, size, colour, alignment), least recently used dropped first
// once the pixels pass a byte budget. Rendering a string costs milliseconds; a frame cannot pay
// that for every label.

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/TextBitmap.h"

namespace engine {

class TextCache {
  public:
    struct Key {
        std::string text;
        int pointSize = 0;
        TextColor color;
        TextAlign align = TextAlign::CENTER;

        bool operator==(const Key&) const = default;
    };
    using Bitmap = std::shared_ptr<const TextBitmap>;

    explicit TextCache(size_t byteBudget = 32u << 20) : byteBudget_(byteBudget) {}

    // The cached bitmap, or the one render() makes, which is kept. A bitmap larger than the
    // whole budget is returned but not kept.
    Bitmap GetOrRender(const Key& key, const std::function<TextBitmap()>& render);
    Bitmap Find(const Key& key);

    size_t size() const { return entries_.size(); }
    // Pixels and keys held, with a small charge per entry.
    size_t bytes() const { return bytes_; }
    void Clear();

  private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        Bitmap bitmap;
    };
    void EvictToFit(size_t incoming);

    size_t byteBudget_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
