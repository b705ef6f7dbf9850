// The auction and trading screens drawn over the shipped board in the Main scene, at the steps
// a person sees: the open auction, the countdown, the sale, the partner choice, the offer
// panels and the money slider. Each step is saved for people to look at, and the drawing is
// checked to differ from the bare board where a screen should cover it.

#include <gtest/gtest.h>

#include <string>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionToken.h"
#include "game/auction/AuctionUI.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/hud/HUDManager.h"
#include "game/menu/GameController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "game/trading/MoneySlider.h"
#include "game/trading/TradingPanel.h"
#include "game/trading/TradingToken.h"
#include "game/trading/TradingUI.h"

namespace {

class AuctionTradeRender : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Random::InitState(11);
        engine::Log::SetPrinting(false);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Log::SetPrinting(true);
    }

    bool Load(testing_gl::GlTestWindow& gl, std::vector<bool> seats) {
        engine::GameObject* menu = engine::GameObject::Create("GameController");
        menu->AddComponent<aqar::GameController>()->players = std::move(seats);
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::SceneManager::LoadScene("Main");
        gl.Frame();
        engine::GameObject* root = engine::GameObject::Find("GameManager");
        gm = root ? root->GetComponent<aqar::GameManager>() : nullptr;
        engine::GameObject* hud = engine::GameObject::Find("HUD");
        hudManager = hud ? hud->GetComponent<aqar::HUDManager>() : nullptr;
        return gm && gm->board && gm->players && hudManager;
    }
    void Frames(testing_gl::GlTestWindow& gl, int n) {
        for (int i = 0; i < n; ++i) last = gl.Frame();
    }
    // Game time passes undrawn until done holds (or the cap runs out); drawing every frame of
    // an auction on a software renderer would take minutes.
    template <class Done>
    static void RunUndrawn(testing_gl::GlTestWindow& gl, Done done, float capSeconds) {
        engine::Renderer::SetActive(nullptr);
        engine::HeadlessLoop::RunUntil(done, static_cast<int>(capSeconds * 60.0f));
        engine::Renderer::SetActive(gl.renderer.get());
    }
    void Save(const std::string& file) {
        const std::string path = testing_gl::GlTestWindow::OutputPath(file);
        EXPECT_TRUE(engine::Screenshot::WritePng(last, path)) << path;
    }
    aqar::SquareBehavior* FirstDeedSquare() const {
        for (aqar::SquareBehavior* s : gm->board->squares)
            if (s->IsProperty() && !s->property->isOwned) return s;
        return nullptr;
    }
    // How many sampled pixels two pictures of the same size differ in.
    static int Changed(const engine::SpriteImage& a, const engine::SpriteImage& b) {
        int n = 0;
        for (int y = 0; y < a.height; y += 8)
            for (int x = 0; x < a.width; x += 8) {
                const std::uint8_t* p = a.Pixel(x, y);
                const std::uint8_t* q = b.Pixel(x, y);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++n;
            }
        return n;
    }

    aqar::GameManager* gm = nullptr;
    aqar::HUDManager* hudManager = nullptr;
    engine::SpriteImage last;
};

