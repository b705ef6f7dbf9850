/*
 * Forwards each call on a handle to the node behind it, if that node still exists. The weak
 * pointer is locked for the length of one call, so a handle never keeps a tween alive. Kill only
 * raises a flag, which the node's owner acts on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto node = Node()) node->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    auto node = Node();
    if (!node) return *this;
    // The sequence measured this tween's full length when it was inserted, so a later change of
    // loops would no longer fit its timeline.
    if (node->parent) {
        Log::Warning("Tween: loops of a tween inside a sequence cannot change; ignored");
        return *this;
    }
    node->loops = loops == 0 ? 1 : loops;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto node = Node()) node->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    auto node = Node();
    if (node && object) node->links.push_back(object->GetHandle());
    return *this;
}

void Tween::Kill() {
    auto node = Node();
    if (!node) return;
    if (node->parent) {
        Log::Warning("Tween: a tween inside a sequence stops with its sequence; kill ignored");
        return;
    }
    node->killed = true;
}

bool Tween::IsPlaying() const {
    auto node = Node();
    // A nested tween becomes incomplete again when its sequence loops, so this can return to true.
    if (!node || node->IsComplete()) return false;
    const TweenNode* root = node->Root();
    return !root->killed && !root->finished;
}

float Tween::Duration() const {
    auto node = Node();
    return node ? node->duration() : 0.0f;
}

}  // namespace engine
