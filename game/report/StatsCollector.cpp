/*
 * Turns the events of one running game into a GameStats record. The constructor hangs listeners on
 * a GameObject of its own, and the setup event sizes the per-square tallies and seeds the player
 * maps that later handlers read. Money is worked out from balance changes: a rise is matched with
 * a rent waiting in pending_, and a fall is kept in lastChange_ for the purchase or upgrade
 * announced after it. The results therefore depend on a payment being heard before the deed it
 * paid for. Players are matched by name, so names must differ within a game.
 */
#include "game/report/StatsCollector.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/board/Board.h"
#include "game/board/CardDeck.h"
#include "game/board/ChanceCard.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {
// An index outside the tally is dropped. Before setup the tallies are empty, so even square 0 is
// out of range then.
void Bump(std::vector<int>& counts, int at) {
    if (at >= 0 && at < static_cast<int>(counts.size())) ++counts[static_cast<std::size_t>(at)];
}

Board* FindBoard() {
    engine::GameObject* root = engine::GameObject::Find("GameManager");
    GameManager* manager = root ? root->GetComponent<GameManager>() : nullptr;
    return manager ? manager->board : nullptr;
}

// The kinds of the actions on a card, one per action.
std::vector<std::string> KindsOf(const ChanceCard& card) {
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < card.actions.size(); ++i) {
        const int arg = i < card.args.size() ? card.args[i] : 0;
        switch (card.actions[i]) {
            case Card_Action::TELLEPORT:
                kinds.push_back("move");
                break;
            case Card_Action::CHANGE_BALANCE:
                kinds.push_back(arg > 0 ? "gain" : "pay");
                break;
            case Card_Action::SKIP_TURN:
                kinds.push_back("skip");
                break;
            case Card_Action::JAIL:
                kinds.push_back("prison");
                break;
            case Card_Action::JAIL_CARD:
                kinds.push_back("jailCard");
                break;
            default:
                kinds.push_back("other");
                break;
        }
    }
    return kinds;
}
}  // namespace

StatsCollector::StatsCollector(std::string seatKinds, std::uint64_t seed)
    : seatKinds_(std::move(seatKinds)) {
    stats_.seed = seed;
    // The listeners hang on this object, which has to outlive scene loads because the collector is
    // made before the board scene comes in.
    object_ = engine::GameObject::Create("StatsCollector");
    engine::GameObject::DontDestroyOnLoad(object_);
    ListenTurns();
    ListenMoney();
    ListenDeeds();
}

StatsCollector::~StatsCollector() {
    engine::GameObject::Destroy(object_);
}

void StatsCollector::ListenTurns() {
    namespace C = Channels;
    using Cp = engine::Component;
    On(C::OnSetupPlayers, [this](Cp*, SetupPlayersEventData& r) {
        if (r.players) OnSetup(*r.players);
    });
    On(C::OnEndTurn, [this](Cp*) { OnTurn(); });
    On(C::OnPlayerLanded,
       [this](Cp* sender, PlayerLandedEventData& r) { OnLanded(sender, r.toSquare); });
    On(C::OnJail, [this](Cp*) { Count("prisonEntries"); });
    On(C::OnUseJailCard, [this](Cp*) { Count("jailCardsUsed"); });
    // A prison turn is followed through four events: the options open it, a roll marks it, leaving
    // closes it, and a turn change with the mark still set counts as a turn stayed.
    On(C::OnJailOptions, [this](Cp*) { prison_ = {true, false}; });
    On(C::OnRollDice, [this](Cp*) {
        if (prison_.open) prison_.rolled = true;
    });
    On(C::OnLeaveJail, [this](Cp*) { OnLeaveJail(); });
    On(C::OnDeclareWinner, [this](Cp* sender) {
        if (PlayerBehavior* winner = AsPlayer(sender))
            stats_.winnerSeat = SeatOf(winner->playerName);
    });
    // Remembered until the next landing, so that a move made by a card is not counted as a dice
    // move.
    On(C::OnTeleport, [this](Cp* sender) {
        if (PlayerBehavior* p = AsPlayer(sender)) sliding_[p->playerName] = true;
    });
    On(C::OnDrawChanceCard, [this](Cp* sender, OnDrawChanceCardEventData& r) {
        if (PlayerBehavior* p = AsPlayer(sender)) Bump(stats_.draws, LastLanding(p->playerName));
        Count(r.cardType == Chance_Card_type::LUCK ? "luckCards" : "courtCards");
        OnCard(r.cardText);
    });
}

