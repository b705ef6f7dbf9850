/*
 * Drives a turn through one state variable: a roll starts a timed walk, the walk's callback
 * applies the landing, and the landing either opens the next roll or starts selling a loser's
 * deeds. The per-frame update carries on what a single call cannot finish, starting the next sale
 * once the last auction has ended. Seats, balances and walks live in the player manager, deeds in
 * the property manager. Entry points check that all four managers are set before using them, and a
 * roll is accepted in one state alone.
 */
#include "game/prototype/GameSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/prototype/AuctionManager2D.h"
#include "game/prototype/BoardManager.h"
#include "game/prototype/PlayerManager.h"
#include "game/prototype/PropertyManager.h"
#include "game/prototype/TowDPlayerHud.h"

namespace aqar {

namespace {
const glm::vec4 kPanelColor{0.16f, 0.19f, 0.24f, 0.95f};
const glm::vec4 kCurrentPanelColor{0.22f, 0.33f, 0.48f, 0.95f};
constexpr const char* kGasStation = "Gas Station";
}  // namespace

bool GameSystem::Wired() const {
    return playerManager && boardManager && propertyManager && auctionManager;
}

void GameSystem::Start() {
    state = GameState::START;
    // With a manager missing the state stays START, so OnRollDice refuses every roll.
    if (!Wired()) {
        engine::Log::Error("The prototype's game system is missing one of its managers");
        return;
    }
    playerManager->PlacePlayers();
    state = GameState::ROLL_DICE;
}

void GameSystem::Update() {
    if (!Wired()) return;
    const auto& units = playerManager->playersUnits;
    // Bounded by both lists, since a seat whose template failed to load has a panel but no unit.
    for (std::size_t i = 0; i < playersHUDs.size() && i < units.size(); ++i)
        if (playersHUDs[i]) playersHUDs[i]->SetHud(*units[i]);
    MarkCurrentPanel();
    // Counted before the test below, so a balance that fell to 0 since the last frame already
    // marks its player as lost.
    playerManager->CountActivePlayers();
    if (playerManager->activePlayers == 1) {
        state = GameState::END;
        EndGame();
    }
    // One deed is sold per auction; this starts the next one when the previous auction is over.
    if (state == GameState::RELEASE && !auctionManager->isAuctionRunning) ReleaseProperties();
    ReleaseLeftoverDeeds();
}

void GameSystem::ReleaseLeftoverDeeds() {
    // Winning an auction with the whole balance leaves the buyer at 0, lost outside any
    // landing; without this their deeds would stay with them for good, earning rent.
    if (state != GameState::ROLL_DICE || auctionManager->isAuctionRunning ||
        playerManager->isMoving())
        return;
    for (Unit* unit : playerManager->playersUnits) {
        if (!unit->didLose || unit->properties.empty()) continue;
        // The loser found here need not be the current player, so the handle tells
        // ReleaseProperties whose deeds to sell.
        releasing_ = unit->HandleAs<Unit>();
        state = GameState::RELEASE;
        ReleaseProperties();
        return;
    }
}

void GameSystem::MarkCurrentPanel() {
    for (std::size_t i = 0; i < playersHUDs.size(); ++i) {
        TowDPlayerHud* hud = playersHUDs[i];
        if (!hud || !hud->background) continue;
        const bool current = static_cast<int>(i) == playerManager->currentPlayerIndex;
        hud->background->color = current ? kCurrentPanelColor : kPanelColor;
    }
}

void GameSystem::OnRollDice() {
    if (state != GameState::ROLL_DICE || !Wired()) return;
    if (!playerManager->IncrementPlayerIndex()) return;
    const int seat = playerManager->currentPlayerIndex;
    Unit* unit = playerManager->CurrentUnit();
    // Read before the walk starts: the bus doubles the roll of a player leaving it, not of one
    // arriving. A roll of 3 from a bus square walks 6.
    BoardSquare* square = boardManager->SquareAt(unit->sqaureNumber);
    const int roll = engine::Random::Range(1, 4);
    state = GameState::MOVE;
    engine::Log::Info("player " + std::to_string(seat + 1) + " rolled : " + std::to_string(roll));
    const bool bus = square && square->sqaureType == SqaureType::BUS;
    // The callback runs frames later, so it holds handles and checks them instead of keeping raw
    // pointers to objects that may be gone by then.
    auto self = HandleAs<GameSystem>();
    auto mover = unit->HandleAs<Unit>();
    const bool started = playerManager->Move(seat, bus ? roll * 2 : roll, [self, mover] {
        if (!self || !mover) return;
        self->state = GameState::PROPERTY;
        self->HandleProperty(*mover);
    });
    // A refused walk never calls back, so without this the state would stay MOVE and no further
    // roll would be accepted.
    if (!started) state = GameState::ROLL_DICE;
}

void GameSystem::PayRent(Unit& unit, TwoDProperty& property) {
    // Looked up first, so a payment never leaves one side without reaching the other.
    Unit* owner = playerManager->FindPlayerByName(property.owner);
    if (!owner) return;
    engine::Log::Info("player: " + unit.unitName +
                      " is taking rent: " + std::to_string(property.rent));
    // The full rent is paid even if it takes the balance below 0; whether the player has lost is
    // decided at the end of the landing.
    unit.balance -= property.rent;
    owner->balance += property.rent;
}

void GameSystem::HandleProperty(Unit& unit) {
    if (!Wired()) return;
    BoardSquare* square = boardManager->SquareAt(unit.sqaureNumber);
    if (square && square->isProperty && square->property) {
        TwoDProperty& p = *square->property;
        engine::Log::Info("player: " + unit.unitName + " landed on property: " + p.propertyName);
        if (p.isOwned && p.owner != unit.unitName)
            PayRent(unit, p);
        else if (p.isOwned)
            engine::Log::Info("I " + unit.unitName + " already own this property");
    }
    const int perLap = playerManager->NumberOfBoardSqaures;
    // The walk's steps are already added when this runs. With 16 squares, going from 14 to 18
    // steps gives 18 / 16 = 1, above 0 rounds, so one lap is paid.
    if (perLap > 0 && unit.rounds < unit.steps / perLap && !unit.didLose) {
        ++unit.rounds;
        unit.balance += startMoney;
    }
    // Club rent is taken from non-members and credited to nobody.
    if (square && square->sqaureType == SqaureType::CLUB && !square->IsClubMemeber(unit))
        unit.balance -= square->clubRent;
    // Tested after rent, lap pay and club rent, so lap pay can save a player: 30 - 50 + 200 = 180
    // stays in. Exactly 0 loses, as in CountActivePlayers.
    if (unit.balance <= 0) {
        releasing_ = unit.HandleAs<Unit>();
        state = GameState::RELEASE;
        boardManager->RemoveClubMembership(unit);
        ReleaseProperties();
    } else {
        state = GameState::ROLL_DICE;
    }
}

void GameSystem::ReleaseProperties() {
    if (state != GameState::RELEASE || !Wired()) return;
    Unit* unit = releasing_ ? releasing_.Get() : playerManager->CurrentUnit();
    // Takes the front deed each time, so the sale moves on only as deeds leave the unit's list.
    // Once the list is empty, the handle is cleared and rolling opens again.
    if (unit && !unit->properties.empty()) {
        DeadAuction(unit->properties.front(), *unit);
    } else {
        releasing_ = {};
        state = GameState::ROLL_DICE;
    }
}

void GameSystem::DeadAuction(const std::shared_ptr<TwoDProperty>& property, Unit& unit) {
    if (auctionManager) auctionManager->AuctionOrReturn(property, unit);
}

void GameSystem::EndGame() {
    // Losers' seats are skipped, so with one player left this stops at the winner's seat, however
    // many frames in a row it is called.
    playerManager->IncrementPlayerIndex();
    const int seat = playerManager->currentPlayerIndex;
    Unit* winner = playerManager->CurrentUnit();
    if (!winner || seat < 0 || seat >= static_cast<int>(playersHUDs.size())) return;
    if (TowDPlayerHud* hud = playersHUDs[static_cast<std::size_t>(seat)])
        hud->DeclareWinner(*winner);
}

void GameSystem::OnBuyProperty() {
    if (!Wired()) return;
    Unit* unit = playerManager->CurrentUnit();
    BoardSquare* square = unit ? boardManager->SquareAt(unit->sqaureNumber) : nullptr;
    if (!square) return;
    TwoDProperty* p = square->isProperty ? square->property.get() : nullptr;
    // The price must be below the balance, so a purchase leaves at least 1 and cannot make the
    // buyer lose.
    if (p && p->price < unit->balance && !p->isOwned) {
        propertyManager->AddProperty(*unit, square->property);
        unit->balance -= p->price;
        engine::Log::Info("No one owns this property, I " + unit->unitName + " will buy it");
    } else if (square->sqaureType == SqaureType::CLUB) {
        square->BuyMembership(*unit);
    } else if (!p) {
        engine::Log::Info("This is not a property to be baught");
        engine::Log::Info("currentSquare is: " + std::to_string(square->squareNumber));
    } else if (p->isOwned) {
        engine::Log::Info("Someone else owns this property");
    } else {
        engine::Log::Info("this property is too expensive for you");
    }
}

void GameSystem::OnAuctionProperty(const std::string& propertyName) {
    if (!Wired()) return;
    std::shared_ptr<TwoDProperty> p = propertyManager->GetPropertyByName(propertyName);
    Unit* unit = playerManager->CurrentUnit();
    if (!p || !unit) return;
    // The name comes from a panel row that may belong to another player, so ownership is checked
    // against the player who rolled last.
    if (!propertyManager->IsPropertyOwnedBy(*unit, *p)) {
        engine::Log::Info("Cannot auction a property that is not yours");
        return;
    }
    auctionManager->Auction(p, *unit);
}

void GameSystem::OnUpgradeProperty(const std::string& propertyName) {
    if (!Wired()) return;
    std::shared_ptr<TwoDProperty> p = propertyManager->GetPropertyByName(propertyName);
    Unit* unit = playerManager->CurrentUnit();
    if (!p || !unit) return;
    if (!propertyManager->IsPropertyOwnedBy(*unit, *p))
        engine::Log::Info("Cannot upgrade a property that is not yours");
    else if (p->propertyName == kGasStation)
        engine::Log::Info("Cannot upgrade the Gas Station");
    else
        propertyManager->Upgrade(*unit, *p);
}

}  // namespace aqar
