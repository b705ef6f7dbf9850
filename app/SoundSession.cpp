#include "app/SoundSession.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/pace/Pace.h"
#include "game/settings/SettingsKeeper.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundDirector.h"
#include "game/sound/SoundPreferences.h"

namespace aqar {

namespace {
// The engine's systems outlive a session; they reach its settings through this.
std::unique_ptr<SettingsKeeper>& Keeper() {
    static std::unique_ptr<SettingsKeeper> keeper;
    return keeper;
}

// The speed lives in its own section; a value this version does not know is left as it is.
void KeepPace() {
    const nlohmann::json& others = Keeper()->settings().others;
    const auto pace = others.find("pace");
    if (pace != others.end() && pace->is_object()) {
        const auto speed = pace->find("speed");
        if (speed != pace->end() && speed->is_number_integer()) Pace::SetSpeed(speed->get<int>());
    }
    Pace::SetChangeHandler([](int speed) {
        if (!Keeper()) return;
        Keeper()->settings().others["pace"] = {{"speed", speed}};
        Keeper()->Changed(engine::Time::unscaledTime());
    });
}

void OpenDevice() {
    std::string error;
    std::unique_ptr<engine::MixerBackend> device = engine::MixerBackend::Open(&error);
    if (!device) {
        engine::Log::Warning("audio: " + error + "; the game plays without sound");
        return;
    }
    engine::Audio::Attach(std::move(device));
}
}  // namespace

SoundSession::SoundSession(bool muteThisRun, std::string settingsPath) {
    Keeper() = std::make_unique<SettingsKeeper>(SettingsFile(std::move(settingsPath)));
    SoundPreferences::Apply(Keeper()->settings().sound, muteThisRun);
    SoundPreferences::SetChangeHandler([](const SoundSettings& sound) {
        if (!Keeper()) return;
        Keeper()->settings().sound = sound;
        Keeper()->Changed(engine::Time::unscaledTime());
    });
    KeepPace();
    engine::Engine::AddSystem("settings", engine::FramePhase::DRAW, [] {
        if (Keeper()) Keeper()->Step(engine::Time::unscaledTime());
    });
    // Made while the window opens; the director takes them when the game starts.
    SoundBank::MakeAhead();
    OpenDevice();
}

SoundSession::~SoundSession() {
    SoundPreferences::SetChangeHandler({});
    Pace::SetChangeHandler({});
    if (Keeper()) Keeper()->Flush();
    Keeper().reset();
    engine::Audio::Attach(nullptr);
    engine::MixerBackend::ReleaseDriver();
}

void SoundSession::Start() {
    SoundDirector::Create();
}

}  // namespace aqar
