/*
 * Holds one process-wide state of volume and mute and passes it to Audio. The kept mute and the
 * mute for this run are stored apart, so the change handler receives only the kept one. Apply
 * loads values without telling the handler, while the setters notify it when something really
 * changed.
 */
#include "game/sound/SoundPreferences.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace aqar {

namespace {
struct State {
    SoundSettings kept;
    bool runMute = false;
    std::function<void(const SoundSettings&)> onChange;
};

State& S() {
    static State state;
    return state;
}

void ToAudio() {
    engine::Audio::SetVolume(S().kept.volume);
    engine::Audio::SetMuted(S().kept.muted || S().runMute);
}

void Changed() {
    ToAudio();
    if (S().onChange) S().onChange(S().kept);
}
}  // namespace

void SoundPreferences::Apply(const SoundSettings& kept, bool muteThisRun) {
    S().kept = kept;
    // Clamp alone would let NaN through, so a value that is not finite becomes 0.8, while 1.7
    // becomes 1.0.
    S().kept.volume = std::isfinite(kept.volume) ? std::clamp(kept.volume, 0.0f, 1.0f) : 0.8f;
    S().runMute = muteThisRun;
    ToAudio();
}

SoundSettings SoundPreferences::kept() {
    return S().kept;
}

float SoundPreferences::volume() {
    return S().kept.volume;
}

bool SoundPreferences::muted() {
    return S().kept.muted || S().runMute;
}

void SoundPreferences::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == S().kept.volume) return;
    S().kept.volume = volume;
    Changed();
}

void SoundPreferences::SetMuted(bool on) {
    // Unmuting also lifts a mute from the command line: the player asked for sound.
    const SoundSettings before = S().kept;
    const bool wasMuted = muted();
    S().runMute = false;
    S().kept.muted = on;
    // Both are compared because lifting a run mute can leave the kept settings equal while the
    // audible state goes from muted to unmuted.
    if (before != S().kept || wasMuted != muted()) Changed();
}

void SoundPreferences::SetChangeHandler(std::function<void(const SoundSettings&)> handler) {
    S().onChange = std::move(handler);
}

}  // namespace aqar
