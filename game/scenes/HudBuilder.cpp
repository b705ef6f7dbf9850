/*
 * Builds the HUD object tree and returns its manager with the templates it needs. Panel templates
 * go onto the shared Consts and card templates onto the manager, while the turn and roll buttons
 * reach the game manager through a handle. One routine builds those buttons both for the scene and
 * for the GameUI template, so a rebuilt copy has the same children in the same order. BuildHud
 * depends on its sequence: canvas, buttons, listeners, manager, then the manager's fields.
 */
#include "game/scenes/HudBuilder.h"

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"
#include "game/hud/CardTemplates.h"
#include "game/hud/DeedView.h"
#include "game/hud/HUDManager.h"
#include "game/players/Consts.h"
#include "game/players/GameManager.h"
#include "game/ui/FitToWidth.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
using Command = void (GameManager::*)();

// The handler keeps a handle and looks the manager up at each press, so a press after the manager
// is gone does nothing.
void Bind(engine::Button* button, engine::Handle<GameManager> manager, Command command) {
    button->onClick.AddListener([manager, command] {
        if (GameManager* gm = manager.Get()) (gm->*command)();
    });
}

// Children 0 to 3 the turn buttons, 4 the roll button; the turn buttons start shown and the
// roll button hidden, the state a rebuilt game UI must come back in (trading starts from the
// turn buttons).
void BuildGameUi(engine::GameObject& ui, engine::Handle<GameManager> manager) {
    using namespace hud;
    auto* rect = ui.AddComponent<engine::RectTransform>();
    rect->Stretch();
    rect->pivot = {0.5f, 0.0f};  // an upright screen shrinks the row toward the bottom edge
    // The turn buttons span 480 + 480 + 280 = 1240 units, so 1280 leaves 40 to spare. Moving or
    // widening them means changing this number too.
    ui.AddComponent<FitToWidth>()->contentWidth = 1280;
    const glm::vec2 bottom{0.5f, 0.0f};
    const glm::vec2 size{280, 100};
    Bind(MakeButton("EndTurn", &ui, "إنهاء الدور", {480, 90}, size, palette::kStop, bottom),
         manager, &GameManager::OnEndTurn);
    Bind(MakeButton("Trade", &ui, "مقايضة", {160, 90}, size, palette::kCalm, bottom), manager,
         &GameManager::Trade);
    Bind(MakeButton("Mortgage", &ui, "رهن", {-160, 90}, size, palette::kCalm, bottom), manager,
         &GameManager::Mortgage);
    Bind(MakeButton("Upgrade", &ui, "تطوير", {-480, 90}, size, palette::kGo, bottom), manager,
         &GameManager::Upgrade);
    engine::Button* roll =
        MakeButton("RollDice", &ui, "ارم النرد", {0, 130}, {460, 150}, palette::kGold, bottom);
    Bind(roll, manager, &GameManager::OnPlay);
    // Hidden by scale rather than by deactivating, so the object stays active and keeps its place
    // as child 4.
    roll->transform().SetLocalScale({0, 0, 0});
}

void AddPanelTemplates(Consts& consts) {
    // Exactly opaque black counts as "not set" and gives way to the fallback: red left at {0, 0,
    // 0, 1} becomes {0.85, 0.16, 0.16, 1}. Any other value is used as it is, so a seat cannot be
    // given pure opaque black.
    auto color = [](glm::vec4 c, glm::vec4 fallback) {
        return c == glm::vec4(0, 0, 0, 1) ? fallback : c;
    };
    consts.redHud =
        MakePlayerHudTemplate(PlayerType::RED, color(consts.red, {0.85f, 0.16f, 0.16f, 1}));
    consts.purpleHud =
        MakePlayerHudTemplate(PlayerType::PURPLE, color(consts.purple, {0.56f, 0.22f, 0.78f, 1}));
    consts.greenHud =
        MakePlayerHudTemplate(PlayerType::GREEN, color(consts.green, {0.16f, 0.66f, 0.26f, 1}));
    consts.blueHud =
        MakePlayerHudTemplate(PlayerType::BLUE, color(consts.blue, {0.16f, 0.42f, 0.92f, 1}));
}

void AddCardTemplates(HUDManager& hud, engine::Handle<GameManager> manager) {
    // The template owns a copy of the handle, so it can be instantiated long after this function
    // has returned.
    hud.GameUI = engine::Template(
        "GameUI", [manager](engine::GameObject& root) { BuildGameUi(root, manager); });
    hud.Alert = MakeAlertTemplate();
    hud.ForSaleCard = MakeForSaleCardTemplate();
    hud.FundrasisingCard = MakeFundraisingCardTemplate();
    hud.RentCard = MakeRentCardTemplate();
    hud.TradeCard = MakeTradeCardTemplate();
    hud.BankruptcyCard = MakeBankruptcyCardTemplate();
    hud.ChanceCardUI = MakeChanceCardTemplate();
    hud.JailUI = MakeJailNoticeTemplate();
    hud.jailOptions = MakeJailOptionsTemplate();
    hud.useJailCard = MakeUseJailCardTemplate();
    hud.winnerCard = MakeWinnerCardTemplate();
    hud.clubCard = MakeClubCardTemplate();
}
}  // namespace

HUDManager* BuildHud(GameManager& gameManager, Consts& consts) {
    engine::Handle<GameManager> manager = gameManager.HandleAs<GameManager>();
    AddPanelTemplates(consts);
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    hud->AddComponent<engine::RectTransform>()->Stretch();
    hud->AddComponent<engine::Canvas>();
    // The game UI first: the manager collects its buttons' actions when it is created.
    BuildGameUi(*engine::GameObject::Create("GameUI", hud), manager);
    AddListeners(*hud, HUDManager::Listeners());
    auto* hudManager = hud->AddComponent<HUDManager>();
    // Set only after AddComponent has returned, so nothing the manager does during its creation
    // can rely on consts or the card templates.
    hudManager->consts = &consts;
    AddCardTemplates(*hudManager, manager);
    DeedView::Install(*hudManager);
    return hudManager;
}

}  // namespace aqar
