/*
 * Keeps the sprite registered while it is enabled, so that RenderList::Collect finds it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    RenderRegistry<SpriteRenderer>::Add(this);
}

void SpriteRenderer::OnDisable() {
    RenderRegistry<SpriteRenderer>::Remove(this);
}

}  // namespace engine
