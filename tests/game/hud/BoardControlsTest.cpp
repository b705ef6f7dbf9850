// The board's own controls, pressed as a person would: the game's menu and the window's close
// question, and the log panel, which opens on the newest sentence, scrolls within the log and
// stays clear of the turn buttons on screens of several shapes.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CloseGuard.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/AddonWords.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/hud/GameMenu.h"
#include "game/hud/LogPanel.h"
#include "game/hud/SpeedControl.h"
#include "game/log/EventLog.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/FixArabicText.h"
#include "support/CleanEngine.h"

namespace {

// Runs the real Main scene with the embedded content, unlike the tests that build a reduced board.
// The fixed seed keeps the computers' random choices the same from run to run.
class BoardControls : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(4);
    }
    // The close guard and the screen size belong to the whole process, not to a scene. Tests here
    // leave a close request behind or a portrait screen, which would reach the next test if they
    // were not put back.
    void TearDown() override {
        CleanEngineTest::TearDown();
        engine::CloseGuard::Reset();
        engine::Canvas::SetScreenSize({1280, 720});
    }
    // Registers the menu scenes as well as Main, because leaving the game loads "Start". The
    // result is null when no object has the given name, so callers assert on it before use.
    template <class T>
    T* Load(const char* object, int frames = 2) {
        aqar::RegisterMenuScenes();
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::SceneManager::LoadScene("Main");
        engine::HeadlessLoop::RunFrames(frames);
        engine::GameObject* found = engine::GameObject::Find(object);
        return found ? found->GetComponent<T>() : nullptr;
    }
};

// Walks one menu through its pages. MayClose has a side effect: the first call refuses and opens
// QUIT, the second allows the close because the question is already showing.
TEST_F(BoardControls, TheMenuOpensAsksBeforeLeavingAndBeforeTheWindowCloses) {
    auto* menu = Load<aqar::GameMenu>("MenuCanvas");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::CLOSED);
    menu->openButton->onClick.Invoke();
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::MAIN);
    // The first close asks, the second goes through.
    EXPECT_FALSE(engine::CloseGuard::MayClose());
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::QUIT);
    EXPECT_TRUE(engine::CloseGuard::MayClose());
    // What confirming does depends on the page that is open: on QUIT it files a close request,
    // which TakeRequest then collects, and on LEAVE it loads the first scene.
    menu->OnConfirmed();
    EXPECT_TRUE(engine::CloseGuard::TakeRequest());
    menu->Show(aqar::GameMenu::Page::LEAVE);
    menu->OnConfirmed();
    engine::HeadlessLoop::RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->name(), "Start");
    // Off the board, closing the window asks nothing.
    EXPECT_TRUE(engine::CloseGuard::MayClose());
}

// Skipping is offered while a computer plays; once the winner is known nothing is left to skip.
TEST_F(BoardControls, TheSkipButtonShowsForAComputersTurnAndGoesWithTheWinner) {
    auto* control = Load<aqar::SpeedControl>("SpeedCanvas");
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->skipButton, nullptr);
    aqar::PlayerBehavior* computer = nullptr;
    engine::GameObject* seats = engine::GameObject::Find("Players");
    ASSERT_NE(seats, nullptr);
    // Keeps the last computer among the active players; which one it is makes no difference to the
    // test.
    for (aqar::PlayerBehavior* p : seats->GetComponent<aqar::Players>()->activePlayers)
        if (p->isComputer) computer = p;
    ASSERT_NE(computer, nullptr);
    // The button is hidden by its scale, so an existing object is no proof that it can be seen.
    const auto shown = [&] { return control->skipButton->transform().localScale().x > 0.0f; };
    // Raised by hand with the computer as sender, so no turn has to be played to bring the button
    // up.
    aqar::Channels::OnEndTurn.Raise(computer, aqar::OnEndTurnEventData{});
    EXPECT_TRUE(shown());
    aqar::Channels::OnDeclareWinner.Raise(computer);
    EXPECT_FALSE(shown());
}

