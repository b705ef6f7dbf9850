#pragma once
// The Main scene with the auction and trade templates in place, a stand-in for the HUD manager
// that opens the two screens under a canvas as the HUD does, a journal of the auction and trade
// channels, and scripted clicks on widgets.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionToken.h"
#include "game/auction/AuctionUI.h"
#include "game/scenes/AuctionTradeTemplates.h"
#include "game/scenes/MainSceneFixture.h"
#include "game/trading/MoneySlider.h"
#include "game/trading/TradingManager.h"
#include "game/trading/TradingPanel.h"
#include "game/trading/TradingPropertyList.h"
#include "game/trading/TradingToken.h"
#include "game/trading/TradingUI.h"

namespace screentest {

namespace C = aqar::Channels;

class ScreenTest : public scenetest::MainSceneTest {
  public:
    struct Bid {
        aqar::PlayerBehavior* bidder;
        bool isBigBid;
        int price;  // as applied by the screen
    };

  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        input = std::make_unique<engine::ScriptedInput>();
    }
    void TearDown() override {
        MainSceneTest::TearDown();
        input.reset();
    }

    // The scene, then the managers' templates and the HUD stand-in, which so hears
    // OnEnterAuction before any auction manager, as the HUD manager does.
    void Open(std::vector<bool> seats) {
        Load(seats);
        gm->auctionManager = aqar::MakeAuctionManagerTemplate();
        gm->tradingManager = aqar::MakeTradingManagerTemplate();
        hud = engine::GameObject::Create("HUD");
        hud->AddComponent<engine::RectTransform>()->Stretch();
        hud->AddComponent<engine::Canvas>();
        Hear(C::OnEnterAuction, [this](engine::Component*, const aqar::Payload& d) {
            const auto* r = d.As<aqar::OnEnterAuctionEventData>();
            auto* ui = aqar::MakeAuctionUITemplate().Instantiate<aqar::AuctionUI>(hud);
            aqar::PlayerBehavior* caller = r->auctionCaller;
            ui->Setup(r->auctionedProperty, caller, *r->bidders,
                      [this, caller] { turnButtonsFor.push_back(caller); });
        });
        Hear(C::OnEnterTrade, [this](engine::Component*, const aqar::Payload& d) {
            const auto* r = d.As<aqar::OnEnterTradeEventData>();
            auto* ui = aqar::MakeTradingUITemplate().Instantiate<aqar::TradingUI>(hud);
            ui->Setup(r->player, r->otherPlayers);
        });
        for (std::string_view channel :
             {C::OnBid, C::OnUpdateBidValues, C::OnAuctionTimeout, C::OnExitAuction,
              C::OnModifyProperty, C::OnStartTrading, C::OnTradeChoosePlayer,
              C::OnTradeMoneyChanged, C::OnMakeOfferClicked, C::OnMakeOfferValidated,
              C::OnMakeOfferAccepted, C::OnMakeTrade, C::OnCancelTrading, C::OnTouched}) {
            std::string name(channel);
            Hear(channel, [this, name](engine::Component* sender, const aqar::Payload& d) {
                journal.push_back({name, NameOf(sender), d});
            });
        }
    }

    void Hear(std::string_view channel, aqar::CustomGameEvent::Callback cb) {
        auto* l = hud->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
        l->response.AddListener(std::move(cb));
    }

    // --- Auction ---

