/*
 * Takes a SaveGame from a running game and puts one back into a game whose seats have just been
 * built. Players are pointers in the game and seat indices in the save: Capture maps one way
 * through Indices and the tokens, Apply the other way through bySeat and Tokens. Apply checks the
 * seats before it changes anything, then settles seats, turn, lists, deeds and generator in that
 * order. It counts on a save already checked by SaveGame::FromText, since it uses the save's seat
 * indices without a range test.
 */
#include "game/save/SaveState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/board/Board.h"
#include "game/board/EnumNames.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"

namespace aqar {

namespace {

std::string RungName(Addon addon) {
    const auto& ladder = EnumNames<Addon>::values;
    // RungNames is built from this same ladder, so position i means the same addon in both.
    for (std::size_t i = 0; i < ladder.size(); ++i)
        if (ladder[i].second == addon) return RungNames()[i];
    return RungNames().front();
}

// Steps up the ladder from none.
int RungStep(const std::string& rung) {
    const std::vector<std::string>& names = RungNames();
    const auto at = std::find(names.begin(), names.end(), rung);
    // An unknown name counts as no step at all; the third name on the ladder gives 2.
    return at == names.end() ? 0 : static_cast<int>(at - names.begin());
}

// Seat indices of the listed players, found by comparing with the seats' tokens: a list may
// still name a token destroyed at its bankruptcy. playingOnly leaves such seats out.
std::vector<int> Indices(const std::vector<PlayerBehavior*>& list,
                         const std::vector<const PlayerBehavior*>& tokens,
                         const std::vector<PlayerBehavior*>& playing, bool playingOnly) {
    // Repeats are kept, so a player listed twice for skips gives its index twice. The pointers are
    // compared and not followed.
    std::vector<int> out;
    for (const PlayerBehavior* p : list) {
        const auto seat = std::find(tokens.begin(), tokens.end(), p);
        if (seat == tokens.end()) continue;
        if (playingOnly && std::find(playing.begin(), playing.end(), p) == playing.end()) continue;
        out.push_back(static_cast<int>(seat - tokens.begin()));
    }
    return out;
}

std::vector<PlayerBehavior*> Tokens(const std::vector<int>& seats,
                                    const std::vector<PlayerBehavior*>& bySeat) {
    std::vector<PlayerBehavior*> out;
    for (int seat : seats) out.push_back(bySeat[static_cast<std::size_t>(seat)]);
    return out;
}

void PlaceToken(Board& board, PlayerBehavior* token, int square) {
    // currentSquare must still hold the old square here, since it is passed on as such; it is
    // overwritten only afterwards.
    board.ArrangePlayers(token, token->currentSquare, square);
    token->currentSquare = square;
    if (SquareBehavior* at = board.SquareAt(square)) {
        // The token is taken to stand last among the m players there: with three of them it asks
        // for position 2.
        const int m = static_cast<int>(at->players.size());
        token->Slide(at->GetPlacementPosition(m, m - 1));
    }
}

void ApplyDeed(const SavedDeed& deed, Board& board, const std::vector<PlayerBehavior*>& bySeat) {
    SquareBehavior* square = board.SquareAt(deed.square);
    // A deed of the bank is left as the board was built, so Apply expects a fresh board and not
    // one in play.
    if (!square || !square->property || deed.owner < 0) return;
    square->RestoreDeed(bySeat[static_cast<std::size_t>(deed.owner)], RungStep(deed.rung),
                        deed.mortgaged);
}

}  // namespace

std::vector<int> SaveState::DeedSquares(const Board& board) {
    std::vector<int> out;
    for (std::size_t i = 0; i < board.squares.size(); ++i)
        if (board.squares[i] && board.squares[i]->property) out.push_back(static_cast<int>(i));
    return out;
}

namespace {
// A strong computer is its own kind, so a resumed seat plays as it did.
std::string SeatKind(const Players& players, std::size_t seat, bool computer) {
    if (!computer) return "person";
    const bool strong = seat < players.computerLevels.size() &&
                        players.computerLevels[seat] == ComputerLevel::STRONG;
    return strong ? "strong" : "computer";
}
}  // namespace

SaveGame SaveState::Capture(const Players& players,
                            const std::vector<const PlayerBehavior*>& tokens) {
    SaveGame save;
    const std::size_t seatCount = std::min<std::size_t>(players.playersList.size(), 4);
    save.seats.resize(seatCount);
    for (std::size_t i = 0; i < seatCount; ++i) {
        // Each seat starts as out, with an empty name and zeros, and those with an active player
        // are overwritten below. What remains out is a player who has left the game.
        save.seats[i].out = true;
        save.seats[i].kind = SeatKind(players, i, players.playersList[i]);
    }
    for (const PlayerBehavior* p : players.activePlayers) {
        if (p->index < 0 || p->index >= static_cast<int>(seatCount)) continue;
        SavedSeat& seat = save.seats[static_cast<std::size_t>(p->index)];
        seat = {SeatKind(players, static_cast<std::size_t>(p->index), p->isComputer),
                p->playerName,
                false,
                p->balance,
                p->currentSquare,
                p->jailCards};
    }
    if (const PlayerBehavior* p = players.GetCurrentPlayer()) save.opening = p->index;
    // Prisoners and skips leave out seats that no longer play and the club keeps them, because the
    // reader in SaveGame.cpp allows such a seat in the club alone.
    save.prisoners = Indices(players.prisoners, tokens, players.activePlayers, true);
    save.skips = Indices(players.skipPlayers, tokens, players.activePlayers, true);
    if (const Board* board = players.board) {
        save.club = Indices(board->clubMembers, tokens, players.activePlayers, false);
        for (int i : DeedSquares(*board)) {
            const Property* deed = board->squares[static_cast<std::size_t>(i)]->property;
            // An owner who is no longer active is written as the bank, since the reader refuses a
            // deed held by a seat that is out.
            const PlayerBehavior* owner =
                deed->isOwned ? players.FindActivePlayer(deed->owner) : nullptr;
            save.deeds.push_back(
                {i, owner ? owner->index : -1, RungName(deed->addon), deed->isMortgaged});
        }
    }
    save.random = engine::Random::State();
    save.seed = engine::Random::Seed();
    return save;
}

bool SaveState::Apply(const SaveGame& save, Players& players) {
    Board* board = players.board;
    std::vector<PlayerBehavior*> bySeat(save.seats.size(), nullptr);
    for (PlayerBehavior* p : players.activePlayers)
        if (p->index >= 0 && p->index < static_cast<int>(bySeat.size())) bySeat[p->index] = p;
    // Equal counts and no empty slot together mean one token for each seat: indices 0, 0 and 2 for
    // three seats would leave slot 1 null.
    if (!board || players.activePlayers.size() != save.seats.size() ||
        std::count(bySeat.begin(), bySeat.end(), nullptr) > 0) {
        engine::Log::Warning("save: the seats built do not match the save's; not resumed");
        return false;
    }
    std::vector<PlayerBehavior*> playing;
    for (std::size_t i = 0; i < save.seats.size(); ++i) {
        const SavedSeat& seat = save.seats[i];
        PlayerBehavior* token = bySeat[i];
        if (seat.out) {
            // Taken off its square first, so the square does not keep a token about to be
            // destroyed.
            if (SquareBehavior* at = board->SquareAt(token->currentSquare)) at->RemovePlayer(token);
            // The pointer stays in bySeat: the club still counts a member gone bankrupt.
            engine::GameObject::Destroy(token->gameObject());
            continue;
        }
        token->balance = seat.balance;
        token->jailCards = seat.jailCards;
        PlaceToken(*board, token, seat.square);
        playing.push_back(token);
    }
    players.activePlayers = playing;
    const auto opening =
        std::find(playing.begin(), playing.end(), bySeat[static_cast<std::size_t>(save.opening)]);
    // This is a position in playing, not a seat: with seat 0 out of three and the turn opening for
    // seat 2, it is 1. FromText has made sure the opening seat still plays, so the search finds
    // it.
    players.currentPlayer = static_cast<int>(opening - playing.begin());
    players.prisoners = Tokens(save.prisoners, bySeat);
    players.skipPlayers = Tokens(save.skips, bySeat);
    board->clubMembers = Tokens(save.club, bySeat);
    for (const SavedDeed& deed : save.deeds) ApplyDeed(deed, *board, bySeat);
    // Set after the tokens and deeds are in place, so that a number drawn on the way there would
    // not shift the saved sequence.
    engine::Random::SetState(save.random);
    engine::Random::SetSeed(save.seed);
    return true;
}

}  // namespace aqar
