#pragma once
// The board's pace controls, on a canvas of their own above the HUD: a button that steps the
// speed through 1×, 2× and 4×, and during a computer's turn a button that skips that turn's
// presentation to its end. Listener 0: OnEndTurn (who plays now); the others hear the auction
// and trading screens open and close, which the buttons step aside for, and the winner.

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace aqar {

class SpeedControl : public engine::Component {
  public:
    engine::Button* speedButton = nullptr;
    engine::Text* speedCaption = nullptr;
    engine::Button* skipButton = nullptr;

    static SpeedControl* Build();

    void OnSpeedClicked();
    void OnSkipClicked();
    // Shows the speed as it is now and the skip button while a computer plays unskipped.
    void Refresh();

  protected:
    void Awake() override;
    void Start() override { Refresh(); }
    // The speed may also change in the game's menu, and a skip ends on its own.
    void Update() override;

  private:
    bool computerTurn_ = false;
    bool screenOpen_ = false;
    int shownSpeed_ = 0;
    bool shownSkipping_ = false;  // the auction or the trading screen fills the screen
};

}  // namespace aqar