    // The for-sale card's auction press for the deed on square n.
    void ChooseAuction(int n) {
        auto d = std::make_shared<aqar::OnAuctionClickedEventData>();
        d->auctionedProperty = Deed(n);
        Raise(C::OnAuctionClicked, Deed(n), aqar::Payload::Share(d));
    }
    aqar::AuctionUI* Auction() const {
        engine::GameObject* o = hud->FindChild("AuctionUI(Clone)");
        return o && !o->isDestroyed() ? o->GetComponent<aqar::AuctionUI>() : nullptr;
    }
    aqar::AuctionToken* TokenOf(const aqar::PlayerBehavior* p) const {
        for (auto* t : hud->GetComponentsInChildren<aqar::AuctionToken>(true))
            if (t->player == p) return t;
        return nullptr;
    }
    // The screen alone, without a manager: nothing is sold when it times out.
    aqar::AuctionUI* OpenScreen(int n, std::vector<aqar::PlayerBehavior*> bidders) {
        auto* ui = aqar::MakeAuctionUITemplate().Instantiate<aqar::AuctionUI>(hud);
        ui->Setup(Deed(n), Current(), bidders, [this] { turnButtonsFor.push_back(nullptr); });
        return ui;
    }
    // Every bid the screen applied, in order: each OnBid is followed by the new prices.
    std::vector<Bid> Bids() const {
        std::vector<Bid> out;
        const aqar::OnBidEventData* pending = nullptr;
        for (const scenetest::Heard& h : journal) {
            if (h.channel == C::OnBid) pending = h.data.As<aqar::OnBidEventData>();
            if (h.channel != C::OnUpdateBidValues || !pending) continue;
            const int price = h.data.As<aqar::OnUpdateBidValuesEventData>()->bidValue - 1;
            out.push_back({pending->bidder, pending->isBigBid, price});
            pending = nullptr;
        }
        return out;
    }
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ClickOn(button->gameObject());
    }
    // Runs frames until more than seconds of game time have passed since the given time.
    static void RunPast(float since, float seconds) {
        engine::HeadlessLoop::RunUntil([&] { return engine::Time::time() - since > seconds; },
                                       static_cast<int>(seconds * 60.0f) + 120);
    }
    bool Sold() const { return Count(C::OnAuctionTimeout) > 0; }

    // --- Trading ---

    aqar::TradingUI* Trading() const {
        engine::GameObject* o = hud->FindChild("TradingUI(Clone)");
        return o ? o->GetComponent<aqar::TradingUI>() : nullptr;
    }
    aqar::TradingManager* Manager() const {
        engine::GameObject* o = gm->gameObject()->FindChild("TradingManager(Clone)");
        return o && !o->isDestroyed() ? o->GetComponent<aqar::TradingManager>() : nullptr;
    }
    static int LiveChildren(const engine::GameObject* parent) {
        int n = 0;
        for (const auto& child : parent->Children()) n += child->isDestroyed() ? 0 : 1;
        return n;
    }
    // Captions of the live buttons under parent, in order (as shown, i.e. shaped).
    static std::vector<std::string> Captions(const engine::GameObject* parent) {
        std::vector<std::string> out;
        for (const auto& child : parent->Children()) {
            if (child->isDestroyed()) continue;
            auto* label = child->GetComponentInChildren<engine::Text>(true);
            out.push_back(label ? label->text : "");
        }
        return out;
    }
    static std::string Shaped(std::string_view logical) {
        return engine::ArabicShaper::Shape(logical);
    }
    // A tap on a square, as the board's tap test delivers it.
    void Tap(int n) { Square(n)->OnPlayerTouch(); }

    // --- Pointer ---

    // Clicks the middle of the widget on screen, as a person would; fails when another widget
    // lies on top of it there.
    void ClickOn(const engine::GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        auto* rect = widget->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const glm::vec2 at = rect->ScreenRect().center();
        engine::Selectable* top = engine::UiSystem::SelectableAt(at);
        ASSERT_NE(top, nullptr) << widget->GetName() << " takes no click";
        ASSERT_EQ(top->gameObject(), widget) << widget->GetName() << " is covered";
        input->Click(at);
        engine::HeadlessLoop::RunFrames(2);
    }
    // The first live button whose object has this name, below root.
    static engine::GameObject* ButtonNamed(const engine::GameObject* root, std::string_view name) {
        for (auto* b : root->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->GetName() == name && !b->gameObject()->isDestroyed())
                return b->gameObject();
        return nullptr;
    }

    engine::GameObject* hud = nullptr;
    std::unique_ptr<engine::ScriptedInput> input;
    std::vector<aqar::PlayerBehavior*> turnButtonsFor;  // completions of the auction screen
};

}  // namespace screentest
