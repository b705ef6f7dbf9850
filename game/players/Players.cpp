/*
 * Builds the seats, passes the turn round and settles money between players. SetupPlayers fills
 * activePlayers in seat order and opens the first turn; after that EndTurn picks the next index,
 * serving pending skips, and OpenTurn announces the turn and deals with a jailed player. Handlers
 * attached at the end of Awake act on the current player, the sender or a player named in the
 * record. Bankruptcy hands over the squares, removes the player from activePlayers and then opens
 * the next turn or declares the winner, so currentPlayer indexes a list that shrinks.
 */
#include "game/players/Players.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/events/ListenerTable.h"
#include "game/menu/GameController.h"
#include "game/players/Consts.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/StrongStrategy.h"

namespace aqar {

namespace {
constexpr std::size_t kMaxSeats = 4;  // one token template per seat colour

// Balances stay within int32 however large the amounts in the content are.
int AddMoney(int balance, long long amount) {
    // Summed in 64 bits so the clamp sees the true total: 2147483000 plus 1000 is 2147484000,
    // which is cut to 2147483647 instead of wrapping.
    long long sum = static_cast<long long>(balance) + amount;
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}
}  // namespace

Players::Players()
    : OnSetupPlayers(&Channels::OnSetupPlayers),
      OnPropertyOwned(&Channels::OnPropertyOwned),
      OnUpgrade(&Channels::OnUpgrade),
      OnMortgage(&Channels::OnMortgage),
      OnDemortgage(&Channels::OnDemortgage),
      OnEnterAuction(&Channels::OnEnterAuction),
      onGetPlayerByName(&Channels::OnGetPlayerByName),
      OnJailOptions(&Channels::OnJailOptions),
      OnUseJailCard(&Channels::OnUseJailCard),
      OnDeclareWinner(&Channels::OnDeclareWinner),
      OnEndTurn(&Channels::OnEndTurn) {}

void Players::Awake() {
    // The seats chosen before this scene replace the configured list; without a GameController,
    // playersList is used as it stands.
    if (GameController* handOver = GameController::Instance()) {
        playersList = handOver->players;
        computerLevels = handOver->computerLevels;
    }
    SetupPlayers(playersList);
    // Only now: the first turn is open before this component hears anything.
    AttachHandlers();
}

PlayerBehavior* Players::GetCurrentPlayer() const {
    // The index can lie past the end once a player has left: if the player at index 1 of two goes
    // bankrupt, this returns null while the winner is being declared.
    if (currentPlayer < 0 || currentPlayer >= static_cast<int>(activePlayers.size()))
        return nullptr;
    return activePlayers[static_cast<std::size_t>(currentPlayer)];
}

PlayerBehavior* Players::FindActivePlayer(const std::string& playerName) const {
    // Players who are out are not found, and of two with the same name the first in seat order
    // wins.
    for (PlayerBehavior* p : activePlayers)
        if (p->playerName == playerName) return p;
    return nullptr;
}

void Players::SetupPlayers(const std::vector<bool>& seats) {
    if (!consts) {
        engine::Log::Error("Players: no Consts configured; no seats built");
        return;
    }
    if (seats.empty()) {
        engine::Log::Error("Players: the seat list is empty; no seats built");
        return;
    }
    if (seats.size() > kMaxSeats)
        engine::Log::Warning("Players: more than four seats given; only the first four play");
    std::size_t count = std::min(seats.size(), kMaxSeats);
    // Must hold at least count entries, since each seat takes the template at its own index.
    std::vector<engine::Template> templates = consts->GetPlayerObjects();
    std::vector<PlayerBehavior*> built;
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* object = templates[i].Instantiate(gameObject());
        PlayerBehavior* token = object ? object->GetComponent<PlayerBehavior>() : nullptr;
        if (!token) {
            engine::Log::Error("Players: token template " + std::to_string(i) +
                               " carries no PlayerBehavior; seat left out");
            continue;
        }
        if (board) board->InsertPlayerInStart(token, i + 1 == count);
        // True in the seat list means a computer plays the seat; a false seat still gets a token,
        // played by a person.
        token->isComputer = seats[i];
        // The level list may be shorter than the seat list; a computer seat without a level gets
        // no StrongStrategy.
        if (seats[i] && i < computerLevels.size() && computerLevels[i] == ComputerLevel::STRONG)
            object->AddComponent<StrongStrategy>();
        built.push_back(token);
    }
    activePlayers = std::move(built);
    for (std::size_t i = 0; i < activePlayers.size(); ++i) {
        // Numbered after the build, so a seat that was left out leaves no gap: if seat 1 of four
        // fails, seats 0, 2 and 3 become 0, 1 and 2.
        activePlayers[i]->index = static_cast<int>(i);
        // Written directly and not through ChangeBalance, so nothing is announced before
        // OnSetupPlayers presents the players.
        activePlayers[i]->balance = startBalance;
    }
    // The hook runs once indices and start balances are in place, so what it restores is not
    // overwritten, and before the raise, so listeners meet the restored state.
    const bool restored = restoreSeats && restoreSeats(*this);
    if (activePlayers.empty()) return;
    auto data = std::make_shared<SetupPlayersEventData>();
    // Points at the live list, not a copy: a listener that keeps the pointer sees later
    // departures, and must not use it after this component is gone.
    data->players = &activePlayers;
    Raise(OnSetupPlayers, this, data);
    // A restored game stays with the player whose turn it was, so the index is not advanced.
    if (restored) return OpenTurn(false, nullptr);
    // Starting from the last seat makes EndTurn wrap to the first: with four seats, (3 + 1) % 4 is
    // 0.
    currentPlayer = static_cast<int>(activePlayers.size()) - 1;
    EndTurn(false, nullptr);
}

