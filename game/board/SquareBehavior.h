#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/board/SquareState.h"
#include "game/board/SquareType.h"
#include "game/events/Channel.h"
#include "game/events/Channels.h"
#include "game/events/EventEnums.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/events/ListenerTable.h"

namespace aqar {

struct OnModifyPropertyEventData;
struct OnTouchedEventData;
class PlayerBehavior;
class Property;

// One square: its type and deed, the marker and face that show the deed's state, its
// selection state, and the tokens standing on it with their slots. It carries out changes
// that other components have decided and paid for; it never moves money.
class SquareBehavior : public engine::Component {
  public:
    static constexpr glm::vec4 litColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 dimmedColor{0.5f, 0.5f, 0.5f, 1.0f};
    // The listener fields a square of this type takes, in position order: all five for a
    // property, the first two for a gas station, none for any other square.
    static ListenerTable<SquareBehavior> Listeners(SquareType type);

    // The renderer's material colour: lit or dimmed by the selection modes.
    const glm::vec4& materialColor() const { return materialColor_; }
    // Wakes what shows the square, so it takes the colour.
    void SetMaterialColor(glm::vec4 color);
    engine::Handle<engine::GameObject> flag;  // marker now shown; empty when unowned
    std::vector<PlayerBehavior*> players;     // tokens on the square, in order of arrival
    SquareType squareType = SquareType::START;
    Property* property = nullptr;
    SquareState state = SquareState::IDLE;
    // Heard on a tap outside the selection modes: the HUD shows the square's deed.
    static inline std::function<void(SquareBehavior&)> onInspect;
    // Asked first about a person's tap (the pointer's ray); true holds the tap back.
    static inline std::function<bool(SquareBehavior&)> onPersonTap;
    bool isFlipped = false;
    float flipDuration = 0.7f;
    bool isMoving = false;
    engine::Template baseFlag;
    engine::Template garageFlag;
    engine::Template loungeFlag;
    engine::Template marketFlag;
    // Channels default to the ones of the same name.
    const Channel<OnTouchedEventData>* OnTouched = &Channels::OnTouched;
    GameEventListener* OnPropertyOwnedListener = nullptr;
    GameEventListener* OnModifyPropertyListener = nullptr;
    GameEventListener* OnUpgradeListener = nullptr;
    GameEventListener* OnMortgageListener = nullptr;
    GameEventListener* OnDemortgageListener = nullptr;

    bool IsOwnable() const;
    bool IsProperty() const;
    bool IsOwnedBy(const PlayerBehavior* player) const;
    bool CanAffordRent(const PlayerBehavior* player) const;
    bool IsCorner() const;
    bool IsBig() const;

    glm::vec3 GetJumpingPosition() const;
    glm::vec3 LandPlayer() const;
    glm::vec3 GetPlacementPosition(int numberOfPlayers, int playerIndex) const;
    void InsertPlayer(PlayerBehavior* newPlayer);
    void RemovePlayer(PlayerBehavior* player);

    void MakeUpgradeable();
    void MakeMortgagable();
    void MakeTradeable();
    void MakeIdle();
    void MakeVisible();
    void MakeUnselectable();

    void ChangeOwner(PlayerBehavior* player);
    // A resumed game's deed: owner, then rungSteps up the ladder or the mortgage, with the
    // markers and the face that show them. Nothing is paid or announced.
    void RestoreDeed(PlayerBehavior* owner, int rungSteps, bool mortgaged);
    void MortgageProperty();
    void DemortgageProperty();
    void ReturnToBank();
    void AddFlag(const engine::Template& playerFlag);

    // A person's tap, from the board's tap test: onPersonTap may hold it back, else
    // OnPlayerTouch.
    void Tap();
    // A tap on this square as the square's state reads it.
    void OnPlayerTouch();

  protected:
    void Awake() override;

  private:
    void AttachListeners();
    void TouchObject(TouchContext touchContext);
    void Flip();
    void Dim();
    void Undim();
    void UpgradeProperty();
    void DowngradePropertyToNone();
    void OnChangeOwner(PlayerBehavior* player);
    void RemoveFlag();
    void OnModifyProperty(const OnModifyPropertyEventData& d);
    glm::vec4 CurrentFlagColor() const;
    void SetFlagColor(glm::vec4 color);

    glm::vec3 restAngles_{0.0f};  // face-up angles, taken before the first flip
    glm::vec4 materialColor_ = litColor;

    // Runs action when a raise names this square in the record's field.
    template <class Record>
    void AttachSquareHandler(GameEventListener* listener, const Channel<Record>& channel,
                             SquareBehavior* Record::*field, void (SquareBehavior::*action)()) {
        Listen(listener, channel, [this, field, action](engine::Component*, Record& d) {
            if (d.*field == this) (this->*action)();
        });
    }
};

}  // namespace aqar
