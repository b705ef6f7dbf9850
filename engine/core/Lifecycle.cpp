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

// Goes up with the changes that may reorder the tree or take components out of it unseen
// (a move, a scene load); not with those that add to it, or destroy through DestroyNow.
unsigned long orderGeneration = 1;

// The components the update phase calls, in hierarchy order: every started component of the
// live scenes whose type has an Update and that does not rest, live or not (liveness is checked
// at the call, so that an update that enables or disables another component is seen at once).
// Kept in step as components start, wake and are destroyed, and rebuilt from the tree after any
// other change; during the walk it only grows (a component woken), and nothing is freed before
// the end of the frame, so the walk holds plain pointers.
struct UpdateList {
    std::vector<Component*> items;
    unsigned long builtFor = 0;  // the order generation it is in step with; 0: out of date
};
UpdateList updates;

// Where the update walk is while it runs (an index into the list), so that a component woken
// during it and put in before that place does not make the walk call one twice.
constexpr std::size_t kNotWalking = static_cast<std::size_t>(-1);
std::size_t walkAt = kNotWalking;
// Some component went to rest since the list was last pruned.
bool restsToPrune = false;

bool UpdatesInStep() {
    return updates.builtFor == orderGeneration;
}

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

// Which live scene holds an object, in the order of a walk over them (the kept objects first);
// -1: neither.
int SceneRank(const GameObject& object) {
    const Scene* scene = object.GetScene();
    if (!scene) return -1;
    if (scene == SceneManager::PersistentScene()) return 0;
    if (scene == SceneManager::ActiveSceneOrNull()) return 1;
    return -1;
}

// The objects from an object's root down to the object.
void ChainOf(const GameObject* object, std::vector<const GameObject*>& chain) {
    chain.clear();
    for (; object; object = object->GetParent()) chain.push_back(object);
    std::reverse(chain.begin(), chain.end());
}

// Whether a comes before b, two objects under one parent or two roots of one scene.
bool SiblingBefore(const GameObject* a, const GameObject* b) {
    const GameObject* parent = a->GetParent();
    const auto& siblings = parent ? parent->Children() : a->GetScene()->Roots();
    for (const auto& sibling : siblings) {
        if (sibling.get() == a) return true;
        if (sibling.get() == b) return false;
    }
    return false;
}

std::size_t IndexOn(const Component& c) {
    const auto& on = c.gameObject()->Components();
    return static_cast<std::size_t>(
        std::find_if(on.begin(), on.end(), [&c](const auto& p) { return p.get() == &c; }) -
        on.begin());
}

// Whether a walk over the live scenes, each object's components before its children, meets a
// before b; both are in those scenes. Only the level where their paths part is searched.
// An object's chain as last made, kept while the tree has not changed: a search compares one
// component with many, and an object's components with each other.
struct PathMemo {
    const GameObject* of = nullptr;
    unsigned long generation = 0;
    std::vector<const GameObject*> objects;

    const std::vector<const GameObject*>& Of(const GameObject* object) {
        if (object != of || generation != treeGeneration) {
            ChainOf(object, objects);
            of = object;
            generation = treeGeneration;
        }
        return objects;
    }
};

bool WalksBefore(const Component& a, const Component& b) {
    static PathMemo memoA, memoB;
    const std::vector<const GameObject*>& pathA = memoA.Of(a.gameObject());
    const std::vector<const GameObject*>& pathB = memoB.Of(b.gameObject());
    const int rankA = SceneRank(*pathA.front()), rankB = SceneRank(*pathB.front());
    if (rankA != rankB) return rankA < rankB;
    std::size_t i = 0;
    while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) ++i;
    if (i == pathA.size() && i == pathB.size()) return IndexOn(a) < IndexOn(b);
    if (i == pathA.size()) return true;  // a's object holds b's
    if (i == pathB.size()) return false;
    return SiblingBefore(pathA[i], pathB[i]);
}

