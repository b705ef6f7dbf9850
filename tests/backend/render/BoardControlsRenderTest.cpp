// What a person brings up over the board, drawn in the Main scene and kept as pictures (in
// AQAR_SCREENSHOT_DIR) for people to look at: the mortgage mode's hint and its question, the
// log panel, a deed's card, the panels with a bankrupt player, and the game's menu. Each shows
// where it should: its own face covers the board at its middle.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/CloseGuard.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/hud/DeedView.h"
#include "game/hud/GameMenu.h"
#include "game/hud/LogPanel.h"
#include "game/hud/ModeHint.h"
#include "game/hud/PlayerHUD.h"
#include "game/log/EventLog.h"
#include "game/menu/GameController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"

using engine::SpriteImage;

namespace {

// The mean colour of a patch around a screen point (y up, as widgets are laid out).
glm::vec3 Mean(const SpriteImage& image, glm::vec2 at, int radius) {
    // Points of the patch that fall outside the picture are left out, so a patch at the edge is
    // averaged over the pixels it has. With none inside, the zero sum comes back and nothing is
    // divided by zero.
    glm::vec3 sum(0);
    int n = 0;
    const int cx = static_cast<int>(std::lround(at.x));
    // Picture rows count down from the top, so y is turned over: in a picture 720 high, y 0 is row
    // 719 and y 719 is row 0.
    const int cy = image.height - 1 - static_cast<int>(std::lround(at.y));
    // Both ends are included: radius 5 covers 11 by 11, or 121 pixels.
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const std::uint8_t* p = image.Pixel(x, y);
            sum += glm::vec3(p[0], p[1], p[2]);
            ++n;
        }
    return n ? sum / static_cast<float>(n) : sum;
}

// The widget must carry a RectTransform. Its rectangle is read at the moment of the call, so call
// this after the frames that lay the widget out.
glm::vec2 Middle(engine::GameObject* widget) {
    const engine::UiRect r = widget->GetComponent<engine::RectTransform>()->ScreenRect();
    return (r.min + r.max) / 2.0f;
}

// One picture of the test. The loop runs show, a few frames, the comparison and then hide, so each
// entry starts from what the hide before it left behind.
struct Shot {
    // Names the failure trace and the file: "menu" is written as controls-menu.png.
    const char* name;
    // Brings the view up and names the widget whose middle must differ from the bare board.
    std::function<engine::GameObject*()> show;
    // Takes the view away again. It is empty where the state is meant to stay for the shots that
    // follow.
    std::function<void()> hide;
};

// The engine, the scene registry and the log's printing are global, so they are set before the
// test and put back after it, also when an ASSERT leaves the body early.
class BoardControlsRender : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        // A fixed seed makes whatever is drawn from engine::Random repeat from run to run.
        engine::Random::InitState(3);
        engine::Log::SetPrinting(false);
    }
    void TearDown() override {
        // Released first, while the engine it was made for has not been reset yet.
        input.reset();
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::CloseGuard::Reset();
        engine::Log::SetPrinting(true);
    }
    // Owned by the fixture, not by the test body, so it outlives the body's locals, the GL window
    // among them.
    std::unique_ptr<engine::ScriptedInput> input;
};

