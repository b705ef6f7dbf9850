// A seeded game in the shipped Main scene, played by a person through the pointer only: the
// roll button, the for-sale card's auction button, the bid buttons of the auction screen, the
// trade button, the partner token, taps on the board's squares in the top view, the money
// sliders and the offer buttons. Everything else (dice, computer player, cards) runs as in play.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/camera/ViewController.h"
#include "game/hud/ForSaleCard.h"
#include "game/hud/PlayerHUD.h"
#include "game/trading/TradeFixture.h"
#include "game/ui/FixArabicText.h"

namespace {

using aqar::PlayerBehavior;
using engine::HeadlessLoop;
using namespace screentest;

constexpr glm::vec2 kScreen{1920, 1080};

class PlayedTrade : public TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        // The pointer, the widgets and the camera's rays all in one screen.
        engine::Canvas::SetScreenSize(kScreen);
    }
    void TearDown() override {
        TradeTest::TearDown();
        engine::Canvas::SetScreenSize({1280, 720});
    }

    static bool Shown(const engine::GameObject* o) {
        return o && o->GetTransform().localScale().x == 1.0f;
    }
    engine::GameObject* GameUiChild(int i) const {
        engine::GameObject* ui = hudManager->GetGameUi();
        return ui && ui->childCount() > i ? ui->GetChild(i) : nullptr;
    }
    engine::GameObject* TurnButton(std::string_view name) const {
        return ButtonNamed(hudManager->GetGameUi(), name);
    }
    aqar::ForSaleCard* ForSale() const {
        for (auto* card : hud->GetComponentsInChildren<aqar::ForSaleCard>(false))
            if (!card->gameObject()->isDestroyed()) return card;
        return nullptr;
    }
    bool PersonsTurn() const { return Current() && !Current()->isComputer; }

    // The person's side of ordinary turns until the auction screen is up: roll, decline or
    // auction the deed landed on (only the auctioneer auctions), end the turn.
    void PlayUntilAuction(PlayerBehavior* auctioneer) {
        for (int step = 0; step < 60 * 600 && !Auction(); ++step) {
            if (aqar::ForSaleCard* card = ForSale(); card && PersonsTurn()) {
                ClickOn((Current() == auctioneer ? card->auctionButton : card->cancelButton)
                            ->gameObject());
            } else if (PersonsTurn() && Shown(GameUiChild(4))) {
                ClickOn(GameUiChild(4));
            } else if (PersonsTurn() && Shown(GameUiChild(0))) {
                ClickOn(TurnButton("EndTurn"));
            } else {
                HeadlessLoop::RunFrames(1);
            }
        }
    }
    // Where square n's top face shows, checked to be free of widgets there.
    void TapSquare(int n) {
        const engine::Transform& t = Square(n)->transform();
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(
            t.position() + glm::vec3(0, t.lossyScale().y * 0.5f, 0));
        const glm::vec2 at{p.x, p.y};
        ASSERT_EQ(engine::UiSystem::SelectableAt(at), nullptr) << "square " << n << " covered";
        input->Click(at);
        HeadlessLoop::RunFrames(3);
    }
    void ClickTimes(aqar::MoneySlider* chooser, std::string_view button, int times) {
        for (int i = 0; i < times; ++i) ClickOn(ButtonNamed(chooser->gameObject(), button));
    }
};

