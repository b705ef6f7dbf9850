#pragma once
// The renderer of headless runs: draws nothing and counts frames. Asked to, it also builds
// each frame's render list, so tests can see what a window would have shown.

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    explicit NullRenderer(bool collect = false) : collect_(collect) {}

    // Counts every frame as drawn, except, when collecting, a frame that matches the last one.
    bool Render() override;
    void RequestRedraw() override { redraw_ = true; }

    // From the last frame, when collecting (0 with no main camera).
    int lastOpaqueCount() const { return opaque_; }
    int lastTransparentCount() const { return transparent_; }
    int lastWidgetCount() const { return widgets_; }

  private:
    bool collect_;
    bool redraw_ = true;
    std::uint64_t lastSignature_ = 0;
    int opaque_ = 0, transparent_ = 0, widgets_ = 0;
};

}  // namespace engine
