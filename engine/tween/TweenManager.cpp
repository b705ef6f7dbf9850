#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Detached roots leave a null behind, so that a callback nesting a tween mid-step does not
// shift the entries still to be stepped; the step compacts at its end.
std::vector<std::shared_ptr<TweenNode>>& Roots() {
    static std::vector<std::shared_ptr<TweenNode>> roots;
    return roots;
}

bool Gone(const std::shared_ptr<TweenNode>& node) {
    return !node || node->killed || node->finished;
}

void Advance(TweenNode& node, double dt) {
    if (!node.TargetsAlive()) {
        node.killed = true;
        return;
    }
    node.elapsed += dt;
    if (node.GoTo(node.elapsed) != TweenStatus::RUNNING) node.finished = true;
}
}  // namespace

void TweenManager::Init() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem("tween", FramePhase::ANIMATION, Step, Reset);
}

void TweenManager::Add(const std::shared_ptr<TweenNode>& node) {
    Init();
    node->createdFrame = Time::frameCount();
    Roots().push_back(node);
}

std::shared_ptr<TweenNode> TweenManager::Detach(TweenNode* node) {
    for (auto& root : Roots()) {
        if (root.get() != node) continue;
        std::shared_ptr<TweenNode> taken = std::move(root);
        root = nullptr;
        return taken;
    }
    return nullptr;
}

void TweenManager::Step() {
    const long frame = Time::frameCount();
    const double dt = Time::deltaTime();
    auto& roots = Roots();
    // By index: callbacks may add roots (they wait for the next frame) or reset everything.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const std::shared_ptr<TweenNode> node = roots[i];
        if (Gone(node) || node->createdFrame == frame) continue;
        Advance(*node, dt);
    }
    std::erase_if(roots, Gone);
}

void TweenManager::Reset() {
    for (auto& node : Roots()) {
        if (node) node->killed = true;
    }
    Roots().clear();
}

int TweenManager::PlayingCount() {
    const auto& roots = Roots();
    return static_cast<int>(
        std::count_if(roots.begin(), roots.end(), [](const auto& node) { return !Gone(node); }));
}

int TweenManager::KillUsing(const GameObject* object) {
    int killed = 0;
    if (!object) return 0;
    for (auto& node : Roots()) {
        if (Gone(node) || !node->Uses(object)) continue;
        node->killed = true;
        ++killed;
    }
    return killed;
}

}  // namespace engine
