#pragma once
// The sound device through SDL2_mixer. Opening fails cleanly when the machine has no audio
// (or the driver asked for in SDL_AUDIODRIVER does not work); a device that fails later is
// reported once in the log and stays silent.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerBackend : public AudioBackend {
  public:
    static constexpr int kVoices = 24;

    // The opened device, or null with the reason in error. A failed open keeps SDL's audio
    // driver running until ReleaseDriver or the next open.
    static std::unique_ptr<MixerBackend> Open(std::string* error);
    static void ReleaseDriver();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool Load(int sound, const AudioClip& clip) override;
    int Play(int sound, float volume) override;
    void Stop(int voice, float fadeSeconds) override;
    void StopAll() override;

  private:
    MixerBackend() = default;
    void Fail(const char* what);

    std::vector<Mix_Chunk*> chunks_;
    bool failed_ = false;
    bool loadFailed_ = false;
};

}  // namespace engine
