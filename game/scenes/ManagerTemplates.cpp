#include "game/scenes/ManagerTemplates.h"

#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/fundraising/FundraisingManager.h"

namespace aqar {

engine::Template MakeFundraisingManagerTemplate() {
    return engine::Template("FundraisingManager", [](engine::GameObject& root) {
        root.AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnFundraisingConfirmed));
        root.AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnGetPlayerByName));
        root.AddComponent<FundraisingManager>();
    });
}

}  // namespace aqar
