#include "app/Trace.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/Board.h"
#include "game/board/EnumNames.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {

using json = nlohmann::ordered_json;

std::string ClassName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Namespaces say nothing a reader of the trace needs.
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

int SquareNumber(const SquareBehavior& square) {
    const engine::GameObject* parent = square.gameObject()->GetParent();
    const Board* board = parent ? parent->GetComponent<Board>() : nullptr;
    if (!board) return -1;
    for (std::size_t i = 0; i < board->squares.size(); ++i)
        if (board->squares[i] == &square) return static_cast<int>(i);
    return -1;
}

// A component as a sender or as a reference inside a record.
json Ref(const engine::Component* component) {
    if (!component) return nullptr;
    json out = {{"class", ClassName(*component)}, {"object", component->gameObject()->GetName()}};
    if (auto* player = dynamic_cast<const PlayerBehavior*>(component))
        out["player"] = player->playerName;
    else if (auto* deed = dynamic_cast<const Property*>(component))
        out["property"] = deed->propertyName;
    else if (auto* square = dynamic_cast<const SquareBehavior*>(component))
        out["square"] = SquareNumber(*square);
    return out;
}

template <class T>
json Refs(const std::vector<T*>& list) {
    json out = json::array();
    for (const T* item : list) out.push_back(Ref(item));
    return out;
}

