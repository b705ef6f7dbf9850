/*
 * Links the engine's draw phase to one renderer through a file-wide pointer. SetActive stores it
 * and registers DrawPhase, which does nothing while it is null.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
Renderer* activeRenderer = nullptr;

void DrawPhase() {
    if (activeRenderer) activeRenderer->Render();
}
}  // namespace

Renderer::~Renderer() {
    if (activeRenderer == this) activeRenderer = nullptr;
}

void Renderer::SetActive(Renderer* renderer) {
    activeRenderer = renderer;
    Engine::AddSystem("render", FramePhase::DRAW, &DrawPhase);
}

Renderer* Renderer::active() {
    return activeRenderer;
}

}  // namespace engine
