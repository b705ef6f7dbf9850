/*
 * Builds the speed and skip buttons and decides when each is visible. Build puts the listeners on
 * the root in a fixed order and Awake binds them by position, so the two must change together.
 * Events set computerTurn_ and screenOpen_, clicks change Pace, and both end in Refresh, which
 * redraws from the current state. Update polls Pace to catch changes made elsewhere.
 */
#include "game/hud/SpeedControl.h"

#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ScreenCues.h"
#include "game/pace/Pace.h"
#include "game/players/PlayerBehavior.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {

// Hides by scaling to zero, so the button's object stays active and can be brought back by scale
// alone.
void Show(engine::Button* button, bool shown) {
    if (button) button->transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}
}  // namespace

SpeedControl* SpeedControl::Build() {
    using namespace hud;
    engine::GameObject* root = engine::GameObject::Create("SpeedCanvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = 5;
    // Listener 0 hears who plays, then the screens' cues, then the winner, whose card stays.
    root->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnEndTurn));
    AddScreenCueListeners(*root);
    root->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnDeclareWinner));
    // Added after the listeners, because Awake looks them up on this same object.
    auto* control = root->AddComponent<SpeedControl>();
    const glm::vec2 topLeft{0.0f, 1.0f};
    control->speedButton =
        MakeButton("Speed", root, "", {600, -90}, {150, 84}, palette::kCalm, topLeft);
    // The button is made with an empty caption; Refresh writes the speed into it.
    control->speedCaption =
        control->speedButton->gameObject()->GetComponentInChildren<engine::Text>();
    control->speedButton->onClick.AddListener([control] { control->OnSpeedClicked(); });
    control->skipButton =
        // Under the first panel, where the board's corner leaves room on every screen shape.
        MakeButton("Skip", root, "تخطي العرض", {345, -215}, {230, 84}, palette::kGold, topLeft);
    control->skipButton->onClick.AddListener([control] { control->OnSkipClicked(); });
    return control;
}

void SpeedControl::Awake() {
    const auto listeners = gameObject()->GetComponents<GameEventListener>();
    if (listeners.empty()) return;
    listeners[0]->response.AddListener([this](engine::Component* sender, const Payload&) {
        const auto* player = dynamic_cast<PlayerBehavior*>(sender);
        // A sender that is no player counts as no computer turn, which hides the skip button.
        computerTurn_ = player && player->isComputer;
        Refresh();
    });
    const auto screen = [this](bool open) {
        screenOpen_ = open;
        Refresh();
    };
    BindScreenCues(listeners, 1, screen);
    // The winner's listener follows listener 0 and the cues: with four cues they would take 1 to 4
    // and the winner 5.
    const std::size_t winner = 1 + std::size(kScreenCues);
    // The winner's card is treated as an opened screen, so both buttons disappear.
    if (winner < listeners.size())
        listeners[winner]->response.AddListener(
            [screen](engine::Component*, const Payload&) { screen(true); });
}

void SpeedControl::OnSpeedClicked() {
    Pace::ChooseSpeed(Pace::Next(Pace::Speed()));
    Refresh();
}

void SpeedControl::OnSkipClicked() {
    // Skipping is meant for a computer's turn, so a click that arrives at another time does
    // nothing.
    if (!computerTurn_) return;
    Pace::Skip();
    Refresh();
}

void SpeedControl::Update() {
    if (shownSpeed_ != Pace::Speed() || shownSkipping_ != Pace::Skipping()) Refresh();
}

void SpeedControl::Refresh() {
    // Both values are remembered as drawn; Update compares against them and stays idle until Pace
    // differs.
    shownSpeed_ = Pace::Speed();
    shownSkipping_ = Pace::Skipping();
    if (speedCaption)
        speedCaption->text = FixArabicText::Digits("×" + std::to_string(Pace::Speed()));
    Show(speedButton, !screenOpen_);
    Show(skipButton, !screenOpen_ && computerTurn_ && !Pace::Skipping());
}

}  // namespace aqar
