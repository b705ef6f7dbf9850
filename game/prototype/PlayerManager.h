#pragma once
// The prototype's players: creates them from their templates at the start location, keeps
// whose turn it is, counts who is still in, and walks a token square by square along the edge
// of the board's rectangle, 0.1 s of game time between steps.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/prototype/EdgeWalk.h"
#include "game/prototype/Unit.h"

namespace aqar {

class BoardManager;

class PlayerManager : public engine::Component {
  public:
    static constexpr float kStepDelay = 0.1f;

    std::int32_t MaxY = 0;
    std::int32_t MaxX = 0;
    std::int32_t MinY = 0;
    std::int32_t MinX = 0;
    std::int32_t NumberOfBoardSqaures = 16;
    std::vector<engine::Template> players;
    BoardManager* boardManager = nullptr;
    glm::vec2 startLocation{0};
    // Children of this object, so they live exactly as long as the lists.
    std::vector<Unit*> playersUnits;
    std::vector<engine::Rigidbody2D*> playersRbs;
    std::int32_t activePlayers = 0;
    std::int32_t currentPlayerIndex = 0;
    std::int32_t deadcorpses = 0;

    void PlacePlayers();
    // Next seat that has not lost; false (index unchanged) when every seat has lost.
    bool IncrementPlayerIndex();
    void CountActivePlayers();
    // A timed walk; onFinished runs once the last step's pause is over. Refused (false) for an
    // unknown seat, negative steps, or while another walk runs.
    bool Move(int playerIndex, int steps, std::function<void()> onFinished = {});
    bool isMoving() const { return moving_; }
    void MoveSingleStep(engine::Rigidbody2D& rb, Unit& unit);
    Unit* FindPlayerByName(std::string_view name) const;
    Unit* CurrentUnit() const;
    // Test command: the first player jumps 4 squares ahead, with no landing rule.
    void Teleport();

    EdgeBounds Bounds() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void FinishMove();

    bool moving_ = false;
    int movingIndex_ = 0;
    int stepsTotal_ = 0;
    int stepsDone_ = 0;
    float wait_ = 0;
    std::function<void()> onFinished_;
};

}  // namespace aqar
