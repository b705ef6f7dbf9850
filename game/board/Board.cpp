/*
 * Gathers the squares of the board's object tree once at start-up, and the rest of the code reads
 * that one vector by index: colour groups, landing outcomes, token paths and highlights. Listeners
 * attached at the end of start-up drive it. A landing first moves the token between squares, then
 * the square's type picks the outcome, and for a deed the owner, balance, rent and remaining
 * assets decide which channel is raised. Purchases and rent are handed on through those channels,
 * not settled here. The two toggles share the state field, so one selection mode must end before
 * the other can begin.
 */
#include "game/board/Board.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/CardDeck.h"
#include "game/board/Payment.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

// --- Creation ---

void Board::Awake() {
    // The order matters: the next two calls walk the vector filled here, and the listeners come
    // last so that no event reaches a board without squares or groups.
    CollectSquares();
    BuildColorGroups();
    SetupBoard();
    // A deck that is already set is kept; the children are searched only when the field is null.
    if (!cardDeck) cardDeck = gameObject()->GetComponentInChildren<CardDeck>();
    AttachListeners();
}

void Board::OnDisable() {
    if (playerLandedListener) playerLandedListener->response.RemoveAllListeners();
}

void Board::CollectSquares() {
    squares = gameObject()->GetComponentsInChildren<SquareBehavior>();
}

void Board::BuildColorGroups() {
    // Without the clear, a second call would append each square to its group again.
    colors.clear();
    for (SquareBehavior* square : squares)
        if (square->IsProperty() && square->property)
            colors[square->property->propertyColor].push_back(square);
}

void Board::SetupBoard() {
    for (SquareBehavior* square : squares)
        if (square->IsOwnable() && square->property) square->property->CleanUp();
}

namespace {
using Slot = ListenerSlot<Board>;
// Each row ties a channel to a listener field and to that field's name as text, so a renamed or
// added field needs its row changed too.
constexpr Slot kListeners[] = {
    {&Channels::OnPlayerLanded, "playerLandedListener", &Board::playerLandedListener},
    {&Channels::OnStartTrading, "onStartTradingListener", &Board::onStartTradingListener},
    {&Channels::OnCancelTrading, "onCancelTradingListener", &Board::onCancelTradingListener},
    {&Channels::OnMakeOfferValidated, "onOfferValidatedListener", &Board::onOfferValidatedListener},
    {&Channels::OnClubMembership, "onClubMembershipListener", &Board::onClubMembershipListener},
    {&Channels::OnForceReduceBalance, "onForceReduceBalanceListener",
     &Board::onForceReduceBalanceListener},
    {&Channels::OnRequestAllProperties, "RequestAllPropertiesListener",
     &Board::RequestAllPropertiesListener},
};
}  // namespace

ListenerTable<Board> Board::Listeners() {
    return kListeners;
}

void Board::AttachListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    // Binding goes first because the listener fields start out null and the Listen calls below are
    // handed those same fields.
    BindListeners(*this, "Board", Listeners());
    Listen(playerLandedListener, Ch::OnPlayerLanded,
           [this](C* sender, PlayerLandedEventData& d) { HandlePlayerLand(sender, d); });
    Listen(onStartTradingListener, Ch::OnStartTrading,
           [this](C*, OnStartTradingEventData& d) { ShowTradeableProperties(d.trader, d.tradee); });
    Listen(onCancelTradingListener, Ch::OnCancelTrading, [this](C*) { UndoSquareHighlight(); });
    Listen(onOfferValidatedListener, Ch::OnMakeOfferValidated,
           [this](C*, OnMakeOfferValidatedEventData& d) {
               // Squares outside the offer become unselectable, so the highlight shows the offer
               // and nothing else.
               ShowExchangedProperties(d.exchangedSquares);
           });
    Listen(onClubMembershipListener, Ch::OnClubMembership, [this](C* sender) {
        // This list is what the CLUB case of HandlePlayerLand searches for the player and counts
        // for free places.
        if (auto* player = AsPlayer(sender)) clubMembers.push_back(player);
    });
    Listen(onForceReduceBalanceListener, Ch::OnForceReduceBalance,
           [this](C* sender, OnForceReduceBalanceEventData& d) {
               if (auto* player = AsPlayer(sender)) ForceReduceBalance(player, d.amount);
           });
    Listen(RequestAllPropertiesListener, Ch::OnRequestAllProperties, [this](C*) {
        // The list is stored in a member because the event carries only its address; a local
        // vector would be gone once the handler returned. A later request overwrites the same
        // vector, so receivers that kept the pointer see the new contents.
        allProperties = GetAllProperties();
        Raise(OnGetAllProperties, this, &allProperties);
    });
}

