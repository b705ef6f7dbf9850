/*
 * Turns the payload of a channel raise into JSON. Data looks the channel up by address in a table
 * built once; the formatter found there reads the payload as the channel's declared type and hands
 * it to the matching Describe. The Describe overloads share a few helpers for components, lists
 * and enums, so a component is written as a short reference and a null one as JSON null. Event
 * keys copy the spelling of the fields they read, odd ones included, so renaming a key changes the
 * trace format.
 */
#include "app/TracePayloads.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/board/Board.h"
#include "game/board/EnumNames.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/ListenerName.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/players/PlayerBehavior.h"

namespace aqar::trace {

namespace {

// The number is the square's index in the squares of the Board on its parent object, found by
// comparing addresses. It is -1 when there is no parent, no Board on it, or no such entry.
int SquareNumber(const SquareBehavior& square) {
    const engine::GameObject* parent = square.gameObject()->GetParent();
    const Board* board = parent ? parent->GetComponent<Board>() : nullptr;
    if (!board) return -1;
    for (std::size_t i = 0; i < board->squares.size(); ++i)
        if (board->squares[i] == &square) return static_cast<int>(i);
    return -1;
}

// Keeps the order of the list. A null entry stays in its place as null, and an empty list gives
// [].
template <class T>
json Refs(const std::vector<T*>& list) {
    json out = json::array();
    for (const T* item : list) out.push_back(Ref(item));
    return out;
}

std::string Name(Chance_Card_type v) {
    return EnumName(v);
}
// These names repeat the enumerators as spelled in the code. The question mark is reached only by
// a value outside the enum, such as one cast from a stray integer.
const char* Name(ToBePayed v) {
    switch (v) {
        case ToBePayed::RENT_OWNER:
            return "RENT_OWNER";
        case ToBePayed::CLUB:
            return "CLUB";
        case ToBePayed::CHANCE_CARD:
            return "CHANCE_CARD";
    }
    return "?";
}
const char* Name(TouchContext v) {
    switch (v) {
        case TouchContext::UPDATING:
            return "UPDATING";
        case TouchContext::MORTGAGING:
            return "MORTGAGING";
        case TouchContext::TRADING:
            return "TRADING";
        case TouchContext::DEMORTGAGING:
            return "DEMORTGAGING";
    }
    return "?";
}
const char* Name(PropertyModification v) {
    switch (v) {
        case PropertyModification::MORTGAGE:
            return "MORTGAGE";
        case PropertyModification::CHANGE_OWNER:
            return "CHANGE_OWNER";
        case PropertyModification::DOWNGRADE:
            return "DOWNGRADE";
    }
    return "?";
}

json Assets(const std::vector<FundraisingItem>& items) {
    json out = json::array();
    for (const FundraisingItem& item : items)
        out.push_back({{"property", Ref(item.property)},
                       {"downgradeValue", item.downgradeValue},
                       {"mortgageValue", item.mortgageValue}});
    return out;
}

}  // namespace

// Accepts null, so callers pass their pointers on unchecked. A component that is not null must sit
// on a game object, whose name is read without a test.
json Ref(const engine::Component* component) {
    if (!component) return nullptr;
    json out = {{"class", ClassName(*component)}, {"object", component->gameObject()->GetName()}};
    // The first cast that fits decides which extra key is added, so the order matters: a component
    // that is both a Property and a SquareBehavior gets its property name and no square number.
    // Other components get only class and object.
    if (auto* player = dynamic_cast<const PlayerBehavior*>(component))
        out["player"] = player->playerName;
    else if (auto* deed = dynamic_cast<const Property*>(component))
        out["property"] = deed->propertyName;
    else if (auto* square = dynamic_cast<const SquareBehavior*>(component))
        out["square"] = SquareNumber(*square);
    return out;
}

json Describe(std::int32_t value) {
    return value;
}

// Needs its own overload: through the integer one a bool would be written as 1 or 0 instead of
// true or false.
json Describe(bool value) {
    return value;
}

json Describe(const std::string& text) {
    return text;
}

json Describe(PlayerBehavior* player) {
    return Ref(player);
}

// A missing list gives null and an empty one gives [], so the trace tells the two apart.
json Describe(std::vector<Property*>* deeds) {
    return deeds ? Refs(*deeds) : json(nullptr);
}

json Describe(const SetupPlayersEventData& r) {
    return json{{"players", r.players ? Refs(*r.players) : json(nullptr)}};
}

json Describe(const OnEndTurnEventData& r) {
    return json{{"isBankrupt", r.isBankrupt}, {"bankruptPlayer", Ref(r.bankruptPlayer)}};
}

json Describe(const DiceRolledEventData& r) {
    return json{{"diceValue", r.diceValue}, {"isDouble", r.isDouble}, {"isMove", r.isMove}};
}

json Describe(const PlayerLandedEventData& r) {
    return json{{"fromSquare", r.fromSquare}, {"toSquare", r.toSquare}};
}

// cardAction is a fixed null, whatever the payload carries; the key only marks its place.
json Describe(const OnDrawChanceCardEventData& r) {
    return json{{"cardText", r.cardText},
                {"cardType", Name(r.cardType)},
                {"willBankrupt", r.willBankrupt},
                {"cardAction", nullptr}};
}

json Describe(const LandedOnUnclaimedEventData& r) {
    return json{{"player", Ref(r.player)}, {"property", Ref(r.property)}};
}

json Describe(const ClaimedPropertyEventData& r) {
    return json{{"property", Ref(r.property)}, {"player", Ref(r.player)}};
}

json Describe(const OnStartFundraisingEventData& r) {
    return json{{"player", Ref(r.player)},
                {"assets", Assets(r.assets)},
                {"renterProperty", Ref(r.renterProperty)},
                {"isOwedToBank", r.isOwedToBank},
                {"amountOwed", r.amountOwed}};
}

// The beneficiary's name comes through a pointer, so it is tested before it is read and becomes
// null when absent. The squares are held as a list in the payload and need no such test.
json Describe(const OnBankruptcyEventData& r) {
    return json{{"bankruptPlayer", Ref(r.bankruptPlayer)},
                {"benificaryName", r.benificaryName ? json(*r.benificaryName) : json(nullptr)},
                {"playerSquares", Refs(r.playerSquares)}};
}

json Describe(const OnForceReduceBalanceEventData& r) {
    return json{{"owedTo", Name(r.owedTo)}, {"amount", r.amount}};
}

json Describe(const OnFundraisingConfirmedEventData& r) {
    return json{{"raisedAmount", r.raisedAmount}, {"releasedAssests", Assets(r.releasedAssests)}};
}

json Describe(const OnBuyEventData& r) {
    return json{{"property", Ref(r.property)}};
}

json Describe(const OnPropertyOwnedEventData& r) {
    return json{{"property", Ref(r.property)}, {"player", Ref(r.player)}};
}

json Describe(const OnUpgradeEventData& r) {
    return json{{"squareToUpgrade", Ref(r.squareToUpgrade)}};
}

json Describe(const OnMortgageEventData& r) {
    return json{{"squareToMortgage", Ref(r.squareToMortgage)}};
}

json Describe(const OnDemortgageEventData& r) {
    return json{{"squareToDemortgage", Ref(r.squareToDemortgage)}};
}

json Describe(const OnModifyPropertyEventData& r) {
    return json{{"PropertyModification", Name(r.PropertyModification)}, {"player", Ref(r.player)}};
}

json Describe(const OnTouchedEventData& r) {
    return json{{"touchContext", Name(r.touchContext)}};
}

json Describe(const OnAuctionClickedEventData& r) {
    return json{{"auctionedProperty", Ref(r.auctionedProperty)},
                {"isAuctionManagerPrepared", r.isAuctionManagerPrepared}};
}

// bidders is a pointer to a list and can be null; the two components are covered by Ref.
json Describe(const OnEnterAuctionEventData& r) {
    return json{{"auctionedProperty", Ref(r.auctionedProperty)},
                {"bidders", r.bidders ? Refs(*r.bidders) : json(nullptr)},
                {"auctionCaller", Ref(r.auctionCaller)}};
}

json Describe(const OnBidEventData& r) {
    return json{{"bidder", Ref(r.bidder)}, {"isBigBid", r.isBigBid}};
}

json Describe(const OnUpdateBidValuesEventData& r) {
    return json{{"bidValue", r.bidValue}, {"bigBidValue", r.bigBidValue}};
}

json Describe(const OnAuctionTimeoutEventData& r) {
    return json{{"highestBidder", Ref(r.highestBidder)}, {"bidValue", r.bidValue}};
}

json Describe(const OnEnterTradeEventData& r) {
    return json{{"player", Ref(r.player)}, {"otherPlayers", Refs(r.otherPlayers)}};
}

json Describe(const OnStartTradingEventData& r) {
    return json{{"trader", Ref(r.trader)}, {"tradee", Ref(r.tradee)}};
}

json Describe(const OnMakeOfferValidatedEventData& r) {
    return json{{"exchangedSquares", Refs(r.exchangedSquares)},
                {"traderAmount", r.traderAmount},
                {"tradeeAmount", r.tradeeAmount}};
}

json Describe(const OnMakeTradeEventData& r) {
    return json{{"trader", Ref(r.trader)},
                {"tradee", Ref(r.tradee)},
                {"formerTraderSquares", Refs(r.formerTraderSquares)},
                {"fromerTradeeSquares", Refs(r.fromerTradeeSquares)},
                {"traderMoney", r.traderMoney},
                {"tradeeMoney", r.tradeeMoney}};
}

json Describe(const OnTradeMoneyChangedEventData& r) {
    return json{{"isTradee", r.isTradee}, {"amount", r.amount}};
}

namespace {

using Format = std::function<json(const Payload&)>;

// The channel argument serves only to deduce T; the returned function captures nothing, so it does
// not depend on the channel's lifetime. An empty payload gives null, whatever T is.
template <class T>
Format FormatOf(const Channel<T>&) {
    return [](const Payload& data) -> json {
        if (data.empty()) return nullptr;
        // The branch must be chosen at compile time, since a void T has no value to pass to
        // Describe. A channel declared without a payload that still carries one is marked unknown.
        if constexpr (std::is_void_v<T>) {
            return json{{"unknown", true}};
        } else {
            // As gives null when the payload holds another type than the channel declares; the
            // line then says unknown instead of reading the data wrongly.
            if (const T* value = data.As<T>()) return Describe(*value);
            return json{{"unknown", true}};
        }
    };
}

// One formatter per declared channel, chosen by its payload type when the list is compiled.
const std::map<const GameEvent*, Format>& Formats() {
    // Built on the first call and only read afterwards.
    static const std::map<const GameEvent*, Format> formats = [] {
        std::map<const GameEvent*, Format> out;
        // The generic lambda is compiled once per channel type, so a payload type without a
        // fitting Describe stops the build here. The key is the address of the channel's event, so
        // a lookup needs that same object; a copy would not be found.
        Channels::ForEach(
            [&out](const auto& channel) { out[&channel.event()] = FormatOf(channel); });
        return out;
    }();
    return formats;
}

}  // namespace

// Must be given the GameEvent that was raised, by reference, because the table goes by address. A
// declared channel's formatter handles the empty payload itself.
json Data(const GameEvent& channel, const Payload& data) {
    const auto& formats = Formats();
    if (auto found = formats.find(&channel); found != formats.end()) return found->second(data);
    // A channel the game does not declare: say so rather than guess its payload.
    return data.empty() ? json(nullptr) : json{{"unknown", true}};
}

}  // namespace aqar::trace