std::string Name(Chance_Card_type v) {
    return EnumName(v);
}
const char* Name(ToBePayed v) {
    switch (v) {
        case ToBePayed::RENT_OWNER: return "RENT_OWNER";
        case ToBePayed::CLUB: return "CLUB";
        case ToBePayed::CHANCE_CARD: return "CHANCE_CARD";
    }
    return "?";
}
const char* Name(TouchContext v) {
    switch (v) {
        case TouchContext::UPDATING: return "UPDATING";
        case TouchContext::MORTGAGING: return "MORTGAGING";
        case TouchContext::TRADING: return "TRADING";
        case TouchContext::DEMORTGAGING: return "DEMORTGAGING";
    }
    return "?";
}
const char* Name(PropertyModification v) {
    switch (v) {
        case PropertyModification::MORTGAGE: return "MORTGAGE";
        case PropertyModification::CHANGE_OWNER: return "CHANGE_OWNER";
        case PropertyModification::DOWNGRADE: return "DOWNGRADE";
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

// Each group answers for the payload types of its channels, or leaves the payload alone.
std::optional<json> Values(const Payload& d) {
    if (auto* v = d.As<int>()) return *v;
    if (auto* v = d.As<bool>()) return *v;
    if (auto* v = d.As<float>()) return *v;
    if (auto* v = d.As<std::string>()) return *v;
    if (auto* v = d.As<PlayerBehavior*>()) return Ref(*v);
    if (auto* v = d.As<std::vector<Property*>*>()) return *v ? Refs(**v) : json(nullptr);
    return std::nullopt;
}

std::optional<json> TurnRecords(const Payload& d) {
    if (auto* r = d.As<SetupPlayersEventData>())
        return json{{"players", r->players ? Refs(*r->players) : json(nullptr)}};
    if (auto* r = d.As<OnEndTurnEventData>())
        return json{{"isBankrupt", r->isBankrupt}, {"bankruptPlayer", Ref(r->bankruptPlayer)}};
    if (auto* r = d.As<DiceRolledEventData>())
        return json{{"diceValue", r->diceValue}, {"isDouble", r->isDouble}, {"isMove", r->isMove}};
    if (auto* r = d.As<PlayerLandedEventData>())
        return json{{"fromSquare", r->fromSquare}, {"toSquare", r->toSquare}};
    if (auto* r = d.As<OnDrawChanceCardEventData>())
        return json{{"cardText", r->cardText},
                    {"cardType", Name(r->cardType)},
                    {"willBankrupt", r->willBankrupt},
                    {"cardAction", nullptr}};
    return std::nullopt;
}

std::optional<json> MoneyRecords(const Payload& d) {
    if (auto* r = d.As<LandedOnUnclaimedEventData>())
        return json{{"player", Ref(r->player)}, {"property", Ref(r->property)}};
    if (auto* r = d.As<ClaimedPropertyEventData>())
        return json{{"property", Ref(r->property)}, {"player", Ref(r->player)}};
    if (auto* r = d.As<OnStartFundraisingEventData>())
        return json{{"player", Ref(r->player)},
                    {"assets", Assets(r->assets)},
                    {"renterProperty", Ref(r->renterProperty)},
                    {"isOwedToBank", r->isOwedToBank},
                    {"amountOwed", r->amountOwed}};
    if (auto* r = d.As<OnBankruptcyEventData>())
        return json{
            {"bankruptPlayer", Ref(r->bankruptPlayer)},
            {"benificaryName", r->benificaryName ? json(*r->benificaryName) : json(nullptr)},
            {"playerSquares", Refs(r->playerSquares)}};
    if (auto* r = d.As<OnForceReduceBalanceEventData>())
        return json{{"owedTo", Name(r->owedTo)}, {"amount", r->amount}};
    if (auto* r = d.As<OnFundraisingConfirmedEventData>())
        return json{{"raisedAmount", r->raisedAmount},
                    {"releasedAssests", Assets(r->releasedAssests)}};
    return std::nullopt;
}

std::optional<json> DeedRecords(const Payload& d) {
    if (auto* r = d.As<OnBuyEventData>()) return json{{"property", Ref(r->property)}};
    if (auto* r = d.As<OnPropertyOwnedEventData>())
        return json{{"property", Ref(r->property)}, {"player", Ref(r->player)}};
    if (auto* r = d.As<OnUpgradeEventData>())
        return json{{"squareToUpgrade", Ref(r->squareToUpgrade)}};
    if (auto* r = d.As<OnMortgageEventData>())
        return json{{"squareToMortgage", Ref(r->squareToMortgage)}};
    if (auto* r = d.As<OnDemortgageEventData>())
        return json{{"squareToDemortgage", Ref(r->squareToDemortgage)}};
    if (auto* r = d.As<OnModifyPropertyEventData>())
        return json{{"PropertyModification", Name(r->PropertyModification)},
                    {"player", Ref(r->player)}};
    if (auto* r = d.As<OnTouchedEventData>())
        return json{{"touchContext", Name(r->touchContext)}};
    return std::nullopt;
}

std::optional<json> AuctionRecords(const Payload& d) {
    if (auto* r = d.As<OnAuctionClickedEventData>())
        return json{{"auctionedProperty", Ref(r->auctionedProperty)},
                    {"isAuctionManagerPrepared", r->isAuctionManagerPrepared}};
    if (auto* r = d.As<OnEnterAuctionEventData>())
        return json{{"auctionedProperty", Ref(r->auctionedProperty)},
                    {"bidders", r->bidders ? Refs(*r->bidders) : json(nullptr)},
                    {"auctionCaller", Ref(r->auctionCaller)}};
    if (auto* r = d.As<OnBidEventData>())
        return json{{"bidder", Ref(r->bidder)}, {"isBigBid", r->isBigBid}};
    if (auto* r = d.As<OnUpdateBidValuesEventData>())
        return json{{"bidValue", r->bidValue}, {"bigBidValue", r->bigBidValue}};
    if (auto* r = d.As<OnAuctionTimeoutEventData>())
        return json{{"highestBidder", Ref(r->highestBidder)}, {"bidValue", r->bidValue}};
    return std::nullopt;
}

std::optional<json> TradeRecords(const Payload& d) {
    if (auto* r = d.As<OnEnterTradeEventData>())
        return json{{"player", Ref(r->player)}, {"otherPlayers", Refs(r->otherPlayers)}};
    if (auto* r = d.As<OnStartTradingEventData>())
        return json{{"trader", Ref(r->trader)}, {"tradee", Ref(r->tradee)}};
    if (auto* r = d.As<OnMakeOfferValidatedEventData>())
        return json{{"exchangedSquares", Refs(r->exchangedSquares)},
                    {"traderAmount", r->traderAmount},
                    {"tradeeAmount", r->tradeeAmount}};
    if (auto* r = d.As<OnMakeTradeEventData>())
        return json{{"trader", Ref(r->trader)},
                    {"tradee", Ref(r->tradee)},
                    {"formerTraderSquares", Refs(r->formerTraderSquares)},
                    {"fromerTradeeSquares", Refs(r->fromerTradeeSquares)},
                    {"traderMoney", r->traderMoney},
                    {"tradeeMoney", r->tradeeMoney}};
    if (auto* r = d.As<OnTradeMoneyChangedEventData>())
        return json{{"isTradee", r->isTradee}, {"amount", r->amount}};
    return std::nullopt;
}

// Every payload type that travels on a channel, records with each field under its own name.
json Data(const Payload& d) {
    if (d.empty()) return nullptr;
    for (auto group : {Values, TurnRecords, MoneyRecords, DeedRecords, AuctionRecords,
                       TradeRecords})
        if (std::optional<json> out = group(d)) return *std::move(out);
    // A payload type this trace does not know yet: say so rather than drop the raise.
    return json{{"unknown", true}};
}

}  // namespace

EventTraceScope::EventTraceScope(std::ostream& out) : out_(out) {
    GameEvent::SetRaiseObserver(
        [this](const GameEvent& channel, engine::Component* sender, const Payload& data) {
            json line = {{"frame", engine::Time::frameCount()},
                         {"time", std::round(engine::Time::time() * 1e6) / 1e6},
                         {"channel", channel.name()},
                         {"sender", Ref(sender)},
                         {"data", Data(data)}};
            // Replacement characters keep a stray byte from ending the run.
            out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        });
}

EventTraceScope::~EventTraceScope() {
    GameEvent::SetRaiseObserver({});
    out_.flush();
}

}  // namespace aqar