// Where components fall in a walk over the live scenes, as keys that order as WalksBefore
// does: the scene's rank, each object's place among its siblings (from 1) from the root down,
// then 0 and the component's place on its object, so that an object's components come before
// its children's. The components sorted at once mostly share their objects and ancestors: each
// object's part of the key is made once. The keys lie one after another in one buffer, kept
// from sort to sort.
class WalkKeys {
  public:
    struct Key {
        std::size_t at, size;
    };

    void Clear() {
        digits_.clear();
        objects_.clear();
    }
    Key Of(const Component& c) {
        const Key object = ObjectKey(c.gameObject());
        const Key key{digits_.size(), object.size + 2};
        Append(object);
        digits_.push_back(0);
        digits_.push_back(IndexOn(c));
        return key;
    }
    bool Before(Key a, Key b) const {
        const auto first = digits_.begin();
        return std::lexicographical_compare(first + static_cast<std::ptrdiff_t>(a.at),
                                            first + static_cast<std::ptrdiff_t>(a.at + a.size),
                                            first + static_cast<std::ptrdiff_t>(b.at),
                                            first + static_cast<std::ptrdiff_t>(b.at + b.size));
    }

  private:
    void Append(Key key) {
        // By index: appending may move the storage being read.
        for (std::size_t i = key.at; i < key.at + key.size; ++i) {
            const std::size_t digit = digits_[i];
            digits_.push_back(digit);
        }
    }
    Key ObjectKey(const GameObject* object) {
        // The latest first: the components of one object come one after another.
        for (auto made = objects_.rbegin(); made != objects_.rend(); ++made)
            if (made->first == object) return made->second;
        const GameObject* parent = object->GetParent();
        const Key above = parent ? ObjectKey(parent) : Key{0, 0};  // made before this one
        const std::size_t at = digits_.size();
        if (parent)
            Append(above);
        else
            digits_.push_back(static_cast<std::size_t>(SceneRank(*object)));
        const auto& siblings = parent ? parent->Children() : object->GetScene()->Roots();
        std::size_t place = 0;
        while (place < siblings.size() && siblings[place].get() != object) ++place;
        digits_.push_back(place + 1);
        const Key key{at, digits_.size() - at};
        objects_.emplace_back(object, key);
        return key;
    }

    std::vector<std::size_t> digits_;
    std::vector<std::pair<const GameObject*, Key>> objects_;
};

