#pragma once
// The Main scene as shipped, whose HUD manager opens the auction and trading screens, a journal
// of the auction and trade channels, and scripted clicks on widgets.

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
#include "game/hud/HUDManager.h"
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

    // The scene as shipped: the game manager makes the auction and trading managers, the HUD
    // manager opens the two screens. A journal object hears the auction and trade channels.
    void Open(std::vector<bool> seats) {
        Load(seats);
        engine::GameObject* real = engine::GameObject::Find("HUD");
        ASSERT_NE(real, nullptr);
        hudManager = real->GetComponent<aqar::HUDManager>();
        ASSERT_NE(hudManager, nullptr);
        hud = real;
        listener = engine::GameObject::Create("Journal");
        for (std::string_view channel : std::initializer_list<std::string_view>{
                 C::OnBid, C::OnUpdateBidValues, C::OnAuctionTimeout, C::OnExitAuction,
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
        auto* l = listener->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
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
        ui->Setup(Deed(n), Current(), bidders, [] {});
        return ui;
    }
    // The game UI's turn buttons (children 0 to 3) as the HUD manager left them.
    bool TurnButtonsShown() const {
        engine::GameObject* ui = hudManager->GetGameUi();
        if (!ui || ui->childCount() < 5) return false;
        for (int i = 0; i < 4; ++i)
            if (ui->GetChild(i)->GetTransform().localScale().x != 1.0f) return false;
        return true;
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
        return o && !o->isDestroyed() ? o->GetComponent<aqar::TradingUI>() : nullptr;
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

    engine::GameObject* hud = nullptr;  // the HUD manager's object
    aqar::HUDManager* hudManager = nullptr;
    engine::GameObject* listener = nullptr;
    std::unique_ptr<engine::ScriptedInput> input;
};

}  // namespace screentest
