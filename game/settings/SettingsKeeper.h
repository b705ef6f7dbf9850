#pragma once
// The run's settings and their file: changes are saved once they have rested a moment (a
// slider dragged across writes one file, not fifty), and whatever is unsaved at the end is
// saved then.

#include "game/settings/Settings.h"
#include "game/settings/SettingsFile.h"

namespace aqar {

class SettingsKeeper {
  public:
    // Seconds without a change before a save.
    static constexpr double kQuiet = 0.5;

    // Loads the file (a bad one is moved aside and the defaults used).
    explicit SettingsKeeper(SettingsFile file);

    Settings& settings() { return settings_; }
    const SettingsFile& file() const { return file_; }
    bool unsaved() const { return unsaved_; }

    // The settings were changed at now (seconds on any steady clock).
    void Changed(double now);
    // Saves when the last change is kQuiet old.
    void Step(double now);
    void Flush();

  private:
    SettingsFile file_;
    Settings settings_;
    bool unsaved_ = false;
    double changedAt_ = 0;
};

}  // namespace aqar
