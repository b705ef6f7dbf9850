#pragma once
// The run's volume and mute, between the controls on screen, Audio and the kept settings.
// A mute asked for on the command line holds for this run only; the player's own choices
// are kept.

#include <functional>

#include "game/settings/Settings.h"

namespace aqar {

class SoundPreferences {
  public:
    // The kept settings, with a mute for this run on top; applied to Audio at once.
    static void Apply(const SoundSettings& kept, bool muteThisRun = false);
    // What the settings file should hold.
    static SoundSettings kept();
    // What plays now.
    static float volume();
    static bool muted();
    // A player's choice on a control: applied and kept.
    static void SetVolume(float volume);
    static void SetMuted(bool on);
    // Told after each choice from a control, to save it; empty removes it.
    static void SetChangeHandler(std::function<void(const SoundSettings&)> handler);
};

}  // namespace aqar
