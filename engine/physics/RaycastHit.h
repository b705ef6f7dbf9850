#pragma once
// The first collider a ray met. The pointers are valid for the frame of the cast.

#include <glm/glm.hpp>

namespace engine {

class BoxCollider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider shapes, if any
    GameObject* gameObject = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

}  // namespace engine