void StatsCollector::ListenMoney() {
    namespace C = Channels;
    using Cp = engine::Component;
    On(C::OnBalanceChanged,
       [this](Cp* sender, std::int32_t& balance) { OnBalance(sender, balance); });
    // Only the debt is noted here. The amount is read from the rise of the owner's balance in
    // OnBalance.
    On(C::OnLandedOnClaimedProperty, [this](Cp*, ClaimedPropertyEventData& r) {
        if (r.property) pending_.push_back({r.property->owner, SquareOf(r.property)});
    });
    On(C::OnStartFundraising, [this](Cp*, OnStartFundraisingEventData& r) {
        Count("fundraisings");
        if (!r.isOwedToBank && r.renterProperty)
            pending_.push_back({r.renterProperty->owner, SquareOf(r.renterProperty)});
    });
    On(C::OnBankruptcy, [this](Cp*, OnBankruptcyEventData& r) {
        Count("bankruptcies");
        pending_.clear();  // an estate is not rent
        if (!r.bankruptPlayer) return;
        const int seat = SeatOf(r.bankruptPlayer->playerName);
        // This also ends the seat's money samples, as OnTurn passes over it from now on. A seat
        // that goes bankrupt in turn 12 keeps the samples taken up to the opening of that turn.
        if (seat >= 0) stats_.seats[static_cast<std::size_t>(seat)].bankruptTurn = stats_.turns;
    });
    On(C::OnClubMembership, [this](Cp*) { Count("clubMemberships"); });
}

void StatsCollector::ListenDeeds() {
    namespace C = Channels;
    using Cp = engine::Component;
    On(C::OnPropertyOwned, [this](Cp*, OnPropertyOwnedEventData& r) {
        if (!r.player) return;
        Count("purchases");
        Invest(r.property, r.player->playerName);
    });
    On(C::OnEnterAuction, [this](Cp*) {
        Count("auctions");
        inAuction_ = true;
    });
    On(C::OnExitAuction, [this](Cp*) { inAuction_ = false; });
    On(C::OnModifyProperty, [this](Cp* sender, OnModifyPropertyEventData& r) {
        // The flag limits this to owner changes announced while an auction is open; other
        // transfers are not auction sales.
        if (!inAuction_ || r.PropertyModification != PropertyModification::CHANGE_OWNER ||
            !r.player)
            return;
        Count("auctionSales");
        Invest(SenderAs<Property>(sender), r.player->playerName);
    });
    On(C::OnUpgrade, [this](Cp*, OnUpgradeEventData& r) {
        if (!r.squareToUpgrade || !r.squareToUpgrade->property) return;
        Count("upgrades");
        Invest(r.squareToUpgrade->property, r.squareToUpgrade->property->owner);
    });
    On(C::OnMortgage, [this](Cp*) { Count("mortgages"); });
    On(C::OnDemortgage, [this](Cp*) { Count("redemptions"); });
    On(C::OnMakeTrade, [this](Cp*) { Count("trades"); });
}

void StatsCollector::OnSetup(const std::vector<PlayerBehavior*>& players) {
    board_ = engine::HandleOf(FindBoard());
    const std::size_t squares = board_ ? board_->squares.size() : 0;
    stats_.landings.assign(squares, 0);
    stats_.diceMoves.assign(squares, 0);
    stats_.draws.assign(squares, 0);
    stats_.rent.assign(squares, 0);
    stats_.invested.assign(squares, 0);
    stats_.seats.clear();
    for (std::size_t i = 0; i < players.size(); ++i) {
        SeatStats seat;
        seat.name = players[i]->playerName;
        seat.kind = i < seatKinds_.size() ? seatKinds_[i] : '?';
        stats_.seats.push_back(seat);
        // The base for the first change; without it the first payment would be measured from 0.
        lastBalance_[seat.name] = players[i]->balance;
        tokens_[seat.name] = engine::HandleOf(players[i]);
    }
}

// Money is sampled as each turn opens, for every seat still playing.
void StatsCollector::OnTurn() {
    ++stats_.turns;
    // A rent not paid by now is given up, or a later rise of the owner's balance would be taken
    // for it.
    pending_.clear();
    // Has to be tested before the reset on the next line.
    if (prison_.open && prison_.rolled) Count("prisonTurnsStayed");
    prison_ = {};
    Board* board = board_.Get();
    if (!board) return;
    for (SeatStats& seat : stats_.seats) {
        if (seat.bankruptTurn >= 0) continue;
        const int cash = lastBalance_[seat.name];
        PlayerBehavior* player = tokens_[seat.name].Get();
        seat.cash.push_back(cash);
        // If the player object is gone the handle gives null and worth falls back to cash. Both
        // lists grow together, so an index means the same turn in each.
        seat.worth.push_back(player ? cash + board->GetNetworth(player) : cash);
    }
}