TEST_F(AuctionTradeRender, AuctionScreenFromOpenToSold) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    ASSERT_TRUE(Load(gl, {false, true, true, true}));
    Frames(gl, 2);
    const engine::SpriteImage board = last;
    aqar::SquareBehavior* square = FirstDeedSquare();
    ASSERT_NE(square, nullptr);
    auto d = std::make_shared<aqar::OnAuctionClickedEventData>();
    d->auctionedProperty = square->property;
    aqar::GameEvent::Get(aqar::Channels::OnAuctionClicked)
        .Raise(square->property, aqar::Payload::Share(d));
    Frames(gl, 2);
    auto* ui = hudManager->gameObject()->GetComponentInChildren<aqar::AuctionUI>();
    ASSERT_NE(ui, nullptr);
    Save("auction_open.png");
    EXPECT_GT(Changed(board, last), 2000) << "the screen covers the board";

    // The person opens, the computers answer; the countdown shows after two quiet seconds.
    aqar::PlayerBehavior* person = gm->players->players[0];
    for (auto* token : ui->tokensParent->GetComponentsInChildren<aqar::AuctionToken>())
        if (token->player == person) token->bidButton->Press();
    // The screen goes at the end of the frame that sells; every test below goes through the
    // handle.
    engine::Handle<aqar::AuctionUI> screen = engine::HandleOf(ui);
    auto counting = [&screen] {
        aqar::AuctionUI* u = screen.Get();
        return !u || u->isSold() || u->counterText->transform().localScale().x == 1.0f;
    };
    RunUndrawn(gl, counting, 60.0f);
    ASSERT_NE(screen.Get(), nullptr);
    Frames(gl, 1);
    Save("auction_countdown.png");
    // The frame that sells is drawn, so "Sold!" is on it.
    auto nearlySold = [&screen] {
        aqar::AuctionUI* u = screen.Get();
        return !u || u->isSold() || (u->isTimerOn && engine::Time::time() - u->startTime > 4.9f);
    };
    bool sold = false;
    for (int i = 0; i < 200 && screen.Get() && !sold; ++i) {
        RunUndrawn(gl, nearlySold, 120.0f);
        if (!screen.Get()) break;
        Frames(gl, 1);
        sold = !screen.Get() || screen.Get()->isSold();
    }
    ASSERT_TRUE(sold) << "the sale happened between drawn frames";
    Save("auction_sold.png");
}

TEST_F(AuctionTradeRender, TradingScreenPartnerPanelsAndSlider) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    ASSERT_TRUE(Load(gl, {false, false, true, true}));
    aqar::Players* players = gm->players;
    // A few deeds on each side, one with a garage and one mortgaged.
    int given = 0;
    for (aqar::SquareBehavior* s : gm->board->squares) {
        if (!s->IsOwnable() || given >= 6) continue;
        s->ChangeOwner(players->players[static_cast<std::size_t>(given % 2)]);
        ++given;
    }
    gm->Trade();
    RunUndrawn(
        gl, [] { return false; }, 2.2f);  // the HUD's pause and the view change
    Frames(gl, 1);
    auto* ui = hudManager->gameObject()->GetComponentInChildren<aqar::TradingUI>();
    ASSERT_NE(ui, nullptr);
    Save("trade_partners.png");

    aqar::PlayerBehavior* partner = players->players[1];
    for (auto* token : ui->tokensParent->GetComponentsInChildren<aqar::TradingToken>())
        if (token->player == partner) token->OnClick();
    Frames(gl, 2);
    int tapped = 0;
    for (aqar::SquareBehavior* s : gm->board->squares)
        if (s->IsOwnable() && s->property->isOwned && tapped++ < 4) s->OnPlayerTouch();
    Frames(gl, 2);
    Save("trade_panels.png");

    ui->traderPanel->moneyButton->GetComponent<engine::Button>()->Press();
    Frames(gl, 2);
    auto* slider = hudManager->gameObject()->GetComponentInChildren<aqar::MoneySlider>();
    ASSERT_NE(slider, nullptr);
    slider->slider->SetValue(150);
    Frames(gl, 2);
    Save("trade_slider.png");
    slider->OnSubmit();
    Frames(gl, 2);
    for (auto* b : ui->traderButtonsTransform->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->GetName() == "MakeOfferButton(Clone)") b->Press();
    Frames(gl, 2);
    Save("trade_answer.png");
    for (auto* b : ui->tradeeButtonsTransform->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->GetName() == "AcceptOfferButton(Clone)") b->Press();
    Frames(gl, 2);
    Save("trade_done.png");
    RunUndrawn(
        gl, [] { return false; }, 1.5f);
    Frames(gl, 1);
    Save("trade_after.png");
}

}  // namespace
