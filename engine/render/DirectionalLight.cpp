/*
 * Lights join a shared registry while enabled, and main returns the one at its front, or null when
 * the registry is empty.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

DirectionalLight* DirectionalLight::main() {
    const auto& all = RenderRegistry<DirectionalLight>::All();
    return all.empty() ? nullptr : all.front();
}

void DirectionalLight::OnEnable() {
    RenderRegistry<DirectionalLight>::Add(this);
}

void DirectionalLight::OnDisable() {
    RenderRegistry<DirectionalLight>::Remove(this);
}

}  // namespace engine
