/*
 * Manages which material a renderer uses and registers the renderer while it is enabled. The
 * ownsMaterial_ flag records whether material_ may be edited without affecting other renderers.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Material> shared)
    : material_(shared ? std::move(shared) : std::make_shared<Material>()) {}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
    // Null is ignored because material() dereferences material_ without a check.
    if (!shared) return;
    material_ = std::move(shared);
    // Makes the next material() call copy again instead of editing the shared one.
    ownsMaterial_ = false;
}

MeshFilter* MeshRenderer::filter() const {
    return GetComponent<MeshFilter>();
}

void MeshRenderer::OnEnable() {
    RenderRegistry<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
    RenderRegistry<MeshRenderer>::Remove(this);
}

}  // namespace engine
