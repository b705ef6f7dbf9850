/*
 * Builds the sound object and turns game events and per-frame readings into calls to
 * SoundBank::Play. Channel events arrive through listeners whose position on the object decides
 * the reaction, and clicks play straight from the widget observer. Die contacts, token landings
 * and countdown seconds are collected first and played from Update.
 */
#include "game/sound/SoundDirector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/ui/UiSystem.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundTable.h"

namespace aqar {

namespace {
// The listeners behind the channel cues.
enum Extra : std::size_t { SETUP_PLAYERS, ENTER_AUCTION, EXIT_AUCTION, EXTRA_COUNT };
constexpr std::string_view kExtraChannels[EXTRA_COUNT] = {
    Channels::OnSetupPlayers, Channels::OnEnterAuction, Channels::OnExitAuction};

// The last seconds rise in loudness towards the hammer.
float TickVolume(int second) {
    // Second 3 and higher play at 0.6, second 2 at 0.8, and 1 or below at full volume.
    return second <= 1 ? 1.0f : second == 2 ? 0.8f : 0.6f;
}
}  // namespace

SoundDirector* SoundDirector::Create() {
    engine::GameObject* object = engine::GameObject::Create("SoundDirector");
    engine::GameObject::DontDestroyOnLoad(object);
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    for (const SoundCue& cue : kChannelCues)
        object->AddComponent<GameEventListener>(&GameEvent::Get(cue.event));
    for (std::string_view channel : kExtraChannels)
        object->AddComponent<GameEventListener>(&GameEvent::Get(channel));
    // Added after the listeners, because Awake finds them on this object by index.
    auto* director = object->AddComponent<SoundDirector>();
    object->SetActive(wasActive);
    return director;
}

void SoundDirector::Awake() {
    SoundBank::Load();
    const std::vector<GameEventListener*> listeners =
        gameObject()->GetComponents<GameEventListener>();
    const std::size_t cues = kChannelCues.size();
    // Relies on the listeners coming back in the order Create added them: indexes 0 to 8 are the
    // nine cues, and 9, 10 and 11 become SETUP_PLAYERS, ENTER_AUCTION and EXIT_AUCTION. A new
    // Extra needs its channel at the same place in kExtraChannels.
    for (std::size_t i = 0; i < listeners.size() && i < cues + EXTRA_COUNT; ++i) {
        listeners[i]->response.AddListener(
            [this, i, cues](engine::Component*, const Payload& data) {
                if (i < cues) return OnCue(i);
                switch (i - cues) {
                    case SETUP_PLAYERS:
                        return OnSetupPlayers(data);
                    case ENTER_AUCTION:
                        return countdown_.Open();
                    case EXIT_AUCTION:
                        return countdown_.Close();
                }
            });
    }
}

void SoundDirector::OnEnable() {
    engine::PhysicsContacts::SetObserver(
        [this](const engine::ContactImpulse& contact) { dice_.Add(contact); });
    engine::UiSystem::SetClickObserver(
        [](engine::Selectable&) { SoundBank::Play(SoundKind::CLICK); });
}

void SoundDirector::OnDisable() {
    // The contact observer captures this director, so it must not stay registered once the
    // director is disabled.
    engine::PhysicsContacts::SetObserver({});
    engine::UiSystem::SetClickObserver({});
}

void SoundDirector::Update() {
    // Each volume taken gives its own knock, while several tokens landing in one frame share a
    // single step sound.
    for (float volume : dice_.Take()) SoundBank::Play(SoundKind::DICE_HIT, volume);
    if (tokens_.Update() > 0) SoundBank::Play(SoundKind::TOKEN_STEP);
    if (const int second = countdown_.Update())
        SoundBank::Play(SoundKind::AUCTION_TICK, TickVolume(second));
}

void SoundDirector::OnCue(std::size_t cue) {
    SoundBank::Play(kChannelCues[cue].sound);
}

void SoundDirector::OnSetupPlayers(const Payload& data) {
    const auto* record = data.As<SetupPlayersEventData>();
    // A null record or player list leaves the tokens watched so far in place.
    if (record && record->players) tokens_.Watch(*record->players);
}

}  // namespace aqar
