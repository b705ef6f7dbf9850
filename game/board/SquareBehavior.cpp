/*
 * Keeps a square's deed, marker, face and standing tokens in step. Channel events arrive through
 * the listeners attached in Awake and end in the same private methods that the public calls use,
 * which change the deed first or alongside its visuals. Taps go the other way: the selection state
 * decides which touch context is raised on OnTouched, or whether the deed is merely shown. Marker
 * colour lives on the marker itself, so it has to be read before a marker is replaced, and the
 * face is toggled rather than set, so mortgage calls must match the deed's present state.
 */
#include "game/board/SquareBehavior.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/board/FloatText.h"
#include "game/board/MarkerMaterial.h"
#include "game/board/Payment.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {
// Share of the square's depth the token row stands outwards of its middle.
constexpr float kSlotsOutward = 0.28f;
}  // namespace

bool SquareBehavior::IsOwnable() const {
    return squareType == SquareType::PROPERTY || squareType == SquareType::GAS_STATION;
}

bool SquareBehavior::IsProperty() const {
    return squareType == SquareType::PROPERTY;
}

bool SquareBehavior::IsOwnedBy(const PlayerBehavior* player) const {
    // Ownership is compared by player name, as the deed stores no pointer to its owner.
    return IsOwnable() && property && player && property->owner == player->playerName;
}

bool SquareBehavior::CanAffordRent(const PlayerBehavior* player) const {
    return property && player && CanAfford(player->balance, property->rent);
}

bool SquareBehavior::IsCorner() const {
    return IsCornerType(squareType);
}

bool SquareBehavior::IsBig() const {
    return IsBigType(squareType);
}

// --- Token slots ---

glm::vec3 SquareBehavior::GetJumpingPosition() const {
    return transform().position();
}

glm::vec3 SquareBehavior::LandPlayer() const {
    const int n = static_cast<int>(players.size());
    engine::Log::Info("number of players already in this square is : " + std::to_string(n));
    // The newcomer is not in the list yet, so the row is worked out for one more. With two tokens
    // standing this asks for index 2 of 3, the last slot, and InsertPlayer then moves the other
    // two to match.
    return GetPlacementPosition(n + 1, n);
}

glm::vec3 SquareBehavior::GetPlacementPosition(int numberOfPlayers, int playerIndex) const {
    const int n = std::max(numberOfPlayers, 1);  // no division by zero on a bad count
    const engine::Transform& t = transform();
    const float length = t.localScale().z;
    const glm::vec3 p = t.position();
    const float worldYaw = t.eulerAngles().y;
    const float localYaw = t.localEulerAngles().y;
    // Dividing by n + 1 leaves a gap at both ends: a length of 6 and two tokens give offsets 2 and
    // 4.
    const float offset = static_cast<float>(playerIndex + 1) * length / static_cast<float>(n + 1);
    const std::string angles = "y = " + FloatText(worldYaw) + " local y = " + FloatText(localYaw);
    // The row stands between the name, across the middle of the square, and its outer edge, so
    // the name stays readable under a crowd. Away from the board's middle is outwards.
    const engine::Transform* board = t.parent();
    // A square without a parent gets a zero vector, so its row stays on the middle line.
    const glm::vec3 fromMiddle = board ? p - board->position() : glm::vec3(0);
    const float aside = kSlotsOutward * t.localScale().x;
    // Only the sign of the distance counts; the shift has the same size however far the square
    // lies from the middle.
    auto outwards = [aside](float d) { return d > 0 ? aside : (d < 0 ? -aside : 0.0f); };
    // Exact on purpose: squares along world x are laid with yaws of exactly 90 or 270.
    if (worldYaw == 90.0f || worldYaw == 270.0f) {
        engine::Log::Info("First Transform " + angles);
        // Here the row runs along world x, starting at the high end. A lone token has an offset of
        // half the length, which puts it at p.x.
        return {p.x + length / 2 - offset, p.y, p.z + outwards(fromMiddle.z)};
    }
    engine::Log::Info("Second Transform " + angles);
    // Here the row runs along world z, starting at the low end.
    return {p.x + outwards(fromMiddle.x), p.y, p.z - length / 2 + offset};
}

