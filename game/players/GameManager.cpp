#include "game/players/GameManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Board.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/fundraising/FundraisingManager.h"
#include "game/players/DiceController.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"

namespace aqar {

GameManager::GameManager()
    : OnEnterTrade(&GameEvent::Get(Channels::OnEnterTrade)),
      OnAuctionClicked(&GameEvent::Get(Channels::OnAuctionClicked)) {}

void GameManager::Awake() {
    players = gameObject()->GetComponentInChildren<Players>(true);
    board = gameObject()->GetComponentInChildren<Board>(true);
    diceController = gameObject()->GetComponentInChildren<DiceController>(true);
    AttachHandlers();
}

void GameManager::OnDisable() {
    if (DiceRolledlistener) DiceRolledlistener->response.RemoveAllListeners();
}

void GameManager::AttachHandlers() {
    std::vector<GameEventListener*> listeners = gameObject()->GetComponents<GameEventListener>();
    GameEventListener** fields[] = {&DiceRolledlistener,         &OnAuctionClickedListener,
                                    &OnStartFundraisingListener, &OnEndTurnClickedListener,
                                    &OnTradeClickedListener,     &OnUpgradeClickedListener,
                                    &OnMortgageClickedListener};
    for (std::size_t i = 0; i < std::size(fields) && i < listeners.size(); ++i)
        *fields[i] = listeners[i];
    auto on = [](GameEventListener* listener, CustomGameEvent::Callback cb) {
        if (listener) listener->response.AddListener(std::move(cb));
    };
    on(DiceRolledlistener, [this](engine::Component*, const Payload& d) {
        if (auto* r = d.As<DiceRolledEventData>()) OnDiceRolled(*r);
    });
    on(OnAuctionClickedListener, [this](engine::Component*, const Payload& d) {
        auto* r = d.As<OnAuctionClickedEventData>();
        if (r && !r->isAuctionManagerPrepared) OnAuction(d);
    });
    on(OnStartFundraisingListener, [this](engine::Component*, const Payload& d) {
        if (auto* r = d.As<OnStartFundraisingEventData>()) OnFundraising(*r);
    });
    on(OnEndTurnClickedListener, [this](engine::Component*, const Payload&) { OnEndTurn(); });
    on(OnTradeClickedListener, [this](engine::Component*, const Payload&) { Trade(); });
    on(OnUpgradeClickedListener, [this](engine::Component*, const Payload&) { Upgrade(); });
    on(OnMortgageClickedListener, [this](engine::Component*, const Payload&) { Mortgage(); });
}

void GameManager::OnPlay() {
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
    PlayerBehavior* p = players->GetCurrentPlayer();
    auto data = std::make_shared<OnEnterTradeEventData>();
    data->player = p;
    data->otherPlayers = players->GetOtherPlayers();
    if (OnEnterTrade) OnEnterTrade->Raise(p, Payload::Share(data));
}

void GameManager::OnDiceRolled(const DiceRolledEventData& record) {
    if (record.isMove) MovePlayer(record.diceValue);
}

void GameManager::OnAuction(const Payload& data) {
    auto* record = data.As<OnAuctionClickedEventData>();
    if (!record) return;
    if (auctionManager.valid()) auctionManager.Instantiate(gameObject());
    record->isAuctionManagerPrepared = true;
    if (OnAuctionClicked) OnAuctionClicked->Raise(this, data);
}

FundraisingManager* GameManager::CreateFundraisingManager() {
    engine::GameObject* object = fundraisingManager.Instantiate(gameObject());
    FundraisingManager* manager = object ? object->GetComponent<FundraisingManager>() : nullptr;
    if (!manager)
        engine::Log::Error("GameManager: the fundraising template has no FundraisingManager");
    return manager;
}

void GameManager::OnFundraising(const OnStartFundraisingEventData& record) {
    FundraisingManager* manager = CreateFundraisingManager();
    if (!manager) return;
    if (record.isOwedToBank)
        manager->Setup(record.player, record.assets, record.amountOwed);
    else
        manager->Setup(record.player, record.assets, record.renterProperty);
}

}  // namespace aqar
