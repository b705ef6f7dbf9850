/*
 * Keeps rendered bitmaps in a recency list, with a hash index that maps each key to its list node.
 * A miss renders first, then evicts from the back of the list until the new cost fits, then
 * inserts at the front. The list, the index and the byte total describe the same entries, so they
 * have to change together.
 */
#include "engine/text/TextCache.h"

namespace engine {

namespace {

// Pixels plus the key and bookkeeping, so that empty bitmaps still count against the budget.
size_t Cost(const TextCache::Key& key, const TextBitmap& bitmap) {
    return bitmap.ByteSize() + key.text.size() + 96;
}

}  // namespace

size_t TextCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](size_t value) {
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<size_t>(key.pointSize));
    mix((static_cast<size_t>(key.color.r) << 24) | (static_cast<size_t>(key.color.g) << 16) |
        (static_cast<size_t>(key.color.b) << 8) | key.color.a);
    mix(static_cast<size_t>(key.align));
    return hash;
}

TextCache::Bitmap TextCache::Find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterator held in the index stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->bitmap;
}

TextCache::Bitmap TextCache::GetOrRender(const Key& key,
                                         const std::function<TextBitmap()>& render) {
    if (Bitmap cached = Find(key)) return cached;
    auto bitmap = std::make_shared<const TextBitmap>(render ? render() : TextBitmap{});
    const size_t cost = Cost(key, *bitmap);
    // Checked before evicting, since an oversized bitmap would otherwise empty the cache and still
    // not fit.
    if (cost > byteBudget_) return bitmap;
    EvictToFit(cost);
    entries_.push_front({key, bitmap});
    index_.emplace(key, entries_.begin());
    bytes_ += cost;
    return bitmap;
}

void TextCache::EvictToFit(size_t incoming) {
    while (!entries_.empty() && bytes_ + incoming > byteBudget_) {
        bytes_ -= Cost(entries_.back().key, *entries_.back().bitmap);
        // The key passed here lives in the list node, so the index entry has to go before pop_back
        // destroys it.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

void TextCache::Clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace engine