SquareBehavior* Board::SquareAt(std::int32_t number) const {
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    if (number < 0 || number >= static_cast<std::int32_t>(squares.size())) return nullptr;
    return squares[static_cast<std::size_t>(number)];
}

// --- Landing rules ---

void Board::HandlePlayerLand(engine::Component* sender, const PlayerLandedEventData& d) {
    auto* player = AsPlayer(sender);
    if (!player) {
        engine::Log::Warning("Landing ignored: the sender is not a player or the payload is wrong");
        return;
    }
    // The token changes squares before any outcome is raised, so whoever handles the event finds
    // the player already registered on the new square.
    ArrangePlayers(player, d.fromSquare, d.toSquare);
    SquareBehavior* square = SquareAt(d.toSquare);
    if (!square) {
        engine::Log::Warning("Landing ignored: square " + std::to_string(d.toSquare) +
                             " is not on the board");
        return;
    }
    switch (square->squareType) {
        case SquareType::PROPERTY:
        case SquareType::GAS_STATION:
            HandleProperty(square, player);
            break;
        case SquareType::LUCK:
            HandleChanceCard(player, Chance_Card_type::LUCK);
            break;
        case SquareType::COURT:
            HandleChanceCard(player, Chance_Card_type::COURT);
            break;
        case SquareType::CLUB: {
            // A member just gets the turn buttons. Anyone else gets OnClub with a flag that is
            // true while fewer than two players belong: with 0 or 1 members it is true, with 2 it
            // is false.
            const bool member =
                std::find(clubMembers.begin(), clubMembers.end(), player) != clubMembers.end();
            if (member)
                Raise(OnShowTurnButtons, player);
            else
                Raise(OnClub, player, clubMembers.size() < 2);
            break;
        }
        case SquareType::PRISON:
            Raise(OnJail, player);
            break;
        case SquareType::BUS:
            Raise(OnBus, player);
            break;
        default:
            // Square types without a rule of their own, START among them, still raise the buttons
            // so that the turn can go on.
            Raise(OnShowTurnButtons, player);
            break;
    }
}

// Tests run from cheapest outcome to worst, and each relies on the ones before it having failed:
// unowned, owned by the visitor, rent affordable, rent beyond the visitor's assets, and last a
// rent that selling or mortgaging could still cover.
void Board::HandleProperty(SquareBehavior* square, PlayerBehavior* player, bool /*isGasStation*/) {
    Property* property = square ? square->property : nullptr;
    if (!property || !player) {
        engine::Log::Warning("Ownable square without a deed: nothing to apply");
        // Even without a deed the buttons are raised, otherwise the player would be left with
        // nothing to continue the turn.
        Raise(OnShowTurnButtons, player);
        return;
    }
    if (!property->isOwned) {
        engine::Log::Info("Player landed on unclaimed Property");
        // The price is not looked at here: a balance of 2 is enough for the offer to be raised,
        // while 1 or less goes straight to the turn buttons.
        if (player->balance > 1) {
            auto d = std::make_shared<LandedOnUnclaimedEventData>();
            d->player = player;
            d->property = property;
            Raise(LandedOnUnclaimedProperty, this, d);
        } else {
            Raise(OnShowTurnButtons, player);
        }
    } else if (square->IsOwnedBy(player)) {
        Raise(OnShowTurnButtons, player);
    } else if (square->CanAffordRent(player)) {
        auto d = std::make_shared<ClaimedPropertyEventData>();
        d->property = property;
        d->player = player;
        Raise(LandedOnClaimedProperty, this, d);
    } else if (property->rent >= GetNetworth(player)) {
        StartBankruptcy(player, property->owner);
    } else {
        Raise(OnStartFundraising, this,
              std::make_shared<OnStartFundraisingEventData>(player, GetAssets(player), property));
    }
}

