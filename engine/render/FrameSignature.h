#pragma once
// A fingerprint of everything a frame would show: the camera, the light, every item of the
// render list, the UI draw list and the screen size. When it matches the last drawn frame's,
// the picture on screen is still right and the frame need not be drawn again; a turn-based
// board stands still most of the time.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiSystem.h"

namespace engine {

class RenderList;

class FrameSignature {
  public:
    static std::uint64_t Of(const RenderList& list, const std::vector<UiSystem::DrawItem>& ui,
                            glm::ivec2 viewport);
};

}  // namespace engine
