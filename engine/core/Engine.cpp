/*
 * Runs a frame as a fixed sequence of phases, mixing steps registered by name with the component
 * work done by Lifecycle. The registry is one list shared by all phases, and each phase scans it
 * in the order of adding. Reset empties the world but leaves the registry alone.
 */
#include "engine/core/Engine.h"

#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct System {
    std::string name;
    FramePhase phase;
    std::function<void()> step;
    std::function<void()> reset;
};
std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}
void RunPhase(FramePhase phase) {
    // Index loop: a step may add a system.
    std::vector<System>& systems = Systems();
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i].phase == phase) systems[i].step();
}
}  // namespace

void Engine::Frame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    SceneManager::ActiveScene();
    RunPhase(FramePhase::INPUT);
    RunPhase(FramePhase::UI);
    RunPhase(FramePhase::PHYSICS);
    Lifecycle::StartPhase();
    Lifecycle::UpdatePhase();
    RunPhase(FramePhase::ANIMATION);
    RunPhase(FramePhase::DRAW);
    // Destroyed objects are freed only after drawing, so plain pointers taken during the phases
    // above hold until here.
    Lifecycle::FlushDestroyed();
    SceneManager::EndOfFrame();
}

void Engine::AddSystem(const std::string& name, FramePhase phase, std::function<void()> step,
                       std::function<void()> reset) {
    // The first registration of a name wins, even when the second asks for another phase.
    if (HasSystem(name)) return;
    Systems().push_back({name, phase, std::move(step), std::move(reset)});
}

bool Engine::HasSystem(const std::string& name) {
    for (const auto& s : Systems())
        if (s.name == name) return true;
    return false;
}

void Engine::Reset() {
    SceneManager::UnloadAll();
    Lifecycle::ClearPending();
    for (auto& s : Systems())
        if (s.reset) s.reset();
    Time::Reset();
}

}  // namespace engine
