#pragma once
// A sound device behind the Audio facade. It plays at once or not at all; it never queues.

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Takes a copy of the clip under this sound number; false when the device refuses it.
    virtual bool Load(int sound, const AudioClip& clip) = 0;
    // Starts a loaded sound now at a volume of 0 to 1: a voice number, or -1 when it cannot
    // play (no free voice, a failing device).
    virtual int Play(int sound, float volume) = 0;
    // Fades a voice out over fadeSeconds (0: at once); a voice that has ended is ignored.
    virtual void Stop(int voice, float fadeSeconds) = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
