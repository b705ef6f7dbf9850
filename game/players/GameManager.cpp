/*
 * Routes turn commands and channel events to the players, board and dice found among its child
 * objects in Awake. A move starts in OnPlay, which asks the dice to roll; the result comes back
 * later on OnDiceRolled, and MovePlayer hands its total to Players. Auctions pass through
 * OnAuctionClicked twice: the first raise creates the manager and marks the shared record as
 * prepared, and the second is the one Players answers. Commands whose target was not found do
 * nothing.
 */
#include "game/players/GameManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Board.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/fundraising/FundraisingManager.h"
#include "game/players/DiceController.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"

namespace aqar {

GameManager::GameManager()
    : OnEnterTrade(&Channels::OnEnterTrade), OnAuctionClicked(&Channels::OnAuctionClicked) {}

void GameManager::Awake() {
    players = gameObject()->GetComponentInChildren<Players>(true);
    board = gameObject()->GetComponentInChildren<Board>(true);
    diceController = gameObject()->GetComponentInChildren<DiceController>(true);
    AttachHandlers();
}

void GameManager::OnDisable() {
    // From here on a finished roll no longer moves a token through this manager.
    if (DiceRolledlistener) DiceRolledlistener->response.RemoveAllListeners();
}

namespace {
using Slot = ListenerSlot<GameManager>;
// Each row ties a channel to the field that listens on it and to that field's name; a new listener
// needs a row here and a Listen call in AttachHandlers.
constexpr Slot kListeners[] = {
    {&Channels::OnDiceRolled, "DiceRolledlistener", &GameManager::DiceRolledlistener},
    {&Channels::OnAuctionClicked, "OnAuctionClickedListener",
     &GameManager::OnAuctionClickedListener},
    {&Channels::OnStartFundraising, "OnStartFundraisingListener",
     &GameManager::OnStartFundraisingListener},
    {&Channels::OnEndTurnClicked, "OnEndTurnClickedListener",
     &GameManager::OnEndTurnClickedListener},
    {&Channels::OnTradeClicked, "OnTradeClickedListener", &GameManager::OnTradeClickedListener},
    {&Channels::OnUpgradeClicked, "OnUpgradeClickedListener",
     &GameManager::OnUpgradeClickedListener},
    {&Channels::OnMortgageClicked, "OnMortgageClickedListener",
     &GameManager::OnMortgageClickedListener},
};
}  // namespace

ListenerTable<GameManager> GameManager::Listeners() {
    return kListeners;
}

void GameManager::AttachHandlers() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "GameManager", Listeners());
    Listen(DiceRolledlistener, Ch::OnDiceRolled,
           [this](C*, DiceRolledEventData& r) { OnDiceRolled(r); });
    Listen(OnAuctionClickedListener, Ch::OnAuctionClicked,
           [this](C*, const std::shared_ptr<OnAuctionClickedEventData>& r) {
               // OnAuction raises on this same channel, so the handler meets its own record again;
               // the prepared flag makes that second pass do nothing here.
               if (!r->isAuctionManagerPrepared) OnAuction(r);
           });
    Listen(OnStartFundraisingListener, Ch::OnStartFundraising,
           [this](C*, OnStartFundraisingEventData& r) { OnFundraising(r); });
    Listen(OnEndTurnClickedListener, Ch::OnEndTurnClicked, [this](C*) { OnEndTurn(); });
    Listen(OnTradeClickedListener, Ch::OnTradeClicked, [this](C*) { Trade(); });
    Listen(OnUpgradeClickedListener, Ch::OnUpgradeClicked, [this](C*) { Upgrade(); });
    Listen(OnMortgageClickedListener, Ch::OnMortgageClicked, [this](C*) { Mortgage(); });
}

void GameManager::OnPlay() {
    // True marks the roll as one that moves, which OnDiceRolled checks before it passes the sum
    // on.
    if (diceController) diceController->OnRollDice(true);
}

void GameManager::OnEndTurn() {
    if (players) players->EndTurn(false, nullptr);
}

void GameManager::Upgrade() {
    if (board && players) board->ToggleUpgrading(players->GetCurrentPlayer());
}

void GameManager::Mortgage() {
    if (board && players) board->ToggleMortgaging(players->GetCurrentPlayer());
}

void GameManager::MovePlayer(int steps) {
    if (players) players->MovePlayer(steps);
}

void GameManager::Trade() {
    if (!players) return;
    // Created first, so its listeners hear the raise below.
    if (tradingManager.valid()) tradingManager.Instantiate(gameObject());
    // Null when no seat is current; the raise still goes out, with a null sender and player.
    PlayerBehavior* p = players->GetCurrentPlayer();
    auto data = std::make_shared<OnEnterTradeEventData>();
    data->player = p;
    data->otherPlayers = players->GetOtherPlayers();
    Raise(OnEnterTrade, p, data);
}

void GameManager::OnDiceRolled(const DiceRolledEventData& record) {
    if (record.isMove) MovePlayer(record.diceValue);
}

void GameManager::OnAuction(const std::shared_ptr<OnAuctionClickedEventData>& record) {
    if (!record) return;
    if (auctionManager.valid()) auctionManager.Instantiate(gameObject());
    // Set before the raise: with the flag still false, the handler would call OnAuction again and
    // create managers without end.
    record->isAuctionManagerPrepared = true;
    Raise(OnAuctionClicked, this, record);
}

FundraisingManager* GameManager::CreateFundraisingManager() {
    engine::GameObject* object = fundraisingManager.Instantiate(gameObject());
    // Null both when the template yields no object and when the object lacks the component, so
    // callers test one result.
    FundraisingManager* manager = object ? object->GetComponent<FundraisingManager>() : nullptr;
    if (!manager)
        engine::Log::Error("GameManager: the fundraising template has no FundraisingManager");
    return manager;
}

void GameManager::OnFundraising(const OnStartFundraisingEventData& record) {
    FundraisingManager* manager = CreateFundraisingManager();
    if (!manager) return;
    // A debt to the bank is set up from an amount; otherwise the property is handed over in place
    // of one.
    if (record.isOwedToBank)
        manager->Setup(record.player, record.assets, record.amountOwed);
    else
        manager->Setup(record.player, record.assets, record.renterProperty);
}

}  // namespace aqar
