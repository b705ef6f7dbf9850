#pragma once
// The game's sounds, synthesised here and nowhere taken from: struck tones (wood, metal, felt)
// and filtered noise, all with the same short fades and the same loudness ceiling, so they
// sound like one set. A sound may come in a few variants that differ slightly, so repeats
// (steps, knocks) do not sound like a machine.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundKind.h"

namespace aqar {

class SoundDesign {
  public:
    // Loudest sample of any sound: well below full scale, so mixing several never clips.
    static constexpr float kCeiling = 0.6f;
    static constexpr float kFadeIn = 0.003f;
    static constexpr float kFadeOut = 0.012f;  // at least; a fifth of a long sound

    // One or more variants, each a finished clip named "<sound>" or "<sound>-<n>".
    static std::vector<engine::AudioClip> Make(SoundKind kind);
};

}  // namespace aqar
