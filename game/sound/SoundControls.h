#pragma once
// The volume and mute controls: the start menu's panel (a speaker toggle and a volume slider)
// and the board's small speaker toggle. They show the run's sound settings and change them
// through SoundPreferences.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Toggle;
}  // namespace engine

namespace aqar {

class SoundControls : public engine::Component {
  public:
    engine::Toggle* soundOn = nullptr;  // on: sound plays
    engine::Image* face = nullptr;
    engine::Image* icon = nullptr;
    engine::Slider* volume = nullptr;  // none on the board
    engine::Image* fill = nullptr;
    engine::RectTransform* knob = nullptr;
    float trackWidth = 0;

    // The start menu's panel, on a canvas.
    static SoundControls* BuildMenuPanel(engine::GameObject* canvas);
    // The board's toggle, on a canvas of its own above the HUD, beside the top-left panel. It
    // steps aside while the auction or the trading screen fills the screen: its listeners
    // hear the two screens open and close.
    static SoundControls* BuildBoardToggle();

    void OnSoundOnChanged(bool on);
    void OnVolumeChanged(float value);
    // Shows the settings as they are now.
    void Refresh();

  protected:
    void Awake() override;
    void Start() override { Refresh(); }

  private:
    void Show(bool shown);
};

}  // namespace aqar