void Board::HandleChanceCard(PlayerBehavior* player, Chance_Card_type cardType) {
    if (!cardDeck) {
        engine::Log::Warning("Board has no card deck");
        return;
    }
    cardDeck->DrawChanceCard(player, cardType);
}

// Settles a debt that has no creditor. An affordable amount is taken directly and raises nothing
// from here; otherwise the choice is the same as for rent, so a debt of 300 against assets of 300
// is bankruptcy and against 301 is fundraising.
void Board::ForceReduceBalance(PlayerBehavior* player, std::int32_t amount) {
    if (!player) return;
    if (CanAfford(player->balance, amount)) {
        player->TryReduceBalance(amount);
    } else if (GetNetworth(player) <= amount) {
        StartBankruptcy(player);
    } else {
        Raise(OnStartFundraising, this,
              std::make_shared<OnStartFundraisingEventData>(player, GetAssets(player), amount));
    }
}

// Used for debts owed to no player, so benificaryName keeps its default.
void Board::StartBankruptcy(PlayerBehavior* player) {
    auto d = std::make_shared<OnBankruptcyEventData>();
    d->bankruptPlayer = player;
    d->playerSquares = OwnedSquares(player, false);
    Raise(OnBankruptcy, this, d);
}

void Board::StartBankruptcy(PlayerBehavior* player, const std::string& owner) {
    auto d = std::make_shared<OnBankruptcyEventData>();
    d->bankruptPlayer = player;
    d->benificaryName = owner;
    // Passing false takes in owned squares that are not of the property kind, and mortgaged ones
    // too, unlike GetAssets.
    d->playerSquares = OwnedSquares(player, false);
    Raise(OnBankruptcy, this, d);
}

// Lists what can still raise money: mortgaged deeds are left out. The deed is read without a null
// check, so this relies on IsOwnedBy being true only for squares that have one.
std::vector<FundraisingItem> Board::GetAssets(const PlayerBehavior* player) const {
    std::vector<FundraisingItem> assets;
    for (SquareBehavior* square : OwnedSquares(player, false))
        if (!square->property->isMortgaged) assets.emplace_back(square->property);
    return assets;
}

std::int32_t Board::GetNetworth(const PlayerBehavior* player) const {
    // Only the asset list goes into the sum, so the player's cash balance is not part of the
    // result.
    return FundraisingItem::GetTotalValue(GetAssets(player));
}

std::vector<Property*> Board::GetAllProperties() const {
    std::vector<Property*> list;
    for (SquareBehavior* square : squares)
        if (square->IsProperty() && square->property) list.push_back(square->property);
    return list;
}

// The result keeps board order, because the squares are walked by number.
std::vector<SquareBehavior*> Board::OwnedSquares(const PlayerBehavior* player,
                                                 bool propertiesOnly) const {
    std::vector<SquareBehavior*> owned;
    for (SquareBehavior* square : squares) {
        if (propertiesOnly && !square->IsProperty()) continue;
        if (square->IsOwnedBy(player)) owned.push_back(square);
    }
    return owned;
}

// --- Movement paths ---
namespace {

std::int32_t Wrap(std::int32_t square, std::int32_t count) {
    // The C++ remainder takes the sign of the left operand, so negatives need the shift: on 32
    // squares -1 gives remainder -1 and then 31. The count must not be 0.
    const std::int32_t r = square % count;
    return r < 0 ? r + count : r;
}

}  // namespace

