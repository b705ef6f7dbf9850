/*
 * Resolves picture names against one shared Store. Find tries added pictures first, then waiting
 * painters, then built-ins already painted, and finally asks BuiltinSprites to make one. Add and
 * AddPainted each take the name out of the other's map, and LoadFolder goes through LoadPng, which
 * ends in Add. Changes to the added set raise the version; painting on demand does not.
 */
#include "engine/render/SpriteLibrary.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/BuiltinSprites.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

namespace engine {
namespace {
// The transparent comparator std::less<> lets the maps be searched with a string_view without
// building a string.
struct Store {
    std::map<std::string, SpriteLibrary::Picture, std::less<>> added;
    std::map<std::string, SpriteLibrary::Picture, std::less<>> builtins;        // painted on demand
    std::map<std::string, std::function<SpriteImage()>, std::less<>> painters;  // added, unpainted
    std::uint64_t version = 1;
};
Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

SpriteLibrary::Picture SpriteLibrary::Find(std::string_view name) {
    Store& s = TheStore();
    if (auto found = s.added.find(name); found != s.added.end()) return found->second;
    if (auto painter = s.painters.find(name); painter != s.painters.end()) {
        // The painter is taken out of the map before it runs, so no iterator is held if paint
        // calls back into the library. It also means a painter runs once, even when its picture is
        // refused.
        const std::function<SpriteImage()> paint = std::move(painter->second);
        s.painters.erase(painter);
        SpriteImage image = paint();
        if (!image.valid()) {
            Log::Error("picture " + std::string(name) + " was painted without valid pixels");
            return nullptr;
        }
        auto picture = std::make_shared<const SpriteImage>(std::move(image));
        s.added.emplace(std::string(name), picture);
        return picture;
    }
    if (auto found = s.builtins.find(name); found != s.builtins.end()) return found->second;
    std::optional<SpriteImage> made = BuiltinSprites::Make(name);
    if (!made) return nullptr;
    auto picture = std::make_shared<const SpriteImage>(std::move(*made));
    s.builtins.emplace(std::string(name), picture);
    return picture;
}

// Answers without painting, so a waiting painter counts as a picture even though its result is
// still unknown.
bool SpriteLibrary::Contains(std::string_view name) {
    if (TheStore().added.contains(name) || TheStore().painters.contains(name)) return true;
    for (std::string_view builtin : BuiltinSprites::Names())
        if (builtin == name) return true;
    return false;
}

bool SpriteLibrary::Add(std::string name, SpriteImage image) {
    if (!image.valid()) return false;
    Store& s = TheStore();
    s.painters.erase(name);
    s.added[std::move(name)] = std::make_shared<const SpriteImage>(std::move(image));
    ++s.version;
    return true;
}

void SpriteLibrary::AddPainted(std::string name, std::function<SpriteImage()> paint) {
    if (!paint) return;
    Store& s = TheStore();
    // Find looks at added pictures first, so an old one left here would hide the new painter.
    s.added.erase(name);
    s.painters[std::move(name)] = std::move(paint);
    ++s.version;
}

bool SpriteLibrary::LoadPng(std::string name, const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so a 3 by 2 image yields 24 bytes. The
    // channels value still reports the file's own count and is not used.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read image " + path + ": " + stbi_failure_reason();
        return false;
    }
    SpriteImage image;
    image.width = w;
    image.height = h;
    image.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return Add(std::move(name), std::move(image));
}

int SpriteLibrary::LoadFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // Passing ec makes a missing or unreadable folder end here with 0 instead of throwing.
    if (ec) {
        Log::Warning("cannot list sprite folder " + folder + ": " + ec.message());
        return 0;
    }
    int loaded = 0;
    for (const auto& entry : it) {
        // The match is case-sensitive, and subfolders are not entered.
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
        std::string error;
        if (LoadPng(entry.path().stem().string(), entry.path().string(), &error))
            ++loaded;
        else
            Log::Warning(error);
    }
    return loaded;
}

std::uint64_t SpriteLibrary::version() {
    return TheStore().version;
}

void SpriteLibrary::Reset() {
    Store& s = TheStore();
    // With nothing to drop the version stays put, so users of it see no change.
    if (s.added.empty() && s.painters.empty()) return;
    s.added.clear();
    s.painters.clear();
    ++s.version;
}

}  // namespace engine
