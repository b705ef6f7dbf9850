/*
 * Puts one listener per cue on an object and binds them to a single open-or-closed callback, both
 * by walking the same table, so its order alone ties a listener to its meaning.
 */
#include "game/events/ScreenCues.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"

namespace aqar {

const ScreenCue kScreenCues[4] = {{Channels::OnEnterAuction, true},
                                  {Channels::OnExitAuction, false},
                                  {Channels::OnEnterTrade, true},
                                  {Channels::OnCancelTrading, false}};

void AddScreenCueListeners(engine::GameObject& object) {
    for (const ScreenCue& cue : kScreenCues)
        object.AddComponent<GameEventListener>(&GameEvent::Get(cue.channel));
}

void BindScreenCues(const std::vector<GameEventListener*>& listeners, std::size_t first,
                    std::function<void(bool open)> onChange) {
    // Stops at the shorter of the two lists: with first 2 and five listeners, indices 2, 3 and 4
    // take the first three cues.
    for (std::size_t i = 0; i < std::size(kScreenCues) && first + i < listeners.size(); ++i) {
        const bool open = kScreenCues[i].opens;
        listeners[first + i]->response.AddListener(
            [onChange, open](engine::Component*, const Payload&) { onChange(open); });
    }
}

}  // namespace aqar
