/*
 * Lets menu tests act as a person would: open a scene, click widgets at their place on the screen,
 * and wait for the next scene. SetUp fixes the random seed, the screen size and a scripted input;
 * Open then registers the scenes and loads one, and has to run before the lookups have anything to
 * find. Clicks pass through the scripted input and take effect as frames run. The lookups return
 * null or an empty value when something is absent, leaving it to the test to judge.
 */
#include "MenuFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/content/ContentLoader.h"
#include "game/menu/GameController.h"
#include "game/menu/PlayerChooseFrame.h"
#include "game/menu/PlayerSelector.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/FixArabicText.h"

namespace menutest {

void MenuTest::SetUp() {
    CleanEngineTest::SetUp();
    engine::Random::InitState(20240611);
    // Widget rectangles, and so the points clicked, depend on the screen size; a fixed one keeps
    // them the same on each run.
    engine::Canvas::SetScreenSize({1280, 720});
    input = std::make_unique<engine::ScriptedInput>();
}

void MenuTest::TearDown() {
    // The input is released while the engine it was made for is still up, in the reverse of the
    // order in SetUp.
    input.reset();
    CleanEngineTest::TearDown();
}

void MenuTest::Open(const std::string& scene, int startBalance) {
    ASSERT_EQ(aqar::RegisterMenuScenes(), 0);
    aqar::BoardContent content = aqar::ContentLoader::LoadEmbedded();
    // Zero or a negative amount keeps the balance from the content. The change must come before
    // the main scene is registered with that content.
    if (startBalance > 0) content.startBalance = startBalance;
    aqar::RegisterMainScene(content);
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
    engine::HeadlessLoop::RunFrames(2);  // the load, then every component's first run
    ASSERT_EQ(ActiveScene(), scene);
}

std::string MenuTest::ActiveScene() const {
    engine::Scene* scene = engine::SceneManager::ActiveSceneOrNull();
    return scene ? scene->name() : "";
}

void MenuTest::Click(engine::Selectable* widget) {
    ASSERT_NE(widget, nullptr);
    const glm::vec2 at =
        widget->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect().center();
    // Asks the UI which widget a press at this point would reach. A widget that is hidden behind
    // another or lies outside the screen fails here, with its name, before a click is sent. A
    // fatal failure ends only this function, so tests wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(engine::UiSystem::SelectableAt(at), widget)
        << widget->gameObject()->GetName() << " is covered or off screen";
    input->Click(at);
    engine::HeadlessLoop::RunFrames(2);
}

void MenuTest::Click(const std::string& objectName) {
    // An unknown name gives null, which the other overload reports as a failure.
    Click(ButtonNamed(objectName));
}

void MenuTest::ClickTo(const std::string& objectName, const std::string& scene) {
    Click(objectName);
    // The scene need not change at once, so up to 600 frames are allowed; the extra frame
    // afterwards gives the new scene's components a run.
    ASSERT_TRUE(RunUntilScene(scene, 600)) << objectName << " did not open " << scene;
    engine::HeadlessLoop::RunFrames(1);
}

engine::Button* MenuTest::ButtonNamed(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

aqar::PlayerSelector* MenuTest::Selector() const {
    engine::GameObject* object = engine::GameObject::Find("Selector");
    return object ? object->GetComponent<aqar::PlayerSelector>() : nullptr;
}

// Goes from the selector to the seat's frame and on to its chooser. An index out of range, an
// empty frame handle or a missing component each give null, and the range is checked before the
// list is indexed.
engine::Toggle* MenuTest::LevelToggle(int seat) const {
    aqar::PlayerSelector* selector = Selector();
    if (!selector || seat < 0 || seat >= static_cast<int>(selector->playerFrames.size()))
        return nullptr;
    engine::GameObject* frame = selector->playerFrames[static_cast<std::size_t>(seat)].Get();
    auto* chooser = frame ? frame->GetComponent<aqar::PlayerChooseFrame>() : nullptr;
    return chooser ? chooser->levelToggle() : nullptr;
}

// Takes the same path as LevelToggle with the same null results, but ends at the chooser's other
// toggle.
engine::Toggle* MenuTest::SeatToggle(int seat) const {
    aqar::PlayerSelector* selector = Selector();
    if (!selector || seat < 0 || seat >= static_cast<int>(selector->playerFrames.size()))
        return nullptr;
    engine::GameObject* frame = selector->playerFrames[static_cast<std::size_t>(seat)].Get();
    auto* chooser = frame ? frame->GetComponent<aqar::PlayerChooseFrame>() : nullptr;
    return chooser ? chooser->toggle() : nullptr;
}

std::string MenuTest::CountLabel() const {
    aqar::PlayerSelector* selector = Selector();
    return selector && selector->numberText ? selector->numberText->text : "";
}

// Returns a copy, so a test can compare the seats before and after a click. Without a controller
// the list is empty.
std::vector<bool> MenuTest::Seats() const {
    aqar::GameController* controller = aqar::GameController::Instance();
    return controller ? controller->players : std::vector<bool>{};
}

bool MenuTest::RunUntilScene(const std::string& name, int maxFrames) {
    return engine::HeadlessLoop::RunUntil(
        [&] {
            // Looked up afresh on each check, because the active scene is replaced during the wait
            // and may be absent for a while.
            engine::Scene* scene = engine::SceneManager::ActiveSceneOrNull();
            return scene && scene->name() == name;
        },
        maxFrames);
}

std::string Shaped(const std::string& text) {
    return aqar::FixArabicText::Shape(text);
}

}  // namespace menutest
