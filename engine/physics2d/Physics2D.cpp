/*
 * Keeps one shared list of Rigidbody2D pointers, which it does not own, and steps each body in it
 * by the frame's delta time. A body must unregister before it dies.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {
std::vector<Rigidbody2D*>& Bodies() {
    static std::vector<Rigidbody2D*> list;
    return list;
}
}  // namespace

void Physics2D::Register(Rigidbody2D* body) {
    Engine::AddSystem("physics2d", FramePhase::PHYSICS, &Physics2D::Step, &Physics2D::Reset);
    // A body listed twice would move twice per frame, so a repeated registration adds nothing.
    if (std::find(Bodies().begin(), Bodies().end(), body) == Bodies().end())
        Bodies().push_back(body);
}

void Physics2D::Unregister(Rigidbody2D* body) {
    std::erase(Bodies(), body);
}

const std::vector<Rigidbody2D*>& Physics2D::bodies() {
    return Bodies();
}

void Physics2D::Step() {
    const float dt = Time::deltaTime();
    for (Rigidbody2D* body : Bodies()) body->Step(dt);
}

void Physics2D::Reset() {
    Bodies().clear();
}

}  // namespace engine
