#pragma once
// The pictures the engine paints itself, so a scene looks finished without image files:
// "white", "circle", "ring", "round" (a rounded panel), "shadow" (a soft blob to lay under
// pieces), "token" (a pawn), "flag", "paddle", "star", "house", "arrow" and "dice-1" to
// "dice-6". Shapes are white where a tint should colour them and dark where they outline.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/SpriteImage.h"

namespace engine {

class BuiltinSprites {
  public:
    static const std::vector<std::string_view>& Names();
    // The picture of that name, or nothing for a name that is not built in.
    static std::optional<SpriteImage> Make(std::string_view name);
};

}  // namespace engine