int Players::GetNextPlayer(bool isBankrupt) {
    int count = static_cast<int>(activePlayers.size());
    if (count == 0) return 0;
    // When the current player has just been removed, the next one has already moved into the same
    // index. With A, B, C, D and B out at index 1, the list is A, C, D and index 1 is C; had D
    // gone from index 3, 3 % 3 leads back to A.
    int n = isBankrupt ? currentPlayer : currentPlayer + 1;
    n %= count;
    // Every pass serves one pending skip, so the search ends.
    while (ServeSkip(activePlayers[static_cast<std::size_t>(n)])) n = (n + 1) % count;
    return n;
}

bool Players::ServeSkip(PlayerBehavior* player) {
    auto pending = std::find(skipPlayers.begin(), skipPlayers.end(), player);
    if (pending == skipPlayers.end()) return false;
    // Takes out a single entry, so a player with two skips pending misses two turns.
    skipPlayers.erase(pending);
    return true;
}

void Players::EndTurn(bool isBankrupt, PlayerBehavior* bankruptPlayer) {
    if (activePlayers.empty()) return;
    currentPlayer = GetNextPlayer(isBankrupt);
    OpenTurn(isBankrupt, bankruptPlayer);
}

void Players::OpenTurn(bool isBankrupt, PlayerBehavior* bankruptPlayer) {
    PlayerBehavior* p = GetCurrentPlayer();
    if (!p) return;
    // Runs before the raise, with currentPlayer already on the player whose turn opens.
    if (onTurnOpening) onTurnOpening(*this, isBankrupt);
    auto data = std::make_shared<OnEndTurnEventData>();
    data->isBankrupt = isBankrupt;
    data->bankruptPlayer = bankruptPlayer;
    // The sender is the player whose turn begins, not the one whose turn has ended.
    Raise(OnEndTurn, p, data);

    // Searched after the raise, because its handlers can jail or free players, which would
    // invalidate an iterator taken earlier.
    auto jailed = std::find(prisoners.begin(), prisoners.end(), p);
    if (jailed == prisoners.end()) return;
    if (p->jailCards > 0) {
        // Freed before the raise, so listeners find the player out of jail. Without a card the
        // player stays in the list and is offered the options again at each turn opening until
        // OnLeaveJail.
        prisoners.erase(jailed);
        p->TakeJailCard();
        Raise(OnUseJailCard, p);
    } else {
        Raise(OnJailOptions, p);
    }
}

void Players::OnSkipTurn() {
    // The card is drawn in the drawer's own turn. The skip stays with that player, not with
    // its seat index, and never replaces another pending one.
    if (PlayerBehavior* drawer = GetCurrentPlayer()) skipPlayers.push_back(drawer);
}

void Players::OnGiveJailCard(PlayerBehavior* sender) {
    if (sender) sender->GiveJailCard();
}