// The rules page names the addons by the words of the deed card and the mode hint.
TEST_F(BoardControls, TheRulesPageNamesEveryAddonAsTheDeedCardDoes) {
    auto* menu = Load<aqar::GameMenu>("MenuCanvas");
    ASSERT_NE(menu, nullptr);
    std::string page;
    // The rules page is not open, so inactive texts are included. The newline after each text
    // keeps a word from being matched across two neighbouring ones.
    for (auto* text : menu->rulesPage->GetComponentsInChildren<engine::Text>(true))
        page += text->text + "\n";
    // The page holds shaped text, so the plain word is shaped the same way before it is searched
    // for.
    for (aqar::Addon addon : {aqar::Addon::GARAGE, aqar::Addon::LOUNGE, aqar::Addon::MARKET})
        EXPECT_NE(page.find(aqar::FixArabicText::Shape(aqar::AddonWord(addon))), std::string::npos)
            << aqar::AddonWord(addon);
}

TEST_F(BoardControls, TheLogOpensOnTheNewestSentenceAndScrollsWithinTheLog) {
    auto* panel = Load<aqar::LogPanel>("LogCanvas");
    aqar::EventLog* log = aqar::EventLog::Find();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(log, nullptr);
    // Thirty sentences give the log more lines than the panel has rows, so there is something to
    // scroll.
    for (int i = 0; i < 30; ++i) log->Add("رمى الأحمر النرد: " + aqar::FixArabicText::Number(i));
    panel->toggle->onClick.Invoke();
    ASSERT_TRUE(panel->open());
    // The two lists run in opposite directions: the log appends, so its newest sentence is at the
    // back, while the panel puts the newest at the front.
    EXPECT_EQ(panel->lines().front(), aqar::FixArabicText::Shape(log->sentences.back()));
    // Scrolling is clamped at both ends. Going above the newest line stays at 0, and a huge step
    // stops where the last kRows lines fill the panel, so it never shows blank rows past the
    // oldest sentence.
    panel->Scroll(-5);
    EXPECT_EQ(panel->firstLine(), 0);
    panel->Scroll(100000);
    EXPECT_EQ(panel->firstLine(), static_cast<int>(panel->lines().size()) - aqar::LogPanel::kRows);
    panel->toggle->onClick.Invoke();
    EXPECT_FALSE(panel->open());
}

TEST_F(BoardControls, TheLogNeverCoversTheTurnButtons) {
    for (glm::ivec2 screen :
         {glm::ivec2(1920, 1080), glm::ivec2(1280, 720), glm::ivec2(1024, 768),
          glm::ivec2(2340, 1080), glm::ivec2(720, 1280), glm::ivec2(1080, 2340)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        SetUp();
        // Set before Load, so the scene is built and laid out for this screen shape.
        engine::Canvas::SetScreenSize(glm::vec2(screen));
        auto* panel = Load<aqar::LogPanel>("LogCanvas");
        ASSERT_NE(panel, nullptr);
        panel->SetOpen(true);
        // Both rectangles are taken in screen coordinates, which makes elements of different
        // canvases comparable.
        const engine::UiRect log = panel->panel->rectTransform()->ScreenRect();
        for (const char* name : {"EndTurn", "Trade", "Mortgage", "Upgrade", "RollDice"}) {
            engine::GameObject* button = engine::GameObject::Find(name);
            // A button that cannot be found fails the test, so a renamed one is not quietly left
            // unchecked.
            ASSERT_NE(button, nullptr) << name;
            const engine::UiRect b = button->GetComponent<engine::RectTransform>()->ScreenRect();
            // Two rectangles are apart when a gap exists on at least one axis. Touching edges
            // count as apart: a log ending at x = 300 does not cover a button that begins at 300.
            const bool apart = b.max.x <= log.min.x || b.min.x >= log.max.x ||
                               b.max.y <= log.min.y || b.min.y >= log.max.y;
            EXPECT_TRUE(apart) << name;
        }
    }
}

}  // namespace
