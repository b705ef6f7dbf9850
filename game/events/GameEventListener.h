#pragma once
// A component that hears one channel: registered on it while enabled and live, unregistered
// when disabled or destroyed. Its owner adds one handler to `response`.

#include <string_view>

#include "engine/core/Component.h"
#include "game/events/CustomGameEvent.h"
#include "game/events/Payload.h"

namespace aqar {

class GameEvent;

class GameEventListener : public engine::Component {
  public:
    explicit GameEventListener(GameEvent* channel = nullptr) : gameEvent(channel) {}
    ~GameEventListener() override;

    GameEvent* gameEvent = nullptr;  // configured by the scene builder
    CustomGameEvent response;
    // Set by the owner's set-up when it takes this listener into a field: for traces and maps.
    std::string_view ownerName;
    std::string_view fieldName;

    void OnEventRaised(engine::Component* sender, const Payload& data);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The channel this listener joined, so it leaves that one even if gameEvent was changed.
    GameEvent* registeredOn_ = nullptr;
};

}  // namespace aqar