TEST_F(PlayedTrade, APersonAuctionsADeedWinsItAndTradesIt) {
    engine::Random::InitState(424242);
    Open({false, false, true});
    PlayerBehavior* trader = seat[0];
    PlayerBehavior* tradee = seat[1];
    PlayerBehavior* computer = seat[2];

    // The auction: the person raises by 1 whenever the computer has outbid them.
    PlayUntilAuction(trader);
    ASSERT_NE(Auction(), nullptr) << "no deed to auction in ten minutes of play";
    ASSERT_EQ(Current(), trader);
    EXPECT_EQ(Count(C::OnEnterAuction), 1) << "one choice, one auction";
    const int deed = trader->currentSquare;
    ASSERT_EQ(Deed(deed)->price, 100);
    auto computerLeads = [&] { return !Bids().empty() && Bids().back().bidder == computer; };
    for (int round = 0; round < 20 && !Sold(); ++round) {
        HeadlessLoop::RunUntil([&] { return Sold() || computerLeads(); }, 60 * 10);
        if (Sold()) break;
        ClickOn(TokenOf(trader)->bidButton->gameObject());
    }
    ASSERT_TRUE(Sold());
    std::vector<int> answers;
    for (const Bid& b : Bids())
        if (b.bidder == computer) answers.push_back(b.price);
    EXPECT_EQ(answers, (std::vector<int>{20, 41, 62, 64, 66, 68, 70}));
    HeadlessLoop::RunFrames(2);
    EXPECT_EQ(Auction(), nullptr);
    EXPECT_EQ(Deed(deed)->owner, trader->playerName);
    const int afterAuction = 1200 - 71;
    EXPECT_EQ(trader->balance, afterAuction);
    ASSERT_TRUE(Shown(GameUiChild(0))) << "the caller's turn goes on";

    // The trade: the won deed and 3 against the tradee's mortgaged deed and 2.
    const int theirs = deed == 5 ? 7 : 5;
    Give(tradee, theirs);
    Deed(theirs)->isMortgaged = true;
    const int tradeeBalance = tradee->balance;
    ClickOn(TurnButton("Trade"));
    HeadlessLoop::RunUntil([this] { return Trading() != nullptr; }, 60 * 3);
    ASSERT_NE(Trading(), nullptr);
    auto* view = engine::GameObject::Find("CameraRig")->GetComponent<aqar::ViewController>();
    EXPECT_TRUE(view->isTop);
    HeadlessLoop::RunSeconds(0.5f);  // the view change ends
    Choose(tradee);
    TapSquare(deed);
    TapSquare(theirs);
    EXPECT_EQ(Rows(Panel(false)), std::vector<std::string>{Deed(deed)->propertyName});
    EXPECT_EQ(Rows(Panel(true)), std::vector<std::string>{Deed(theirs)->propertyName});

    aqar::MoneySlider* chooser = OpenSlider(false);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->slider->maxValue(), static_cast<float>(afterAuction - 1));
    ClickTimes(chooser, "Plus", 3);
    ClickOn(ButtonNamed(chooser->gameObject(), "Submit"));
    chooser = OpenSlider(true);
    ASSERT_NE(chooser, nullptr);
    ClickTimes(chooser, "Plus", 4);
    ClickTimes(chooser, "Minus", 2);
    ClickOn(ButtonNamed(chooser->gameObject(), "Submit"));
    EXPECT_EQ(Panel(false)->moneyText->text, "٣");
    EXPECT_EQ(Panel(true)->moneyText->text, "٢");

    PressTraderButton("MakeOfferButton(Clone)");
    PressTradeeButton("AcceptOfferButton(Clone)");
    EXPECT_EQ(Deed(deed)->owner, tradee->playerName);
    EXPECT_EQ(Deed(theirs)->owner, trader->playerName);
    EXPECT_TRUE(Deed(theirs)->isMortgaged);
    EXPECT_EQ(trader->balance, afterAuction - 3 + 2);
    EXPECT_EQ(tradee->balance, tradeeBalance + 3 - 2);
    EXPECT_EQ(computer->balance, 1200);

    // The game UI is back with the saved panels, now showing the new balances.
    EXPECT_EQ(Trading(), nullptr);
    EXPECT_FALSE(view->isTop);
    EXPECT_EQ(hudManager->GetGameUi()->GetName(), "GameUI(Clone)");
    ASSERT_EQ(hudManager->playerHUDs.size(), 3u);
    EXPECT_EQ(hudManager->playerHUDs[0].Get()->balanceText->text,
              aqar::FixArabicText::Number(trader->balance));
    EXPECT_EQ(hudManager->playerHUDs[1].Get()->balanceText->text,
              aqar::FixArabicText::Number(tradee->balance));
    // The rebuilt turn buttons still end the turn.
    ClickOn(TurnButton("EndTurn"));
    EXPECT_EQ(Current(), tradee);
}

}  // namespace
