#pragma once
// Behaviour attached to an object. Hooks run in this order over a component's life:
// Awake (once, when its object first becomes active), OnEnable (each time it becomes live),
// Start (once, at the next frame's start phase), Update (every frame once started),
// OnDisable (each time it stops being live, also before destruction), OnDestroy (once).
// docs/engine.md states how these interleave across objects and frames.

#include <memory>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    bool isDestroyed() const;

    template <class T>
    T* GetComponent() const;

    // Puts a resting component back among the frame's updates, at its place in the walk (so
    // this very frame if the walk has not passed it yet). Nothing if it does not rest.
    void Wake();
    bool resting() const { return resting_; }

    // A liveness-checked handle to this component as its own type.
    template <class T>
    Handle<T> HandleAs() {
        T* self = dynamic_cast<T*>(this);
        if (!self) return {};
        return Handle<T>(std::weak_ptr<T>(std::shared_ptr<T>(shared_from_this(), self)), self);
    }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Leaves the frame's updates, for a component with nothing to do until something changes:
    // it is called again once woken, by Wake or by a change of its object's pose (its own
    // transform's, a parent's or its parent). What else it waits for must wake it.
    void Rest();

  private:
    friend class GameObject;
    friend class Lifecycle;
    // Private, so that only the engine's dispatch reaches this body: reaching it means the
    // component's type has no Update of its own, and the frame stops calling it. Overrides
    // may be protected or public.
    virtual void Update() { updateless_ = true; }
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;
    bool started_ = false;
    bool queued_ = false;
    bool destroyed_ = false;
    bool updateless_ = false;
    bool resting_ = false;
};

template <class T>
Handle<T> HandleOf(T* component) {
    if (!component) return {};
    return component->template HandleAs<T>();
}

}  // namespace engine

// Component::GetComponent is defined with GameObject.
#include "engine/core/GameObject.h"
