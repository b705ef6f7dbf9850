#include "engine/audio/sdl/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/audio/WavFile.h"
#include "engine/core/LibraryAllocations.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kRate = 44100;
// About 12 ms at 44.1 kHz: short enough that a sound lands with what caused it.
constexpr int kBufferFrames = 512;

// Sound libraries below SDL (ALSA's, say) print their own complaints while SDL tries them in
// turn; the one line that matters is ours, with SDL's reason. Standard error is muted for the
// opening only, at start-up, before any other thread writes.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

// The mixer library is loaded when a sound device is first opened, not with the program: with
// the twenty-odd decoder libraries it brings, loading it cost every process about 10 ms (each
// headless game, each test, the window's start).
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_FadeOutChannel) FadeOutChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    std::string error;  // why it could not be loaded; empty once loaded
};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

MixerLibrary LoadMixer() {
    MixerLibrary mix;
    constexpr const char* kName = "libSDL2_mixer-2.0.so.0";
    void* library = ::dlopen(kName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        mix.error = std::string("cannot load ") + kName + (why ? std::string(": ") + why : "");
        return mix;
    }
    const bool found = Find(library, "Mix_OpenAudio", mix.OpenAudio) &&
                       Find(library, "Mix_CloseAudio", mix.CloseAudio) &&
                       Find(library, "Mix_AllocateChannels", mix.AllocateChannels) &&
                       Find(library, "Mix_LoadWAV_RW", mix.LoadWAV_RW) &&
                       Find(library, "Mix_FreeChunk", mix.FreeChunk) &&
                       Find(library, "Mix_GroupAvailable", mix.GroupAvailable) &&
                       Find(library, "Mix_Volume", mix.Volume) &&
                       Find(library, "Mix_PlayChannel", mix.PlayChannel) &&
                       Find(library, "Mix_FadeOutChannel", mix.FadeOutChannel) &&
                       Find(library, "Mix_HaltChannel", mix.HaltChannel);
    // Kept loaded for the process either way: a library is not unloaded under its callers.
    if (!found) mix.error = std::string(kName) + " lacks a function the game uses";
    return mix;
}

// Loaded once, on first use; null while it cannot be.
const MixerLibrary* Mixer(std::string* error = nullptr) {
    static const MixerLibrary mix = [] {
        LibraryAllocationsScope kept;  // what the libraries' constructors keep
        return LoadMixer();
    }();
    if (!mix.error.empty()) {
        if (error) *error = mix.error;
        return nullptr;
    }
    return &mix;
}

// Whether a failed open left SDL's audio driver running. Stopping ALSA's driver waits for its
// device watcher to wake (up to 100 ms), which start-up should not wait for.
bool driverKept = false;

bool OpenDevice(std::string* error) {
    MixerBackend::ReleaseDriver();
    const MixerLibrary* mix = Mixer(error);
    if (!mix) return false;
    QuietStandardError quiet;
    LibraryAllocationsScope kept;  // the sound libraries' configuration caches
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    if (mix->OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) return true;
    if (error) *error = SDL_GetError();
    driverKept = true;
    return false;
}
}  // namespace

void MixerBackend::ReleaseDriver() {
    if (!driverKept) return;
    driverKept = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string* error) {
    std::string why;
    if (!OpenDevice(&why)) {
        if (error) *error = "no sound device: " + why;
        return nullptr;
    }
    Mixer()->AllocateChannels(kVoices);
    return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
    Mixer()->HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
        if (chunk) Mixer()->FreeChunk(chunk);
    Mixer()->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Load(int sound, const AudioClip& clip) {
    if (sound < 0) return false;
    // Through WAV bytes, so the library converts the clip to whatever the device took.
    const std::vector<std::uint8_t> bytes = WavFile::Encode(clip);
    Mix_Chunk* chunk =
        Mixer()->LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        // Once: a device that refuses one sound refuses them all, for the same reason.
        if (!loadFailed_)
            Log::Warning("audio: the sound '" + clip.name + "' could not be loaded (" +
                         SDL_GetError() + "); it stays silent");
        loadFailed_ = true;
        return false;
    }
    const auto index = static_cast<std::size_t>(sound);
    if (chunks_.size() <= index) chunks_.resize(index + 1, nullptr);
    if (chunks_[index]) Mixer()->FreeChunk(chunks_[index]);
    chunks_[index] = chunk;
    return true;
}

int MixerBackend::Play(int sound, float volume) {
    if (failed_ || sound < 0 || sound >= static_cast<int>(chunks_.size())) return -1;
    Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(sound)];
    if (!chunk) return -1;
    // A free voice first, so its volume is set before it makes a sound.
    const int voice = Mixer()->GroupAvailable(-1);
    if (voice < 0) return -1;
    Mixer()->Volume(voice,
                    static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mixer()->PlayChannel(voice, chunk, 0) < 0) {
        Fail("playing failed");
        return -1;
    }
    return voice;
}

void MixerBackend::Stop(int voice, float fadeSeconds) {
    if (voice < 0 || voice >= kVoices) return;
    const int ms = static_cast<int>(std::lround(std::max(0.0f, fadeSeconds) * 1000.0f));
    if (ms > 0)
        Mixer()->FadeOutChannel(voice, ms);
    else
        Mixer()->HaltChannel(voice);
}

void MixerBackend::StopAll() {
    Mixer()->HaltChannel(-1);
}

void MixerBackend::Fail(const char* what) {
    failed_ = true;
    Log::Warning(std::string("audio: ") + what + " (" + SDL_GetError() +
                 "); the game goes on without sound");
}

}  // namespace engine
