#pragma once
// The seats of the game: builds the tokens from the seat list, keeps the turn order, skips and
// prisoners, and carries out the current player's purchases, rents, upgrades, mortgages, moves
// and bankruptcies. Only the game manager calls it; everything else reaches it over channels.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"
#include "game/types/ComputerLevel.h"

namespace aqar {

struct OnDemortgageEventData;
struct OnEndTurnEventData;
struct OnEnterAuctionEventData;
struct OnMortgageEventData;
struct OnPropertyOwnedEventData;
struct OnUpgradeEventData;
struct SetupPlayersEventData;
class Board;
class Consts;
class GameEventListener;
class PlayerBehavior;
class Property;
class SquareBehavior;
enum class TouchContext : std::int32_t;

class Players : public engine::Component {
  public:
    Consts* consts = nullptr;
    // Seats still in the game, in seat order. players names the same list, so a bankrupt
    // player leaves both at once.
    std::vector<PlayerBehavior*> activePlayers;
    std::vector<PlayerBehavior*>& players = activePlayers;
    int startBalance = 1200;
    Board* board = nullptr;
    int currentPlayer = 0;
    // One entry per skip card drawn and not yet served, in the order drawn; a player may
    // appear more than once and misses one turn per entry.
    std::vector<PlayerBehavior*> skipPlayers;
    std::vector<PlayerBehavior*> prisoners;

    const Channel<SetupPlayersEventData>* OnSetupPlayers = nullptr;
    const Channel<OnPropertyOwnedEventData>* OnPropertyOwned = nullptr;
    const Channel<OnUpgradeEventData>* OnUpgrade = nullptr;
    const Channel<OnMortgageEventData>* OnMortgage = nullptr;
    const Channel<OnDemortgageEventData>* OnDemortgage = nullptr;
    const Channel<OnEnterAuctionEventData>* OnEnterAuction = nullptr;
    const Channel<PlayerBehavior*>* onGetPlayerByName = nullptr;
    const Channel<>* OnJailOptions = nullptr;
    const Channel<>* OnUseJailCard = nullptr;
    const Channel<>* OnDeclareWinner = nullptr;
    const Channel<OnEndTurnEventData>* OnEndTurn = nullptr;

    GameEventListener* onBuyListener = nullptr;
    GameEventListener* onLandedOnClaimed = nullptr;
    GameEventListener* onTouchedListener = nullptr;
    GameEventListener* onAuctionClickedListener = nullptr;
    GameEventListener* onRequestPlayerByName = nullptr;
    GameEventListener* onBankruptcyListener = nullptr;
    GameEventListener* onChangePlayerBalanceListener = nullptr;
    GameEventListener* onSkipTurnListener = nullptr;
    GameEventListener* onGiveJailCardListener = nullptr;
    GameEventListener* onTeleportListener = nullptr;
    GameEventListener* onJailListener = nullptr;
    GameEventListener* onLeaveJailListener = nullptr;

    // One entry per seat, true for a computer seat; used when no menu hand-over exists.
    std::vector<bool> playersList{false, true, true, true};
    // The strategy of each computer seat, in seat order; a seat beyond the list plays the
    // standard one.
    std::vector<ComputerLevel> computerLevels;

    Players();
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<Players> Listeners();

    // Set by a resumed game: runs once the tokens are built, before they are announced, and
    // puts the seats, the board and the turn to open in place. True: currentPlayer's turn
    // opens as it is, serving no skip.
    static inline std::function<bool(Players&)> restoreSeats;
    // Runs as each turn opens, before OnEndTurn is raised: the quiet point a save is taken at.
    // The flag: the turn opens on a bankruptcy, whose announcement is still to come.
    static inline std::function<void(Players&, bool)> onTurnOpening;

    // Null before set-up or when no seat is left.
    PlayerBehavior* GetCurrentPlayer() const;
    std::vector<PlayerBehavior*>& GetActivePlayers() { return activePlayers; }
    void EndTurn(bool isBankrupt = false, PlayerBehavior* bankruptPlayer = nullptr);
    int GetNextPlayer(bool isBankrupt = false);
    // Opens currentPlayer's turn: OnEndTurn, then the prison's options.
    void OpenTurn(bool isBankrupt = false, PlayerBehavior* bankruptPlayer = nullptr);
    void SetupPlayers(const std::vector<bool>& seats);

    void OnPlayerBuy(Property* property);
    void OnPlayerTakeRent(PlayerBehavior* player, Property* property);
    void HandleSquareTouch(SquareBehavior* square, TouchContext context);
    void SetupAuction(Property* auctionedProperty);
    void SendPlayerByName(const std::string& playerName);
    std::vector<PlayerBehavior*> GetOtherPlayers() const;
    void MovePlayer(int steps);
    void SlidePlayer(int targetSquare);
    void OnChangePlayerBalance(PlayerBehavior* sender, int change);

    void OnSkipTurn();
    void OnGiveJailCard(PlayerBehavior* sender);
    void OnJail(PlayerBehavior* sender);
    void OnLeaveJail(PlayerBehavior* sender);

    // To the bank: squares return unowned, the money is lost.
    void HandleBankruptcy(PlayerBehavior* bankruptPlayer,
                          const std::vector<SquareBehavior*>& playerSquares);
    // To a creditor: squares and remaining money pass to the named active player.
    void HandleBankruptcy(PlayerBehavior* bankruptPlayer,
                          const std::vector<SquareBehavior*>& playerSquares,
                          const std::string& benificaryName);
    void DeclareWinner();

    // First active player of that name, or null.
    PlayerBehavior* FindActivePlayer(const std::string& playerName) const;

  protected:
    void Awake() override;

  private:
    void AttachHandlers();
    void AttachMoneyHandlers();
    void AttachTurnHandlers();
    bool ServeSkip(PlayerBehavior* player);
    void LeaveGame(PlayerBehavior* bankruptPlayer);
};

}  // namespace aqar
