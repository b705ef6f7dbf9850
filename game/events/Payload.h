#pragma once
// The untyped payload of a raise: nothing, or one shared object of some type. Copies of a
// Payload share that object, so a field one listener changes is seen by the later ones.

#include <memory>

namespace aqar {

class Payload {
  public:
    Payload() = default;

    // Boxes a copy of value.
    template <class T>
    static Payload Of(T value) {
        return Payload(std::make_shared<T>(std::move(value)), TypeKey<T>());
    }
    // Carries a record made for this raise; a null record is "nothing".
    template <class T>
    static Payload Share(std::shared_ptr<T> record) {
        if (!record) return {};
        return Payload(std::move(record), TypeKey<T>());
    }

    // The object when it is exactly a T; nullptr when empty or of another type.
    template <class T>
    T* As() const {
        if (type_ != TypeKey<T>()) return nullptr;
        return static_cast<T*>(object_.get());
    }
    // The object itself when it is exactly a T, for a holder that keeps it past the raise.
    template <class T>
    std::shared_ptr<T> Shared() const {
        if (type_ != TypeKey<T>()) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }
    // The boxed value when it is a T, else fallback; for values and component pointers.
    template <class T>
    T ValueOr(T fallback) const {
        const T* value = As<T>();
        return value ? *value : fallback;
    }
    template <class T>
    bool Is() const {
        return type_ == TypeKey<T>();
    }

    bool empty() const { return object_ == nullptr; }

  private:
    using Key = const void*;
    // One address per type; cheaper than typeid and exact (no conversions, no base classes).
    template <class T>
    static Key TypeKey() {
        static const char key = 0;
        return &key;
    }
    Payload(std::shared_ptr<void> object, Key type) : object_(std::move(object)), type_(type) {}

    std::shared_ptr<void> object_;
    Key type_ = nullptr;
};

}  // namespace aqar
