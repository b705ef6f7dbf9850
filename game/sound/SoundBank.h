#pragma once
// The game's sounds as clips of the run's Audio, made once, and how each one plays: how many
// of it may sound at once and how soon it may repeat. Plays are counted per sound whether or
// not a device hears them, so a run without audio still shows what it would have played.

#include <vector>

#include "engine/audio/Audio.h"
#include "game/sound/SoundKind.h"

namespace aqar {

class SoundBank {
  public:
    // Starts making the sounds on a thread of their own; Load then waits for them.
    static void MakeAhead();
    // Makes the sounds (or takes those made ahead) and adds them to Audio, unless they are
    // there already.
    static void Load();
    // A sound at a volume of 0 to 1, its variants in turn. Loads the bank on first use.
    static void Play(SoundKind kind, float volume = 1.0f);
    // The Audio sound numbers of a sound's variants.
    static const std::vector<int>& Variants(SoundKind kind);
    static engine::PlayOptions Options(SoundKind kind);
    // Plays asked for since the run started (or the last ResetCounts).
    static long requested(SoundKind kind);
    static void ResetCounts();
};

}  // namespace aqar
