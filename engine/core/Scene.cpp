/*
 * Looks up a scene's root objects by index, giving null outside the range.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[static_cast<std::size_t>(index)].get();
}

}  // namespace engine