// Puts the components in the order of a walk; those that tie keep their order.
void SortInWalkOrder(std::vector<std::pair<Component*, std::weak_ptr<Component>>>& components) {
    static WalkKeys walk;
    walk.Clear();
    std::vector<WalkKeys::Key> keys;
    keys.reserve(components.size());
    for (const auto& c : components) keys.push_back(walk.Of(*c.first));
    const auto before = [](WalkKeys::Key a, WalkKeys::Key b) { return walk.Before(a, b); };
    if (std::is_sorted(keys.begin(), keys.end(), before)) return;
    std::vector<std::size_t> order(components.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
    std::vector<std::pair<Component*, std::weak_ptr<Component>>> sorted;
    sorted.reserve(components.size());
    for (std::size_t i : order) sorted.push_back(std::move(components[i]));
    components = std::move(sorted);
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
    if (UpdatesInStep())
        std::erase_if(updates.items, [](const Component* c) { return c->destroyed_; });
    TreeGrew();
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
    ++orderGeneration;
}

void Lifecycle::TreeGrew() {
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
    TreeGrew();
    // Those live and not started now, in the order of a walk over the tree; the rest are
    // dropped, but for those in a scene not yet live, which wait for it.
    std::vector<std::pair<Component*, std::weak_ptr<Component>>> toStart;
    std::vector<std::weak_ptr<Component>> waiting;
    for (auto& weak : wentLive) {
        auto c = weak.lock();
        if (!c || !c->live_ || c->started_) continue;
        if (SceneRank(*c->gameObject()) < 0)
            waiting.push_back(weak);
        else
            toStart.emplace_back(c.get(), weak);
    }
    wentLive = std::move(waiting);
    // Nothing is freed during the frame: the plain pointers hold while sorting.
    SortInWalkOrder(toStart);
    // Hooks run from here may bring more components live: those start next frame.
    for (auto& [raw, weak] : toStart) {
        auto c = weak.lock();
        if (c && c->live_ && !c->started_) Start(*c);
    }
    if (!UpdatesInStep()) return;
    // Only a component that went live twice can be in the list already, and its two places in
    // the sorted starts are side by side.
    std::size_t from = 0;
    const Component* last = nullptr;
    for (auto& [raw, weak] : toStart) {
        if (raw == last) continue;
        last = raw;
        auto c = weak.lock();
        if (c && c->started_ && !c->updateless_ && !c->resting_) from = InsertUpdate(*c, from);
    }
}

void Lifecycle::Rest(Component& c) {
    if (c.resting_ || c.destroyed_) return;
    c.resting_ = true;
    c.gameObject()->hasResting_ = true;
    // Held, so that the next change of the pose (here or above) reaches the object.
    (void)c.transform().version();
    restsToPrune = true;
}

void Lifecycle::Wake(Component& c) {
    if (!c.resting_) return;
    c.resting_ = false;
    // Not started yet: the start phase puts it in. Out of step: the rebuild takes it.
    if (!c.started_ || c.updateless_ || c.destroyed_ || !UpdatesInStep()) return;
    // Outside the live scenes it is in no list; a scene that goes live rebuilds it.
    if (SceneRank(*c.gameObject()) < 0) return;
    // Rested and woken again before the list was pruned, it is still there and goes in no
    // second time.
    const std::size_t before = updates.items.size();
    const std::size_t after = InsertUpdate(c, 0);
    if (updates.items.size() > before && walkAt != kNotWalking && after - 1 <= walkAt) ++walkAt;
}

// Puts a started component in the update list at its place in the walk, which is at or after
// `from` (the components go in in walk order) and where it is not yet; returns the place after
// it.
std::size_t Lifecycle::InsertUpdate(Component& c, std::size_t from) {
    std::vector<Component*>& items = updates.items;
    const auto walksBefore = [](const Component* adding, const Component* item) {
        return WalksBefore(*adding, *item);
    };
    // Most often it goes straight after the one put in before it.
    auto at = items.begin() + static_cast<std::ptrdiff_t>(from);
    if (at != items.end() && !walksBefore(&c, *at))
        at = std::upper_bound(at + 1, items.end(), &c, walksBefore);
    // Already in: woken in its own Start, or again before the list was pruned.
    if (at != items.begin() && *(at - 1) == &c) return static_cast<std::size_t>(at - items.begin());
    const auto put = items.insert(at, &c);  // may move the storage: measure from after
    return static_cast<std::size_t>(put - items.begin()) + 1;
}

void Lifecycle::CollectUpdates(const GameObject& object, std::vector<Component*>& out) {
    for (const auto& c : object.Components())
        if (c->started_ && !c->updateless_ && !c->resting_) out.push_back(c.get());
    for (const auto& child : object.Children()) CollectUpdates(*child, out);
}

void Lifecycle::RebuildUpdates() {
    updates.items.clear();
    for (Scene* s : {SceneManager::PersistentScene(), SceneManager::ActiveSceneOrNull()}) {
        if (!s) continue;
        for (const auto& root : s->Roots()) CollectUpdates(*root, updates.items);
    }
    updates.builtFor = orderGeneration;
}

void Lifecycle::UpdatePhase() {
    if (!UpdatesInStep()) RebuildUpdates();
    const std::vector<Component*>& items = updates.items;
    bool prune = false;
    // The list may grow under the walk (a component woken), so the place is read back.
    for (walkAt = 0; walkAt < items.size(); ++walkAt) {
        Component* c = items[walkAt];
        // Components created this frame wait for their Start next frame.
        if (!c->live_ || !c->started_ || c->updateless_ || c->resting_) continue;
        c->Update();
        prune = prune || c->updateless_;
    }
    walkAt = kNotWalking;
    if ((prune || restsToPrune) && UpdatesInStep()) {
        std::erase_if(updates.items,
                      [](const Component* c) { return c->updateless_ || c->resting_; });
        restsToPrune = false;
    }
}

}  // namespace engine
