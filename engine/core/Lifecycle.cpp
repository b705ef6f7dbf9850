#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
int batchDepth = 0;
std::vector<std::weak_ptr<Component>> batchQueue;
Scene* buildTarget = nullptr;
std::vector<std::weak_ptr<GameObject>> destroyQueue;
// Components that are live and have not started: the start phase has work only while some are.
long liveUnstarted = 0;
// Every component that went live before it started, since the last start phase (some may have
// gone out again, or come twice): the start phase looks at these, not at the whole tree.
std::vector<std::weak_ptr<Component>> wentLive;
unsigned long treeGeneration = 1;

// The components the update phase calls, in hierarchy order: every started component of the
// live scenes whose type has an Update, live or not (liveness is checked at the call, so that an
// update that enables or disables another component is seen at once). Rebuilt at the start of
// an update phase once the tree has changed; it never changes during the walk, and nothing is
// freed before the end of the frame, so the walk holds plain pointers.
struct UpdateList {
    std::vector<Component*> items;
    unsigned long builtFor = 0;  // the tree generation it was built from; 0: out of date
};
UpdateList updates;

bool ShouldBeLive(const Component& c) {
    return c.enabled() && c.gameObject()->activeInHierarchy() && c.gameObject()->GetScene() &&
           c.gameObject()->GetScene()->isLive();
}

template <class Fn>
void ForEachComponent(GameObject& root, Fn&& fn) {
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < root.Components().size(); ++i) {
        std::shared_ptr<Component> c = root.Components()[i];
        fn(*c);
    }
    for (std::size_t i = 0; i < root.Children().size(); ++i) {
        std::shared_ptr<GameObject> child = root.Children()[i];
        ForEachComponent(*child, fn);
    }
}

// Where a walk over the live scenes (the kept objects first, then the active scene; each object's
// components before its children) meets a component: the scene, the index at each level from
// the root down, -1, then the component's index on its object. Empty outside those scenes.
std::vector<int> WalkPosition(const Component& c) {
    const GameObject* object = c.gameObject();
    const auto& on = object->Components();
    const auto at = std::find_if(on.begin(), on.end(), [&c](const auto& p) { return p.get() == &c; });
    std::vector<int> position{static_cast<int>(at - on.begin()), -1};
    for (const GameObject* o = object; o; o = o->GetParent()) position.push_back(o->GetSiblingIndex());
    const Scene* scene = object->GetScene();
    if (scene && scene == SceneManager::PersistentScene())
        position.push_back(0);
    else if (scene && scene == SceneManager::ActiveSceneOrNull())
        position.push_back(1);
    else
        return {};
    std::reverse(position.begin(), position.end());
    return position;
}
}  // namespace

void Lifecycle::Activate(Component& c) {
    if (c.queued_ || c.destroyed_) return;
    GameObject* owner = c.gameObject();
    if (!owner->activeInHierarchy() || !owner->GetScene() || !owner->GetScene()->isLive()) return;
    if (!c.awakened_) {
        c.awakened_ = true;
        c.Awake();
    }
    if (!c.live_ && ShouldBeLive(c)) {
        c.live_ = true;
        if (!c.started_) {
            ++liveUnstarted;
            wentLive.push_back(c.weak_from_this());
        }
        c.OnEnable();
    }
}

void Lifecycle::Deactivate(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (!c.started_) --liveUnstarted;
    c.OnDisable();
}

void Lifecycle::Start(Component& c) {
    if (c.live_ && !c.started_) --liveUnstarted;
    c.started_ = true;
    c.Start();
}

void Lifecycle::RefreshTree(GameObject& root) {
    ForEachComponent(root, [](Component& c) {
        if (ShouldBeLive(c))
            Activate(c);
        else
            Deactivate(c);
    });
}

void Lifecycle::DeactivateTree(GameObject& root) {
    ForEachComponent(root, [](Component& c) { Deactivate(c); });
}

void Lifecycle::OpenBatch() {
    ++batchDepth;
}

void Lifecycle::CloseBatch() {
    if (batchDepth == 0) return;
    if (--batchDepth > 0) return;
    std::vector<std::weak_ptr<Component>> queue, ready;
    queue.swap(batchQueue);
    // A template instantiated into a scene that is still being built waits for that scene.
    for (auto& weak : queue) {
        auto c = weak.lock();
        if (!c) continue;
        Scene* scene = c->gameObject()->GetScene();
        if (scene && !scene->isLive())
            scene->pending_.push_back(weak);
        else
            ready.push_back(weak);
    }
    ActivatePending(ready);
}

