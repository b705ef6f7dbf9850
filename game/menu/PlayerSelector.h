#pragma once
// The seat selection: two to four seats, each a frame with a computer toggle, kept in step
// with the live GameController's seat list. At least one seat stays with a person: when only
// one person is left, that seat's toggle is locked (not interactable).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/types/ComputerLevel.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace aqar {

class PlayerSelector : public engine::Component {
  public:
    static constexpr int kMinSeats = 2;
    static constexpr int kMaxSeats = 4;

    engine::Text* numberText = nullptr;
    std::vector<engine::Template> playerTokens;  // entry i builds seat i's frame
    engine::GameObject* playersParent = nullptr;
    std::vector<engine::Handle<engine::GameObject>> playerFrames;

    void OnIncrease();
    void OnDecrease();
    // Called by a frame after its toggle changed.
    void ToggleIsComputer(int index, bool value);
    // Called by a frame after its level toggle changed.
    void SetComputerLevel(int index, ComputerLevel level);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowCount(int count);
    void SetAllInteractable();
    void LockLastPerson();
    int PersonFrames() const;
    void SyncWithSeats();
    static void MendSeats(std::vector<bool>& seats);
    bool AddFrame(int seat);
    engine::Toggle* ToggleOf(int frame) const;
    engine::Toggle* LevelToggleOf(int frame) const;
};

}  // namespace aqar
