#pragma once
// The three scenes of the game registered as the program registers them, headless, with a
// scripted pointer that clicks the menus' real controls where they are drawn.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Selectable.h"
#include "support/CleanEngine.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace aqar {
class GameController;
class PlayerSelector;
class Players;
}  // namespace aqar

namespace menutest {

class MenuTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Registers Start, Setup and Main (the shipped board, with its start balance unless one
    // is given) and opens the scene named.
    void Open(const std::string& scene, int startBalance = 0);
    std::string ActiveScene() const;

    // A person's click on the widget where it is drawn; the press lands two frames later.
    // Fails the test when something else is on top of it.
    void Click(engine::Selectable* widget);
    void Click(const std::string& objectName);
    static engine::Button* ButtonNamed(const std::string& name);
    // Clicks a control that changes the scene and runs until that scene's components have
    // had their first run.
    void ClickTo(const std::string& objectName, const std::string& scene);

    // The selection scene's parts.
    aqar::PlayerSelector* Selector() const;
    engine::Toggle* SeatToggle(int seat) const;
    // The seat frame's level switch (on: the strong computer), or null.
    engine::Toggle* LevelToggle(int seat) const;
    std::string CountLabel() const;
    std::vector<bool> Seats() const;  // the live controller's list; empty without one

    // Runs frames until the scene is active; false after the frame cap.
    static bool RunUntilScene(const std::string& name, int maxFrames);

    std::unique_ptr<engine::ScriptedInput> input;
};

// The label's text as a reader sees it: the shaped form of the digits.
std::string Shaped(const std::string& text);

}  // namespace menutest
