#pragma once
// A named builder of an object tree. Instantiate names the new root "<name>(Clone)" and runs
// creation and enabling for the whole tree, in creation order, before it returns.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;
    Template() = default;
    Template(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }

    // Null parent: a root of the active scene (or of the scene being built).
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    template <class T>
    T* Instantiate(GameObject* parent = nullptr) const {
        GameObject* root = Instantiate(parent);
        return root ? root->GetComponent<T>() : nullptr;
    }

  private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
