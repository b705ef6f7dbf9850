#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/board/BoardMovment.h"
#include "game/board/BoardState.h"
#include "game/board/Movements.h"
#include "game/board/PropertyColor.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/ListenerTable.h"
#include "game/types/CardEnums.h"

namespace aqar {

struct ClaimedPropertyEventData;
struct LandedOnUnclaimedEventData;
struct OnBankruptcyEventData;
struct OnStartFundraisingEventData;
struct PlayerLandedEventData;
class CardDeck;
class FundraisingItem;
class GameEventListener;
class Payload;
class PlayerBehavior;
class Property;
class SquareBehavior;

// Knows every square in order (a square's index is its number). Applies the landing rules and
// hands each outcome on as exactly one event, computes the tokens' paths, answers the money
// questions of a debt, and lights squares for the selection modes.
class Board : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<Board> Listeners();
    static constexpr std::int32_t doubleMoveSquare = 17;

    std::vector<SquareBehavior*> squares;
    BoardState state = BoardState::IDLE;
    std::map<Property_Color, std::vector<SquareBehavior*>> colors;
    CardDeck* cardDeck = nullptr;
    std::vector<PlayerBehavior*> clubMembers;
    // Channels default to the ones of the same name.
    const Channel<LandedOnUnclaimedEventData>* LandedOnUnclaimedProperty =
        &Channels::OnLandedOnUnclaimedProperty;
    const Channel<ClaimedPropertyEventData>* LandedOnClaimedProperty =
        &Channels::OnLandedOnClaimedProperty;
    const Channel<OnStartFundraisingEventData>* OnStartFundraising = &Channels::OnStartFundraising;
    const Channel<OnBankruptcyEventData>* OnBankruptcy = &Channels::OnBankruptcy;
    const Channel<>* OnJail = &Channels::OnJail;
    const Channel<bool>* OnClub = &Channels::OnClub;
    const Channel<>* OnBus = &Channels::OnBus;
    const Channel<>* OnShowTurnButtons = &Channels::OnShowTurnButtons;
    const Channel<std::vector<Property*>*>* OnGetAllProperties = &Channels::OnGetAllProperties;
    GameEventListener* playerLandedListener = nullptr;
    GameEventListener* onStartTradingListener = nullptr;
    GameEventListener* onCancelTradingListener = nullptr;
    GameEventListener* onOfferValidatedListener = nullptr;
    GameEventListener* onClubMembershipListener = nullptr;
    GameEventListener* onForceReduceBalanceListener = nullptr;
    GameEventListener* RequestAllPropertiesListener = nullptr;
    // The list handed out on OnGetAllProperties; receivers keep a pointer to it.
    std::vector<Property*> allProperties;

    // Landing rules.
    void HandlePlayerLand(engine::Component* sender, const PlayerLandedEventData& d);
    void HandleProperty(SquareBehavior* square, PlayerBehavior* player, bool isGasStation = false);
    void HandleChanceCard(PlayerBehavior* player, Chance_Card_type cardType);
    void ForceReduceBalance(PlayerBehavior* player, std::int32_t amount);
    void StartBankruptcy(PlayerBehavior* player);
    void StartBankruptcy(PlayerBehavior* player, const std::string& owner);
    std::vector<FundraisingItem> GetAssets(const PlayerBehavior* player) const;
    std::int32_t GetNetworth(const PlayerBehavior* player) const;
    std::vector<Property*> GetAllProperties() const;
    void SetupBoard();

    // Movement paths. Square numbers outside the board are taken modulo its size.
    std::vector<BoardMovment> GetJumpPositions(std::int32_t currentSquare, std::int32_t steps);
    std::vector<BoardMovment> GetSlidePositions(std::int32_t currentSquare,
                                                std::int32_t targetSquare);
    std::int32_t CalcDistance(std::int32_t startSquare, std::int32_t endSquare) const;
    std::int32_t GetNextSquareNumber(std::int32_t currentSquare) const;
    Movements GetCornerType(const SquareBehavior* square) const;
    void InsertPlayerInStart(PlayerBehavior* player, bool isLast = false);
    void ArrangePlayers(PlayerBehavior* player, std::int32_t fromSquare, std::int32_t toSquare);

    // Selection modes.
    void ToggleUpgrading(PlayerBehavior* player);
    void ToggleMortgaging(PlayerBehavior* player);
    void ShowUpgradableProperties(const PlayerBehavior* player);
    void ShowMortgagableProperties(const PlayerBehavior* player);
    void ShowTradeableProperties(const PlayerBehavior* trader, const PlayerBehavior* tradee);
    void ShowExchangedProperties(const std::vector<SquareBehavior*>& exchangedSquares);
    bool ContainsAllOfColor(const std::vector<SquareBehavior*>& playerSquares,
                            Property_Color color) const;
    void UndoSquareHighlight();
    void MakeAllUnselectable();

    // The square at that number, or null when the number is off the board.
    SquareBehavior* SquareAt(std::int32_t number) const;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void CollectSquares();
    void BuildColorGroups();
    void AttachListeners();
    std::vector<SquareBehavior*> OwnedSquares(const PlayerBehavior* player,
                                              bool propertiesOnly) const;
};

}  // namespace aqar
