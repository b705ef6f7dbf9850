#pragma once
// Settles one debt raised by fundraising: when the debtor confirms the released assets it
// mortgages them, pays the debt to the bank or to the renter, hands the debtor the surplus and
// removes itself. Made by the game manager for each fundraising.

#include <vector>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"
#include "game/fundraising/FundraisingItem.h"

namespace aqar {

class GameEventListener;
class PlayerBehavior;
class Property;

class FundraisingManager : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<FundraisingManager> Listeners();
    FundraisingManager();

    PlayerBehavior* player = nullptr;
    std::vector<FundraisingItem> assets;
    Property* renterProperty = nullptr;
    int amountOwed = 0;
    PlayerBehavior* renter = nullptr;
    bool isOwedToBank = false;
    const Channel<std::string>* onRequestPlayerByName = nullptr;
    GameEventListener* onFundraisingConfirmedListener = nullptr;
    GameEventListener* onGetPlayerByNameListener = nullptr;

    // A debt to the bank.
    void Setup(PlayerBehavior* debtor, std::vector<FundraisingItem> items, int amount);
    // Rent owed on property: the renter is looked up by the deed's owner name.
    void Setup(PlayerBehavior* debtor, std::vector<FundraisingItem> items, Property* property);
    void OnConfirm(int raisedMoney, const std::vector<FundraisingItem>& releasedAssets);

  protected:
    void Awake() override;

  private:
    bool settled_ = false;
};

}  // namespace aqar
