/*
 * Stands in for a real renderer by counting frames. When collecting, Render builds the render list
 * and UI draw list, keeps their sizes and compares their signature with the last one.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool NullRenderer::Render() {
    if (!collect_) {
        CountFrame(true);
        return true;
    }
    const Camera* camera = Camera::main();
    const RenderList list = camera ? RenderList::Collect(*camera) : RenderList{};
    const std::vector<UiSystem::DrawItem> ui = UiSystem::DrawList();
    opaque_ = static_cast<int>(list.opaque.size());
    transparent_ = static_cast<int>(list.transparent.size());
    widgets_ = static_cast<int>(ui.size());
    const std::uint64_t signature = FrameSignature::Of(list, ui, glm::ivec2(Canvas::ScreenSize()));
    // A pending redraw outweighs an equal signature. It starts set, so the first frame counts as
    // drawn.
    const bool drawn = redraw_ || signature != lastSignature_;
    redraw_ = false;
    lastSignature_ = signature;
    CountFrame(drawn);
    return drawn;
}

}  // namespace engine
