/*
 * Keeps a registry of named scene builders and swaps scenes at the end of a frame. LoadScene and
 * LoadSceneAsync only prepare a loading record with an empty scene. EndOfFrame then runs its build
 * steps, all in one call for a synchronous load or one per call for an asynchronous one, and puts
 * the result in place of the active scene. The persistent scene is left alone by such a swap and
 * goes only in UnloadAll.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct Entry {
    std::string name;
    SceneBuilder builder;
};

struct Loading {
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuild> build;
    std::size_t next = 0;  // next step; the builder itself is step 0
    std::shared_ptr<AsyncOperation> op;
    int builderIndex = -1;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> registry;
    return registry;
}
std::unique_ptr<Scene> active;
std::unique_ptr<Scene> persistent;
std::unique_ptr<Loading> loading;

// Tells EndOfFrame how to run the current loading record; it has meaning only while loading is
// set.
bool pendingSync = false;
}  // namespace

// A named struct rather than free functions because Scene declares it a friend, which gives it
// access to roots_, live_ and pending_.
struct SceneLoading {
    static int IndexOf(const std::string& name) {
        for (std::size_t i = 0; i < Registry().size(); ++i)
            if (Registry()[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Takes the front root afresh on each pass, so the loop ends only because DestroyNow removes
    // that root from roots_.
    static void Unload(std::unique_ptr<Scene>& scene) {
        if (!scene) return;
        while (!scene->roots_.empty()) {
            // This extra reference keeps the object alive while the scene's list lets go of it.
            std::shared_ptr<GameObject> root = scene->roots_.front();
            Lifecycle::DestroyNow(*root);
        }
        scene.reset();
    }

    // Runs the next build step into the loading scene; true when every step has run.
    static bool RunStep(Loading& l) {
        // Set around a single step only, so components that the running game creates between two
        // steps do not end up waiting in the loading scene.
        Lifecycle::SetBuildTarget(l.scene.get());
        if (l.next == 0) {
            Registry()[static_cast<std::size_t>(l.builderIndex)].builder(*l.build);
        } else {
            l.build->steps_[l.next - 1]();
        }
        Lifecycle::SetBuildTarget(nullptr);
        ++l.next;
        // The size is read after the step, so steps added during it count. With two steps, next is
        // 3 after the last one, and 3 > 2 reports the end.
        return l.next > l.build->steps_.size();
    }

    static void Activate(Loading& l) {
        // The old scene is unloaded before the new one is marked live, so the two are never live
        // together.
        SceneLoading::Unload(active);
        active = std::move(l.scene);
        active->live_ = true;
        Lifecycle::TreeChanged();
        // Comes last, so hooks run from here already find the new scene active and live.
        Lifecycle::ActivatePending(active->pending_);
    }

    static std::unique_ptr<Loading> Begin(int index) {
        auto l = std::make_unique<Loading>();
        l->builderIndex = index;
        l->scene = std::make_unique<Scene>(Registry()[static_cast<std::size_t>(index)].name, index);
        l->build = std::make_unique<SceneBuild>(*l->scene);
        l->op = std::make_shared<AsyncOperation>();
        return l;
    }
};

namespace {}  // namespace

int SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    const int existing = SceneLoading::IndexOf(name);
    if (existing >= 0) {
        // Replaced in place, so the name keeps its build index.
        Registry()[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    Registry().push_back({name, std::move(builder)});
    return static_cast<int>(Registry().size()) - 1;
}

void SceneManager::ClearRegistry() {
    Registry().clear();
}
bool SceneManager::HasScene(const std::string& name) {
    return SceneLoading::IndexOf(name) >= 0;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Registry().size());
}

std::string SceneManager::SceneNameAt(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return Registry()[static_cast<std::size_t>(buildIndex)].name;
}

bool SceneManager::LoadScene(const std::string& name) {
    const int index = SceneLoading::IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is out of range");
        return false;
    }
    // A later request replaces an earlier one that has not taken effect yet.
    loading = SceneLoading::Begin(buildIndex);
    pendingSync = true;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const int index = SceneLoading::IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene build index " + std::to_string(buildIndex) + " is out of range");
        return nullptr;
    }
    loading = SceneLoading::Begin(buildIndex);
    pendingSync = false;
    // Shared with the caller, who can follow progress and hold back activation even though the
    // loading record itself is dropped afterwards.
    return loading->op;
}

Scene* SceneManager::ActiveScene() {
    if (!active) {
        // Made on demand, with -1 as build index because it comes from no registry entry.
        active = std::make_unique<Scene>("Untitled", -1);
        active->live_ = true;
    }
    return active.get();
}

Scene* SceneManager::ActiveSceneOrNull() {
    return active.get();
}

Scene* SceneManager::PersistentScene() {
    if (!persistent) {
        persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        persistent->live_ = true;
    }
    return persistent.get();
}

void SceneManager::EndOfFrame() {
    if (!loading) return;
    Loading& l = *loading;
    if (pendingSync) {
        while (!SceneLoading::RunStep(l)) {
        }
    } else if (l.next <= l.build->steps_.size()) {
        SceneLoading::RunStep(l);
        const float total = static_cast<float>(l.build->steps_.size() + 1);
        // With two steps besides the builder the total is 3, so progress goes 0.3, 0.6, 0.9 and
        // reaches 1 only on activation.
        l.op->progress_ = 0.9f * static_cast<float>(l.next) / total;
        return;  // activation waits for the frame after the last step
    }
    // The record stays in place while activation is held back, so the flag is looked at again on
    // the next call.
    if (!l.op->allowSceneActivation) return;
    // Empties the slot before activation, so a hook that requests another load fills it anew
    // instead of destroying the record in use here.
    std::unique_ptr<Loading> done = std::move(loading);
    SceneLoading::Activate(*done);
    done->op->progress_ = 1.0f;
    done->op->done_ = true;
}

void SceneManager::UnloadAll() {
    loading.reset();
    SceneLoading::Unload(active);
    SceneLoading::Unload(persistent);
}

}  // namespace engine
