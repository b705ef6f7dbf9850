#pragma once
// The sound of a window run: the kept settings, the device, the sounds and the director that
// plays them. A machine without a sound device plays silently, with one line in the log.
// Headless runs and tools make none of this and open no device.

#include <string>

#include "game/settings/SettingsFile.h"

namespace aqar {

class SoundSession {
  public:
    explicit SoundSession(bool muteThisRun, std::string settingsPath = SettingsFile::DefaultPath());
    // Saves what is unsaved and closes the device.
    ~SoundSession();
    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;

    // Starts hearing the game; once the engine runs (the window's start).
    void Start();
};

}  // namespace aqar
