#pragma once
// A named node of the scene tree: an active flag, a transform, ordered children and ordered
// components. Objects are owned by their parent (or their scene, for roots); a destroyed
// object lives on until the end of the frame, then every Handle to it reads empty.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // Creates an object under parent, or as a root of the scene being built (or the active
    // scene) when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destruction takes effect at the end of the frame.
    static void Destroy(GameObject* object);
    // Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // First object of that name in the active scene or among the kept objects, depth first.
    static GameObject* Find(std::string_view name);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(weak_from_this(), this); }
    Scene* GetScene() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool isDestroyed() const { return destroyed_; }

    GameObject* GetParent() const { return parent_; }
    // Moves this object under another parent (null: a root of its scene), appended last.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Direct child of that name; a path "a/b/c" walks down the children.
    GameObject* FindChild(std::string_view nameOrPath) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(component);
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object, then its parent, and so on up.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // Wakes the object's resting components (see Component::Rest), and those that asked to be
    // woken by its moves.
    void WakeComponents();
    // A change of this object's pose (its own, a parent's or its parent) wakes c as well.
    void WakeOnMove(Component& c);
    bool hasResting() const { return hasResting_; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }

  private:
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    struct Key {};

  public:
    GameObject(Key, std::string name);

  private:
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> component);
    std::shared_ptr<GameObject> DetachSelf();

    std::string name_;
    Transform transform_;
    bool active_ = true;
    bool destroyed_ = false;
    bool hasResting_ = false;  // some component may rest: a move must wake it
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::weak_ptr<Component>> wokenOnMove_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

inline Transform& Component::transform() const {
    return owner_->GetTransform();
}

}  // namespace engine
