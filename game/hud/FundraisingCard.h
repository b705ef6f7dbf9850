#pragma once
// Lists the assets a debtor releases, cheapest first until they exceed the debt, and confirms
// them: the confirmation settles the debt before the completion action runs. A computer player
// confirms inside Setup. There is no cancel.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/fundraising/FundraisingItem.h"

namespace engine {
class Text;
}

namespace aqar {

struct OnFundraisingConfirmedEventData;
class AssetList;
class PlayerBehavior;

class FundraisingCard : public engine::Component {
  public:
    FundraisingCard();
    AssetList* listManager = nullptr;
    engine::Text* totalValue = nullptr;
    engine::Text* debtText = nullptr;  // how much is owed, and to whom
    int raisedAmount = 0;
    std::vector<FundraisingItem> releasedAssets;
    const Channel<OnFundraisingConfirmedEventData>* OnFundraisingConfirmed = nullptr;
    std::function<void()> OnComplete;

    void Setup(PlayerBehavior* player, const std::vector<FundraisingItem>& assets, int amountOwed,
               std::function<void()> onComplete);
    void OnConfirm();
    // creditor: a playerName, or "" for the bank.
    void ShowDebt(int amount, const std::string& creditor);

  private:
    bool confirmed_ = false;
};

}  // namespace aqar
