/*
 * Wraps the making of a fundraising manager in a template whose builder, run on the root it is
 * given, attaches the listeners first and the manager component second.
 */
#include "game/scenes/ManagerTemplates.h"

#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"
#include "game/fundraising/FundraisingManager.h"

namespace aqar {

engine::Template MakeFundraisingManagerTemplate() {
    return engine::Template("FundraisingManager", [](engine::GameObject& root) {
        AddListeners(root, FundraisingManager::Listeners());
        root.AddComponent<FundraisingManager>();
    });
}

}  // namespace aqar
