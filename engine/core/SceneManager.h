#pragma once
// Scenes are builders registered by name; the build index is the registration order unless
// given. A load replaces the active scene at the end of the frame; a background load runs
// one build step per frame, reports progress up to 0.9 and activates when its steps are done.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// Handed to a scene builder: objects it creates go into the scene being built; work split
// into steps is spread over frames by a background load.
class SceneBuild {
  public:
    explicit SceneBuild(Scene& scene) : scene_(scene) {}
    Scene& scene() { return scene_; }
    void AddStep(std::function<void()> step) { steps_.push_back(std::move(step)); }

  private:
    friend class SceneManager;
    friend struct SceneLoading;
    Scene& scene_;
    std::vector<std::function<void()>> steps_;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false the load stops at 0.9 and waits.
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    friend struct SceneLoading;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
  public:
    // Returns the build index. Registering a name again replaces its builder.
    static int RegisterScene(const std::string& name, SceneBuilder builder);
    static void ClearRegistry();
    static bool HasScene(const std::string& name);
    static int sceneCountInBuildSettings();
    static std::string SceneNameAt(int buildIndex);

    // Unknown names and indices are logged and ignored; returns whether the load was queued.
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // The active scene; an empty "Untitled" scene exists before any load.
    static Scene* ActiveScene();
    static Scene* ActiveSceneOrNull();
    // Holds the objects kept across loads.
    static Scene* PersistentScene();

    // Called by the frame loop at the end of each frame.
    static void EndOfFrame();
    // Unloads everything (kept objects included) without running a pending load.
    static void UnloadAll();
};

}  // namespace engine
