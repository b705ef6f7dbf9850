#pragma once
// Owns the screen layer above the board: the players' panels, the game UI (children 0 to 3 the
// turn buttons, 4 the roll button) and every card, each made from a template as a child of this
// object with its set-up call last, so a computer player answers inside it. The for-sale, rent,
// chance and trade cards block a queue of deferred displays (fundraising, bankruptcy, winner)
// until their object is gone; the queue runs at most one action per frame. Driven by channels
// only, through 23 listeners taken by position from its own object (Listeners()).
//
// A turn's buttons wait for the turn's move: while a roll is in flight, or while the player's
// token is still on a move whose landing will ask for them again, ShowTurnButtons does nothing.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/UiEvent.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/hud/SerializedPlayerHUD.h"
#include "game/strategy/DecisionOptions.h"
#include "game/types/CardEnums.h"

namespace aqar {

class Consts;
class GameEventListener;
class Payload;
class PlayerBehavior;
class PlayerHUD;
class Property;

class HUDManager : public engine::Component {
  public:
    HUDManager();
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<HUDManager> Listeners();
    Consts* consts = nullptr;
    engine::Template TradingUI;
    engine::Template AuctionUI;
    engine::Template GameUI;
    engine::Template Alert;
    float tradeDuration = 1.0f;
    std::deque<std::function<void()>> queue;
    std::vector<engine::Handle<PlayerHUD>> playerHUDs;
    engine::Handle<engine::GameObject> currentCard;
    engine::Handle<engine::GameObject> currentUI;
    int numOfPlayers = 0;
    std::vector<Property*> allProperties;
    std::vector<engine::UiEvent<>> clickEvents;
    std::vector<SerializedPlayerHUD> savedHuds;
    engine::Template ForSaleCard;
    engine::Template FundrasisingCard;
    engine::Template RentCard;
    engine::Template TradeCard;
    engine::Template BankruptcyCard;
    engine::Template ChanceCardUI;
    engine::Template JailUI;
    engine::Template jailOptions;
    engine::Template useJailCard;
    engine::Template winnerCard;
    engine::Template clubCard;
    const Channel<>* OnEndTurnClicked = nullptr;
    const Channel<>* OnTradeClicked = nullptr;
    const Channel<>* OnUpgradeClicked = nullptr;
    const Channel<>* OnMortgageClicked = nullptr;
    const Channel<>* RequestAllProperties = nullptr;

    GameEventListener* SetupPlayersListener = nullptr;
    GameEventListener* landedOnUnclaimedPropertyListener = nullptr;
    GameEventListener* balanceChangedListener = nullptr;
    GameEventListener* landedClaimedPropertyListener = nullptr;
    GameEventListener* onEnterTradeListener = nullptr;
    GameEventListener* onCancelTradeListener = nullptr;
    GameEventListener* onMakeTradeListener = nullptr;
    GameEventListener* onEnterAuctionListener = nullptr;
    GameEventListener* onStartFundraisingListener = nullptr;
    GameEventListener* onBankruptcyListener = nullptr;
    GameEventListener* onDrawChanceCardListener = nullptr;
    GameEventListener* onJailListener = nullptr;
    GameEventListener* onJailOptionsListener = nullptr;
    GameEventListener* onUseJailCardListener = nullptr;
    GameEventListener* onDeclareWinnerListener = nullptr;
    GameEventListener* onClubListener = nullptr;
    GameEventListener* onEndTurnListener = nullptr;
    GameEventListener* onDiceRolledListener = nullptr;
    GameEventListener* onDiceStartedRollingListener = nullptr;
    GameEventListener* onAlertListener = nullptr;
    GameEventListener* onShowTurnButtonsListener = nullptr;
    GameEventListener* onBusListener = nullptr;
    GameEventListener* onGetAllPropertiesListener = nullptr;

    engine::GameObject* GetGameUi() const;
    void ShowTurnButtons(PlayerBehavior* player);
    void HideTurnButtons();
    void HideRollDice();
    void ShowNewTurn(PlayerBehavior* currentPlayer);
    void SetupGameUI();
    void ShowGameUI();
    void DestroyGameUI();
    void OnEnterTrade(PlayerBehavior* player, const std::vector<PlayerBehavior*>& otherPlayers);
    void ShowTradeUI(PlayerBehavior* player, const std::vector<PlayerBehavior*>& otherPlayers);
    void OnSetupPlayerHUDs(const std::vector<PlayerBehavior*>& players);
    void OnBalanceChanged(PlayerBehavior* player, int amount);

    void OnLandedUnclaimedProperty(PlayerBehavior* player, Property* property);
    void OnClaimedProperty(PlayerBehavior* player, Property* property);
    void ShowChanceCard(const std::string& cardText, Chance_Card_type cardType,
                        PlayerBehavior* player, std::function<void()> cardAction);
    void OnTradeComplete();
    // creditor: the playerName the debt is owed to, "" for the bank.
    void ShowFundraisingUI(const std::vector<FundraisingItem>& assets, int amount,
                           PlayerBehavior* player, const std::string& creditor = "");
    void DeclareBankrupt(PlayerBehavior* bankruptPlayer, PlayerBehavior* currentPlayer);
    void ShowWinnerCard(PlayerBehavior* winner);
    void ShowClubCard(PlayerBehavior* player, bool canBeMember);
    void ShowJailCard(PlayerBehavior* prisoner);
    void ShowJailOptions(PlayerBehavior* prisoner);
    void ShowUseJailCard();
    void ShowAuctionUI(Property* auctionedProperty, PlayerBehavior* caller,
                       const std::vector<PlayerBehavior*>& bidders);
    void AddAlert(const std::string& text);

    bool isRollInFlight() const { return rollInFlight_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void SetupListeners();
    void AttachCardResponses();
    void AttachTurnResponses();
    // Runs the display now when no card blocks the queue, else queues it.
    void Deferred(std::function<void()> display);
    void SetGameUiChild(int index, bool shown);
    bool AwaitsTurnMove(const PlayerBehavior* player) const;
    void RaiseTurnAction(PlayerBehavior* player);
    const Channel<>* TurnChannel(TurnOption option) const;
    // A computer whose trade has closed gets its turn buttons back, on the next frame.
    void ResumeAfterTrade();
    engine::GameObject* Create(const engine::Template& card);

    bool rollInFlight_ = false;
    engine::Handle<PlayerBehavior> turnPlayer_;
    engine::Handle<PlayerBehavior> movingPlayer_;  // on a move that will land and ask again
    // The jail options of a turn that opened behind a bankruptcy card wait for that turn.
    bool newTurnPending_ = false;
    std::vector<std::function<void()>> afterNewTurn_;
};

}  // namespace aqar