void SquareBehavior::InsertPlayer(PlayerBehavior* newPlayer) {
    if (!newPlayer) return;
    // The newcomer is added before counting, so the others move to the row that LandPlayer
    // assumed.
    players.push_back(newPlayer);
    const int m = static_cast<int>(players.size());
    // The newcomer's own path already ends at the last slot.
    for (int i = 0; i + 1 < m; ++i) players[i]->Slide(GetPlacementPosition(m, i));
}

void SquareBehavior::RemovePlayer(PlayerBehavior* player) {
    auto it = std::find(players.begin(), players.end(), player);
    // A player who is not on the square removes nothing; the tokens still here are sent to their
    // slots either way.
    if (it != players.end()) players.erase(it);
    const int m = static_cast<int>(players.size());
    for (int i = 0; i < m; ++i) players[i]->Slide(GetPlacementPosition(m, i));
}

// --- Selection ---

void SquareBehavior::MakeUpgradeable() {
    state = SquareState::UPGRADABLE;
    Undim();
}

void SquareBehavior::MakeMortgagable() {
    state = SquareState::MORTAGABLE;
    Undim();
}

void SquareBehavior::MakeTradeable() {
    state = SquareState::TRADEABLE;
    Undim();
}

void SquareBehavior::MakeIdle() {
    state = SquareState::IDLE;
    Undim();
}

void SquareBehavior::MakeVisible() {
    state = SquareState::IDLE;
    Undim();
}

void SquareBehavior::MakeUnselectable() {
    state = SquareState::UNSELECTABLE;
    Dim();
}

void SquareBehavior::SetMaterialColor(glm::vec4 color) {
    // Selection modes may set the same colour again; an unchanged one wakes nothing.
    if (color == materialColor_) return;
    materialColor_ = color;
    gameObject()->WakeComponents();
}

void SquareBehavior::Dim() {
    SetMaterialColor(dimmedColor);
}

void SquareBehavior::Undim() {
    SetMaterialColor(litColor);
}

void SquareBehavior::OnPlayerTouch() {
    switch (state) {
        case SquareState::UPGRADABLE:
            TouchObject(TouchContext::UPDATING);
            break;
        case SquareState::MORTAGABLE:
            // The face stands for the mortgage here: face down means the tap asks to lift it.
            TouchObject(isFlipped ? TouchContext::DEMORTGAGING : TouchContext::MORTGAGING);
            break;
        case SquareState::TRADEABLE:
            TouchObject(TouchContext::TRADING);
            break;
        case SquareState::IDLE:
            if (onInspect) onInspect(*this);
            break;
        default:
            break;
    }
}

void SquareBehavior::TouchObject(TouchContext touchContext) {
    if (!OnTouched) return;
    auto d = std::make_shared<OnTouchedEventData>();
    d->touchContext = touchContext;
    OnTouched->Raise(this, d);
}

// --- Deed state on the board ---

void SquareBehavior::ChangeOwner(PlayerBehavior* player) {
    OnChangeOwner(player);
}

// The owner comes first because UpgradeProperty carries the colour over from the marker already
// shown. The mortgage comes last and clears the rungs, so a mortgaged deed ends at NONE whatever
// rungSteps says.
void SquareBehavior::RestoreDeed(PlayerBehavior* owner, int rungSteps, bool mortgaged) {
    if (!owner || !property) return;
    OnChangeOwner(owner);
    // The ladder has three steps above NONE, so a count of 5 stops after the third; zero or less
    // climbs nothing.
    for (int i = 0; i < rungSteps && !property->IsFullyUpgraded(); ++i) UpgradeProperty();
    if (mortgaged) MortgageProperty();
}