std::int32_t Board::GetNextSquareNumber(std::int32_t currentSquare) const {
    const auto count = static_cast<std::int32_t>(squares.size());
    if (count == 0) return 0;
    // The inner wrap brings any input onto the board before 1 is added, which also avoids overflow
    // at the largest integer; the outer one turns the last square into 0.
    return Wrap(Wrap(currentSquare, count) + 1, count);
}

// Counts forward steps only. On 32 squares, 5 to 9 is 4 and 30 to 2 is 2 + 32 - 30 = 4. Equal
// squares give 32, a full lap rather than 0. Both numbers should already be on the board.
std::int32_t Board::CalcDistance(std::int32_t startSquare, std::int32_t endSquare) const {
    const auto count = static_cast<std::int32_t>(squares.size());
    return startSquare < endSquare ? endSquare - startSquare : endSquare + count - startSquare;
}

std::vector<BoardMovment> Board::GetJumpPositions(std::int32_t currentSquare, std::int32_t steps) {
    std::vector<BoardMovment> path;
    if (squares.empty() || steps <= 0) return path;
    std::int32_t k = Wrap(currentSquare, static_cast<std::int32_t>(squares.size()));
    path.reserve(static_cast<std::size_t>(steps));
    for (std::int32_t i = 0; i < steps; ++i) {
        k = GetNextSquareNumber(k);
        const SquareBehavior* q = squares[static_cast<std::size_t>(k)];
        const bool last = i == steps - 1;
        // Every square passed gets a waypoint, but only the last asks for a landing spot; the
        // others use the jumping position. Corners are flagged so that the token turns there.
        path.emplace_back(last ? q->LandPlayer() : q->GetJumpingPosition(), k, q->IsCorner(), last,
                          false);
    }
    return path;
}

std::vector<BoardMovment> Board::GetSlidePositions(std::int32_t currentSquare,
                                                   std::int32_t targetSquare) {
    std::vector<BoardMovment> path;
    if (squares.empty()) return path;
    const auto count = static_cast<std::int32_t>(squares.size());
    // A target off the board would give a path that never lands where it says.
    std::int32_t k = Wrap(currentSquare, count);
    const std::int32_t d = CalcDistance(k, Wrap(targetSquare, count));
    // A glide needs waypoints only where it bends or ends, so plain squares in between are
    // skipped. A slide from 6 to 11 with a corner at 8 yields two waypoints, 8 and 11. If start
    // and target are equal, CalcDistance makes it a whole lap.
    for (std::int32_t i = 0; i < d; ++i) {
        k = GetNextSquareNumber(k);
        const SquareBehavior* q = squares[static_cast<std::size_t>(k)];
        if (i == d - 1)
            path.emplace_back(q->LandPlayer(), k, q->IsCorner(), true, true);
        else if (q->IsCorner())
            path.emplace_back(q->GetJumpingPosition(), k, true, false, true);
    }
    return path;
}

Movements Board::GetCornerType(const SquareBehavior* square) const {
    if (!square) return Movements::CORNER4;
    switch (square->squareType) {
        case SquareType::START:
            return Movements::CORNER1;
        case SquareType::CLUB:
            return Movements::CORNER2;
        case SquareType::BUS:
            return Movements::CORNER3;
        default:
            // The fourth corner has no case of its own; it shares this value with null and with
            // squares that are not corners.
            return Movements::CORNER4;
    }
}

void Board::InsertPlayerInStart(PlayerBehavior* player, bool isLast) {
    if (!player) return;
    for (SquareBehavior* square : squares) {
        if (square->squareType != SquareType::START) continue;
        // The landing spot is asked for before the player is inserted, and the token glides there
        // only when isLast is set.
        if (isLast) player->Slide(square->LandPlayer());
        square->InsertPlayer(player);
        return;
    }
    engine::Log::Warning("The board has no START square to place a token on");
}

