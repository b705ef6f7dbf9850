#include "game/menu/PlayerSelector.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/GameController.h"
#include "game/menu/PlayerChooseFrame.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

void PlayerSelector::Awake() {
    if (!playersParent) return;
    for (const auto& child : playersParent->Children()) playerFrames.push_back(child->GetHandle());
}

void PlayerSelector::Start() {
    SyncWithSeats();
}

// A list kept from an earlier visit may differ from the frames placed in the scene.
void PlayerSelector::SyncWithSeats() {
    GameController* controller = GameController::Instance();
    if (!controller) return;
    MendSeats(controller->players);
    const std::vector<bool>& seats = controller->players;
    const int wanted = static_cast<int>(seats.size());
    while (static_cast<int>(playerFrames.size()) < wanted &&
           AddFrame(static_cast<int>(playerFrames.size()))) {
    }
    while (static_cast<int>(playerFrames.size()) > wanted) {
        engine::GameObject::Destroy(playerFrames.back().Get());
        playerFrames.pop_back();
    }
    for (int i = 0; i < static_cast<int>(playerFrames.size()); ++i) {
        if (engine::Toggle* t = ToggleOf(i)) t->SetIsOnWithoutNotify(seats[i]);
        if (engine::Toggle* t = LevelToggleOf(i))
            t->SetIsOnWithoutNotify(controller->LevelOf(i) == ComputerLevel::STRONG);
    }
    if (PersonFrames() == 1)
        LockLastPerson();
    else
        SetAllInteractable();
    ShowCount(wanted);
}

// A list handed over from elsewhere (the command line) may break the rules the clicks keep;
// the scene starts from the nearest list within them.
void PlayerSelector::MendSeats(std::vector<bool>& seats) {
    const std::vector<bool> given = seats;
    if (static_cast<int>(seats.size()) > kMaxSeats) seats.resize(kMaxSeats);
    while (static_cast<int>(seats.size()) < kMinSeats) seats.push_back(false);
    if (std::find(seats.begin(), seats.end(), false) == seats.end()) seats[0] = false;
    if (seats != given)
        engine::Log::Warning("PlayerSelector: the kept seat list broke the seat rules; mended");
}

void PlayerSelector::OnIncrease() {
    GameController* controller = GameController::Instance();
    if (!controller) return;
    const int n = static_cast<int>(controller->players.size());
    if (n > kMaxSeats - 1) return;
    if (n >= static_cast<int>(playerTokens.size()) || !playerTokens[n].valid() || !playersParent) {
        engine::Log::Warning("PlayerSelector: no frame template for seat " + std::to_string(n));
        return;
    }
    controller->players.push_back(false);
    // A seat that comes back starts with the standard computer, as its new frame shows.
    controller->SetComputerLevel(n, ComputerLevel::STANDARD);
    ShowCount(n + 1);
    AddFrame(n);
    SetAllInteractable();  // two persons at least now
}

void PlayerSelector::OnDecrease() {
    GameController* controller = GameController::Instance();
    if (!controller) return;
    const int n = static_cast<int>(controller->players.size());
    if (n < kMinSeats + 1 || playerFrames.empty()) return;
    controller->players.pop_back();
    ShowCount(n - 1);
    // The frame list, not the parent's children: a frame removed earlier in this frame is
    // still a child until the frame ends.
    const int last = static_cast<int>(playerFrames.size()) - 1;
    engine::Toggle* lastToggle = ToggleOf(last);
    if (lastToggle && !lastToggle->interactable) {
        // The last person leaves: seat 0 becomes the person, through its frame like any change.
        if (engine::Toggle* first = ToggleOf(0)) {
            first->SetIsOn(false);
            first->interactable = false;
        }
    }
    engine::GameObject::Destroy(playerFrames.back().Get());
    playerFrames.pop_back();
    // A person's seat may leave while another person stays: that one is now the last.
    if (PersonFrames() == 1) LockLastPerson();
}

void PlayerSelector::ToggleIsComputer(int index, bool value) {
    if (value && PersonFrames() == 1)
        LockLastPerson();
    else
        SetAllInteractable();
    if (GameController* controller = GameController::Instance())
        controller->ToggleIsComputer(index, value);
}

void PlayerSelector::SetComputerLevel(int index, ComputerLevel level) {
    if (GameController* controller = GameController::Instance())
        controller->SetComputerLevel(index, level);
}

void PlayerSelector::ShowCount(int count) {
    if (numberText) numberText->text = FixArabicText::Number(count);
}

void PlayerSelector::SetAllInteractable() {
    for (int i = 0; i < static_cast<int>(playerFrames.size()); ++i)
        if (engine::Toggle* t = ToggleOf(i)) t->interactable = true;
}

void PlayerSelector::LockLastPerson() {
    for (int i = 0; i < static_cast<int>(playerFrames.size()); ++i)
        if (engine::Toggle* t = ToggleOf(i); t && !t->isOn()) t->interactable = false;
}

int PlayerSelector::PersonFrames() const {
    int persons = 0;
    for (int i = 0; i < static_cast<int>(playerFrames.size()); ++i)
        if (engine::Toggle* t = ToggleOf(i); t && !t->isOn()) ++persons;
    return persons;
}

bool PlayerSelector::AddFrame(int seat) {
    if (seat < 0 || seat >= static_cast<int>(playerTokens.size()) || !playersParent) return false;
    engine::GameObject* frame =
        playerTokens[static_cast<std::size_t>(seat)].Instantiate(playersParent);
    if (!frame) return false;
    playerFrames.push_back(frame->GetHandle());
    return true;
}

engine::Toggle* PlayerSelector::ToggleOf(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(playerFrames.size())) return nullptr;
    engine::GameObject* object = playerFrames[static_cast<std::size_t>(frame)].Get();
    if (!object) return nullptr;
    if (auto* chooser = object->GetComponent<PlayerChooseFrame>()) return chooser->toggle();
    return object->GetComponentInChildren<engine::Toggle>(true);
}

engine::Toggle* PlayerSelector::LevelToggleOf(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(playerFrames.size())) return nullptr;
    engine::GameObject* object = playerFrames[static_cast<std::size_t>(frame)].Get();
    auto* chooser = object ? object->GetComponent<PlayerChooseFrame>() : nullptr;
    return chooser ? chooser->levelToggle() : nullptr;
}

}  // namespace aqar
