/*
 * Keeps the label registered while it is enabled, for RenderList::Collect to find.
 */
#include "engine/render/TextLabel3D.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

void TextLabel3D::OnEnable() {
    RenderRegistry<TextLabel3D>::Add(this);
}

void TextLabel3D::OnDisable() {
    RenderRegistry<TextLabel3D>::Remove(this);
}

}  // namespace engine
