#pragma once
// The log on the board: a button that opens and closes a panel listing the game's sentences,
// newest first, right to left, on a canvas of its own above the HUD. The panel sits on the
// right, clear of the turn buttons, and scrolls by the wheel and by a drag.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace aqar {

class EventLog;

class LogPanel : public engine::Component {
  public:
    static constexpr int kRows = 9;
    static constexpr float kWidth = 580.0f;
    static constexpr float kFontSize = 28.0f;

    engine::Button* toggle = nullptr;
    engine::Image* panel = nullptr;
    std::vector<engine::Text*> rows;  // top to bottom

    static LogPanel* Build();

    bool open() const { return open_; }
    void SetOpen(bool open);
    // Moves the view by lines, towards older sentences for positive counts.
    void Scroll(int lines);
    int firstLine() const { return first_; }
    const std::vector<std::string>& lines() const { return lines_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Rebuild();
    void Show();
    void FitTheScreen();
    EventLog* log() const;

    glm::vec2 laidOutFor_{0};  // the screen size of the last layout

    bool open_ = false;
    bool stale_ = true;
    int first_ = 0;
    float dragCarry_ = 0;
    bool dragging_ = false;
    glm::vec2 lastPointer_{0};
    std::vector<std::string> lines_;  // shaped display lines, newest sentence first
    std::vector<glm::vec4> colors_;   // one a line
};

}  // namespace aqar
