#pragma once
// A named channel; exactly one per name for the whole run. Raise hands the sender and the
// payload to every registered listener in registration order, re-reading the list at every
// step, so listeners registered during a raise are reached by it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/Payload.h"

namespace aqar {

class GameEventListener;

class GameEvent {
  public:
    // Created on first use; the same object for that name afterwards.
    static GameEvent& Get(std::string_view name);

    explicit GameEvent(std::string name) : name_(std::move(name)) {}
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    const std::string& name() const { return name_; }
    // No copy of the list is taken: see the class comment.
    void Raise(engine::Component* sender, const Payload& data = {});
    // Appends unless already present.
    void RegisterListener(GameEventListener* l);
    // Removes if present; later entries move up.
    void UnregisterListener(GameEventListener* l);
    const std::vector<GameEventListener*>& listeners() const { return listeners_; }
    // How many raises of any channel have ended in this run: the game's state changes inside
    // raises, so a reader that polls it may skip frames in which this count stayed the same.
    static std::uint64_t RaisesEnded();

    // Called as every raise starts, before any listener: for tracing a run. One at a time;
    // an empty function removes it.
    using RaiseObserver = std::function<void(const GameEvent&, engine::Component*, const Payload&)>;
    static void SetRaiseObserver(RaiseObserver observer);
    // Called as each listener is reached, and as every raise ends; the same rules as above.
    using DeliveryObserver = std::function<void(const GameEvent&, const GameEventListener&)>;
    using EndObserver = std::function<void(const GameEvent&)>;
    static void SetDeliveryObserver(DeliveryObserver observer);
    static void SetEndObserver(EndObserver observer);

  private:
    std::string name_;
    std::vector<GameEventListener*> listeners_;
};

}  // namespace aqar
