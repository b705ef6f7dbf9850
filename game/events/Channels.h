/*
 * Gives raisers and listeners compile-time constants that hold just a name, with the payload fixed
 * by their type; the GameEvent behind one is looked up by that name when event() is called, and
 * created then if need be. The string is therefore the real key: two declarations with the same
 * string would share one GameEvent, whatever their types. Being inline, each constant is one
 * object across the whole program, so List can store addresses. All and ForEach are derived from
 * List, which is kept by hand: a channel not entered there still compiles, but both pass over it.
 */
#pragma once
// Every channel of the board scene, declared once with what it carries, and the list of them
// all. A misspelt channel, or a raise or handler of the wrong payload, fails to compile.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/events/Channel.h"
#include "game/events/EventData.h"

namespace aqar {
// Forward declarations are enough because the channels carry these types only as pointers; a
// handler that uses the object behind one needs its full definition.
class PlayerBehavior;
class Property;
}  // namespace aqar

namespace aqar::Channels {
// Turns and prison
inline constexpr Channel<SetupPlayersEventData> OnSetupPlayers{"OnSetupPlayers"};
inline constexpr Channel<OnEndTurnEventData> OnEndTurn{"OnEndTurn"};
// With empty angle brackets the channel has just Raise(sender): passing a payload does not
// compile, and its handlers take the sender alone.
inline constexpr Channel<> OnJailOptions{"OnJailOptions"};
inline constexpr Channel<> OnUseJailCard{"OnUseJailCard"};
inline constexpr Channel<> OnDeclareWinner{"OnDeclareWinner"};
inline constexpr Channel<> OnSkipTurn{"OnSkipTurn"};
inline constexpr Channel<> OnGiveJailCard{"OnGiveJailCard"};
inline constexpr Channel<> OnJail{"OnJail"};
inline constexpr Channel<> OnLeaveJail{"OnLeaveJail"};

// Dice and movement
inline constexpr Channel<bool> OnRollDice{"OnRollDice"};
inline constexpr Channel<> OnDiceStartedRolling{"OnDiceStartedRolling"};
inline constexpr Channel<DiceRolledEventData> OnDiceRolled{"OnDiceRolled"};
inline constexpr Channel<PlayerLandedEventData> OnPlayerLanded{"OnPlayerLanded"};
// The argument must be exactly std::int32_t. A bool or std::size_t picks the deleted Raise instead
// of converting, so the raiser casts first.
inline constexpr Channel<std::int32_t> OnTeleport{"OnTeleport"};

// Money, debts and bankruptcy
inline constexpr Channel<std::int32_t> OnBalanceChanged{"OnBalanceChanged"};
inline constexpr Channel<std::int32_t> OnChangePlayerBalance{"OnChangePlayerBalance"};
// owedTo starts as RENT_OWNER, so a raiser for the club or a chance card has to set it as well as
// the amount.
inline constexpr Channel<OnForceReduceBalanceEventData> OnForceReduceBalance{
    "OnForceReduceBalance"};
// A string literal is a char array, not a std::string, so it is refused too; the raiser builds the
// std::string itself.
inline constexpr Channel<std::string> OnAlert{"OnAlert"};
// Naming the record here does not need FundraisingItem to be complete, since Raise is instantiated
// only where it is called.
inline constexpr Channel<OnStartFundraisingEventData> OnStartFundraising{"OnStartFundraising"};
inline constexpr Channel<OnFundraisingConfirmedEventData> OnFundraisingConfirmed{
    "OnFundraisingConfirmed"};
inline constexpr Channel<std::string> OnRequestPlayerByName{"OnRequestPlayerByName"};
// A bare nullptr has its own type and is refused; to send no player, raise with a null variable of
// type PlayerBehavior*.
inline constexpr Channel<PlayerBehavior*> OnGetPlayerByName{"OnGetPlayerByName"};
inline constexpr Channel<OnBankruptcyEventData> OnBankruptcy{"OnBankruptcy"};

// Landing outcomes and HUD requests
inline constexpr Channel<LandedOnUnclaimedEventData> OnLandedOnUnclaimedProperty{
    "OnLandedOnUnclaimedProperty"};
inline constexpr Channel<ClaimedPropertyEventData> OnLandedOnClaimedProperty{
    "OnLandedOnClaimedProperty"};
// cardAction is empty until the raiser sets it, and calling an empty std::function throws
// std::bad_function_call.
inline constexpr Channel<OnDrawChanceCardEventData> OnDrawChanceCard{"OnDrawChanceCard"};
inline constexpr Channel<bool> OnClub{"OnClub"};
inline constexpr Channel<> OnClubMembership{"OnClubMembership"};
inline constexpr Channel<> OnBus{"OnBus"};
inline constexpr Channel<> OnShowTurnButtons{"OnShowTurnButtons"};
inline constexpr Channel<> OnRequestAllProperties{"OnRequestAllProperties"};
inline constexpr Channel<std::vector<Property*>*> OnGetAllProperties{"OnGetAllProperties"};

// Turn commands of computer players
inline constexpr Channel<> OnEndTurnClicked{"OnEndTurnClicked"};
inline constexpr Channel<> OnTradeClicked{"OnTradeClicked"};
inline constexpr Channel<> OnUpgradeClicked{"OnUpgradeClicked"};
inline constexpr Channel<> OnMortgageClicked{"OnMortgageClicked"};

// Deeds and squares
inline constexpr Channel<OnBuyEventData> OnBuy{"OnBuy"};
inline constexpr Channel<OnPropertyOwnedEventData> OnPropertyOwned{"OnPropertyOwned"};
inline constexpr Channel<OnTouchedEventData> OnTouched{"OnTouched"};
inline constexpr Channel<OnUpgradeEventData> OnUpgrade{"OnUpgrade"};
inline constexpr Channel<OnMortgageEventData> OnMortgage{"OnMortgage"};
inline constexpr Channel<OnDemortgageEventData> OnDemortgage{"OnDemortgage"};
// A default record is a request to mortgage, not a neutral value; for CHANGE_OWNER set both the
// modification and player.
inline constexpr Channel<OnModifyPropertyEventData> OnModifyProperty{"OnModifyProperty"};

// Auctions
inline constexpr Channel<OnAuctionClickedEventData> OnAuctionClicked{"OnAuctionClicked"};
// bidders points at a live list, so later changes to it show through the pointer; a handler that
// needs a fixed set copies it.
inline constexpr Channel<OnEnterAuctionEventData> OnEnterAuction{"OnEnterAuction"};
inline constexpr Channel<OnBidEventData> OnBid{"OnBid"};
inline constexpr Channel<OnUpdateBidValuesEventData> OnUpdateBidValues{"OnUpdateBidValues"};
inline constexpr Channel<OnAuctionTimeoutEventData> OnAuctionTimeout{"OnAuctionTimeout"};
inline constexpr Channel<> OnExitAuction{"OnExitAuction"};

// Trading
inline constexpr Channel<OnEnterTradeEventData> OnEnterTrade{"OnEnterTrade"};
inline constexpr Channel<> OnTradeChoosePlayer{"OnTradeChoosePlayer"};
inline constexpr Channel<OnStartTradingEventData> OnStartTrading{"OnStartTrading"};
inline constexpr Channel<OnTradeMoneyChangedEventData> OnTradeMoneyChanged{"OnTradeMoneyChanged"};
inline constexpr Channel<> OnMakeOfferClicked{"OnMakeOfferClicked"};
// The record does not say where the tradee's squares end: with two of theirs and three of the
// trader's, indices 0-1 and 2-4, the receiver must tell them apart by other means.
inline constexpr Channel<OnMakeOfferValidatedEventData> OnMakeOfferValidated{
    "OnMakeOfferValidated"};
inline constexpr Channel<> OnMakeOfferAccepted{"OnMakeOfferAccepted"};
inline constexpr Channel<OnMakeTradeEventData> OnMakeTrade{"OnMakeTrade"};
inline constexpr Channel<> OnCancelTrading{"OnCancelTrading"};

// Every declaration, in the order above.
inline constexpr std::tuple List{
    &OnSetupPlayers,
    &OnEndTurn,
    &OnJailOptions,
    &OnUseJailCard,
    &OnDeclareWinner,
    &OnSkipTurn,
    &OnGiveJailCard,
    &OnJail,
    &OnLeaveJail,
    &OnRollDice,
    &OnDiceStartedRolling,
    &OnDiceRolled,
    &OnPlayerLanded,
    &OnTeleport,
    &OnBalanceChanged,
    &OnChangePlayerBalance,
    &OnForceReduceBalance,
    &OnAlert,
    &OnStartFundraising,
    &OnFundraisingConfirmed,
    &OnRequestPlayerByName,
    &OnGetPlayerByName,
    &OnBankruptcy,
    &OnLandedOnUnclaimedProperty,
    &OnLandedOnClaimedProperty,
    &OnDrawChanceCard,
    &OnClub,
    &OnClubMembership,
    &OnBus,
    &OnShowTurnButtons,
    &OnRequestAllProperties,
    &OnGetAllProperties,
    &OnEndTurnClicked,
    &OnTradeClicked,
    &OnUpgradeClicked,
    &OnMortgageClicked,
    &OnBuy,
    &OnPropertyOwned,
    &OnTouched,
    &OnUpgrade,
    &OnMortgage,
    &OnDemortgage,
    &OnModifyProperty,
    &OnAuctionClicked,
    &OnEnterAuction,
    &OnBid,
    &OnUpdateBidValues,
    &OnAuctionTimeout,
    &OnExitAuction,
    &OnEnterTrade,
    &OnTradeChoosePlayer,
    &OnStartTrading,
    &OnTradeMoneyChanged,
    &OnMakeOfferClicked,
    &OnMakeOfferValidated,
    &OnMakeOfferAccepted,
    &OnMakeTrade,
    &OnCancelTrading,
};

// Unpacks List at compile time into one name per entry, so All[0] is OnSetupPlayers and the size
// follows List.
inline constexpr std::array All = std::apply(
    [](const auto*... channel) {
        return std::array<std::string_view, sizeof...(channel)>{channel->name()...};
    },
    List);

// Calls f with every declaration, typed, in list order.
template <class F>
void ForEach(F&& f) {
    // The comma fold runs left to right. Each declaration may have a different type, so f is
    // usually a generic lambda; its results are dropped.
    std::apply([&f](const auto*... channel) { (f(*channel), ...); }, List);
}

}  // namespace aqar::Channels
