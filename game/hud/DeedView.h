#pragma once
// Two look-up cards a person opens at any time of the game: the deed of a tapped square
// (name, owner, price, the rent at each rung, the addon prices, the mortgage value) and the
// deeds a player holds (a click on the player's panel). Either closes on the next tap or
// press anywhere; neither holds the game up, and only one shows at a time.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace aqar {

class HUDManager;
class PlayerBehavior;
class Property;

class InfoCard : public engine::Component {
  public:
    // The lines shown, in reading order (logical Arabic, shaped when built).
    std::vector<std::string> lines;

  protected:
    void Awake() override;
    void Update() override;

  private:
    long openedAt_ = 0;
};

namespace DeedView {
// The lines of a deed's card, and of a player's deeds list.
std::vector<std::string> DeedLines(const Property& deed);
std::vector<std::string> HoldingLines(const PlayerBehavior& player,
                                      const std::vector<Property*>& deeds);
// Opens a card under parent (the HUD's canvas), closing the one open before.
InfoCard* Open(engine::GameObject& parent, const std::string& title,
               const std::vector<std::string>& lines);
InfoCard* Current();
// Whether a look-up card may open now: the game's own screen shows, with no card, choice or
// other screen over it (the squares tell the selection modes by their state).
bool MayOpen(const HUDManager& hud);
// Taps on squares outside the selection modes open their deed over this HUD.
void Install(HUDManager& hud);
// A player's deeds over this HUD, from a click on the player's panel.
void OpenHoldings(HUDManager& hud, const PlayerBehavior& player,
                  const std::vector<Property*>& deeds);
}  // namespace DeedView

}  // namespace aqar
