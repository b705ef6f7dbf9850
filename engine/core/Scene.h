#pragma once
// A set of root objects. A scene being built holds its objects without running their hooks;
// they are created and enabled when it becomes the active scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLive() const { return live_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const;
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    friend struct SceneLoading;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
    // Components created while the scene was built, in creation order.
    std::vector<std::weak_ptr<Component>> pending_;
};

}  // namespace engine
