/*
 * Creates the tokens, then keeps units and bodies in two parallel lists indexed by seat, which
 * turn order, walks and lookups all share. A walk is a small timer: Move records it and takes the
 * first step, Update takes the rest, and FinishMove books the steps and runs the caller's action.
 * One walk runs at a time. Each step changes the square number and the position together, so the
 * two stay matched only if the rectangle's edge has as many unit steps as the board has squares.
 */
#include "game/prototype/PlayerManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/prototype/BoardManager.h"

namespace aqar {

void PlayerManager::Awake() {
    activePlayers = static_cast<std::int32_t>(players.size());
    // Starts on the last seat so that the first increment gives seat 0: with 4 players, (3 + 1) %
    // 4 = 0.
    currentPlayerIndex = activePlayers - 1;
}

EdgeBounds PlayerManager::Bounds() const {
    return {static_cast<float>(MinX), static_cast<float>(MaxX), static_cast<float>(MinY),
            static_cast<float>(MaxY)};
}

void PlayerManager::PlacePlayers() {
    for (std::size_t i = 0; i < players.size(); ++i) {
        engine::GameObject* object = players[i].Instantiate(gameObject());
        Unit* unit = object ? object->GetComponentInChildren<Unit>(true) : nullptr;
        auto* rb = object ? object->GetComponentInChildren<engine::Rigidbody2D>(true) : nullptr;
        if (!unit || !rb) {
            engine::Log::Error("Player template " + players[i].name() + " lacks a unit or a body");
            continue;
        }
        rb->SetPosition(startLocation);
        // Numbered by units created, not by template, so a skipped template leaves no gap and the
        // index fits both lists.
        unit->index = static_cast<std::int32_t>(playersUnits.size());
        playersUnits.push_back(unit);
        playersRbs.push_back(rb);
    }
}

bool PlayerManager::IncrementPlayerIndex() {
    const int n = static_cast<int>(playersUnits.size());
    for (int tries = 0; tries < n; ++tries) {
        // The second % n keeps a negative index in range: with no templates it starts at -1. With
        // n = 0 the loop does not run, so nothing is divided by zero.
        const int next = ((currentPlayerIndex + 1) % n + n) % n;
        currentPlayerIndex = next;
        if (!playersUnits[static_cast<std::size_t>(next)]->didLose) return true;
    }
    return false;
}

void PlayerManager::CountActivePlayers() {
    std::int32_t active = 0;
    for (Unit* unit : playersUnits) {
        if (unit->balance <= 0) {
            unit->didLose = true;
            if (!unit->properties.empty()) ++deadcorpses;
        }
        // Losing is for good: money a loser takes in later (rent on a deed still waiting for
        // its auction) must not count them back in, or the game could never end.
        if (!unit->didLose) ++active;
    }
    activePlayers = active;
}

bool PlayerManager::Move(int playerIndex, int steps, std::function<void()> onFinished) {
    if (moving_ || steps < 0 || playerIndex < 0 ||
        playerIndex >= static_cast<int>(playersUnits.size())) {
        engine::Log::Warning("Move refused for player " + std::to_string(playerIndex + 1));
        return false;
    }
    moving_ = true;
    movingIndex_ = playerIndex;
    stepsTotal_ = steps;
    stepsDone_ = 0;
    onFinished_ = std::move(onFinished);
    // With no steps the action runs before Move returns.
    if (steps == 0) {
        FinishMove();
        return true;
    }
    // The first step is taken at once. A walk of 3 steps at about 0, 0.1 and 0.2 s, then finishes
    // at about 0.3 s.
    MoveSingleStep(*playersRbs[static_cast<std::size_t>(playerIndex)],
                   *playersUnits[static_cast<std::size_t>(playerIndex)]);
    stepsDone_ = 1;
    wait_ = kStepDelay;
    return true;
}

void PlayerManager::Update() {
    if (!moving_) return;
    wait_ -= engine::Time::deltaTime();
    if (wait_ > 0) return;
    if (stepsDone_ >= stepsTotal_) {
        FinishMove();
        return;
    }
    const auto i = static_cast<std::size_t>(movingIndex_);
    MoveSingleStep(*playersRbs[i], *playersUnits[i]);
    ++stepsDone_;
    // Reset rather than carried over, so a long frame takes one step, not several.
    wait_ = kStepDelay;
}

void PlayerManager::FinishMove() {
    Unit& unit = *playersUnits[static_cast<std::size_t>(movingIndex_)];
    // Added before the action runs, because the landing works out laps from this total.
    unit.steps += stepsTotal_;
    // Cleared before the action, or Move would refuse a walk started from it.
    moving_ = false;
    engine::Log::Info("player " + std::to_string(movingIndex_ + 1) +
                      " position is in square: " + std::to_string(unit.sqaureNumber));
    // Moved out first: the action may start the next walk.
    std::function<void()> done = std::move(onFinished_);
    onFinished_ = nullptr;
    if (done) done();
}

void PlayerManager::MoveSingleStep(engine::Rigidbody2D& rb, Unit& unit) {
    // Wraps from the last square to the first: with 16 squares, 15 goes to 0.
    if (NumberOfBoardSqaures > 0)
        unit.sqaureNumber = (unit.sqaureNumber + 1) % NumberOfBoardSqaures;
    rb.MovePosition(rb.position() + EdgeWalk::TokenDirection(rb.position(), Bounds()));
}

Unit* PlayerManager::FindPlayerByName(std::string_view name) const {
    for (Unit* unit : playersUnits)
        if (unit->unitName == name) return unit;
    return nullptr;
}

Unit* PlayerManager::CurrentUnit() const {
    if (currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(playersUnits.size()))
        return nullptr;
    return playersUnits[static_cast<std::size_t>(currentPlayerIndex)];
}

void PlayerManager::Teleport() {
    if (playersUnits.empty() || !boardManager || NumberOfBoardSqaures <= 0) return;
    Unit& unit = *playersUnits[0];
    // From square 14 of 16 this gives 18 % 16 = 2. The unit's step total is left alone, so the
    // jump earns no lap pay.
    const int target = (unit.sqaureNumber + 4) % NumberOfBoardSqaures;
    BoardSquare* square = boardManager->SquareAt(target);
    if (!square) return;
    // Placed at once, so a roll in the same frame walks on from the new square.
    playersRbs[0]->SetPosition(square->position);
    unit.sqaureNumber = target;
    engine::Log::Info("player " + std::to_string(1) +
                      " position is in square: " + std::to_string(target));
}

}  // namespace aqar
