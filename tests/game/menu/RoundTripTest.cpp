// From the start control to the board and back: the background load of "Main" with its bar,
// the seat list reaching the players component, and whole games played by computers from
// the menu to the winner card and back to "Start", again.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MenuFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/WinnerCard.h"
#include "game/menu/GameController.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/strategy/StrongStrategy.h"

using namespace menutest;

namespace {
// What the bar shows in each frame's draw, as long as it exists.
engine::Handle<engine::Image> watchedBar;
std::vector<float> drawnFills;
void RecordBar() {
    if (engine::Image* bar = watchedBar.Get()) drawnFills.push_back(bar->fillAmount);
}

aqar::Players* ThePlayers() {
    engine::GameObject* object = engine::GameObject::Find("Players");
    return object ? object->GetComponent<aqar::Players>() : nullptr;
}
}  // namespace

class RoundTrip : public MenuTest {
  protected:
    // Start, then Setup, choosing the seats by clicks: plus for each seat beyond two, then
    // the toggles of the computer seats.
    void ChooseSeats(const std::vector<bool>& seats) {
        ASSERT_NO_FATAL_FAILURE(ClickTo("Start", "Setup"));
        for (std::size_t i = 2; i < seats.size(); ++i) Click("Plus");
        for (std::size_t i = 0; i < seats.size(); ++i) {
            if (!seats[i]) continue;
            ASSERT_NO_FATAL_FAILURE(Click(SeatToggle(static_cast<int>(i))));
        }
        ASSERT_EQ(Seats(), seats);
    }

    // Plays the board until the winner card is up; false at the cap.
    static aqar::WinnerCard* PlayToTheWinner(int maxFrames) {
        aqar::WinnerCard* card = nullptr;
        engine::HeadlessLoop::RunUntil(
            [&] {
                engine::GameObject* o = engine::GameObject::Find("WinnerCard(Clone)");
                card = o ? o->GetComponent<aqar::WinnerCard>() : nullptr;
                return card != nullptr;
            },
            maxFrames);
        return card;
    }
};

TEST_F(RoundTrip, PlayLoadsMainOverFramesWhileTheBarFills) {
    Open("Start");
    ASSERT_NO_FATAL_FAILURE(ChooseSeats({false, true, true}));
    aqar::GameController* controller = aqar::GameController::Instance();
    engine::GameObject* screen = controller->LoadingScreen.Get();
    engine::Image* bar = controller->LoadingBarFill.Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(screen->activeSelf());

    engine::Engine::AddSystem("menutest bar", engine::FramePhase::DRAW, &RecordBar);
    watchedBar = engine::HandleOf(bar);
    drawnFills.clear();
    Click("Play");
    EXPECT_TRUE(controller->isLoading());
    EXPECT_TRUE(screen->activeSelf());
    const glm::vec2 back = ButtonNamed("Back")
                               ->gameObject()
                               ->GetComponent<engine::RectTransform>()
                               ->ScreenRect()
                               .center();
    EXPECT_EQ(engine::UiSystem::SelectableAt(back), nullptr) << "the loading screen takes clicks";
    bool switched = engine::HeadlessLoop::RunUntil(
        [&] {
            if (ActiveScene() == "Main") return true;
            EXPECT_TRUE(screen->activeSelf()) << "the loading screen stays up";
            return false;
        },
        120);
    ASSERT_TRUE(switched);
    EXPECT_FALSE(watchedBar.Get()) << "the loading screen went with the selection scene";
    ASSERT_FALSE(drawnFills.empty());
    EXPECT_TRUE(std::is_sorted(drawnFills.begin(), drawnFills.end())) << "it never goes back";
    EXPECT_FLOAT_EQ(drawnFills.back(), 1.0f) << "full in the last frame before the switch";
    std::set<float> partial;
    for (float f : drawnFills)
        if (f > 0.0f && f < 1.0f) partial.insert(f);
    EXPECT_GE(partial.size(), 3u) << "the board is built in steps, each one shown";

    // The hand-over crossed over.
    EXPECT_EQ(aqar::GameController::Instance(), controller);
    EXPECT_EQ(controller->gameObject()->GetScene(), engine::SceneManager::PersistentScene());
    engine::HeadlessLoop::RunFrames(1);
    EXPECT_FALSE(controller->isLoading());
}

// The engine reports up to 0.9 while it builds; the bar shows that share of the 0.9.
TEST_F(RoundTrip, TheBarShowsTheLoadsShareOfNineTenths) {
    Open("Setup");
    // A board of one step beyond the builder: the load reports 0.45, then 0.9.
    engine::SceneManager::RegisterScene("Main", [](engine::SceneBuild& b) { b.AddStep([] {}); });
    engine::Image* bar = aqar::GameController::Instance()->LoadingBarFill.Get();
    ASSERT_NE(bar, nullptr);
    engine::Engine::AddSystem("menutest bar", engine::FramePhase::DRAW, &RecordBar);
    watchedBar = engine::HandleOf(bar);
    drawnFills.clear();
    Click("Play");
    ASSERT_TRUE(RunUntilScene("Main", 20));
    // Two frames of the click, then half full at 0.45 and full at 0.9.
    EXPECT_EQ(drawnFills, (std::vector<float>{0.0f, 0.0f, 0.5f, 1.0f}));
}