void Players::OnJail(PlayerBehavior* sender) {
    if (!sender) return;
    // One entry per player at most: OpenTurn erases a single entry when a card is used, and a
    // duplicate would keep the player jailed.
    if (std::find(prisoners.begin(), prisoners.end(), sender) == prisoners.end())
        prisoners.push_back(sender);
}

void Players::OnLeaveJail(PlayerBehavior* sender) {
    prisoners.erase(std::remove(prisoners.begin(), prisoners.end(), sender), prisoners.end());
}

void Players::OnPlayerBuy(Property* property) {
    PlayerBehavior* buyer = GetCurrentPlayer();
    if (!buyer || !property) return;
    // The price is taken before ownership is announced; on a refusal the buyer has been alerted
    // and the property stays as it was.
    if (!buyer->TryReduceBalance(property->price)) return;
    auto data = std::make_shared<OnPropertyOwnedEventData>();
    data->property = property;
    data->player = buyer;
    Raise(OnPropertyOwned, this, data);
}

void Players::OnPlayerTakeRent(PlayerBehavior* player, Property* property) {
    if (!player || !property) return;
    // The property stores its owner by name. If no active player bears it, the rent is still
    // charged but credited to nobody.
    PlayerBehavior* owner = FindActivePlayer(property->owner);
    int amount = property->GetRentAmount();
    if (!player->TryReduceBalance(amount)) return;
    // The owner's balance is read only now, after the payment, so a player paying rent to itself
    // ends where it began.
    if (owner) owner->ChangeBalance(AddMoney(owner->balance, amount));
}

void Players::HandleSquareTouch(SquareBehavior* square, TouchContext context) {
    PlayerBehavior* player = GetCurrentPlayer();
    if (!player || !square || !square->property) return;
    Property* deed = square->property;
    switch (context) {
        case TouchContext::DEMORTGAGING: {
            engine::Log::Info("Demortgageing");
            // Here and for upgrades the charge comes first and a refusal ends the tap. The deed is
            // not changed in this method; that is left to whoever hears the raise.
            if (!player->TryReduceBalance(deed->GetDemortgagePrice())) return;
            auto data = std::make_shared<OnDemortgageEventData>();
            data->squareToDemortgage = square;
            Raise(OnDemortgage, this, data);
            return;
        }
        case TouchContext::MORTGAGING: {
            engine::Log::Info("mortgageing");
            // Mortgaging pays the player, so there is nothing to refuse and the credit goes
            // straight through the clamp.
            player->ChangeBalance(AddMoney(player->balance, deed->GetMortgagePrice()));
            auto data = std::make_shared<OnMortgageEventData>();
            data->squareToMortgage = square;
            Raise(OnMortgage, this, data);
            return;
        }
        case TouchContext::UPDATING: {
            // Checked before the charge, so a full property costs nothing when tapped.
            if (deed->IsFullyUpgraded()) return;
            if (!player->TryReduceBalance(deed->GetUpgradePrice())) return;
            auto data = std::make_shared<OnUpgradeEventData>();
            data->squareToUpgrade = square;
            Raise(OnUpgrade, this, data);
            return;
        }
        case TouchContext::TRADING:
        default:
            return;  // the trading manager and panel handle trading taps
    }
}

void Players::SetupAuction(Property* auctionedProperty) {
    auto data = std::make_shared<OnEnterAuctionEventData>();
    data->auctionedProperty = auctionedProperty;
    data->bidders = &activePlayers;
    data->auctionCaller = GetCurrentPlayer();
    Raise(OnEnterAuction, this, data);
}

void Players::SendPlayerByName(const std::string& playerName) {
    // An unknown name is answered too, with a null player.
    Raise(onGetPlayerByName, this, FindActivePlayer(playerName));
}

std::vector<PlayerBehavior*> Players::GetOtherPlayers() const {
    std::vector<PlayerBehavior*> others;
    PlayerBehavior* current = GetCurrentPlayer();
    // Compared by name, not by pointer, so a player sharing the current player's name is left out
    // as well. With no current player everyone is returned.
    for (PlayerBehavior* p : activePlayers)
        if (!current || p->playerName != current->playerName) others.push_back(p);
    return others;
}

