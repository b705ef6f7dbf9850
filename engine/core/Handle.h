#pragma once
// A liveness-checked reference to an object or component. It reads as empty once what it
// points at has been destroyed (at the end of the frame the destruction was asked in).

#include <memory>

namespace engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> target) : target_(std::move(target)) {}
    template <class U>
    Handle(const Handle<U>& other) : target_(other.Weak()) {}

    T* Get() const { return target_.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !target_.expired(); }
    bool operator==(std::nullptr_t) const { return target_.expired(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { target_.reset(); }
    const std::weak_ptr<T>& Weak() const { return target_; }

  private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
