#pragma once
// A liveness-checked reference to an object or component. It reads as empty once what it
// points at has been destroyed (at the end of the frame the destruction was asked in).
// Reading one checks the count of the shared owner and touches no reference counts.

#include <memory>

namespace engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> target)
        : target_(std::move(target)), raw_(target_.lock().get()) {}
    // target must point at raw.
    Handle(std::weak_ptr<T> target, T* raw) : target_(std::move(target)), raw_(raw) {}
    template <class U>
    Handle(const Handle<U>& other) : target_(other.Weak()), raw_(other.Get()) {}

    // While the owner lives the pointer is good; the whole game runs on one thread.
    T* Get() const { return target_.expired() ? nullptr : raw_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !target_.expired(); }
    bool operator==(std::nullptr_t) const { return target_.expired(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        target_.reset();
        raw_ = nullptr;
    }
    const std::weak_ptr<T>& Weak() const { return target_; }

  private:
    std::weak_ptr<T> target_;
    T* raw_ = nullptr;
};

}  // namespace engine
