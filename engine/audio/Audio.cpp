/*
 * Keeps the clips, settings, counters and live voices in one static State and passes plays on to
 * the attached backend. A sound number indexes both clips and lastStart, which grow together. Play
 * filters a request, makes room for it and records when the new voice ends or must be cut. Update,
 * registered as an engine system by Attach, later carries out those cuts.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

// sound is our clip index and voice is the backend's number. endsAt is the natural end; cutAt is
// infinite when the sound may play out.
struct Voice {
    int sound;
    int voice;
    double started;
    double endsAt;
    double cutAt;
};

struct State {
    std::vector<AudioClip> clips;
    std::vector<double> lastStart;  // per sound, real seconds
    std::vector<Voice> voices;
    std::unique_ptr<AudioBackend> backend;
    float volume = 1.0f;
    bool muted = false;
    long requested = 0;
    long played = 0;
};

State& S() {
    static State state;
    return state;
}

// Real (or, headless, virtual) seconds: sounds keep to the clock a person hears.
double Now() {
    return Time::unscaledTime();
}

// Drops records of voices that have run their length. The backend is not told, as they ended by
// themselves.
void Forget(double now) {
    std::erase_if(S().voices, [now](const Voice& v) { return v.endsAt <= now; });
}

// Keeps one sound below its voice limit by cutting its oldest voices.
void MakeRoom(int sound, int maxVoices) {
    auto& voices = S().voices;
    for (;;) {
        auto oldest = voices.end();
        int count = 0;
        for (auto it = voices.begin(); it != voices.end(); ++it) {
            if (it->sound != sound) continue;
            ++count;
            if (oldest == voices.end() || it->started < oldest->started) oldest = it;
        }
        // Leaves room for the voice about to start: with a limit of 2 and two playing, the oldest
        // goes and one stays. The floor of 1 matters, because with a limit of 0 the loop would go
        // on to stop a voice that does not exist.
        if (count < std::max(1, maxVoices)) return;
        S().backend->Stop(oldest->voice, 0.005f);
        voices.erase(oldest);
    }
}

// At time scale s above 1 a sound lasts 1/s of its length, so it ends with the moment it
// belongs to.
double CutAt(double now, float seconds) {
    const float scale = Time::timeScale();
    if (!(scale > 1.0f)) return kNever;
    // At scale 4 a 1 s sound is cut after 0.25 s, while a 0.1 s sound would get 0.025 s and is
    // raised to kShortest.
    return now + std::max(seconds / scale, Audio::kShortest);
}
}  // namespace

int Audio::AddClip(AudioClip clip) {
    State& s = S();
    const int sound = static_cast<int>(s.clips.size());
    s.clips.push_back(std::move(clip));
    // Minus infinity makes the gap before the first play infinite, so minGap cannot drop it.
    s.lastStart.push_back(-kNever);
    if (s.backend) s.backend->Load(sound, s.clips.back());
    return sound;
}

// Null for an unknown number. The pointer goes into a vector, so a later AddClip may invalidate
// it.
const AudioClip* Audio::Clip(int sound) {
    if (sound < 0 || sound >= clipCount()) return nullptr;
    return &S().clips[static_cast<std::size_t>(sound)];
}

int Audio::clipCount() {
    return static_cast<int>(S().clips.size());
}

void Audio::Play(int sound, const PlayOptions& options) {
    State& s = S();
    ++s.requested;
    const AudioClip* clip = Clip(sound);
    const float volume = std::clamp(options.volume, 0.0f, 1.0f) * s.volume;
    // Written as !(volume > 0) so that a NaN volume, which passes through clamp, is refused as
    // well. Refused plays still count as requested.
    if (!s.backend || !clip || s.muted || !(volume > 0)) return;
    const double now = Now();
    double& last = s.lastStart[static_cast<std::size_t>(sound)];
    if (now - last < options.minGap) return;
    // Ended voices must go first, or they would count towards the limit and could be picked as the
    // oldest.
    Forget(now);
    MakeRoom(sound, options.maxVoices);
    const int voice = s.backend->Play(sound, volume);
    if (voice < 0) return;
    // Set only once the backend has accepted the play, so dropped or failed plays do not extend
    // the gap.
    last = now;
    ++s.played;
    s.voices.push_back({sound, voice, now, now + clip->seconds(), CutAt(now, clip->seconds())});
}

float Audio::volume() {
    return S().volume;
}

void Audio::SetVolume(float volume) {
    if (std::isnan(volume)) return;
    // Applies to later plays; voices already sounding keep the level they started with.
    S().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool Audio::muted() {
    return S().muted;
}

void Audio::SetMuted(bool on) {
    State& s = S();
    s.muted = on;
    if (!on || !s.backend) return;
    s.backend->StopAll();
    s.voices.clear();
}

void Audio::Attach(std::unique_ptr<AudioBackend> backend) {
    State& s = S();
    if (s.backend) s.backend->StopAll();
    // Voice numbers belong to the old device and mean nothing to the next one.
    s.voices.clear();
    s.backend = std::move(backend);
    if (!s.backend) return;
    for (std::size_t i = 0; i < s.clips.size(); ++i)
        s.backend->Load(static_cast<int>(i), s.clips[i]);
    Engine::AddSystem("audio", FramePhase::DRAW, &Audio::Update, [] { S().voices.clear(); });
}

bool Audio::hasDevice() {
    return S().backend != nullptr;
}

long Audio::requested() {
    return S().requested;
}

long Audio::played() {
    return S().played;
}

void Audio::Update() {
    State& s = S();
    if (!s.backend) return;
    const double now = Now();
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        if (it->cutAt > now) {
            ++it;
            continue;
        }
        s.backend->Stop(it->voice, kCutFade);
        it = s.voices.erase(it);
    }
    Forget(now);
}

void Audio::Clear() {
    // Detaching first stops the old device before its state is replaced. Volume and mute return to
    // their defaults too.
    Attach(nullptr);
    S() = State{};
}

}  // namespace engine
