// Every HUD card drawn over the real Main scene, one picture each (kept in AQAR_SCREENSHOT_DIR
// for people to look at): each card covers the middle of the screen with its own opaque face.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/Screenshot.h"
#include "game/board/Board.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/fundraising/FundraisingItem.h"
#include "game/hud/HUDManager.h"
#include "game/menu/GameController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"

using engine::SpriteImage;

namespace {

// Shows the HUD cards one after another over a loaded Main scene and judges each by a small patch
// of the captured picture. A table pairs each card with a callback that raises it and a point on
// its face. One picture of the board without cards is taken first as the baseline; then each card
// is shown, drawn, saved, measured with Spread and Average against that baseline, and removed
// before the next. The scene stays loaded throughout, so changes the callbacks make to the game
// are not rolled back between cards.
glm::vec3 Average(const SpriteImage& image, int cx, int cy, int radius) {
    glm::vec3 sum(0);
    int n = 0;
    // Both ends count, so radius 6 reads 13 x 13 = 169 pixels. There is no bounds check: the
    // centre must lie at least the radius inside the picture.
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const std::uint8_t* px = image.Pixel(x, y);
            sum += glm::vec3(px[0], px[1], px[2]);
            ++n;
        }
    return sum / static_cast<float>(n);
}

// Brightness spread of a patch: a flat card face is even, the board behind it is not.
float Spread(const SpriteImage& image, int cx, int cy, int radius) {
    // The limits start outside the possible sums, 0 to 765, so the first pixel sets both.
    float lo = 1e9f, hi = -1e9f;
    // Every other row and column is enough here: radius 6 gives 7 x 7 = 49 samples.
    for (int y = cy - radius; y <= cy + radius; y += 2)
        for (int x = cx - radius; x <= cx + radius; x += 2) {
            const std::uint8_t* px = image.Pixel(x, y);
            const float v = static_cast<float>(px[0] + px[1] + px[2]);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    return hi - lo;
}

// The name labels failures and becomes part of the picture's file name. The spot is used directly
// as column and row of the capture, so it holds only for the default window size.
struct CardShot {
    const char* name;
    std::function<void(aqar::HUDManager&, aqar::PlayerBehavior&, aqar::Board&)> show;
    glm::ivec2 plainSpot;  // a point of the card's face clear of its texts, 1280x720 pixels
};

TEST(HudCardsRender, EveryCardIsDrawnOverTheBoard) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    // A fixed seed keeps the random draws the same from run to run.
    engine::Random::InitState(7);
    engine::Log::SetPrinting(false);
    engine::GameObject* menu = engine::GameObject::Create("GameController");
    menu->AddComponent<aqar::GameController>()->players = {false, false};
    // The controller is made before the scene, so it has to be kept through the load.
    engine::GameObject::DontDestroyOnLoad(menu);
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::SceneManager::LoadScene("Main");
    // The load takes effect at the end of the first frame; the lookups below need the new scene's
    // objects.
    for (int i = 0; i < 3; ++i) gl.Frame();
    auto* gm = engine::GameObject::Find("GameManager")->GetComponent<aqar::GameManager>();
    auto* hud = engine::GameObject::Find("HUD")->GetComponent<aqar::HUDManager>();
    aqar::PlayerBehavior& person = *gm->players->players[0];
    aqar::Board& board = *gm->board;

    const std::vector<CardShot> shots = {
        {"club", [](auto& h, auto& p, auto&) { h.ShowClubCard(&p, true); }, {930, 520}},
        {"jail-options", [](auto& h, auto& p, auto&) { h.ShowJailOptions(&p); }, {910, 500}},
        {"jail-notice", [](auto& h, auto& p, auto&) { h.ShowJailCard(&p); }, {880, 440}},
        {"fundraising",
         [](auto& h, auto& p, auto& b) {
             // The squares change hands before their properties are listed. The loop below does
             // not undo this, so it carries over to the later cards.
             std::vector<aqar::FundraisingItem> assets;
             for (int n : {1, 3, 5}) {
                 b.squares[static_cast<std::size_t>(n)]->ChangeOwner(&p);
                 assets.emplace_back(b.squares[static_cast<std::size_t>(n)]->property);
             }
             h.ShowFundraisingUI(assets, 120, &p);
         },
         {940, 480}},
        {"bankruptcy", [](auto& h, auto& p, auto&) { h.DeclareBankrupt(&p, &p); }, {900, 460}},
        {"rent",
         [](auto& h, auto& p, auto& b) { h.OnClaimedProperty(&p, b.squares[1]->property); },
         {940, 500}},
        {"winner", [](auto& h, auto& p, auto&) { h.ShowWinnerCard(&p); }, {940, 520}},
        {"trade",
         [gm](auto& h, auto& p, auto& b) {
             // This card is raised through the event channel instead of a direct HUD call, so it
             // also depends on the channel reaching the HUD.
             auto trade = std::make_shared<aqar::OnMakeTradeEventData>();
             trade->trader = &p;
             trade->tradee = gm->players->players[1];
             for (int n : {1, 3}) trade->formerTraderSquares.push_back(b.squares[std::size_t(n)]);
             for (int n : {6, 8, 9, 5})
                 trade->fromerTradeeSquares.push_back(b.squares[std::size_t(n)]);
             trade->tradeeMoney = 150;
             aqar::GameEvent::Get(aqar::Channels::OnMakeTrade)
                 .Raise(&h, aqar::Payload::Share(trade));
         },
         {800, 540}},
    };
    // Taken before any card is shown; every card is compared with this one picture.
    const SpriteImage bare = gl.Frame();
    ASSERT_TRUE(bare.valid());
    for (const CardShot& shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.show(*hud, person, board);
        // This frame's picture is dropped and the next one is judged, giving the card a frame to
        // settle.
        gl.Frame();
        SpriteImage image = gl.Frame();
        std::string error;
        EXPECT_TRUE(engine::Screenshot::WritePng(
            image, testing_gl::GlTestWindow::OutputPath(std::string("hud-") + shot.name + ".png"),
            &error))
            << error;
        ASSERT_TRUE(image.valid());
        // A different width would put the spots in the wrong place, so the test stops before
        // reading pixels.
        ASSERT_EQ(image.width, 1280);
        // The card's own face covers the board there: an even patch, of another colour than
        // the bare board showed at that point.
        const glm::ivec2 at = shot.plainSpot;
        // The spread is over summed channels, so 30 allows about 10 levels in each.
        EXPECT_LT(Spread(image, at.x, at.y, 6), 30.0f);
        const glm::vec3 change = Average(image, at.x, at.y, 6) - Average(bare, at.x, at.y, 6);
        // A shift of 20 in each channel adds up to 60 and still fails; 21 in each passes.
        EXPECT_GT(std::abs(change.r) + std::abs(change.g) + std::abs(change.b), 60.0f);
        // GameUI was there in the bare picture and must stay; the other children go, so no card
        // lies under the next.
        for (const auto& child : hud->gameObject()->Children())
            if (child->GetName() != "GameUI") engine::GameObject::Destroy(child.get());
        gl.Frame();
    }
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(true);
}

}  // namespace
