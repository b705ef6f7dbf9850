/*
 * Keeps one player's panel in step with the game by comparing snapshots. Setup binds the panel to
 * a player, live or from saved data, and Update then takes a PlayerStanding through StandingOf and
 * calls Show when it differs from shown_, the last one drawn. The balance is not part of that
 * snapshot and is pushed in through ChangeBalanceText. Activate and Deactivate mark the turn
 * through SetBackground, which also reads shown_, so bankruptcy overrides the turn's tint.
 */
#include "game/hud/PlayerHUD.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/GameEvent.h"
#include "game/hud/DeedView.h"
#include "game/hud/HUDManager.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

namespace {
// Gives an empty handle when the object or its component is absent; StandingOf and OnClicked both
// cope with a null game.
engine::Handle<GameManager> FindGame() {
    engine::GameObject* root = engine::GameObject::Find("GameManager");
    return engine::HandleOf(root ? root->GetComponent<GameManager>() : nullptr);
}
}  // namespace

void PlayerHUD::Awake() {
    // Searched below the panel's own object, so the background image on the panel is skipped.
    for (const auto& child : gameObject()->Children()) {
        // The first match in child order wins, and a field that is already set is left alone.
        if (!token) token = child->GetComponentInChildren<engine::Image>(true);
        if (!balanceText) balanceText = child->GetComponentInChildren<engine::Text>(true);
    }
}

void PlayerHUD::Setup(const PlayerBehavior& player) {
    playerName = player.playerName;
    player_ = engine::HandleOf(const_cast<PlayerBehavior*>(&player));
    game_ = FindGame();
    // Written before Update, because Show replaces the balance with zero for a bankrupt player and
    // has to come last.
    ChangeBalanceText(player.balance);
    Update();
}

void PlayerHUD::Setup(const SerializedPlayerHUD& data) {
    playerName = data.nameText;
    player_ = data.player;
    game_ = FindGame();
    // The saved balance is already text, so it goes through Digits and not through Number.
    if (balanceText) balanceText->text = FixArabicText::Digits(data.balanceText);
    Update();
}

SerializedPlayerHUD PlayerHUD::GetData() const {
    SerializedPlayerHUD data;
    data.nameText = playerName;
    data.balanceText = balanceText ? balanceText->text : "";
    data.player = player_;
    return data;
}

PlayerStanding PlayerHUD::StandingOf(const PlayerBehavior& player, const GameManager* game) {
    PlayerStanding s;
    s.name = player.playerName;
    s.bankrupt = player.isDead;
    // Without a game only the name and bankruptcy are known; deeds stay 0 and inPrison stays
    // false.
    if (!game) return s;
    if (game->board)
        for (const SquareBehavior* square : game->board->squares)
            if (square && square->IsOwnedBy(&player)) ++s.deeds;
    if (game->players) {
        const auto& in = game->players->prisoners;
        s.inPrison = std::find(in.begin(), in.end(), &player) != in.end();
    }
    return s;
}

void PlayerHUD::Update() {
    const PlayerBehavior* player = player_.Get();
    if (!player) return;
    // Deeds, prison and bankruptcy change inside the game's raises; a slow look every few
    // frames still catches a change made without one.
    const std::uint64_t raises = GameEvent::RaisesEnded();
    // The counter moves only while no new raise has ended: 29 quiet frames return here and the
    // 30th takes a look. The first call after creation goes through, as shownOnce_ is still false.
    if (shownOnce_ && raises == raisesSeen_ && ++quietFrames_ < kLookEveryQuietFrames) return;
    raisesSeen_ = raises;
    quietFrames_ = 0;
    const PlayerStanding now = StandingOf(*player, game_.Get());
    if (shownOnce_ && now == shown_) return;
    Show(now);
}

void PlayerHUD::Show(const PlayerStanding& standing) {
    // Read before shown_ is overwritten, or the return from bankruptcy could not be noticed.
    const bool wasBankrupt = shownOnce_ && shown_.bankrupt;
    // Stored before any repaint, since SetBackground picks its tint from shown_.bankrupt.
    shown_ = standing;
    shownOnce_ = true;
    if (nameText) FixArabicText::SetShaped(*nameText, standing.name);
    if (standing.bankrupt) {
        if (infoText) FixArabicText::SetShaped(*infoText, "مفلس");
        if (balanceText) balanceText->text = FixArabicText::Number(0);
        SetBackground(inactiveBackground, false);
        return;
    }
    // A player who is no longer bankrupt gets the ordinary tint back; otherwise the background is
    // left alone so the turn mark survives.
    if (wasBankrupt) SetBackground(inactiveBackground, false);
    if (!infoText) return;
    std::string info = "العقارات " + std::to_string(standing.deeds);
    if (standing.inPrison) info += " - في السجن";
    FixArabicText::SetShaped(*infoText, info);
}

void PlayerHUD::OnClicked() {
    const PlayerBehavior* player = player_.Get();
    const GameManager* game = game_.Get();
    HUDManager* hud = gameObject()->GetComponentInParent<HUDManager>();
    if (!player || !game || !game->board || !hud) return;
    std::vector<Property*> deeds;
    // Gathers the deeds of the whole board, whoever owns them; the player is passed along
    // separately.
    for (const SquareBehavior* square : game->board->squares)
        if (square && square->property) deeds.push_back(square->property);
    DeedView::OpenHoldings(*hud, *player, deeds);
}

void PlayerHUD::Activate() {
    SetBackground(activeBackground, true);
}

void PlayerHUD::Deactivate() {
    SetBackground(inactiveBackground, false);
}

void PlayerHUD::SetBackground(const std::string& sprite, bool active) {
    // A bankrupt player's panel stays grey whoever's turn it is.
    if (shown_.bankrupt) active = false;
    // Recorded even when there is no background to paint, so isActive() does not depend on the
    // picture.
    active_ = active;
    engine::GameObject* object = background.Get();
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) {
        image->sprite = sprite;
        // Bankruptcy is tested first, then the turn.
        image->color = shown_.bankrupt ? bankruptColor : active ? activeColor : inactiveColor;
    }
}

void PlayerHUD::ChangeBalanceText(int amount) {
    if (balanceText) balanceText->text = FixArabicText::Number(amount);
}

}  // namespace aqar