TEST_F(BoardControlsRender, HintQuestionLogDeedBankruptPanelAndMenuShowOverTheBoard) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    input = std::make_unique<engine::ScriptedInput>();
    // The seats are laid down before the scene loads, so they are there when it is built. One is
    // false and three are true; the check on isComputer further down makes sure that the player
    // whose turn it is is a person.
    engine::GameObject* seats = engine::GameObject::Create("GameController");
    seats->AddComponent<aqar::GameController>()->players = {false, true, true, true};
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::SceneManager::LoadScene("Main");
    // The frames let the scene come up before its objects are looked up by name.
    for (int i = 0; i < 3; ++i) gl.Frame();
    auto* gm = engine::GameObject::Find("GameManager")->GetComponent<aqar::GameManager>();
    auto* hint = engine::GameObject::Find("HintCanvas")->GetComponent<aqar::ModeHint>();
    auto* menu = engine::GameObject::Find("MenuCanvas")->GetComponent<aqar::GameMenu>();
    auto* log = engine::GameObject::Find("LogCanvas")->GetComponent<aqar::LogPanel>();
    aqar::PlayerBehavior* person = gm->players->GetCurrentPlayer();
    ASSERT_FALSE(person->isComputer);
    // The person's first group, its first deed with a lounge.
    std::vector<aqar::SquareBehavior*> group;
    // The first property found sets the colour and later ones join if they match it. The order of
    // the conditions matters: IsProperty() comes before property is read, and empty() before
    // group[0].
    for (aqar::SquareBehavior* s : gm->board->squares)
        if (s->IsProperty() &&
            (group.empty() || s->property->propertyColor == group[0]->property->propertyColor))
            group.push_back(s);
    for (aqar::SquareBehavior* s : group) s->ChangeOwner(person);
    // Set straight on the property, without going through an upgrade.
    group[0]->property->addon = aqar::Addon::LOUNGE;
    const engine::Transform& t = group[0]->transform();
    // The middle of the square's top face on the screen: half the square's height above its
    // centre, so a height of 0.2 adds 0.1. It is worked out once and serves both mortgage shots,
    // which need the camera to stay where it is.
    const glm::vec2 built = glm::vec2(engine::Camera::main()->WorldToScreenPoint(
        t.position() + glm::vec3(0, t.lossyScale().y * 0.5f, 0)));
    for (int i = 0; i < 2; ++i) gl.Frame();
    // Taken after the squares changed hands, so the new owner's pieces are in this picture too and
    // do not count as a change later.
    const SpriteImage bare = gl.Frame();
    ASSERT_TRUE(bare.valid());

    aqar::PlayerBehavior* broke = gm->players->players[2];
    // The order is part of the test: the question needs the mode that the hint's shot switched on.
    // The functions capture the locals by reference and are called only inside this test, while
    // those locals live.
    const std::vector<Shot> shots = {
        {"mode-hint",
         [&] {
             gm->Mortgage();
             input->MoveTo(built);
             return hint->bar;
         },
         [] {}},
        {"mode-question",
         [&] {
             // Clicks where the hint's shot left the pointer, on the built square.
             input->Click(built);
             return hint->question->FindChild("Question");
         },
         [&] {
             // Answers no first, then calls Mortgage() a second time to pair the call of the
             // hint's shot, so the log panel is not pictured in the mortgage mode.
             hint->Answer(false);
             gm->Mortgage();
         }},
        {"log-panel",
         [&] {
             log->SetOpen(true);
             return log->panel->gameObject();
         },
         [&] { log->SetOpen(false); }},
        {"deed-view",
         [&] {
             // Raises the inspection directly, without a pointer. The group needs a second square,
             // and the deed must be up as soon as the call returns, since Current() is used at
             // once.
             aqar::SquareBehavior::onInspect(*group[1]);
             return aqar::DeedView::Current()->gameObject();
         },
         [&] { engine::GameObject::Destroy(aqar::DeedView::Current()->gameObject()); }},
        {"bankrupt-panel",
         [&] {
             // The bankruptcy is not undone, so the menu is pictured after it. The panel is found
             // by the player's name; without a match the null pointer stops the test in the loop,
             // and the cast gives both returns the same type.
             broke->Bankrupt();
             for (auto* panel :
                  engine::GameObject::Find("HUD")->GetComponentsInChildren<aqar::PlayerHUD>(true))
                 if (panel->playerName == broke->playerName) return panel->gameObject();
             return static_cast<engine::GameObject*>(nullptr);
         },
         [] {}},
        {"menu",
         [&] {
             menu->Show(aqar::GameMenu::Page::MAIN);
             return menu->mainPage;
         },
         [&] { menu->Show(aqar::GameMenu::Page::CLOSED); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        engine::GameObject* widget = shot.show();
        ASSERT_NE(widget, nullptr);
        // Three frames let the view settle and the fourth is the one kept.
        for (int i = 0; i < 3; ++i) gl.Frame();
        const SpriteImage image = gl.Frame();
        ASSERT_TRUE(image.valid());
        std::string error;
        // A picture that can't be written fails the test but does not stop it, so the remaining
        // views are still checked.
        EXPECT_TRUE(engine::Screenshot::WritePng(
            image,
            testing_gl::GlTestWindow::OutputPath(std::string("controls-") + shot.name + ".png"),
            &error))
            << error;
        // Measured after the frames, when the widget has its place.
        const glm::vec2 at = Middle(widget);
        const glm::vec3 change = Mean(image, at, 5) - Mean(bare, at, 5);
        // Channels run from 0 to 255 and each difference counts by its size, so a brighter red
        // can't cancel a darker blue: changes of 20, -15 and 12 add up to 47 and pass, while 10,
        // 10 and 10 give 30 and fail.
        EXPECT_GT(std::abs(change.r) + std::abs(change.g) + std::abs(change.b), 45.0f)
            << "nothing drawn at " << at.x << "," << at.y;
        shot.hide();
    }
}

}  // namespace