void Players::MovePlayer(int steps) {
    PlayerBehavior* p = GetCurrentPlayer();
    if (!p || !board) return;
    int from = p->currentSquare;
    // Leaving the double-move square, a roll of 5 moves 10 squares.
    int distance = from == Board::doubleMoveSquare ? 2 * steps : steps;
    p->Step(board->GetJumpPositions(from, distance));
}

void Players::SlidePlayer(int targetSquare) {
    PlayerBehavior* p = GetCurrentPlayer();
    if (!p || !board) return;
    // Goes through Step, not PlayerBehavior::Slide, because the arrival has to update
    // currentSquare and raise a landing.
    p->Step(board->GetSlidePositions(p->currentSquare, targetSquare));
}

void Players::OnChangePlayerBalance(PlayerBehavior* sender, int change) {
    if (!sender) return;
    if (change > 0) {
        sender->ChangeBalance(AddMoney(sender->balance, change));
        return;
    }
    // -INT_MIN does not fit an int.
    long long owed = -static_cast<long long>(change);
    // A loss becomes a positive forced payment, so -200 is sent as 200; a change of 0 also comes
    // this way, as a payment of 0. The balance itself is not touched here.
    sender->ForceReduceBalance(
        static_cast<int>(std::min<long long>(owed, std::numeric_limits<int>::max())));
}

void Players::HandleBankruptcy(PlayerBehavior* bankruptPlayer,
                               const std::vector<SquareBehavior*>& playerSquares) {
    auto seat = std::find(activePlayers.begin(), activePlayers.end(), bankruptPlayer);
    if (seat == activePlayers.end()) return;  // already out: settle an estate once only
    for (SquareBehavior* square : playerSquares)
        if (square) square->ReturnToBank();
    bankruptPlayer->Bankrupt();
    // Must come before the count and EndTurn: both rely on the list being without the player, and
    // GetNextPlayer then keeps the index.
    LeaveGame(bankruptPlayer);
    if (activePlayers.size() == 1)
        DeclareWinner();
    else
        EndTurn(true, bankruptPlayer);
}

void Players::HandleBankruptcy(PlayerBehavior* bankruptPlayer,
                               const std::vector<SquareBehavior*>& playerSquares,
                               const std::string& benificaryName) {
    auto seat = std::find(activePlayers.begin(), activePlayers.end(), bankruptPlayer);
    if (seat == activePlayers.end()) return;
    PlayerBehavior* creditor = FindActivePlayer(benificaryName);
    if (!creditor || creditor == bankruptPlayer) {
        engine::Log::Warning("Players: creditor '" + benificaryName +
                             "' is not in the game; the estate goes to the bank");
        // The bank version repeats the seat check and ends the turn itself, so nothing may follow
        // it here.
        HandleBankruptcy(bankruptPlayer, playerSquares);
        return;
    }
    for (SquareBehavior* square : playerSquares)
        if (square) square->ChangeOwner(creditor);
    // Saved first because Bankrupt sets the balance to 0: with 150 left, a creditor holding 400
    // ends at 550.
    int remaining = bankruptPlayer->balance;
    bankruptPlayer->Bankrupt();
    creditor->ChangeBalance(AddMoney(creditor->balance, remaining));
    LeaveGame(bankruptPlayer);
    if (activePlayers.size() == 1)
        DeclareWinner();
    else
        EndTurn(true, bankruptPlayer);
}

// The player must still be in activePlayers, since erasing the end iterator is undefined; both
// callers check this before they start. Pending skips go too, so no entry outlives the seat.
void Players::LeaveGame(PlayerBehavior* bankruptPlayer) {
    // Re-found: the raises before this ran other handlers.
    activePlayers.erase(std::find(activePlayers.begin(), activePlayers.end(), bankruptPlayer));
    skipPlayers.erase(std::remove(skipPlayers.begin(), skipPlayers.end(), bankruptPlayer),
                      skipPlayers.end());
}

void Players::DeclareWinner() {
    if (activePlayers.empty()) return;
    // The winner travels as the sender; the raise carries no record.
    Raise(OnDeclareWinner, activePlayers.front());
}

