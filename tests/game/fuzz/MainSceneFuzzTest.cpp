// The shipped Main scene with people at the device, pressed at random for thousands of frames:
// random points, random reachable widgets, drags and wheel turns, from a fixed seed. After every
// burst the game must still offer a way on and keep its books straight. When a game is won the
// winner card leads back to the menus, and the pointer plays on through them into a new game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzPointer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/auction/AuctionUI.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/fundraising/FundraisingManager.h"
#include "game/hud/FundraisingCard.h"
#include "game/hud/GameMenu.h"
#include "game/hud/HUDManager.h"
#include "game/menu/GameController.h"
#include "game/players/DiceController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"

namespace {

constexpr glm::vec2 kScreen{1280, 720};

struct FuzzCase {
    const char* name;
    std::vector<bool> seats;  // true = computer seat
    std::uint32_t seed;
    int frames;
    glm::vec2 screen{1280, 720};
};

std::ostream& operator<<(std::ostream& os, const FuzzCase& c) {
    return os << c.name;
}
std::string CaseName(const ::testing::TestParamInfo<FuzzCase>& param) {
    return param.param.name;
}

class MainSceneFuzz : public ::testing::TestWithParam<FuzzCase> {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Random::InitState(GetParam().seed);
        engine::Log::SetPrinting(false);
        engine::Canvas::SetScreenSize(GetParam().screen);
        log = std::make_unique<engine::LogCapture>();
        ASSERT_EQ(aqar::RegisterMenuScenes(), 0);
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::GameObject* menu = engine::GameObject::Create("GameController");
        menu->AddComponent<aqar::GameController>()->players = GetParam().seats;
        engine::GameObject::DontDestroyOnLoad(menu);
        engine::GameObject* probe = engine::GameObject::Create("FuzzProbe");
        engine::GameObject::DontDestroyOnLoad(probe);
        auto* turn = probe->AddComponent<aqar::GameEventListener>(
            &aqar::GameEvent::Get(aqar::Channels::OnEndTurn));
        turn->response.AddListener([this](engine::Component*, const aqar::Payload&) {
            ++turns;
            lastTurnAt = engine::Time::time();
        });
        auto* win = probe->AddComponent<aqar::GameEventListener>(
            &aqar::GameEvent::Get(aqar::Channels::OnDeclareWinner));
        win->response.AddListener([this](engine::Component*, const aqar::Payload&) {
            won = true;
            ++wins;
        });
        auto* setup = probe->AddComponent<aqar::GameEventListener>(
            &aqar::GameEvent::Get(aqar::Channels::OnSetupPlayers));
        setup->response.AddListener([this](engine::Component*, const aqar::Payload&) {
            won = false;
            ++games;
        });
        // The last raises, to tell how a failing run got where it is.
        aqar::GameEvent::SetRaiseObserver([this](const aqar::GameEvent& channel,
                                                 engine::Component* sender, const aqar::Payload&) {
            auto* player = dynamic_cast<aqar::PlayerBehavior*>(sender);
            recent.push_back(std::to_string(engine::Time::frameCount()) + " " + channel.name() +
                             " " +
                             (player   ? player->playerName
                              : sender ? sender->gameObject()->GetName()
                                       : ""));
            if (recent.size() > 40) recent.pop_front();
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
        engine::HeadlessLoop::RunFrames(2);
    }
    void TearDown() override {
        aqar::GameEvent::SetRaiseObserver({});
        log.reset();
        engine::Canvas::SetScreenSize(kScreen);
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Log::SetPrinting(true);
    }

    static std::string SceneName() {
        engine::Scene* scene = engine::SceneManager::ActiveSceneOrNull();
        return scene ? scene->name() : "";
    }
    static aqar::GameManager* Manager() {
        engine::GameObject* o = engine::GameObject::Find("GameManager");
        return o && !o->isDestroyed() ? o->GetComponent<aqar::GameManager>() : nullptr;
    }
    static aqar::HUDManager* Hud() {
        engine::GameObject* o = engine::GameObject::Find("HUD");
        return o && !o->isDestroyed() ? o->GetComponent<aqar::HUDManager>() : nullptr;
    }

    // Money may run below zero only while a debt is being raised: a fundraising manager or its
    // card is alive, or its display waits in the HUD's queue.
    static bool Fundraising(const aqar::GameManager& gm, const aqar::HUDManager& hud) {
        auto alive = [](const auto& components) {
            return std::any_of(components.begin(), components.end(),
                               [](auto* c) { return !c->gameObject()->isDestroyed(); });
        };
        return !hud.queue.empty() ||
               alive(gm.gameObject()->GetComponentsInChildren<aqar::FundraisingManager>(true)) ||
               alive(hud.gameObject()->GetComponentsInChildren<aqar::FundraisingCard>(true));
    }

    // The books of the game in the Main scene, as any moment between frames must keep them.
    void CheckInvariants(const std::string& where) {
        aqar::GameManager* gm = Manager();
        aqar::HUDManager* hud = Hud();
        ASSERT_TRUE(gm && hud) << where << ": Main is active but its managers are gone";
        const std::vector<aqar::PlayerBehavior*>& live = gm->players->activePlayers;
        ASSERT_FALSE(live.empty()) << where;
        std::set<std::string> names;
        for (aqar::PlayerBehavior* p : live) {
            ASSERT_FALSE(p->isDead) << where << ": " << p->playerName << " is out but still seated";
            names.insert(p->playerName);
        }
        if (!won) {
            aqar::PlayerBehavior* current = gm->players->GetCurrentPlayer();
            ASSERT_NE(current, nullptr) << where << ": no current player";
            ASSERT_TRUE(std::find(live.begin(), live.end(), current) != live.end())
                << where << ": the current player " << current->playerName << " is not in the game";
        }
        if (!Fundraising(*gm, *hud)) {
            for (aqar::PlayerBehavior* p : live) {
                ASSERT_GE(p->balance, 0)
                    << where << ": " << p->playerName << " is below zero outside fundraising";
            }
        }
        for (aqar::SquareBehavior* square : gm->board->squares) {
            const aqar::Property* deed = square->property;
            if (!deed || deed->owner.empty()) continue;
            ASSERT_TRUE(names.count(deed->owner))
                << where << ": " << deed->propertyName << " is held by " << deed->owner
                << ", who is not in the game";
        }
    }

    // Some way on exists: a computer's turn is under way (its roll, its moves, its auction run
    // on their own), or the dice, an auction's countdown or a timed wait (a card's timer, the
    // token's jumps, the trade pause) are running, or a person can press a widget.
    std::string NoWayOn() {
        aqar::GameManager* gm = Manager();
        aqar::HUDManager* hud = Hud();
        aqar::PlayerBehavior* current = gm->players->GetCurrentPlayer();
        if (!won && current && current->isComputer) return "";
        if (hud->isRollInFlight() || gm->diceController->areRolling ||
            gm->diceController->presenting())
            return "";
        if (engine::Tweens::PlayingCount() > 0) return "";
        // The game's menu covers the board until it is left; the way on is inside it.
        engine::GameObject* menuCanvas = engine::GameObject::Find("MenuCanvas");
        auto* menu = menuCanvas ? menuCanvas->GetComponent<aqar::GameMenu>() : nullptr;
        if (menu && menu->page() != aqar::GameMenu::Page::CLOSED)
            return fuzztest::ReachableWidgets().empty() ? "the game's menu offers nothing to press"
                                                        : "";
        // A person at the turn buttons must be able to end the turn: the other three may
        // lead nowhere.
        engine::GameObject* ui = hud->GetGameUi();
        const bool isGameUi = ui && (ui->GetName() == "GameUI" || ui->GetName() == "GameUI(Clone)");
        const bool turnButtons = isGameUi && ui->childCount() > 4 && !ui->isDestroyed() &&
                                 ui->GetChild(0)->GetTransform().localScale().x == 1.0f;
        if (!won && current && !current->isComputer && turnButtons) {
            auto* endTurn = ui->GetChild(0)->GetComponent<engine::Selectable>();
            const std::vector<engine::Selectable*> reachable = fuzztest::ReachableWidgets();
            if (std::find(reachable.begin(), reachable.end(), endTurn) == reachable.end())
                return "the turn buttons are up but " + ui->GetChild(0)->GetName() +
                       " cannot be pressed; reachable: " + fuzztest::Describe(reachable);
        }
        // An auction sells by itself once its countdown runs.
        for (auto* auction : hud->gameObject()->GetComponentsInChildren<aqar::AuctionUI>(true))
            if (!auction->gameObject()->isDestroyed() && auction->isTimerOn) return "";
        if (!fuzztest::ReachableWidgets().empty()) return "";
        std::ostringstream why;
        why << "nothing to press and nothing running; current "
            << (current ? current->playerName : "(none)") << (won ? ", won" : "") << ", balances:";
        for (aqar::PlayerBehavior* p : gm->players->activePlayers)
            why << " " << p->playerName << " " << p->balance;
        why << ", HUD children:";
        for (const auto& child : hud->gameObject()->Children())
            why << " " << child->GetName() << (child->isDestroyed() ? "(destroyed)" : "");
        for (const engine::UiSystem::DrawItem& item : engine::UiSystem::DrawList()) {
            auto* w = item.graphic->gameObject()->GetComponentInParent<engine::Selectable>();
            if (!w) continue;
            auto* rect = w->gameObject()->GetComponent<engine::RectTransform>();
            engine::Selectable* top = engine::UiSystem::SelectableAt(rect->ScreenRect().center());
            why << "\n  " << w->gameObject()->GetName() << " interactable " << w->interactable
                << " rect " << rect->ScreenRect().min.x << "," << rect->ScreenRect().min.y << " "
                << rect->ScreenRect().max.x << "," << rect->ScreenRect().max.y << " top "
                << (top ? top->gameObject()->GetName() : "-");
        }
        why << "\nlast raises:";
        for (const std::string& r : recent) why << "\n  " << r;
        return why.str();
    }

    std::unique_ptr<engine::LogCapture> log;
    int turns = 0;
    std::deque<std::string> recent;
    int wins = 0;
    int games = 0;
    bool won = false;  // the game on the board has its winner
    float lastTurnAt = 0.0f;
};

TEST_P(MainSceneFuzz, RandomPressesNeverBreakTheGame) {
    const FuzzCase& c = GetParam();
    const int frames = c.frames * fuzztest::FrameFactor();
    fuzztest::FuzzPointer pointer(c.seed, c.screen);
    std::mt19937& rng = pointer.rng();
    int frame = 0, menuVisits = 0;
    std::string lastScene = SceneName();
    while (frame < frames) {
        // A burst: a quiet spell (the game runs on its own), or a busy one.
        const int length = std::uniform_int_distribution<int>(20, 240)(rng);
        const float pressChance = std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? 0.0f : 0.2f;
        for (int i = 0; i < length; ++i, ++frame) {
            pointer.Step(pressChance, 0.7f);
            engine::HeadlessLoop::RunFrames(1);
        }
        const std::string scene = SceneName();
        if (scene != lastScene && scene != "Main") ++menuVisits;
        lastScene = scene;
        if (scene != "Main") continue;
        if (!Manager() || !Manager()->players || Manager()->players->activePlayers.empty())
            continue;  // a new game's first frame
        const std::string where = "frame " + std::to_string(frame);
        ASSERT_NO_FATAL_FAILURE(CheckInvariants(where));
        // A card made late in a frame starts its timer on its first run, in the next frame.
        std::string stuck = NoWayOn();
        if (!stuck.empty()) {
            engine::HeadlessLoop::RunFrames(1);
            stuck = NoWayOn();
        }
        ASSERT_TRUE(stuck.empty()) << where << ": " << stuck;
        // Computer turns run on their own: one may not hold the game for long.
        aqar::PlayerBehavior* current = Manager()->players->GetCurrentPlayer();
        if (!won && current && current->isComputer) {
            ASSERT_LT(engine::Time::time() - lastTurnAt, 600.0f)
                << where << ": " << current->playerName << " has held its turn for 10 minutes";
        }
    }
    for (const engine::LogLine& line : log->Lines())
        EXPECT_NE(line.level, engine::LogLevel::ERROR) << line.text;
    std::cout << "[ fuzz     ] " << c.name << ": " << frame << " frames, " << pointer.presses()
              << " presses (" << pointer.widgetPresses() << " on widgets), " << turns << " turns, "
              << wins << " of " << games << " games won, " << menuVisits << " menu visits\n";
    EXPECT_GT(turns, 10) << "the pointer hardly moved the game on";
}

INSTANTIATE_TEST_SUITE_P(
    Seats, MainSceneFuzz,
    ::testing::Values(FuzzCase{"HCCC", {false, true, true, true}, 1101, 60000},
                      FuzzCase{"HHCC", {false, false, true, true}, 2202, 60000},
                      FuzzCase{"HH", {false, false}, 3303, 40000},
                      FuzzCase{"HHHH", {false, false, false, false}, 4404, 40000},
                      // A phone held upright and a large screen.
                      FuzzCase{"HH_portrait", {false, false}, 5505, 30000, {720, 1280}},
                      // Narrower than 16:9 the button strip reaches the lower panels' corners.
                      FuzzCase{"HHC_4to3", {false, false, true}, 5505, 30000, {1024, 768}},
                      FuzzCase{
                          "HHCH_portrait", {false, false, true, false}, 7707, 30000, {720, 1280}},
                      FuzzCase{"HCH_wide", {false, true, false}, 6606, 30000, {2560, 1080}}),
    CaseName);

}  // namespace