void SquareBehavior::OnChangeOwner(PlayerBehavior* player) {
    if (!player || !property) return;
    property->ChangeOwner(player);
    AddFlag(player->Flag);
    // The player's marker comes in the owner's colour; record it for the markers that follow.
    if (engine::GameObject* marker = flag.Get()) {
        auto* material = marker->GetComponentInChildren<MarkerMaterial>(true);
        // A colour component already on the marker is left as it is; one is added only where none
        // is found.
        if (!material) marker->AddComponent<MarkerMaterial>(player->playerColor);
    }
}

void SquareBehavior::UpgradeProperty() {
    if (!property) return;
    // Read before AddFlag destroys the old marker, which is the only place the square keeps this
    // colour.
    const glm::vec4 color = CurrentFlagColor();
    property->Upgrade();
    switch (property->addon) {
        case Addon::GARAGE:
            AddFlag(garageFlag);
            break;
        case Addon::LOUNGE:
            AddFlag(loungeFlag);
            break;
        default:
            AddFlag(marketFlag);
            break;
    }
    SetFlagColor(color);
}

void SquareBehavior::DowngradePropertyToNone() {
    if (!property) return;
    property->DowngradeToNone();
    const glm::vec4 color = CurrentFlagColor();
    AddFlag(baseFlag);
    SetFlagColor(color);
}

void SquareBehavior::MortgageProperty() {
    if (!property) return;
    // Clearing the rung first means a mortgaged deed carries no addon, and lifting the mortgage
    // later does not bring it back.
    DowngradePropertyToNone();
    property->Mortgage();
    Flip();
}

void SquareBehavior::DemortgageProperty() {
    if (!property) return;
    property->Demortgage();
    Flip();
}

void SquareBehavior::ReturnToBank() {
    if (!property) return;
    // Flip only toggles, so an unmortgaged square must skip it or it would end face down at the
    // bank.
    if (property->isMortgaged) {
        property->Demortgage();
        Flip();
    }
    property->CleanUp();
    RemoveFlag();
}

void SquareBehavior::AddFlag(const engine::Template& playerFlag) {
    // The old marker goes even when the new template is empty, so the square then shows none.
    RemoveFlag();
    if (!playerFlag.valid()) return;
    if (engine::GameObject* marker = playerFlag.Instantiate(gameObject()))
        flag = marker->GetHandle();
}

void SquareBehavior::RemoveFlag() {
    if (engine::GameObject* marker = flag.Get()) engine::GameObject::Destroy(marker);
    // Reset at once, so nothing reaches the outgoing marker through the handle.
    flag.Reset();
}

glm::vec4 SquareBehavior::CurrentFlagColor() const {
    engine::GameObject* marker = flag.Get();
    auto* material = marker ? marker->GetComponentInChildren<MarkerMaterial>(true) : nullptr;
    // Without a marker or a colour component the result is white.
    return material ? material->color() : litColor;
}

void SquareBehavior::SetFlagColor(glm::vec4 color) {
    engine::GameObject* marker = flag.Get();
    if (!marker) return;
    auto* material = marker->GetComponentInChildren<MarkerMaterial>(true);
    // Marker templates need not carry a colour component; one is added on demand.
    if (!material) material = marker->AddComponent<MarkerMaterial>();
    material->SetColor(color);
}

void SquareBehavior::Flip() {
    // Half a turn about the square's own z axis. The end angle follows the face rather than
    // the present angle, so a flip asked while another runs still comes to rest face down
    // exactly when isFlipped is true.
    // The face-up angles are the square's own, taken while it lies face up and still: a
    // square on a side with a yaw of its own must come back to that yaw, not to 0.
    if (!isFlipped && !isMoving) restAngles_ = transform().localEulerAngles();
    // Toggled before the end angle is chosen, so the turn aims at the new face.
    isFlipped = !isFlipped;
    // A turn still running is stopped first, or two tweens would drive the same rotation.
    engine::Tweens::Kill(gameObject());
    glm::vec3 end = restAngles_;
    // Rest angles of (0, 90, 0) give (0, 90, 180) face down, and the next flip ends at (0, 90, 0)
    // again.
    if (isFlipped) end.z += 180.0f;
    // While this is set, a new flip keeps the stored rest angles instead of taking half-turned
    // ones.
    isMoving = true;
    engine::Tweens::LocalRotate(transform(), end, flipDuration).OnComplete([this] {
        isMoving = false;
    });
}

