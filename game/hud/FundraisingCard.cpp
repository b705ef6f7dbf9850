/*
 * Picks which of a debtor's assets to release and announces them on confirmation. Setup walks the
 * given list in order, adding rows and a running total, and a computer player goes straight on to
 * OnConfirm. The event carries the chosen items and the sum, so both must be complete before
 * confirming.
 */
#include "game/hud/FundraisingCard.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/hud/AssetList.h"
#include "game/players/PlayerBehavior.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

FundraisingCard::FundraisingCard() : OnFundraisingConfirmed(&Channels::OnFundraisingConfirmed) {}

void FundraisingCard::Setup(PlayerBehavior* player, const std::vector<FundraisingItem>& assets,
                            int amountOwed, std::function<void()> onComplete) {
    OnComplete = std::move(onComplete);
    long long total = 0;  // wide: content prices may be large
    for (const FundraisingItem& item : assets) {
        if (listManager) listManager->AddItem(item);
        releasedAssets.push_back(item);
        total += static_cast<long long>(item.downgradeValue) + item.mortgageValue;
        // Stops only once the total is above the debt. For a debt of 100 and items worth 60, 40
        // and 30, the first two make exactly 100, so the third is taken too and 130 is raised. If
        // the list runs out first, the total stays lower.
        if (total > amountOwed) break;
    }
    // Clamped while still wide, so the narrowing cast cannot overflow.
    raisedAmount = static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
    if (totalValue) totalValue->text = FixArabicText::Number(raisedAmount);
    if (player && player->isComputer) OnConfirm();
}

void FundraisingCard::ShowDebt(int amount, const std::string& creditor) {
    if (!debtText) return;
    const std::string to = creditor.empty() ? " للبنك" : " للاعب " + creditor;
    FixArabicText::SetShaped(*debtText, "عليك " + std::to_string(amount) + to);
}

void FundraisingCard::OnConfirm() {
    if (confirmed_) return;
    // Set before the event, so a repeated confirmation cannot release the assets twice.
    confirmed_ = true;
    engine::Log::Info("On confirm number of released assets: " +
                      std::to_string(releasedAssets.size()));
    auto data = std::make_shared<OnFundraisingConfirmedEventData>();
    data->raisedAmount = raisedAmount;
    data->releasedAssests = releasedAssets;
    Raise(OnFundraisingConfirmed, this, data);
    if (OnComplete) OnComplete();
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
