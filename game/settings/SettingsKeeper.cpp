#include "game/settings/SettingsKeeper.h"

namespace aqar {

SettingsKeeper::SettingsKeeper(SettingsFile file)
    : file_(std::move(file)), settings_(file_.Load()) {}

void SettingsKeeper::Changed(double now) {
    unsaved_ = true;
    changedAt_ = now;
}

void SettingsKeeper::Step(double now) {
    if (unsaved_ && now - changedAt_ >= kQuiet) Flush();
}

void SettingsKeeper::Flush() {
    if (!unsaved_) return;
    // A file that cannot be written is reported once per attempt; the run goes on.
    unsaved_ = false;
    file_.Save(settings_);
}

}  // namespace aqar