// --- Channels ---

void SquareBehavior::Awake() {
    // The tap ray needs something to hit: a unit box, which the square's scale sizes.
    if (!GetComponent<engine::BoxCollider>()) gameObject()->AddComponent<engine::BoxCollider>();
    // The listener set depends on squareType, so the type must be set before the component awakes.
    AttachListeners();
}

// --- Taps ---

void SquareBehavior::Tap() {
    // OnPlayerTouch called directly does not ask this hook.
    if (onPersonTap && onPersonTap(*this)) return;
    OnPlayerTouch();
}

namespace {
using Slot = ListenerSlot<SquareBehavior>;
// The order matters: Listeners hands out the first two entries as a group, so the ownership and
// modification channels must stay in front.
constexpr Slot kListeners[] = {
    {&Channels::OnPropertyOwned, "OnPropertyOwnedListener",
     &SquareBehavior::OnPropertyOwnedListener},
    {&Channels::OnModifyProperty, "OnModifyPropertyListener",
     &SquareBehavior::OnModifyPropertyListener},
    {&Channels::OnUpgrade, "OnUpgradeListener", &SquareBehavior::OnUpgradeListener},
    {&Channels::OnMortgage, "OnMortgageListener", &SquareBehavior::OnMortgageListener},
    {&Channels::OnDemortgage, "OnDemortgageListener", &SquareBehavior::OnDemortgageListener},
};
}  // namespace

ListenerTable<SquareBehavior> SquareBehavior::Listeners(SquareType type) {
    const ListenerTable<SquareBehavior> all = kListeners;
    if (type == SquareType::PROPERTY) return all;
    if (type == SquareType::GAS_STATION) return all.first(2);
    // An empty table leaves corners and card squares with no listener fields to bind.
    return {};
}

void SquareBehavior::AttachListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "SquareBehavior", Listeners(squareType));
    // Matched by deed name, so the event may carry another Property object of the same name.
    Listen(OnPropertyOwnedListener, Ch::OnPropertyOwned, [this](C*, OnPropertyOwnedEventData& d) {
        if (d.property && property && d.property->propertyName == property->propertyName)
            OnChangeOwner(d.player);
    });
    Listen(OnModifyPropertyListener, Ch::OnModifyProperty,
           [this](C* sender, OnModifyPropertyEventData& d) {
               // Matched by pointer: only a request raised by this square's own deed counts. The
               // null test also covers OnModifyProperty, which reads the deed unchecked.
               if (property && sender == property) OnModifyProperty(d);
           });
    // These three channels reach every listening square, and the handler acts only where the
    // record points to this one.
    AttachSquareHandler(OnUpgradeListener, Ch::OnUpgrade, &OnUpgradeEventData::squareToUpgrade,
                        &SquareBehavior::UpgradeProperty);
    AttachSquareHandler(OnMortgageListener, Ch::OnMortgage, &OnMortgageEventData::squareToMortgage,
                        &SquareBehavior::MortgageProperty);
    AttachSquareHandler(OnDemortgageListener, Ch::OnDemortgage,
                        &OnDemortgageEventData::squareToDemortgage,
                        &SquareBehavior::DemortgageProperty);
}

void SquareBehavior::OnModifyProperty(const OnModifyPropertyEventData& d) {
    const std::string& name = property->propertyName;
    switch (d.PropertyModification) {
        case PropertyModification::MORTGAGE:
            engine::Log::Info("recieved mortgage request" + name);
            MortgageProperty();
            break;
        case PropertyModification::CHANGE_OWNER:
            engine::Log::Info("recieved change owner request" + name);
            OnChangeOwner(d.player);
            break;
        // An unknown kind of change is logged and leaves the deed and its visuals untouched.
        default:
            engine::Log::Info("recieved modify request but couldn't recongnize" + name);
            break;
    }
}

}  // namespace aqar
