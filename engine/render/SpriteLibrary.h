#pragma once
// Pictures by name, for sprites, UI images and textured materials. The built-in pictures
// (BuiltinSprites) are there from the start and painted on first use; more come from PNG
// files or from code, painted at once or (AddPainted) when first asked for. Adding under a name
// that exists replaces it, and the renderer notices.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteImage.h"

namespace engine {

class SpriteLibrary {
  public:
    using Picture = std::shared_ptr<const SpriteImage>;

    // The picture of that name, or null when there is none.
    static Picture Find(std::string_view name);
    static bool Contains(std::string_view name);
    // An image that is not valid (no pixels, or pixels that do not match its size) is refused.
    static bool Add(std::string name, SpriteImage image);
    // A picture painted by paint when first found, so that a run that draws nothing (headless)
    // never paints it. One that comes out not valid is refused then, with a log line.
    static void AddPainted(std::string name, std::function<SpriteImage()> paint);
    // One PNG file; false and a one-line reason in error when it cannot be read.
    static bool LoadPng(std::string name, const std::string& path, std::string* error = nullptr);
    // Every .png file of a folder, each named after its file without the extension. Returns
    // how many were loaded; files that fail are reported in the log and skipped.
    static int LoadFolder(const std::string& folder);
    // Changes whenever a picture is added or replaced.
    static std::uint64_t version();
    // Drops every added picture; the built-in ones stay.
    static void Reset();
};

}  // namespace engine
