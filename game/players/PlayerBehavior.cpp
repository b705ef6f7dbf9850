#include "game/players/PlayerBehavior.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/players/TokenMotion.h"

namespace aqar {

namespace {
constexpr const char* kNotEnoughMoney = "ليس لديك رصيد كافي";

void RaiseOn(GameEvent* channel, engine::Component* sender, const Payload& data = {}) {
    if (channel) channel->Raise(sender, data);
}
}  // namespace

PlayerBehavior::PlayerBehavior()
    : onPlayerLanded(&GameEvent::Get(Channels::OnPlayerLanded)),
      onBalanceChanged(&GameEvent::Get(Channels::OnBalanceChanged)),
      onForceReduceBalance(&GameEvent::Get(Channels::OnForceReduceBalance)),
      Alert(&GameEvent::Get(Channels::OnAlert)) {}

PlayerBehavior::~PlayerBehavior() = default;

void PlayerBehavior::ChangeBalance(int amount) {
    balance = amount;
    RaiseOn(onBalanceChanged, this, Payload::Of<int>(balance));
}

bool PlayerBehavior::TryReduceBalance(int amount) {
    if (balance > amount) {
        ChangeBalance(balance - amount);
        return true;
    }
    RaiseOn(Alert, this, Payload::Of<std::string>(kNotEnoughMoney));
    return false;
}

void PlayerBehavior::ForceReduceBalance(int amount) {
    auto data = std::make_shared<OnForceReduceBalanceEventData>();
    data->amount = amount;
    RaiseOn(onForceReduceBalance, this, Payload::Share(data));
}

void PlayerBehavior::IncreaseBalance(int amount) {
    ChangeBalance(balance + amount);
}

void PlayerBehavior::GiveJailCard() {
    ++jailCards;
}

void PlayerBehavior::TakeJailCard() {
    --jailCards;
}

void PlayerBehavior::Bankrupt() {
    isDead = true;
    ChangeBalance(0);
}

void PlayerBehavior::SetComputerStatus(bool computer) {
    isComputer = computer;
}

void PlayerBehavior::Step(const std::vector<BoardMovment>& jumpPositions) {
    int startSquare = currentSquare;
    // A path without a marked last step leaves the token where it stands, so its landing
    // must name that square too, or the board would file the token under another square.
    int endSquare = currentSquare;
    glm::vec3 angles = transform().eulerAngles();
    std::vector<TokenMotion::Waypoint> waypoints;
    for (const BoardMovment& m : jumpPositions) {
        TokenMotion::Waypoint w;
        w.target = m.landingPosition;
        w.jump = !m.isSliding;
        if (m.isTurning) {
            angles.y += 90.0f;
            w.turn = true;
            w.rotation = engine::Transform::EulerToQuat(angles);
        }
        if (m.isLastMove) {
            currentSquare = m.squareNumber;
            endSquare = m.squareNumber;
        }
        waypoints.push_back(w);
    }
    auto landed = [this, startSquare, endSquare] {
        auto data = std::make_shared<PlayerLandedEventData>();
        data->fromSquare = startSquare;
        data->toSquare = endSquare;
        RaiseOn(onPlayerLanded, this, Payload::Share(data));
    };
    motions_.push_back(std::make_unique<TokenMotion>(std::move(waypoints), duration, jumpPower,
                                                     numberOfJumps, ease, landDuration, landed));
}

void PlayerBehavior::Slide(glm::vec3 position) {
    TokenMotion::Waypoint w;
    w.target = position;
    std::vector<TokenMotion::Waypoint> path{w};
    motions_.push_back(std::make_unique<TokenMotion>(std::move(path), duration, jumpPower,
                                                     numberOfJumps, ease, 0.0f, nullptr));
}

bool PlayerBehavior::isMoving() const {
    return !motions_.empty();
}

void PlayerBehavior::Update() {
    if (motions_.empty()) return;
    // A landing may start a new move on this token: keep those apart from the ones stepped now.
    std::vector<std::unique_ptr<TokenMotion>> running;
    running.swap(motions_);
    float dt = engine::Time::deltaTime();
    std::vector<std::unique_ptr<TokenMotion>> kept;
    for (auto& motion : running)
        if (!motion->Advance(transform(), dt)) kept.push_back(std::move(motion));
    for (auto& added : motions_) kept.push_back(std::move(added));
    motions_.swap(kept);
}

}  // namespace aqar
