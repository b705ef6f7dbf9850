#include "game/players/DiceStat.h"

#include <limits>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/players/DiceRotations.h"

namespace aqar {

namespace {

// One of the 24 quarter-turn rotations that map a cube onto itself: index / 4 picks where the
// local up axis goes, index % 4 where the local right axis goes. The box fills the same space
// under each, only its faces trade places.
glm::quat CubeTurn(int index) {
    static constexpr glm::vec3 kAxes[6]{{1, 0, 0},  {0, 1, 0},  {0, 0, 1},
                                        {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    const int up = index / 4 % 6;
    // The four axes at right angles to up, in turn.
    int across[4], n = 0;
    for (int a = 0; a < 6; ++a)
        if (a % 3 != up % 3) across[n++] = a;
    const glm::vec3 y = kAxes[up];
    const glm::vec3 x = kAxes[across[index % 4]];
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

}  // namespace

void DiceStat::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    throwPosition = transform().position();
    throwAngles = transform().eulerAngles();
    throwScale = transform().localScale();
}

void DiceStat::Update() {
    DetectSide();
}

float DiceStat::MarkerHeight(int index) const {
    const engine::GameObject* marker = diceSides[static_cast<std::size_t>(index)].Get();
    if (!marker) return -std::numeric_limits<float>::infinity();
    return marker->GetTransform().position().y;
}

bool DiceStat::UnchangedSinceLastReading() const {
    if (!last_.valid || side != last_.side) return false;
    for (std::size_t i = 0; i < diceSides.size(); ++i) {
        const std::weak_ptr<engine::GameObject>& now = diceSides[i].Weak();
        const std::weak_ptr<engine::GameObject>& then = last_.markers[i];
        if (now.owner_before(then) || then.owner_before(now)) return false;  // another marker
        const engine::GameObject* marker = last_.marker[i];
        if (!marker) continue;  // missing then, missing still
        if (now.expired() || marker->GetTransform().version() != last_.markerPose[i]) return false;
    }
    return true;
}

void DiceStat::RememberReading() {
    last_.valid = true;
    last_.side = side;
    for (std::size_t i = 0; i < diceSides.size(); ++i) {
        last_.markers[i] = diceSides[i].Weak();
        const engine::GameObject* marker = diceSides[i].Get();
        last_.marker[i] = marker;
        if (marker) last_.markerPose[i] = marker->GetTransform().version();
    }
}

void DiceStat::DetectSide() {
    if (side < 1 || side > 6) side = 1;
    // The scan is a function of the die's pose, its markers and the side it starts from, and
    // a scan from its own result changes nothing: a still die keeps its face unread.
    if (UnchangedSinceLastReading()) return;
    for (int i = 0; i < 6; ++i)
        if (MarkerHeight(i) > MarkerHeight(side - 1)) side = i + 1;
    RememberReading();
}

bool DiceStat::IsRolling() const {
    // A kinematic body reads as awake while a tween moves it; that is not a roll.
    return rb && !rb->isKinematic() && !rb->IsSleeping();
}

void DiceStat::RollDie() {
    if (!rb || IsRolling()) return;
    rb->SetUseGravity(true);
    rb->SetKinematic(false);
    engine::Transform& t = transform();
    t.SetLocalScale(glm::vec3(startScale));
    // A die thrown the same way up every time remembers it: from the rest pose the face on
    // top comes up again about 6% too often. Picked up in any of its 24 quarter turns, the
    // same flight lands each face up equally often.
    t.SetRotation(engine::Transform::EulerToQuat(throwAngles) *
                  CubeTurn(engine::Random::Range(0, 24)));
    // Through the body, so the impulses below meet the body at its throwing size and pose.
    rb->SetPosition(throwPosition);
    const int a = engine::Random::Range(-30, 30);
    const int b = engine::Random::Range(-30, 30);
    const int c = engine::Random::Range(-30, 30);
    rb->AddForce(throwForce);
    rb->AddTorque(glm::vec3(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)));
}

void DiceStat::ShowResult(std::function<void()> onComplete) {
    if (rb) {
        rb->SetUseGravity(false);
        rb->SetKinematic(true);
    }
    engine::Transform& t = transform();
    engine::TweenSequence show = engine::Tweens::Sequence();
    show.Append(engine::Tweens::Rotate(t, DiceRotations::For(side), showDuration))
        .Join(engine::Tweens::Move(t, showPosition, showDuration))
        .Join(engine::Tweens::Scale(t, scaleValue, showDuration))
        .AppendInterval(showDelay)
        .Append(engine::Tweens::Rotate(t, throwAngles, showDuration))
        .Join(engine::Tweens::Move(t, throwPosition, showDuration))
        .Join(engine::Tweens::Scale(t, throwScale, showDuration))
        .SetLink(gameObject());
    if (onComplete) show.OnComplete(std::move(onComplete));
}

void DiceStat::ResetDie() {
    engine::Tweens::Kill(gameObject());
    if (rb) {
        rb->SetUseGravity(false);
        rb->SetKinematic(true);
    }
    engine::Transform& t = transform();
    t.SetPosition(throwPosition);
    t.SetEulerAngles(throwAngles);
    t.SetLocalScale(throwScale);
}

}  // namespace aqar
