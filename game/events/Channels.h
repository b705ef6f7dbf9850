#pragma once
// The name of every channel of the board scene, so a misspelt channel fails to compile.

#include <array>
#include <string_view>

namespace aqar::Channels {

// Turns and prison
inline constexpr std::string_view OnSetupPlayers = "OnSetupPlayers";
inline constexpr std::string_view OnEndTurn = "OnEndTurn";
inline constexpr std::string_view OnJailOptions = "OnJailOptions";
inline constexpr std::string_view OnUseJailCard = "OnUseJailCard";
inline constexpr std::string_view OnDeclareWinner = "OnDeclareWinner";
inline constexpr std::string_view OnSkipTurn = "OnSkipTurn";
inline constexpr std::string_view OnGiveJailCard = "OnGiveJailCard";
inline constexpr std::string_view OnJail = "OnJail";
inline constexpr std::string_view OnLeaveJail = "OnLeaveJail";

// Dice and movement
inline constexpr std::string_view OnRollDice = "OnRollDice";
inline constexpr std::string_view OnDiceStartedRolling = "OnDiceStartedRolling";
inline constexpr std::string_view OnDiceRolled = "OnDiceRolled";
inline constexpr std::string_view OnPlayerLanded = "OnPlayerLanded";
inline constexpr std::string_view OnTeleport = "OnTeleport";

// Money, debts and bankruptcy
inline constexpr std::string_view OnBalanceChanged = "OnBalanceChanged";
inline constexpr std::string_view OnChangePlayerBalance = "OnChangePlayerBalance";
inline constexpr std::string_view OnForceReduceBalance = "OnForceReduceBalance";
inline constexpr std::string_view OnAlert = "OnAlert";
inline constexpr std::string_view OnStartFundraising = "OnStartFundraising";
inline constexpr std::string_view OnFundraisingConfirmed = "OnFundraisingConfirmed";
inline constexpr std::string_view OnRequestPlayerByName = "OnRequestPlayerByName";
inline constexpr std::string_view OnGetPlayerByName = "OnGetPlayerByName";
inline constexpr std::string_view OnBankruptcy = "OnBankruptcy";

// Landing outcomes and HUD requests
inline constexpr std::string_view OnLandedOnUnclaimedProperty = "OnLandedOnUnclaimedProperty";
inline constexpr std::string_view OnLandedOnClaimedProperty = "OnLandedOnClaimedProperty";
inline constexpr std::string_view OnDrawChanceCard = "OnDrawChanceCard";
inline constexpr std::string_view OnClub = "OnClub";
inline constexpr std::string_view OnClubMembership = "OnClubMembership";
inline constexpr std::string_view OnBus = "OnBus";
inline constexpr std::string_view OnShowTurnButtons = "OnShowTurnButtons";
inline constexpr std::string_view OnRequestAllProperties = "OnRequestAllProperties";
inline constexpr std::string_view OnGetAllProperties = "OnGetAllProperties";

// Turn commands of computer players
inline constexpr std::string_view OnEndTurnClicked = "OnEndTurnClicked";
inline constexpr std::string_view OnTradeClicked = "OnTradeClicked";
inline constexpr std::string_view OnUpgradeClicked = "OnUpgradeClicked";
inline constexpr std::string_view OnMortgageClicked = "OnMortgageClicked";

// Deeds and squares
inline constexpr std::string_view OnBuy = "OnBuy";
inline constexpr std::string_view OnPropertyOwned = "OnPropertyOwned";
inline constexpr std::string_view OnTouched = "OnTouched";
inline constexpr std::string_view OnUpgrade = "OnUpgrade";
inline constexpr std::string_view OnMortgage = "OnMortgage";
inline constexpr std::string_view OnDemortgage = "OnDemortgage";
inline constexpr std::string_view OnModifyProperty = "OnModifyProperty";

// Auctions
inline constexpr std::string_view OnAuctionClicked = "OnAuctionClicked";
inline constexpr std::string_view OnEnterAuction = "OnEnterAuction";
inline constexpr std::string_view OnBid = "OnBid";
inline constexpr std::string_view OnUpdateBidValues = "OnUpdateBidValues";
inline constexpr std::string_view OnAuctionTimeout = "OnAuctionTimeout";
inline constexpr std::string_view OnExitAuction = "OnExitAuction";

// Trading
inline constexpr std::string_view OnEnterTrade = "OnEnterTrade";
inline constexpr std::string_view OnTradeChoosePlayer = "OnTradeChoosePlayer";
inline constexpr std::string_view OnStartTrading = "OnStartTrading";
inline constexpr std::string_view OnTradeMoneyChanged = "OnTradeMoneyChanged";
inline constexpr std::string_view OnMakeOfferClicked = "OnMakeOfferClicked";
inline constexpr std::string_view OnMakeOfferValidated = "OnMakeOfferValidated";
inline constexpr std::string_view OnMakeOfferAccepted = "OnMakeOfferAccepted";
inline constexpr std::string_view OnMakeTrade = "OnMakeTrade";
inline constexpr std::string_view OnCancelTrading = "OnCancelTrading";

inline constexpr std::array<std::string_view, 58> All = {
    OnSetupPlayers,
    OnEndTurn,
    OnJailOptions,
    OnUseJailCard,
    OnDeclareWinner,
    OnSkipTurn,
    OnGiveJailCard,
    OnJail,
    OnLeaveJail,
    OnRollDice,
    OnDiceStartedRolling,
    OnDiceRolled,
    OnPlayerLanded,
    OnTeleport,
    OnBalanceChanged,
    OnChangePlayerBalance,
    OnForceReduceBalance,
    OnAlert,
    OnStartFundraising,
    OnFundraisingConfirmed,
    OnRequestPlayerByName,
    OnGetPlayerByName,
    OnBankruptcy,
    OnLandedOnUnclaimedProperty,
    OnLandedOnClaimedProperty,
    OnDrawChanceCard,
    OnClub,
    OnClubMembership,
    OnBus,
    OnShowTurnButtons,
    OnRequestAllProperties,
    OnGetAllProperties,
    OnEndTurnClicked,
    OnTradeClicked,
    OnUpgradeClicked,
    OnMortgageClicked,
    OnBuy,
    OnPropertyOwned,
    OnTouched,
    OnUpgrade,
    OnMortgage,
    OnDemortgage,
    OnModifyProperty,
    OnAuctionClicked,
    OnEnterAuction,
    OnBid,
    OnUpdateBidValues,
    OnAuctionTimeout,
    OnExitAuction,
    OnEnterTrade,
    OnTradeChoosePlayer,
    OnStartTrading,
    OnTradeMoneyChanged,
    OnMakeOfferClicked,
    OnMakeOfferValidated,
    OnMakeOfferAccepted,
    OnMakeTrade,
    OnCancelTrading,
};

}  // namespace aqar::Channels