void Lifecycle::SetBuildTarget(Scene* scene) {
    buildTarget = scene;
}
Scene* Lifecycle::BuildTarget() {
    return buildTarget;
}

void Lifecycle::OnComponentAdded(const std::shared_ptr<Component>& c) {
    Scene* scene = c->gameObject()->GetScene();
    if (batchDepth > 0) {
        c->queued_ = true;
        batchQueue.push_back(c);
    } else if (scene && !scene->isLive()) {
        c->queued_ = true;
        scene->pending_.push_back(c);
    } else {
        Activate(*c);
    }
}

void Lifecycle::ActivatePending(std::vector<std::weak_ptr<Component>>& pending) {
    for (auto& weak : pending)
        if (auto c = weak.lock()) c->queued_ = false;
    // Index loop: an activation may create further objects, which activate on their own.
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (auto c = pending[i].lock()) Activate(*c);
    pending.clear();
}

void Lifecycle::MarkDestroyed(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (const auto& child : o->children_) stack.push_back(child.get());
    }
    destroyQueue.push_back(object.weak_from_this());
}

void Lifecycle::DestroyNow(GameObject& object) {
    std::shared_ptr<GameObject> keep = object.shared_from_this();
    DeactivateTree(object);
    ForEachComponent(object, [](Component& c) {
        if (c.destroyed_) return;
        c.destroyed_ = true;
        if (c.awakened_) c.OnDestroy();
    });
    object.DetachSelf();
    TreeChanged();
}

void Lifecycle::FlushDestroyed() {
    // OnDestroy may destroy more objects; those go in the same flush.
    while (!destroyQueue.empty()) {
        std::vector<std::weak_ptr<GameObject>> queue;
        queue.swap(destroyQueue);
        for (auto& weak : queue)
            if (auto o = weak.lock()) DestroyNow(*o);
    }
}

void Lifecycle::ClearPending() {
    destroyQueue.clear();
    batchQueue.clear();
    batchDepth = 0;
    buildTarget = nullptr;
    liveUnstarted = 0;
    wentLive.clear();
    updates = UpdateList{};
    TreeChanged();
}

void Lifecycle::TreeChanged() {
    ++treeGeneration;
}

unsigned long Lifecycle::TreeGeneration() {
    return treeGeneration;
}

void Lifecycle::StartPhase() {
    if (liveUnstarted == 0) {
        wentLive.clear();
        return;
    }
    // The update list takes in what starts here.
    TreeChanged();
    // Those live and not started now, in the order of a walk over the tree; the rest are
    // dropped, but for those in a scene not yet live, which wait for it.
    std::vector<std::pair<std::vector<int>, std::weak_ptr<Component>>> toStart;
    std::vector<std::weak_ptr<Component>> waiting;
    for (auto& weak : wentLive) {
        auto c = weak.lock();
        if (!c || !c->live_ || c->started_) continue;
        std::vector<int> position = WalkPosition(*c);
        if (position.empty())
            waiting.push_back(weak);
        else
            toStart.emplace_back(std::move(position), weak);
    }
    wentLive = std::move(waiting);
    std::sort(toStart.begin(), toStart.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Hooks run from here may bring more components live: those start next frame.
    for (auto& [position, weak] : toStart) {
        auto c = weak.lock();
        if (c && c->live_ && !c->started_) Start(*c);
    }
}

void Lifecycle::CollectUpdates(const GameObject& object, std::vector<Component*>& out) {
    for (const auto& c : object.Components())
        if (c->started_ && !c->updateless_) out.push_back(c.get());
    for (const auto& child : object.Children()) CollectUpdates(*child, out);
}

void Lifecycle::RebuildUpdates() {
    updates.items.clear();
    for (Scene* s : {SceneManager::PersistentScene(), SceneManager::ActiveSceneOrNull()}) {
        if (!s) continue;
        for (const auto& root : s->Roots()) CollectUpdates(*root, updates.items);
    }
    updates.builtFor = treeGeneration;
}

void Lifecycle::UpdatePhase() {
    if (updates.builtFor != treeGeneration) RebuildUpdates();
    const std::vector<Component*>& items = updates.items;
    bool prune = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Component* c = items[i];
        // Components created this frame wait for their Start next frame.
        if (!c->live_ || !c->started_ || c->updateless_) continue;
        c->Update();
        prune = prune || c->updateless_;
    }
    if (prune) updates.builtFor = 0;
}

}  // namespace engine
