/*
 * Keeps a player's money and jail cards and animates its token. Balance changes meet in
 * ChangeBalance, which stores the new amount and then raises it, while a forced payment is only
 * passed on as a request. Step builds one tween sequence for the whole path, sets currentSquare at
 * once and raises the landing when the sequence ends. Its sequence and the tweens of Slide are
 * kept in moves_, which isMoving reads.
 */
#include "game/players/PlayerBehavior.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/board/Payment.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"

namespace aqar {

namespace {
constexpr const char* kNotEnoughMoney = "ليس لديك رصيد كافي";

}  // namespace

PlayerBehavior::PlayerBehavior()
    : onPlayerLanded(&Channels::OnPlayerLanded),
      onBalanceChanged(&Channels::OnBalanceChanged),
      onForceReduceBalance(&Channels::OnForceReduceBalance),
      Alert(&Channels::OnAlert) {}

PlayerBehavior::~PlayerBehavior() = default;

void PlayerBehavior::ChangeBalance(int amount) {
    balance = amount;
    Raise(onBalanceChanged, this, balance);
}

bool PlayerBehavior::TryReduceBalance(int amount) {
    if (CanAfford(balance, amount)) {
        ChangeBalance(balance - amount);
        return true;
    }
    Raise(Alert, this, std::string(kNotEnoughMoney));
    return false;
}

void PlayerBehavior::ForceReduceBalance(int amount) {
    auto data = std::make_shared<OnForceReduceBalanceEventData>();
    data->amount = amount;
    Raise(onForceReduceBalance, this, data);
}

void PlayerBehavior::IncreaseBalance(int amount) {
    ChangeBalance(balance + amount);
}

void PlayerBehavior::GiveJailCard() {
    ++jailCards;
}

void PlayerBehavior::TakeJailCard() {
    // The count is not checked here; Players::OpenTurn calls this after seeing at least one card.
    --jailCards;
}

void PlayerBehavior::Bankrupt() {
    // Set first, so handlers of the balance raise already see the player as out.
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
    engine::Transform& t = transform();
    // Read once and carried along, since the tweens are built before any of them runs: from 45
    // degrees, two corners aim at 135 and 225.
    glm::vec3 angles = t.eulerAngles();
    engine::TweenSequence move = engine::Tweens::Sequence();
    for (const BoardMovment& m : jumpPositions) {
        engine::Tween hop = m.isSliding ? engine::Tweens::Move(t, m.landingPosition, duration)
                                        : engine::Tweens::Jump(t, m.landingPosition, jumpPower,
                                                               numberOfJumps, duration);
        move.Append(hop.SetEase(engine::Ease::LINEAR));  // the whole move carries the ease
        if (m.isTurning) {
            angles.y += 90.0f;
            move.Join(engine::Tweens::Rotate(t, angles, duration).SetEase(engine::Ease::LINEAR));
        }
        if (m.isLastMove) {
            currentSquare = m.squareNumber;
            endSquare = m.squareNumber;
        }
    }
    move.SetEase(ease);
    // Part of the tracked sequence, so isMoving stays true through the pause. Three squares at the
    // default 0.3 seconds and a pause of 1 second land after 1.9 seconds.
    move.AppendInterval(landDuration);
    move.SetLink(gameObject());
    // Both squares are captured by value, as currentSquare already holds the destination when this
    // runs.
    move.OnComplete([this, startSquare, endSquare] {
        auto data = std::make_shared<PlayerLandedEventData>();
        data->fromSquare = startSquare;
        data->toSquare = endSquare;
        Raise(onPlayerLanded, this, data);
    });
    Track(move);
}

void PlayerBehavior::Slide(glm::vec3 position) {
    Track(engine::Tweens::Move(transform(), position, duration).SetEase(ease));
}

void PlayerBehavior::Track(const engine::Tween& move) {
    // Finished tweens are dropped here, so the list does not grow with each move.
    std::erase_if(moves_, [](const engine::Tween& m) { return !m.IsPlaying(); });
    moves_.push_back(move);
}

bool PlayerBehavior::isMoving() const {
    for (const engine::Tween& m : moves_)
        if (m.IsPlaying()) return true;
    return false;
}

}  // namespace aqar