void Board::ArrangePlayers(PlayerBehavior* player, std::int32_t fromSquare, std::int32_t toSquare) {
    // Removal comes first so that a player who lands on the same square is taken off and then put
    // back. A number off the board skips its half.
    if (SquareBehavior* from = SquareAt(fromSquare)) from->RemovePlayer(player);
    if (SquareBehavior* to = SquareAt(toSquare)) to->InsertPlayer(player);
}

// --- Selection modes ---

void Board::ToggleUpgrading(PlayerBehavior* player) {
    // The other mode has to be switched off first; a second press in the same mode clears the
    // highlight and returns to IDLE.
    if (state == BoardState::MORTGAGING || state == BoardState::TRADING) return;
    if (state == BoardState::UPGRADING) {
        UndoSquareHighlight();
        state = BoardState::IDLE;
        return;
    }
    ShowUpgradableProperties(player);
    state = BoardState::UPGRADING;
}

void Board::ToggleMortgaging(PlayerBehavior* player) {
    if (state == BoardState::UPGRADING || state == BoardState::TRADING) return;
    if (state == BoardState::MORTGAGING) {
        UndoSquareHighlight();
        state = BoardState::IDLE;
        return;
    }
    ShowMortgagableProperties(player);
    state = BoardState::MORTGAGING;
}

void Board::ShowUpgradableProperties(const PlayerBehavior* player) {
    const std::vector<SquareBehavior*> mine = OwnedSquares(player, true);
    for (SquareBehavior* square : squares) {
        const bool owned = std::find(mine.begin(), mine.end(), square) != mine.end();
        const Property* deed = square->property;
        // The owned test must stay first: deed may be null on other squares, and the short circuit
        // keeps it from being read there.
        if (owned && ContainsAllOfColor(mine, deed->propertyColor) && !deed->isMortgaged &&
            !deed->IsFullyUpgraded())
            square->MakeUpgradeable();
        else
            square->MakeUnselectable();
    }
}

bool Board::ContainsAllOfColor(const std::vector<SquareBehavior*>& playerSquares,
                               Property_Color color) const {
    auto group = colors.find(color);
    // A colour with no group on this board has nothing missing, so it counts as complete.
    if (group == colors.end()) return true;
    for (SquareBehavior* square : group->second) {
        if (std::find(playerSquares.begin(), playerSquares.end(), square) != playerSquares.end())
            continue;
        // The first missing square settles it: holding two of a group of three logs the third and
        // returns false.
        engine::Log::Info("Property : " + square->property->propertyName +
                          " is is missing, color: " + PropertyColorName(color));
        return false;
    }
    return true;
}

void Board::ShowMortgagableProperties(const PlayerBehavior* player) {
    for (SquareBehavior* square : squares) {
        // There is no test for isMortgaged, so deeds already mortgaged are marked as well.
        if (square->IsProperty() && square->IsOwnedBy(player))
            square->MakeMortgagable();
        else
            square->MakeUnselectable();
    }
}

void Board::ShowTradeableProperties(const PlayerBehavior* trader, const PlayerBehavior* tradee) {
    for (SquareBehavior* square : squares) {
        // Either party's squares qualify, whatever their type, since the ownership test stands
        // alone here.
        if (square->IsOwnedBy(trader) || square->IsOwnedBy(tradee))
            square->MakeTradeable();
        else
            square->MakeUnselectable();
    }
}

void Board::ShowExchangedProperties(const std::vector<SquareBehavior*>& exchangedSquares) {
    for (SquareBehavior* square : squares) {
        if (std::find(exchangedSquares.begin(), exchangedSquares.end(), square) !=
            exchangedSquares.end())
            square->MakeVisible();
        else
            square->MakeUnselectable();
    }
}

void Board::UndoSquareHighlight() {
    for (SquareBehavior* square : squares) square->MakeIdle();
}

void Board::MakeAllUnselectable() {
    for (SquareBehavior* square : squares) square->MakeUnselectable();
}

}  // namespace aqar