class ChosenSeats : public RoundTrip, public ::testing::WithParamInterface<std::vector<bool>> {};

TEST_P(ChosenSeats, ReachThePlayers) {
    const std::vector<bool>& seats = GetParam();
    Open("Start");
    ASSERT_NO_FATAL_FAILURE(ChooseSeats(seats));
    Click("Play");
    ASSERT_TRUE(RunUntilScene("Main", 120));
    aqar::Players* players = ThePlayers();
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->playersList, seats);
    ASSERT_EQ(players->players.size(), seats.size());
    for (std::size_t i = 0; i < seats.size(); ++i) {
        EXPECT_EQ(players->players[i]->isComputer, seats[i]) << "seat " << i;
        EXPECT_EQ(static_cast<int>(players->players[i]->playerType), static_cast<int>(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, ChosenSeats,
                         ::testing::Values(std::vector<bool>{false, true},
                                           std::vector<bool>{true, false, true},
                                           std::vector<bool>{false, false, true, false}));

// The level switches of computer seats reach the board: those seats play the strong
// strategy, the others the standard one.
TEST_F(RoundTrip, StrongSeatsChosenInSetupReachTheBoard) {
    Open("Start");
    ASSERT_NO_FATAL_FAILURE(ChooseSeats({false, true, true, true}));
    for (int seat : {1, 3}) {
        engine::Toggle* level = LevelToggle(seat);
        ASSERT_NE(level, nullptr);
        ASSERT_NO_FATAL_FAILURE(Click(level));
        EXPECT_TRUE(level->isOn());
    }
    aqar::GameController* controller = aqar::GameController::Instance();
    EXPECT_EQ(controller->LevelOf(1), aqar::ComputerLevel::STRONG);
    EXPECT_EQ(controller->LevelOf(2), aqar::ComputerLevel::STANDARD);
    Click("Play");
    ASSERT_TRUE(RunUntilScene("Main", 120));
    aqar::Players* players = ThePlayers();
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->players.size(), 4u);
    for (int seat = 0; seat < 4; ++seat) {
        const bool strong = seat == 1 || seat == 3;
        EXPECT_EQ(players->players[static_cast<std::size_t>(seat)]
                          ->gameObject()
                          ->GetComponent<aqar::StrongStrategy>() != nullptr,
                  strong)
            << seat;
    }
}

// A person's seat shows no level switch, and a seat that comes back starts standard.
TEST_F(RoundTrip, LevelSwitchesShowOnlyUnderComputerSeats) {
    Open("Start");
    ASSERT_NO_FATAL_FAILURE(ChooseSeats({false, true, true}));
    auto levelOf = [&](int seat) { return LevelToggle(seat); };
    ASSERT_NO_FATAL_FAILURE(Click(levelOf(2)));
    engine::HeadlessLoop::RunFrames(1);
    EXPECT_EQ(levelOf(0)->transform().localScale().x, 0.0f);
    EXPECT_FALSE(levelOf(0)->interactable);
    EXPECT_EQ(levelOf(2)->transform().localScale().x, 1.0f);
    Click("Minus");
    engine::HeadlessLoop::RunFrames(1);
    Click("Plus");
    engine::HeadlessLoop::RunFrames(1);
    EXPECT_EQ(aqar::GameController::Instance()->LevelOf(2), aqar::ComputerLevel::STANDARD);
    EXPECT_FALSE(levelOf(2)->isOn());
}

// The menus cannot hand every seat to the computer; the list is set behind the locked toggle
// so the games play by themselves. Short purses make the games short.
TEST_F(RoundTrip, GamesFromTheMenuToTheWinnerAndBackAgainAndAgain) {
    Open("Start", 200);
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        ASSERT_NO_FATAL_FAILURE(ChooseSeats({false, true}));
        aqar::GameController::Instance()->ToggleIsComputer(0, true);
        Click("Play");
        ASSERT_TRUE(RunUntilScene("Main", 120));

        aqar::WinnerCard* card = PlayToTheWinner(60 * 60 * 60);
        ASSERT_NE(card, nullptr) << "no winner within an hour of game time";
        ASSERT_NO_FATAL_FAILURE(ClickTo("Leave", "Start"));
        EXPECT_EQ(aqar::GameController::Instance(), nullptr) << "the hand-over is discarded";
        EXPECT_TRUE(engine::SceneManager::PersistentScene()->Roots().empty())
            << "nothing of the game is kept";
    }
    // The next visit starts from the default list again.
    ASSERT_NO_FATAL_FAILURE(ClickTo("Start", "Setup"));
    EXPECT_EQ(Seats(), (std::vector<bool>{false, false}));
}
