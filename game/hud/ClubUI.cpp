/*
 * Runs the club square's choice between a one-time fee and membership. Setup writes the question,
 * spawns the option buttons and wires them; a computer player's choice then calls the same OnPass
 * or OnMembership that a press would. Both answers share finished_, so only the first accepted one
 * charges the player and closes the card.
 */
#include "game/hud/ClubUI.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Payment.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/ComputerStrategy.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

namespace {
constexpr const char* kPassOrJoin = "للمرور من النادي ادفع رسوم التذكرة او رسوم الاشتراك";
constexpr const char* kPassOnly = "للمرور من النادي ادفع رسوم التذكرة";
}  // namespace

ClubUI::ClubUI() : onClubMembership(&Channels::OnClubMembership) {}

void ClubUI::Setup(PlayerBehavior* visitor, bool canBeMemeber, std::function<void()> onDestroy) {
    // Stored before anything else because a computer's answer further down may already call
    // OnDestroy.
    OnDestroy = std::move(onDestroy);
    player = visitor;
    if (cardText) FixArabicText::SetShaped(*cardText, canBeMemeber ? kPassOrJoin : kPassOnly);
    if (clubOptions.valid()) clubOptions.Instantiate(gameObject());
    SetupButtons(canBeMemeber);
    if (!player || !player->isComputer) return;
    switch (ComputerStrategy::For(player).ChooseClub(player, canBeMemeber, membershipAmount)) {
        case ClubOption::MEMBERSHIP:
            OnMembership();
            break;
        case ClubOption::PASS:
            OnPass();
            break;
    }
}

void ClubUI::SetupButtons(bool allowMembership) {
    std::vector<engine::Button*> buttons =
        gameObject()->GetComponentsInChildren<engine::Button>(true);
    // Buttons are told apart by position alone: the first found is pass, the second membership, so
    // the order in the options template matters.
    if (buttons.size() > 0) buttons[0]->onClick.AddListener([this] { OnPass(); });
    if (buttons.size() < 2) return;
    if (allowMembership) {
        buttons[1]->onClick.AddListener([this] { OnMembership(); });
        return;
    }
    // The pass button stands alone, in the middle of the card.
    if (auto* rect = buttons[0]->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.x = 0.0f;
    // Gone at the end of the frame; until then it must not be pressable or seen.
    buttons[1]->interactable = false;
    buttons[1]->transform().SetLocalScale({0, 0, 0});
    engine::GameObject::Destroy(buttons[1]->gameObject());
}

void ClubUI::OnMembership() {
    if (finished_ || !player) return;
    // A refusal returns before finished_ is set, so the player can still press pass.
    if (!player->TryReduceBalance(membershipAmount)) return;
    finished_ = true;
    Raise(onClubMembership, player);
    if (OnDestroy) OnDestroy();
    engine::GameObject::Destroy(gameObject());
}

void ClubUI::OnPass() {
    if (finished_ || !player) return;
    finished_ = true;
    // The balance is tested before the charge changes it. With 30 in hand against the fee of 50,
    // OnDestroy is skipped but the forced charge is still made and the card still closes.
    if (CanAfford(player->balance, passAmount) && OnDestroy) OnDestroy();
    player->ForceReduceBalance(passAmount);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
