/*
 * Builds a template's object tree inside one Lifecycle batch, opened before the root exists and
 * closed once the builder has filled it.
 */
#include "engine/core/Template.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Template::Instantiate(GameObject* parent) const {
    if (!builder_) {
        Log::Error("Instantiate of an empty template '" + name_ + "'");
        return nullptr;
    }
    Lifecycle::OpenBatch();
    GameObject* root = GameObject::Create(name_ + "(Clone)", parent);
    builder_(*root);
    Lifecycle::CloseBatch();
    return root;
}

}  // namespace engine
