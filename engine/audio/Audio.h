#pragma once
// The run's sound: the clips, the master volume and mute, and the device they play on.
// Without a device (headless runs, tools, tests) every play is silent and nothing is opened.
// A play starts now or never: at a raised time scale sounds are cut short and repeats are
// dropped rather than piling up behind the game.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

struct PlayOptions {
    float volume = 1.0f;   // 0 to 1, times the master volume
    int maxVoices = 2;     // a play beyond this many of one sound cuts its oldest voice
    float minGap = 0.03f;  // real seconds: a repeat of the same sound sooner is dropped
};

class Audio {
  public:
    // No cut at a raised time scale leaves less of a sound than this, in real seconds.
    static constexpr float kShortest = 0.08f;
    static constexpr float kCutFade = 0.02f;

    // The clip's sound number; loaded into the device now if one is attached.
    static int AddClip(AudioClip clip);
    static const AudioClip* Clip(int sound);
    static int clipCount();
    static void Play(int sound, const PlayOptions& options = {});

    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1; NaN ignored
    static bool muted();
    static void SetMuted(bool on);  // muting stops what is playing

    // Takes over a device and loads every clip into it; null detaches.
    static void Attach(std::unique_ptr<AudioBackend> backend);
    static bool hasDevice();
    // Plays asked for and plays handed to a device, since the run started.
    static long requested();
    static long played();

    // Cuts the voices whose time is up; an engine system while a device is attached.
    static void Update();
    // Detaches the device and forgets the clips and counts (tests).
    static void Clear();
};

}  // namespace engine
