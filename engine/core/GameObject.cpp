/*
 * Builds and edits the tree of objects. Each object is owned by exactly one list, its parent's
 * children or its scene's roots, while the links upward are plain pointers. Moves go through
 * DetachSelf, which takes the object out of its list and clears those links, and the caller then
 * puts it in a new one. Changes are reported to Lifecycle, which runs the hooks and keeps the
 * update order in step with the tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(Key, std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(Key{}, std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Scene* scene = Lifecycle::BuildTarget();
        if (!scene) scene = SceneManager::ActiveScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    // An object without components, added last, leaves the update order as it was, so TreeGrew is
    // enough and the update list need not be rebuilt.
    Lifecycle::TreeGrew();
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    // The whole subtree is marked at once, so isDestroyed is true for descendants straight away,
    // while hooks and removal wait for the flush.
    if (object) Lifecycle::MarkDestroyed(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    Scene* keep = SceneManager::PersistentScene();
    if (object->scene_ == keep) return;
    std::shared_ptr<GameObject> self = object->DetachSelf();
    object->scene_ = keep;
    keep->roots_.push_back(std::move(self));
    // The kept scene is walked before the active one, so the update order has to be rebuilt.
    Lifecycle::TreeChanged();
}

GameObject* GameObject::Find(std::string_view name) {
    std::vector<GameObject*> stack;
    for (Scene* s : {SceneManager::PersistentScene(), SceneManager::ActiveSceneOrNull()}) {
        if (!s) continue;
        // Pushed in reverse so that the first is popped first: with roots A and B and a child C
        // under A, the visits go A, C, B. Inactive objects are found too.
        for (auto it = s->Roots().rbegin(); it != s->Roots().rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->name_ == name) return o;
            for (auto c = o->children_.rbegin(); c != o->children_.rend(); ++c)
                stack.push_back(c->get());
        }
    }
    return nullptr;
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::WakeComponents() {
    std::erase_if(wokenOnMove_, [](const std::weak_ptr<Component>& c) { return c.expired(); });
    // Worked out again before waking: the object's own components set the flag anew when they next
    // rest, while those registered by WakeOnMove keep it set for as long as they exist.
    hasResting_ = !wokenOnMove_.empty();
    for (const auto& c : components_)
        if (c->resting()) c->Wake();
    for (const auto& weak : wokenOnMove_)
        if (auto c = weak.lock(); c && c->resting()) c->Wake();
}

void GameObject::WakeOnMove(Component& c) {
    // Held weakly, so registering does not keep c alive. The entry stays after a wake, and a
    // second entry for c does nothing, since c no longer rests by then.
    wokenOnMove_.push_back(c.weak_from_this());
    hasResting_ = true;
    // Held, so that the next change of the pose reaches the object.
    (void)transform_.version();
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    // Switching on has to check each component, as one may be disabled or sit under a child that
    // is itself off; switching off takes them all down.
    if (on)
        Lifecycle::RefreshTree(*this);
    else
        Lifecycle::DeactivateTree(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Moving under itself or a descendant would close a loop, and the walks up through parent_
    // would not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // World pose, activity and scene are read before DetachSelf, which cuts the links they are
    // worked out from.
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();
    Scene* scene = GetScene();
    std::shared_ptr<GameObject> self = DetachSelf();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
    Lifecycle::TreeChanged();
    transform_.ParentChanged();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // Scale is divided out per axis: a world scale of 6 under a parent scale of 3 becomes a
        // local 2.
        const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1);
        transform_.SetLocalScale(worldScale / parentScale);
    }
    // A move between two active parents, or two inactive ones, runs no enable or disable hooks.
    if (wasActive != activeInHierarchy()) Lifecycle::RefreshTree(*this);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Takes the first match at each level and does not go back: if two children are named "a" and only
// the second holds "b", "a/b" gives null. An empty path gives null as well.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        // For "a/b" the slash is at 1, so "a" is looked up first and "b" is left; without a slash
        // the whole rest was the name and the loop ends.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // Set before Lifecycle hears of the component, because Awake and OnEnable may run inside that
    // call and use the owner.
    component->owner_ = this;
    components_.push_back(component);
    Lifecycle::TreeGrew();
    if (destroyed_) {
        // Marked so that Activate turns it away: a component added to a dying object gets no
        // hooks, not even OnDestroy.
        component->destroyed_ = true;
        return;
    }
    Lifecycle::OnComponentAdded(component);
}

std::shared_ptr<GameObject> GameObject::DetachSelf() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& p) { return p.get() == this; });
    // Copied before the erase, since the list may hold the last owner and erasing it would free
    // this object mid-call. The object must be in the list, and the caller keeps it alive through
    // the returned pointer.
    std::shared_ptr<GameObject> self = *it;
    siblings.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

}  // namespace engine
