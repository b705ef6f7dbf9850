/*
 * Turns game events into Arabic sentences and keeps them in order. Awake logs the seed and
 * subscribes handlers in three groups: turns, deeds and deals. Handlers build a sentence and pass
 * it to Add, which writes it to the optional stream, stores it and tells onAdded; Notice is a
 * separate path for brief messages that are not stored. Some sentences depend on earlier events,
 * so current_, jailRoll_, leftByDouble_ and skips_ carry state from one handler to the next.
 */
#include "game/log/EventLog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/log/LogWords.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"

namespace aqar {

namespace {
using namespace logwords;
namespace C = Channels;

// Returned by reference so SetOutput can assign it. The one pointer serves every EventLog and does
// not own the stream.
std::ostream*& Output() {
    static std::ostream* out = nullptr;
    return out;
}

// Null when there is no board or the number is outside it; with 10 squares, 0 to 9 are accepted.
const SquareBehavior* SquareAt(int number) {
    engine::GameObject* object = engine::GameObject::Find("Board");
    const Board* board = object ? object->GetComponent<Board>() : nullptr;
    if (!board || number < 0 || number >= static_cast<int>(board->squares.size())) return nullptr;
    return board->squares[static_cast<std::size_t>(number)];
}
}  // namespace

EventLog* EventLog::Create() {
    return engine::GameObject::Create("EventLog")->AddComponent<EventLog>();
}

// The stream must outlive its use here, and null turns writing off. Set it before Create if the
// seed sentence is to reach it, since Awake adds that one.
void EventLog::SetOutput(std::ostream* out) {
    Output() = out;
}

EventLog* EventLog::Find() {
    engine::GameObject* object = engine::GameObject::Find("EventLog");
    return object ? object->GetComponent<EventLog>() : nullptr;
}

void EventLog::Add(std::string sentence) {
    // Line by line: a run that is killed keeps what it logged.
    if (std::ostream* out = Output()) *out << sentence << '\n' << std::flush;
    // The move empties the sentence, so it comes after the stream write; onAdded comes last and
    // finds the new entry already in the list.
    sentences.push_back(std::move(sentence));
    if (onAdded) onAdded();
}

void EventLog::Notice(const std::string& text) {
    if (onNotice) onNotice(text);
}

void EventLog::Awake() {
    const std::string seed = std::to_string(engine::Random::Seed());
    engine::Log::Info("game seed " + seed);
    Add("لعبة جديدة، بذرتها " + seed);
    ListenTurns();
    ListenDeeds();
    ListenDeals();
}

void EventLog::ListenTurns() {
    On(C::OnEndTurn, &EventLog::TurnOpened);
    // This channel comes ahead of OnDiceRolled: JailRoll sets a flag here that tells DiceRolled
    // which kind of roll it is describing.
    On(C::OnRollDice, &EventLog::JailRoll);
    On(C::OnDiceRolled, &EventLog::DiceRolled);
    On(C::OnPlayerLanded, &EventLog::Landed);
    On(C::OnDrawChanceCard, &EventLog::CardDrawn);
    On(C::OnJail, &EventLog::Jailed);
    On(C::OnLeaveJail, &EventLog::LeftJail);
    On(C::OnUseJailCard, &EventLog::JailCardUsed);
    On(C::OnSkipTurn, &EventLog::SkipDrawn);
    On(C::OnDeclareWinner, &EventLog::Winner);
    On(C::OnBus, &EventLog::Bus);
    On(C::OnClub, &EventLog::Club);
    On(C::OnClubMembership, &EventLog::Joined);
}

void EventLog::ListenDeeds() {
    On(C::OnPropertyOwned, &EventLog::Bought);
    On(C::OnLandedOnClaimedProperty, &EventLog::RentDue);
    On(C::OnUpgrade, &EventLog::Upgraded);
    On(C::OnMortgage, &EventLog::Mortgaged);
    On(C::OnDemortgage, &EventLog::Redeemed);
    On(C::OnForceReduceBalance, &EventLog::ForcedPayment);
    On(C::OnStartFundraising, &EventLog::FundraisingStarted);
    On(C::OnFundraisingConfirmed, &EventLog::FundraisingDone);
    On(C::OnBankruptcy, &EventLog::Bankrupt);
}

void EventLog::ListenDeals() {
    On(C::OnEnterAuction, &EventLog::AuctionOpened);
    On(C::OnAuctionTimeout, &EventLog::AuctionClosed);
    On(C::OnStartTrading, &EventLog::TradeStarted);
    On(C::OnMakeOfferValidated, &EventLog::OfferMade);
    On(C::OnMakeTrade, &EventLog::Traded);
    On(C::OnCancelTrading, &EventLog::TradeClosed);
}

void EventLog::TurnOpened(engine::Component* sender) {
    // Comes first, so that missed turns are logged ahead of the turn that follows them.
    ServedSkips();
    current_ = AsPlayer(sender);
    // A jail roll announced but never thrown must not colour the next player's dice.
    jailRoll_ = false;
    Add("دور " + Name(current_));
}

// Skips the players component has served since the last turn opened.
void EventLog::ServedSkips() {
    if (skips_.empty()) return;  // every turn: no search of the tree for nothing to serve
    engine::GameObject* object = engine::GameObject::Find("Players");
    const Players* players = object ? object->GetComponent<Players>() : nullptr;
    // The waiting entries are kept and tried again when the next turn opens.
    if (!players) return;
    for (auto it = skips_.begin(); it != skips_.end();) {
        const auto& pending = players->skipPlayers;
        // Still listed as pending means the turn has not been missed yet, so the entry waits. Once
        // the player is gone from that list, the skip counts as served.
        if (std::find(pending.begin(), pending.end(), *it) != pending.end()) {
            ++it;
            continue;
        }
        // A player who went bankrupt meanwhile is dropped without a sentence.
        if (!(*it)->isDead) {
            Add("فات " + Name(*it) + " دوره");
            Notice("فات " + Name(*it) + " دوره");
        }
        // erase gives the entry after the removed one, so the loop must not advance again.
        it = skips_.erase(it);
    }
}

void EventLog::JailRoll(engine::Component*) {
    jailRoll_ = true;
}

void EventLog::DiceRolled(engine::Component*, const DiceRolledEventData& roll) {
    const std::string value = Amount(roll.diceValue) + (roll.isDouble ? "، زوج" : "");
    if (!jailRoll_) {
        Add("رمى " + Name(current_) + " النرد: " + value);
        return;
    }
    // Used up by this one result; the next roll is ordinary unless OnRollDice is heard again.
    jailRoll_ = false;
    // Tells LeftJail that this exit is already in the log, so it does not report a bail payment as
    // well.
    leftByDouble_ = roll.isDouble;
    // Only the failed throw raises a notice; both outcomes are logged below.
    if (!roll.isDouble) Notice("لا زوج: يبقى " + Name(current_) + " في السجن");
    Add(roll.isDouble ? "رمى " + Name(current_) + " زوجًا في السجن (" + value + ") فخرج منه"
                      : "لم يرمِ " + Name(current_) + " زوجًا (" + value + ") فبقي في السجن");
}

void EventLog::Landed(engine::Component* sender, const PlayerLandedEventData& landed) {
    Add("وصل " + Name(AsPlayer(sender)) + " إلى " + Name(SquareAt(landed.toSquare)));
}

void EventLog::CardDrawn(engine::Component* sender, const OnDrawChanceCardEventData& card) {
    // Two wordings only: any type other than LUCK is worded as a court card.
    const char* kind = card.cardType == Chance_Card_type::LUCK ? "بطاقة حظ" : "بطاقة محكمة";
    Add("سحب " + Name(AsPlayer(sender)) + " " + kind + ": " + Figures(card.cardText));
}

void EventLog::Jailed(engine::Component* sender) {
    Add("دخل " + Name(AsPlayer(sender)) + " السجن");
}

void EventLog::LeftJail(engine::Component* sender) {
    // A double's way out is told with the roll.
    if (leftByDouble_) {
        // Silences one exit only, so a later one by bail gets its sentence.
        leftByDouble_ = false;
        return;
    }
    Add("دفع " + Name(AsPlayer(sender)) + " الكفالة وخرج من السجن");
}

void EventLog::JailCardUsed(engine::Component* sender) {
    Add("خرج " + Name(AsPlayer(sender)) + " من السجن ببطاقة خروج");
}

void EventLog::SkipDrawn(engine::Component* sender) {
    // The player whose turn is open is preferred; the sender counts only before any turn has
    // opened with a player.
    PlayerBehavior* drawer = current_ ? current_ : AsPlayer(sender);
    // Queued for ServedSkips, which reports the missed turn later; the sentence below only
    // announces it.
    if (drawer) skips_.push_back(drawer);
    Add("سيفوت " + Name(drawer) + " دوره القادم");
}

void EventLog::Winner(engine::Component* sender) {
    Add("فاز " + Name(AsPlayer(sender)) + " باللعبة");
}

void EventLog::Bus(engine::Component* sender) {
    Add("ركب " + Name(AsPlayer(sender)) + " الحافلة");
}

void EventLog::Club(engine::Component* sender, const bool& open) {
    // The flag chooses the wording: true says membership is available, false that it is full.
    Add(open ? Name(AsPlayer(sender)) + " في النادي وعضويته متاحة"
             : Name(AsPlayer(sender)) + " في النادي والعضوية مكتملة");
}

void EventLog::Joined(engine::Component* sender) {
    Add("انضم " + Name(AsPlayer(sender)) + " إلى النادي");
}

}  // namespace aqar
