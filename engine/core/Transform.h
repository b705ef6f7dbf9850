#pragma once
// Position, rotation and scale of an object, local to its parent. Y is up, forward is +Z,
// Euler angles are degrees applied Z first, then X, then Y. World values are computed on the
// first read after a change of the object or of a parent, then kept.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s);

    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    glm::quat rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Goes up whenever the world pose may have changed (this object's values, a parent's, or
    // the parent itself), so a reader that keeps the last count it saw can skip a still object.
    std::uint64_t version() const {
        if (valid_ == 0) Observe();
        return version_;
    }
    // Called by the object when it moves under another parent.
    void ParentChanged() { Invalidate(); }

    // Conversions used across the engine.
    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat q);  // each angle in [0, 360)

  private:
    // Which world values are up to date. A value is only computed from the parent's, so a
    // parent with none up to date has children with none either, and Invalidate stops there.
    enum : std::uint8_t {
        kPosition = 1,
        kRotation = 2,
        kScale = 4,
        kMatrix = 8,
        kInverse = 16,
        kObserved = 32,  // someone holds the version: the next change must count
    };
    void Invalidate();
    void Observe() const;
    const glm::mat4& WorldMatrix() const;
    const glm::mat4& InverseMatrix() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    // The angles last set, returned while the rotation is unchanged, so that a yaw of 90
    // reads back as exactly 90.
    glm::vec3 eulerHint_{0};
    bool hasEulerHint_ = true;

    mutable std::uint8_t valid_ = 0;
    mutable std::uint64_t version_ = 0;
    mutable glm::vec3 worldPosition_{0};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable glm::vec3 worldScale_{1};
    mutable glm::mat4 world_{1};
    mutable glm::mat4 inverse_{1};
};

}  // namespace engine
