#pragma once
// The face of a negotiation: partner tokens to choose from, then the two offer panels with
// make-offer and cancel for the trader, and accept and refuse for the tradee once the offer
// holds; while a person partner answers, the trader may withdraw it. Presses become channel
// raises; the screen changes no game state itself. A computer tradee answers as soon as the
// offer is validated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace aqar {

class GameEventListener;
class PlayerBehavior;
class TradingPanel;
struct OnMakeOfferValidatedEventData;

class TradingUI : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<TradingUI> Listeners();
    TradingUI();

    engine::GameObject* tokensParent = nullptr;
    engine::GameObject* panelsParent = nullptr;
    engine::GameObject* traderButtonsTransform = nullptr;
    engine::GameObject* tradeeButtonsTransform = nullptr;
    // The fields share their classes' names; the classes are named in full below.
    engine::Template TradingToken;
    engine::Template TradingPanel;
    engine::Template cancelButton;
    engine::Template makeOfferButton;
    engine::Template refuseOfferButton;
    engine::Template acceptOfferButton;
    // The trader's way back while a person partner has not answered yet.
    engine::Template withdrawOfferButton;
    PlayerBehavior* trader = nullptr;
    PlayerBehavior* tradee = nullptr;
    aqar::TradingPanel* traderPanel = nullptr;
    aqar::TradingPanel* tradeePanel = nullptr;
    const Channel<>* onCancelTrading = nullptr;
    const Channel<>* onMakeOfferClicked = nullptr;
    const Channel<>* onMakeOfferAccepted = nullptr;
    GameEventListener* OnTradeChoosePlayerListener = nullptr;
    GameEventListener* OnMakeOfferValidatedListener = nullptr;
    GameEventListener* onMakeTradeListener = nullptr;
    // The line that tells the trader what to do next; empty once the screen is reset.
    engine::Text* promptText = nullptr;

    void Setup(PlayerBehavior* player, const std::vector<PlayerBehavior*>& otherPlayers);
    void InstantiateTradingToken(PlayerBehavior* p);
    void OnChoosePlayer(PlayerBehavior* player);
    void ShowPlayerPanels();
    void OnMakeOfferClicked();
    void OnValidated(const OnMakeOfferValidatedEventData& data);
    void SetupTradeeButtons();
    void OnAccept();
    void OnRefuse();
    // The trader takes the offer back before the partner answers; closes as a cancel.
    void OnWithdraw();
    void OnCancel();
    void ResetUI();
    static void DestroyChildren(engine::GameObject* t);
    bool isOfferMade() const { return offerMade_; }
    bool isClosed() const { return closed_; }
    bool isWithdrawn() const { return withdrawn_; }

  protected:
    void Awake() override;

  private:
    void SetupListeners();
    // A button from the template under parent whose press runs action.
    void AddButton(const engine::Template& button, engine::GameObject* parent,
                   void (TradingUI::*action)());
    void SetPrompt(const char* logical);
    static void Relayout(engine::GameObject* parent);

    bool offerMade_ = false;
    bool closed_ = false;
    bool withdrawn_ = false;
};

}  // namespace aqar
