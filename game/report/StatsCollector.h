#pragma once
// Counts what a headless game does by listening to its channels: landings, rent, purchases,
// cards, prison stays, money over the turns. It only listens and reads; nothing in the game
// knows it is there. Create it before the board scene loads, so that its listeners come first
// on every channel and it hears the first turn and each record before the rules act on it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/events/Channels.h"
#include "game/events/Listen.h"
#include "game/report/GameStats.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace aqar {

class Board;
class Payload;
class PlayerBehavior;
class Property;

class StatsCollector {
  public:
    // seatKinds: one letter per seat, as on the command line ("CCCC").
    StatsCollector(std::string seatKinds, std::uint64_t seed);
    ~StatsCollector();
    StatsCollector(const StatsCollector&) = delete;
    StatsCollector& operator=(const StatsCollector&) = delete;

    const GameStats& stats() const { return stats_; }

  private:
    struct Pending {  // a rent owed to an owner, until the owner's balance rises
        std::string owner;
        int square = -1;
    };
    struct Prison {  // the jail options of the turn now open
        bool open = false;
        bool rolled = false;
    };

    void ListenTurns();
    void ListenMoney();
    void ListenDeeds();
    template <class T, class F>
    void On(const Channel<T>& channel, F handler) {
        ListenOn(*object_, channel, std::move(handler));
    }
    void OnSetup(const std::vector<PlayerBehavior*>& players);
    void OnTurn();
    void OnLanded(engine::Component* sender, int toSquare);
    void OnBalance(engine::Component* sender, int balance);
    void OnCard(const std::string& text);
    void OnLeaveJail();
    void Invest(const Property* deed, const std::string& payer);
    void Count(const std::string& action, int by = 1) { stats_.actions[action] += by; }
    int SquareOf(const Property* deed) const;
    int SeatOf(const std::string& name) const;
    int LastLanding(const std::string& name) const;

    GameStats stats_;
    std::string seatKinds_;
    engine::GameObject* object_ = nullptr;
    engine::Handle<Board> board_;
    std::map<std::string, int> lastBalance_, lastChange_, walked_, lastLanding_;
    std::map<std::string, bool> sliding_;  // a card's move is on its way
    std::map<std::string, engine::Handle<PlayerBehavior>> tokens_;
    std::vector<Pending> pending_;
    Prison prison_;
    bool inAuction_ = false;
};

}  // namespace aqar
