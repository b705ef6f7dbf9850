#pragma once
// Plays the game's sounds for the events of the sound table: it hears the channels through
// its own listeners, and watches the physics' touches, the tokens, the auction's counter and
// the widgets. It only reads: it raises nothing and changes nothing the game uses, so a game
// runs the same with it or without it. Kept across scene loads.

#include <cstddef>

#include "engine/core/Component.h"
#include "game/events/Payload.h"
#include "game/sound/AuctionCountdown.h"
#include "game/sound/DiceHits.h"
#include "game/sound/TokenSteps.h"

namespace engine {
class GameObject;
}

namespace aqar {

class SoundDirector : public engine::Component {
  public:
    // A kept object carrying the director and its listeners: one per channel cue, in the
    // table's order, then those for the players, the auction's start and its end.
    static SoundDirector* Create();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OnCue(std::size_t cue);
    void OnSetupPlayers(const Payload& data);

    DiceHits dice_;
    TokenSteps tokens_;
    AuctionCountdown countdown_;
};

}  // namespace aqar