void StatsCollector::OnLanded(engine::Component* sender, int toSquare) {
    PlayerBehavior* player = AsPlayer(sender);
    if (toSquare < 0 || toSquare >= static_cast<int>(stats_.landings.size()) || !player) return;
    // A token on square 0 that rolls to 7 adds to landings[7] and diceMoves[0]. If a card then
    // sends it to 10, landings[10] grows but diceMoves[7] does not, since sliding_ is set until
    // that landing clears it.
    ++stats_.landings[static_cast<std::size_t>(toSquare)];
    // A landing ends a card's slide or a dice move from the token's last landing.
    if (!std::exchange(sliding_[player->playerName], false))
        Bump(stats_.diceMoves, LastLanding(player->playerName));
    // Stored only after the dice move is filed, because LastLanding must still give the square the
    // token left.
    lastLanding_[player->playerName] = toSquare;
    // The number of landings this player had before, so landingDepth[0] tallies the first landings
    // of all players.
    const int walked = walked_[player->playerName]++;
    if (walked >= static_cast<int>(stats_.landingDepth.size()))
        stats_.landingDepth.resize(static_cast<std::size_t>(walked) + 1, 0);
    ++stats_.landingDepth[static_cast<std::size_t>(walked)];
}

// A rise of an owner's balance while rent is owed to it is that rent, paid at once or after
// the debtor's fundraising.
void StatsCollector::OnBalance(engine::Component* sender, int balance) {
    PlayerBehavior* player = AsPlayer(sender);
    if (!player) return;
    // With 1500 known and 1550 reported the change is 50. Falls are kept as well, for Invest.
    const int change = balance - lastBalance_[player->playerName];
    lastBalance_[player->playerName] = balance;
    lastChange_[player->playerName] = change;
    // The oldest rent owed to this player is settled first, and one rise settles one rent.
    auto owed = std::find_if(pending_.begin(), pending_.end(),
                             [&](const Pending& p) { return p.owner == player->playerName; });
    if (owed == pending_.end() || change <= 0) return;
    // A deed not found on the board has square -1: its rent is not tallied, but the debt is still
    // removed.
    if (owed->square >= 0) stats_.rent[static_cast<std::size_t>(owed->square)] += change;
    pending_.erase(owed);
}

void StatsCollector::OnCard(const std::string& text) {
    Board* board = board_.Get();
    if (!board || !board->cardDeck) return;
    // The event carries only the text, so the card is looked up by it and the first match supplies
    // the kinds. Each action on the card adds one to its kind.
    for (const auto* deck : {&board->cardDeck->luckCards, &board->cardDeck->courtCards})
        for (const ChanceCard* card : *deck)
            if (card && card->cardText == text) {
                for (const std::string& kind : KindsOf(*card)) ++stats_.cards[kind];
                return;
            }
}

void StatsCollector::OnLeaveJail() {
    if (!prison_.open) return;
    Count(prison_.rolled ? "rolledOut" : "bailPaid");
    // Closed here so that the next OnTurn does not count the same turn as a stay.
    prison_ = {};
}

// The payer's last balance change paid for what the rules announce right after it.
void StatsCollector::Invest(const Property* deed, const std::string& payer) {
    const int square = SquareOf(deed);
    int& change = lastChange_[payer];
    // change is negative, so subtracting it adds the price: a fall of 200 raises invested by 200.
    if (square >= 0 && change < 0) stats_.invested[static_cast<std::size_t>(square)] -= change;
    // A payment is used once; a second deed announced without a new payment adds nothing.
    change = 0;
}

int StatsCollector::SquareOf(const Property* deed) const {
    Board* board = board_.Get();
    if (!board || !deed) return -1;
    for (std::size_t i = 0; i < board->squares.size(); ++i)
        if (board->squares[i]->property == deed) return static_cast<int>(i);
    return -1;
}

int StatsCollector::LastLanding(const std::string& name) const {
    auto found = lastLanding_.find(name);
    return found == lastLanding_.end() ? 0 : found->second;  // tokens start on square 0
}

int StatsCollector::SeatOf(const std::string& name) const {
    for (std::size_t i = 0; i < stats_.seats.size(); ++i)
        if (stats_.seats[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace aqar
