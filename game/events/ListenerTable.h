#pragma once
// An owner's listener fields declared once, in position order: the channel each position
// hears and the field that takes it. Builders add the listener components from the table and
// the owner's set-up takes them back through it, so the order is written in one place.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/events/Channel.h"
#include "game/events/GameEventListener.h"

namespace aqar {

template <class Owner>
struct ListenerSlot {
    const ChannelBase* channel;
    std::string_view field;
    GameEventListener* Owner::*member;
};

template <class Owner>
using ListenerTable = std::span<const ListenerSlot<Owner>>;

// Adds one listener component per slot to object, in table order.
template <class Owner>
void AddListeners(engine::GameObject& object, ListenerTable<Owner> table) {
    for (const ListenerSlot<Owner>& slot : table)
        object.AddComponent<GameEventListener>(&slot.channel->event());
}

// Takes the listener components of owner's object by position into the first `count` fields
// of the table. A position that is missing or hears another channel leaves its field null
// and logs one error naming the owner and the field.
template <class Owner>
void BindListeners(Owner& owner, std::string_view ownerName, ListenerTable<Owner> table,
                   std::size_t count = static_cast<std::size_t>(-1)) {
    const std::vector<GameEventListener*> found =
        owner.gameObject()->template GetComponents<GameEventListener>();
    for (std::size_t i = 0; i < table.size() && i < count; ++i) {
        const ListenerSlot<Owner>& slot = table[i];
        GameEventListener* listener = i < found.size() ? found[i] : nullptr;
        owner.*slot.member = nullptr;
        if (listener && listener->gameEvent == &slot.channel->event()) {
            owner.*slot.member = listener;
            listener->ownerName = ownerName;
            listener->fieldName = slot.field;
            continue;
        }
        const std::string heard = !listener             ? "is missing"
                                  : listener->gameEvent ? "hears " + listener->gameEvent->name()
                                                        : "hears no channel";
        engine::Log::Error(std::string(ownerName) + "." + std::string(slot.field) + ": listener " +
                           std::to_string(i) + " for " + std::string(slot.channel->name()) + " " +
                           heard + "; not bound");
    }
}

}  // namespace aqar
