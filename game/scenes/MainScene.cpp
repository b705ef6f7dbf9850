#include "game/scenes/MainScene.h"

#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "game/camera/BoardBounds.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"
#include "game/hud/GameMenu.h"
#include "game/hud/HUDManager.h"
#include "game/hud/LogPanel.h"
#include "game/hud/ModeHint.h"
#include "game/hud/SpeedControl.h"
#include "game/log/EventLog.h"
#include "game/log/GameSeed.h"
#include "game/pace/PaceController.h"
#include "game/players/Consts.h"
#include "game/players/GameManager.h"
#include "game/players/Players.h"
#include "game/scenes/AuctionTradeTemplates.h"
#include "game/scenes/BoardBuilder.h"
#include "game/scenes/CameraBuilder.h"
#include "game/scenes/DiceBuilder.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/SeatTemplates.h"
#include "game/sound/SoundControls.h"

namespace aqar {

namespace {
void AddPlayersListeners(engine::GameObject* object) {
    AddListeners(*object, Players::Listeners());
}

GameManager* AddGameManager(engine::GameObject* object) {
    auto* manager = object->AddComponent<GameManager>();
    manager->fundraisingManager = MakeFundraisingManagerTemplate();
    manager->auctionManager = MakeAuctionManagerTemplate();
    manager->tradingManager = MakeTradingManagerTemplate();
    AddListeners(*object, GameManager::Listeners());
    return manager;
}

Consts* AddConsts(engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("Consts", parent);
    auto* consts = object->AddComponent<Consts>();
    ConfigureSeats(*consts);
    return consts;
}
}  // namespace

// The scene's build in stages, so that a background load can spread it over frames and report
// its progress; the parts built by one stage are handed to the next.
struct MainSceneStages {
    std::shared_ptr<const BoardContent> content;
    engine::GameObject* root = nullptr;
    engine::GameObject* playersObject = nullptr;
    GameManager* manager = nullptr;
    Board* board = nullptr;
    Consts* consts = nullptr;

    void Managers() {
        GameSeed::BeginGame();
        // Before every other listener: a roll is logged before the move it causes.
        EventLog::Create();
        // The pace hears a turn open before the HUD starts its roll, so a skip asked in that
        // roll holds for the turn, and before its own controls show the new state.
        PaceController::AddTo(engine::GameObject::Create("Pace"));
        root = engine::GameObject::Create("GameManager");
        playersObject = engine::GameObject::Create("Players", root);
        AddPlayersListeners(playersObject);
        manager = AddGameManager(root);
    }
    void BoardAndDice() {
        board = BoardBuilder::Build(*content, root);
        DiceBuilder::Build(root);
    }
    void SeatsAndCamera() {
        consts = AddConsts(root);
        CameraBuilder::Build(nullptr, BoardBounds::FromContent(*content));
    }
    // After the game manager's listeners (it must hear OnStartFundraising first) and before
    // the players component, whose creation opens the first turn the HUD must show.
    void Hud() {
        HUDManager* hud = BuildHud(*manager, *consts);
        hud->AuctionUI = MakeAuctionUITemplate();
        hud->TradingUI = MakeTradingUITemplate();
        // Its own canvas: the HUD manager's buttons stay the game UI's alone.
        SoundControls::BuildBoardToggle();
        SpeedControl::Build();
        LogPanel::Build();
        ModeHint::Build(*manager, *hud, *GameMenu::Build());
        if (EventLog* log = EventLog::Find()) {
            engine::Handle<HUDManager> shown = hud->HandleAs<HUDManager>();
            log->onNotice = [shown](const std::string& text) {
                if (HUDManager* manager = shown.Get()) manager->AddAlert(text);
            };
        }
    }
    void Seats() {
        auto* players = playersObject->AddComponent<Players>();
        players->consts = consts;
        players->board = board;
        players->startBalance = content->startBalance;
    }
};

void BuildMainScene(const BoardContent& content) {
    MainSceneStages stages;
    stages.content = std::make_shared<const BoardContent>(content);
    stages.Managers();
    stages.BoardAndDice();
    stages.SeatsAndCamera();
    stages.Hud();
    stages.Seats();
}

void AddMainSceneSteps(const BoardContent& content, engine::SceneBuild& build) {
    auto stages = std::make_shared<MainSceneStages>();
    stages->content = std::make_shared<const BoardContent>(content);
    stages->Managers();
    build.AddStep([stages] { stages->BoardAndDice(); });
    build.AddStep([stages] { stages->SeatsAndCamera(); });
    build.AddStep([stages] { stages->Hud(); });
    build.AddStep([stages] { stages->Seats(); });
}

int RegisterMainScene(const BoardContent& content) {
    return engine::SceneManager::RegisterScene(
        "Main", [content](engine::SceneBuild& build) { AddMainSceneSteps(content, build); });
}

}  // namespace aqar
