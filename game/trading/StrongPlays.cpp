// The strong computer's hands: taps on the lit squares of the selection modes and presses on
// the trading screen, the same ones a person makes; and the offers it plans. They sit beside the
// screen they press, so the decisions in game/strategy/ stay below the screens that ask them.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/board/Payment.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/StrongStrategy.h"
#include "game/strategy/TableView.h"
#include "game/trading/MoneySlider.h"
#include "game/trading/TradingPanel.h"
#include "game/trading/TradingToken.h"
#include "game/trading/TradingUI.h"

namespace aqar {

namespace {
// A group is only sought from one holder, at most this many squares at once.
constexpr std::size_t kMaxSquaresWanted = 2;
// What the other side must be left with above its own valuation.
int Sweetener(int amount) {
    return 10 + amount / 20;
}

bool IsProperty(const SquareBehavior* s) {
    return s && s->property && s->squareType == SquareType::PROPERTY;
}

void Tap(SquareBehavior* square) {
    if (square) square->OnPlayerTouch();
}
}  // namespace

std::string StrongStrategy::Offer::Key() const {
    std::string key = partner ? partner->playerName : "";
    for (const auto* list : {&take, &give}) {
        key += '|';
        for (const SquareBehavior* s : *list)
            if (s && s->property) key += s->property->propertyName + ',';
    }
    return key;
}

bool StrongStrategy::PlaySelection(PlayerBehavior* player, TurnOption mode) {
    if (!player) return true;
    if (mode == TurnOption::UPGRADE) {
        upgraded_ = true;
        TapUpgrades(player);
    } else if (mode == TurnOption::MORTGAGE) {
        (intent_ == MortgageIntent::RAISE ? raised_ : redeemed_) = true;
        TapMortgages(player);
    }
    ++actions_;
    return true;
}

int StrongStrategy::TapUpgrades(PlayerBehavior* player) {
    int taps = 0;
    while (taps < kMaxTapsPerVisit) {
        const TableView view = TableView::Of(player);
        SquareBehavior* best = BestUpgrade(view);
        // Only what the board lit may be tapped; the rest is not the strategy's to decide.
        if (!best || best->state != SquareState::UPGRADABLE) break;
        const int before = player->balance;
        Tap(best);
        ++taps;
        if (player->balance == before) break;  // refused: nothing changed
    }
    return taps;
}

int StrongStrategy::TapMortgages(PlayerBehavior* player) {
    int taps = 0;
    while (taps < kMaxTapsPerVisit) {
        const TableView view = TableView::Of(player);
        SquareBehavior* square = nullptr;
        if (intent_ == MortgageIntent::RAISE)
            square = player->balance < view.Reserve() ? CheapestToMortgage(view, true) : nullptr;
        else
            square = BestRedemption(view, true);
        if (!square) break;
        const int before = player->balance;
        Tap(square);
        ++taps;
        if (player->balance == before) break;
    }
    return taps;
}

bool StrongStrategy::Tried(const Offer& offer) const {
    auto found = triedOffers_.find(offer.Key());
    return found != triedOffers_.end() && turn_ - found->second < kOfferCooldown;
}

bool StrongStrategy::PlanOffer(const TableView& view, Offer& offer) const {
    const PlayerBehavior* me = view.me;
    int bestSurplus = 0;
    bool found = false;
    for (SquareBehavior* s : view.squares) {
        if (!IsProperty(s) || !s->IsOwnedBy(me)) continue;
        // One plan per group: from its first square that is mine.
        const std::vector<SquareBehavior*> group = view.Group(s->property->propertyColor);
        auto firstMine = std::find_if(group.begin(), group.end(),
                                      [&](SquareBehavior* g) { return g->IsOwnedBy(me); });
        if (firstMine == group.end() || *firstMine != s) continue;
        std::vector<SquareBehavior*> wanted;
        PlayerBehavior* holder = nullptr;
        bool possible = true;
        for (SquareBehavior* g : group) {
            if (g->IsOwnedBy(me)) continue;
            PlayerBehavior* owner = view.OwnerOf(g);
            if (!owner || (holder && owner != holder)) possible = false;
            holder = owner;
            wanted.push_back(g);
        }
        if (!possible || !holder || wanted.empty() || wanted.size() > kMaxSquaresWanted) continue;
        // A computer playing the standard tables turns every offer down.
        if (holder->isComputer && !holder->gameObject()->GetComponent<StrongStrategy>()) continue;
        Offer plan;
        plan.partner = engine::HandleOf(holder);
        plan.take = wanted;
        const int theirLoss = -view.TradeGain(holder, me, {}, wanted);
        plan.pay = std::max(0, theirLoss + Sweetener(theirLoss));
        const int surplus = view.TradeGain(me, holder, wanted, {}) - plan.pay;
        if (!CanAfford(me->balance, plan.pay) || me->balance - plan.pay < view.Reserve()) continue;
        if (surplus <= bestSurplus || Tried(plan)) continue;
        bestSurplus = surplus;
        offer = plan;
        found = true;
    }
    return found;
}

void StrongStrategy::PlayTrade(TradingUI& screen) {
    const Offer offer = offer_;
    PlayerBehavior* partner = offer.partner.Get();
    aqar::TradingToken* chooser = nullptr;
    if (screen.tokensParent && partner)
        for (aqar::TradingToken* t :
             screen.tokensParent->GetComponentsInChildren<aqar::TradingToken>(true))
            if (t->player == partner) chooser = t;
    if (!chooser) return screen.OnCancel();
    chooser->OnClick();
    for (const auto* list : {&offer.take, &offer.give})
        for (SquareBehavior* s : *list)
            if (s && s->state == SquareState::TRADEABLE) Tap(s);
    if (offer.pay > 0 && screen.traderPanel) {
        screen.traderPanel->OnMoneyButtonClick();
        std::vector<MoneySlider*> sliders =
            screen.gameObject()->GetComponentsInChildren<MoneySlider>(true);
        if (!sliders.empty() && sliders.back()->slider) {
            sliders.back()->slider->SetValue(static_cast<float>(offer.pay));
            sliders.back()->OnSubmit();
        }
    }
    screen.OnMakeOfferClicked();
    // An offer the manager refused leaves the screen composing: close it as a person would.
    if (!screen.isOfferMade() && !screen.isClosed()) screen.OnCancel();
}

}  // namespace aqar
