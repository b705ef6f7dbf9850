/*
 * Builds the two forms of the sound controls and keeps them in step with SoundPreferences. A press
 * or drag calls OnSoundOnChanged or OnVolumeChanged, which writes the preference and then calls
 * Refresh to redraw from the stored values. The board form has no slider, so Refresh checks each
 * widget pointer before using it.
 */
#include "game/sound/SoundControls.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ScreenCues.h"
#include "game/sound/SoundPreferences.h"
#include "game/sound/SpeakerIcon.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
namespace palette = hud::palette;
constexpr glm::vec4 kTrack{1, 1, 1, 0.28f};

// A round speaker button that switches the sound on and off.
engine::Toggle* SpeakerToggle(SoundControls& controls, engine::GameObject* parent,
                              glm::vec2 position, float size, glm::vec2 anchor) {
    SpeakerIcon::Ensure();
    controls.face = hud::Panel("SoundToggle", parent, position, {size, size}, palette::kCalm,
                               size * 0.5f, anchor);
    engine::GameObject* button = controls.face->gameObject();
    controls.icon = hud::Panel("Icon", button, {0, 0}, glm::vec2(size * 0.62f), palette::kWhite, 0);
    controls.icon->sprite = std::string(SpeakerIcon::kOn);
    // The icon lies over the button and must not take the pointer, or presses would miss the
    // toggle.
    controls.icon->raycastTarget = false;
    auto* toggle = button->AddComponent<engine::Toggle>();
    // Set without notifying, so that building the button does not write the preferences.
    toggle->SetIsOnWithoutNotify(!SoundPreferences::muted());
    // The listener holds a reference to the controls, which must stay alive as long as the toggle;
    // they sit on an object above it.
    toggle->onValueChanged.AddListener([&controls](bool on) { controls.OnSoundOnChanged(on); });
    return toggle;
}

void VolumeSlider(SoundControls& controls, engine::GameObject* parent, glm::vec2 position,
                  glm::vec2 size) {
    engine::Image* track = hud::Panel("Volume", parent, position, size, kTrack, size.y * 0.5f);
    controls.volume = track->gameObject()->AddComponent<engine::Slider>();
    controls.volume->SetValueWithoutNotify(SoundPreferences::volume());
    controls.volume->onValueChanged.AddListener(
        [&controls](float value) { controls.OnVolumeChanged(value); });
    controls.fill =
        hud::Panel("Fill", track->gameObject(), {0, 0}, size, palette::kGold, size.y * 0.5f);
    controls.fill->rectTransform()->Stretch();
    // Refresh shows the level by setting how much of this image is filled, from one side.
    controls.fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    controls.fill->raycastTarget = false;
    // The knob is taller than the track: a track 34 high gets a knob of 54.4.
    const float knob = size.y * 1.6f;
    // Anchored to the middle of the track's left edge, so Refresh can place it by its distance
    // from that end.
    controls.knob = hud::Panel("Knob", track->gameObject(), {0, 0}, {knob, knob}, palette::kWhite,
                               knob * 0.5f, {0.0f, 0.5f})
                        ->rectTransform();
    controls.trackWidth = size.x;
}
}  // namespace

SoundControls* SoundControls::BuildMenuPanel(engine::GameObject* canvas) {
    engine::Image* panel =
        hud::Panel("SoundPanel", canvas, {0, -435}, {720, 124}, palette::kShade, 40);
    // The component is added before its widgets exist, since the builders below fill in its
    // fields.
    auto* controls = panel->gameObject()->AddComponent<SoundControls>();
    hud::Label("Caption", panel->gameObject(), "الصوت", {255, 0}, {170, 90}, 50, palette::kWhite);
    VolumeSlider(*controls, panel->gameObject(), {-5, 0}, {300, 34});
    controls->soundOn = SpeakerToggle(*controls, panel->gameObject(), {-270, 0}, 96, {0.5f, 0.5f});
    return controls;
}

SoundControls* SoundControls::BuildBoardToggle() {
    engine::GameObject* root = engine::GameObject::Create("SoundCanvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = 5;
    // The listeners must be on the object before SoundControls is added, because its Awake looks
    // them up there.
    AddScreenCueListeners(*root);
    auto* controls = root->AddComponent<SoundControls>();
    // Anchored to the canvas's top-left corner: 470 to the right and 90 down.
    controls->soundOn = SpeakerToggle(*controls, root, {470, -90}, 84, {0.0f, 1.0f});
    return controls;
}

void SoundControls::Awake() {
    // The cue says whether a screen is open, which is the opposite of whether the button shows.
    // BuildMenuPanel adds no cue listeners.
    BindScreenCues(gameObject()->GetComponents<GameEventListener>(), 0,
                   [this](bool open) { Show(!open); });
}

void SoundControls::Show(bool shown) {
    // Scaling to zero hides the button together with its icon while the objects stay active. face
    // is still null until the builder has run.
    if (face) face->transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void SoundControls::OnSoundOnChanged(bool on) {
    SoundPreferences::SetMuted(!on);
    Refresh();
}

void SoundControls::OnVolumeChanged(float value) {
    SoundPreferences::SetVolume(value);
    // Turning the volume up asks for sound.
    if (value > 0 && SoundPreferences::muted()) SoundPreferences::SetMuted(false);
    Refresh();
}

void SoundControls::Refresh() {
    // The toggle follows the mute flag alone, but the colours and icon follow silence. At volume 0
    // without mute the toggle is on and the speaker still looks off.
    const bool silent = SoundPreferences::muted() || SoundPreferences::volume() <= 0;
    if (soundOn) soundOn->SetIsOnWithoutNotify(!SoundPreferences::muted());
    if (face) face->color = silent ? palette::kMuted : palette::kCalm;
    if (icon) icon->sprite = std::string(silent ? SpeakerIcon::kOff : SpeakerIcon::kOn);
    // Notifying here would call OnVolumeChanged, which calls Refresh again. The slider is set
    // before the fill and knob because both read its normalized value.
    if (volume) volume->SetValueWithoutNotify(SoundPreferences::volume());
    if (fill && volume) {
        fill->fillAmount = volume->normalizedValue();
        fill->color = silent ? palette::kMuted : palette::kGold;
    }
    // On the menu's track of 300, a normalized value of 0.8 puts the knob 240 from the left end.
    if (knob) knob->anchoredPosition.x = volume ? volume->normalizedValue() * trackWidth : 0;
}

}  // namespace aqar
