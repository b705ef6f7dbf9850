/*
 * Keeps the program's channels in one map by name and delivers raises to their listeners. Get
 * finds or creates a channel; Raise then calls the raise observer, each listener preceded by the
 * delivery observer, and last the end observer. The registry, the observers and the count of ended
 * raises are shared by all channels and have no locking, so they belong to one thread.
 */
#include "game/events/GameEvent.h"

#include <algorithm>
#include <map>
#include <memory>

#include "game/events/GameEventListener.h"

namespace aqar {

namespace {

using Registry = std::map<std::string, std::unique_ptr<GameEvent>, std::less<>>;

Registry& Channels() {
    // Never destroyed: listeners torn down at exit still unregister from a live channel.
    static Registry* registry = new Registry();
    return *registry;
}

GameEvent::RaiseObserver& Observer() {
    static GameEvent::RaiseObserver observer;
    return observer;
}

GameEvent::DeliveryObserver& Delivery() {
    static GameEvent::DeliveryObserver observer;
    return observer;
}

GameEvent::EndObserver& End() {
    static GameEvent::EndObserver observer;
    return observer;
}

std::uint64_t raisesEnded = 0;

}  // namespace

void GameEvent::SetRaiseObserver(RaiseObserver observer) {
    Observer() = std::move(observer);
}

void GameEvent::SetDeliveryObserver(DeliveryObserver observer) {
    Delivery() = std::move(observer);
}

void GameEvent::SetEndObserver(EndObserver observer) {
    End() = std::move(observer);
}

GameEvent& GameEvent::Get(std::string_view name) {
    Registry& registry = Channels();
    auto found = registry.find(name);
    if (found != registry.end()) return *found->second;
    auto channel = std::make_unique<GameEvent>(std::string(name));
    // Moving the unique_ptr into the map leaves the GameEvent where it is, so this reference stays
    // valid.
    GameEvent& ref = *channel;
    registry.emplace(std::string(name), std::move(channel));
    return ref;
}

void GameEvent::Raise(engine::Component* sender, const Payload& data) {
    if (const RaiseObserver& observer = Observer()) observer(*this, sender, data);
    // Index and size re-read each step: a listener registered by a handler is reached last,
    // and the list may reallocate under us.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // Fetched anew for each listener, so an observer set by a handler takes effect from the
        // next one.
        if (const DeliveryObserver& delivery = Delivery()) delivery(*this, *listeners_[i]);
        listeners_[i]->OnEventRaised(sender, data);
    }
    // Nested raises count first: if a handler raises once, the inner raise adds one, then the
    // outer. An exception from a handler skips both this and the end observer.
    ++raisesEnded;
    if (const EndObserver& end = End()) end(*this);
}

std::uint64_t GameEvent::RaisesEnded() {
    return raisesEnded;
}

void GameEvent::RegisterListener(GameEventListener* l) {
    // Null and repeated registrations are ignored, so a listener holds at most one place.
    if (!l) return;
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) return;
    listeners_.push_back(l);
}

void GameEvent::UnregisterListener(GameEventListener* l) {
    auto found = std::find(listeners_.begin(), listeners_.end(), l);
    if (found != listeners_.end()) listeners_.erase(found);
}

}  // namespace aqar
