#pragma once
// The payload records of the channels: plain records, one made per raise and shared by all its
// listeners. Component fields are raw pointers, valid for the raise; a list that is the
// owner's own list travels as a pointer to it and receivers only read it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/events/EventEnums.h"
#include "game/types/CardEnums.h"

namespace aqar {

// Declared only, as the rules above this folder define it: a file that makes, copies or reads
// an asset list includes game/fundraising/FundraisingItem.h.
class FundraisingItem;
class PlayerBehavior;
class Property;
class SquareBehavior;

// Turns and prison

struct SetupPlayersEventData {
    std::vector<PlayerBehavior*>* players = nullptr;  // the players component's seat list
};

struct OnEndTurnEventData {
    bool isBankrupt = false;
    PlayerBehavior* bankruptPlayer = nullptr;
};

// Dice and movement

struct DiceRolledEventData {
    std::int32_t diceValue = 0;
    bool isDouble = false;
    bool isMove = false;
};

struct PlayerLandedEventData {
    std::int32_t fromSquare = 0;
    std::int32_t toSquare = 0;
};

// Money, debts and bankruptcy

struct LandedOnUnclaimedEventData {
    PlayerBehavior* player = nullptr;
    Property* property = nullptr;
};

struct ClaimedPropertyEventData {
    Property* property = nullptr;
    PlayerBehavior* player = nullptr;  // the lander, who owes rent
};

// The assets are sorted cheapest first by either constructor; both are made with the rules, in
// game/fundraising/OnStartFundraisingEventData.cpp.
struct OnStartFundraisingEventData {
    OnStartFundraisingEventData() = default;
    // Owed to the renter of property: the debt is its rent.
    OnStartFundraisingEventData(PlayerBehavior* player, std::vector<FundraisingItem> assets,
                                Property* property);
    // Owed to the bank.
    OnStartFundraisingEventData(PlayerBehavior* player, std::vector<FundraisingItem> assets,
                                std::int32_t amount);

    PlayerBehavior* player = nullptr;
    std::vector<FundraisingItem> assets;
    Property* renterProperty = nullptr;
    bool isOwedToBank = false;
    std::int32_t amountOwed = 0;
};

struct OnBankruptcyEventData {
    PlayerBehavior* bankruptPlayer = nullptr;
    std::optional<std::string> benificaryName;  // the creditor's playerName; none: the bank
    std::vector<SquareBehavior*> playerSquares;
};

struct OnDrawChanceCardEventData {
    std::string cardText;
    Chance_Card_type cardType = Chance_Card_type::COURT;
    bool willBankrupt = false;
    std::function<void()> cardAction;
};

struct OnForceReduceBalanceEventData {
    ToBePayed owedTo = ToBePayed::RENT_OWNER;
    std::int32_t amount = 0;
};

struct OnFundraisingConfirmedEventData {
    std::int32_t raisedAmount = 0;
    std::vector<FundraisingItem> releasedAssests;
};

// Deeds and squares

struct OnBuyEventData {
    Property* property = nullptr;
};

struct OnPropertyOwnedEventData {
    Property* property = nullptr;
    PlayerBehavior* player = nullptr;  // the new owner
};

struct OnUpgradeEventData {
    SquareBehavior* squareToUpgrade = nullptr;
};

struct OnMortgageEventData {
    SquareBehavior* squareToMortgage = nullptr;
};

struct OnDemortgageEventData {
    SquareBehavior* squareToDemortgage = nullptr;
};

struct OnModifyPropertyEventData {
    // The field shares its type's name; qualified so the name keeps one meaning in the class.
    aqar::PropertyModification PropertyModification = aqar::PropertyModification::MORTGAGE;
    PlayerBehavior* player = nullptr;  // the new owner for CHANGE_OWNER
};

struct OnTouchedEventData {
    TouchContext touchContext = TouchContext::UPDATING;
};

// Auctions

struct OnAuctionClickedEventData {
    Property* auctionedProperty = nullptr;
    bool isAuctionManagerPrepared = false;
};

struct OnEnterAuctionEventData {
    Property* auctionedProperty = nullptr;
    std::vector<PlayerBehavior*>* bidders = nullptr;  // the players component's active list
    PlayerBehavior* auctionCaller = nullptr;
};

struct OnBidEventData {
    PlayerBehavior* bidder = nullptr;
    bool isBigBid = false;
};

struct OnUpdateBidValuesEventData {
    std::int32_t bidValue = 0;
    std::int32_t bigBidValue = 0;
};

struct OnAuctionTimeoutEventData {
    PlayerBehavior* highestBidder = nullptr;
    std::int32_t bidValue = 0;
};

// Trading

struct OnEnterTradeEventData {
    PlayerBehavior* player = nullptr;  // the trader
    std::vector<PlayerBehavior*> otherPlayers;
};

struct OnStartTradingEventData {
    PlayerBehavior* trader = nullptr;
    PlayerBehavior* tradee = nullptr;
};

struct OnMakeOfferValidatedEventData {
    std::vector<SquareBehavior*> exchangedSquares;  // the tradee's squares, then the trader's
    std::int32_t traderAmount = 0;
    std::int32_t tradeeAmount = 0;
};

struct OnMakeTradeEventData {
    PlayerBehavior* trader = nullptr;
    PlayerBehavior* tradee = nullptr;
    std::vector<SquareBehavior*> formerTraderSquares;
    std::vector<SquareBehavior*> fromerTradeeSquares;
    std::int32_t traderMoney = 0;
    std::int32_t tradeeMoney = 0;
};

struct OnTradeMoneyChangedEventData {
    bool isTradee = false;
    float amount = 0.0f;
};

// Their channels carry no payload; nothing builds these.
struct OnMakeOfferAcceptedEventData {};
struct OnMakeOfferClickedEventData {};
struct OnTradeChoosePlayerEventData {};

}  // namespace aqar