namespace {
using Slot = ListenerSlot<Players>;
// Rows only name and bind the listeners; what each one does is set in AttachMoneyHandlers and
// AttachTurnHandlers, so a new row needs a Listen call there.
constexpr Slot kListeners[] = {
    {&Channels::OnBuy, "onBuyListener", &Players::onBuyListener},
    {&Channels::OnLandedOnClaimedProperty, "onLandedOnClaimed", &Players::onLandedOnClaimed},
    {&Channels::OnTouched, "onTouchedListener", &Players::onTouchedListener},
    {&Channels::OnAuctionClicked, "onAuctionClickedListener", &Players::onAuctionClickedListener},
    {&Channels::OnRequestPlayerByName, "onRequestPlayerByName", &Players::onRequestPlayerByName},
    {&Channels::OnBankruptcy, "onBankruptcyListener", &Players::onBankruptcyListener},
    {&Channels::OnChangePlayerBalance, "onChangePlayerBalanceListener",
     &Players::onChangePlayerBalanceListener},
    {&Channels::OnSkipTurn, "onSkipTurnListener", &Players::onSkipTurnListener},
    {&Channels::OnGiveJailCard, "onGiveJailCardListener", &Players::onGiveJailCardListener},
    {&Channels::OnTeleport, "onTeleportListener", &Players::onTeleportListener},
    {&Channels::OnJail, "onJailListener", &Players::onJailListener},
    {&Channels::OnLeaveJail, "onLeaveJailListener", &Players::onLeaveJailListener},
};

using C = engine::Component;
}  // namespace

ListenerTable<Players> Players::Listeners() {
    return kListeners;
}

void Players::AttachHandlers() {
    BindListeners(*this, "Players", Listeners());
    AttachMoneyHandlers();
    AttachTurnHandlers();
}

void Players::AttachMoneyHandlers() {
    namespace Ch = Channels;
    Listen(onBuyListener, Ch::OnBuy, [this](C*, OnBuyEventData& r) { OnPlayerBuy(r.property); });
    Listen(onLandedOnClaimed, Ch::OnLandedOnClaimedProperty,
           [this](C*, ClaimedPropertyEventData& r) { OnPlayerTakeRent(r.player, r.property); });
    Listen(onTouchedListener, Ch::OnTouched, [this](C* sender, OnTouchedEventData& r) {
        HandleSquareTouch(SenderAs<SquareBehavior>(sender), r.touchContext);
    });
    Listen(onAuctionClickedListener, Ch::OnAuctionClicked,
           [this](C*, OnAuctionClickedEventData& r) {
               // The first raise, still unprepared, is for GameManager, which creates the auction
               // manager and raises the record again; entering the auction earlier would find no
               // manager listening.
               if (r.isAuctionManagerPrepared) SetupAuction(r.auctionedProperty);
           });
    Listen(onRequestPlayerByName, Ch::OnRequestPlayerByName,
           [this](C*, std::string& name) { SendPlayerByName(name); });
    Listen(onBankruptcyListener, Ch::OnBankruptcy, [this](C*, OnBankruptcyEventData& r) {
        // A name in the record means the estate goes to that creditor, and its absence means the
        // bank takes it.
        if (r.benificaryName)
            HandleBankruptcy(r.bankruptPlayer, r.playerSquares, *r.benificaryName);
        else
            HandleBankruptcy(r.bankruptPlayer, r.playerSquares);
    });
    // The change applies to the player who sent the raise, who need not be the current one; a
    // sender that is no player is ignored.
    Listen(onChangePlayerBalanceListener, Ch::OnChangePlayerBalance,
           [this](C* sender, std::int32_t& change) {
               OnChangePlayerBalance(AsPlayer(sender), change);
           });
}

void Players::AttachTurnHandlers() {
    namespace Ch = Channels;
    // Unlike the jail handlers below, this one ignores the sender and marks the current player.
    Listen(onSkipTurnListener, Ch::OnSkipTurn, [this](C*) { OnSkipTurn(); });
    Listen(onGiveJailCardListener, Ch::OnGiveJailCard,
           [this](C* sender) { OnGiveJailCard(AsPlayer(sender)); });
    // The value is the number of the square to reach, not a distance.
    Listen(onTeleportListener, Ch::OnTeleport,
           [this](C*, std::int32_t& target) { SlidePlayer(target); });
    Listen(onJailListener, Ch::OnJail, [this](C* sender) { OnJail(AsPlayer(sender)); });
    Listen(onLeaveJailListener, Ch::OnLeaveJail,
           [this](C* sender) { OnLeaveJail(AsPlayer(sender)); });
}

}  // namespace aqar
