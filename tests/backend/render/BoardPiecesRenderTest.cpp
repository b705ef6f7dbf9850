// The pieces that come and go on the board, drawn in the Main scene: owned squares at every
// rung on every side, a mortgaged one, and four tokens sharing a square.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/board/SquareType.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "game/visuals/BoardPalette.h"
#include "game/visuals/SquareVisual.h"

using engine::SpriteImage;

namespace {

struct Owned {
    int square;
    int owner;  // seat
    int rungs;  // upgrades after the purchase: 0 the flag, 1 garage, 2 lounge, 3 market
};

// Every rung on each of the four sides, owners mixed.
const std::vector<Owned> kOwned = {
    {1, 0, 0},  {3, 1, 1},  {5, 2, 2},  {6, 3, 3},  {8, 1, 1},  {11, 2, 2},
    {13, 3, 3}, {15, 0, 0}, {16, 3, 3}, {18, 2, 1}, {19, 1, 2}, {22, 0, 3},
    {23, 3, 0}, {25, 1, 3}, {26, 2, 0}, {27, 0, 1}, {31, 3, 2},
};
// Mortgaged after the upgrades: one on a near side, one on a far side at the top rung.
constexpr int kMortgaged[] = {32, 13};
constexpr int kShared = 9;  // four tokens stand here

class BoardPiecesRender : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Random::InitState(7);
        engine::Log::SetPrinting(false);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Log::SetPrinting(true);
    }

    bool Load(testing_gl::GlTestWindow& gl) {
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::SceneManager::LoadScene("Main");
        gl.Frame();
        engine::GameObject* root = engine::GameObject::Find("GameManager");
        if (!root || !root->GetComponent<aqar::GameManager>()) return false;
        auto* manager = root->GetComponent<aqar::GameManager>();
        board = manager->board;
        players = manager->players;
        return board && players && players->players.size() == 4;
    }

    // The club's and the bus's squares, the two with a piece of their own.
    std::vector<aqar::SquareBehavior*> ClubAndBus() const {
        std::vector<aqar::SquareBehavior*> corners;
        for (aqar::SquareBehavior* s : board->squares)
            if (s->squareType == aqar::SquareType::CLUB || s->squareType == aqar::SquareType::BUS)
                corners.push_back(s);
        return corners;
    }

    static void Advance(float seconds) {
        engine::Renderer* renderer = engine::Renderer::active();
        engine::Renderer::SetActive(nullptr);
        engine::HeadlessLoop::RunSeconds(seconds);
        engine::Renderer::SetActive(renderer);
    }

    // Owns, upgrades and mortgages as the players' logic would, through the channels.
    void DressTheBoard() {
        for (const Owned& o : kOwned) {
            aqar::SquareBehavior* square = board->squares.at(o.square);
            square->ChangeOwner(players->players.at(o.owner));
            for (int i = 0; i < o.rungs; ++i) {
                auto record = std::make_shared<aqar::OnUpgradeEventData>();
                record->squareToUpgrade = square;
                aqar::GameEvent::Get(aqar::Channels::OnUpgrade)
                    .Raise(nullptr, aqar::Payload::Share(record));
            }
        }
        for (int n : kMortgaged) {
            aqar::SquareBehavior* mortgaged = board->squares.at(n);
            if (!mortgaged->flag.Get()) mortgaged->ChangeOwner(players->players.at(1));
            auto record = std::make_shared<aqar::OnMortgageEventData>();
            record->squareToMortgage = mortgaged;
            aqar::GameEvent::Get(aqar::Channels::OnMortgage)
                .Raise(nullptr, aqar::Payload::Share(record));
        }
        // Four tokens on one ordinary square, in the slots its layout gives them.
        aqar::SquareBehavior* shared = board->squares.at(kShared);
        for (int i = 0; i < 4; ++i)
            players->players.at(i)->transform().SetPosition(shared->GetPlacementPosition(4, i));
    }

    static glm::vec3 Pixel(const SpriteImage& image, glm::vec2 screen) {
        const int x = static_cast<int>(std::lround(screen.x));
        const int y = image.height - 1 - static_cast<int>(std::lround(screen.y));
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return glm::vec3(-1);
        const std::uint8_t* p = image.Pixel(x, y);
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    static glm::vec2 ScreenOf(glm::vec3 world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    // How far a drawn colour is from a material colour under some light.
    static float Distance(glm::vec3 drawn, glm::vec3 color) {
        const float k = glm::clamp(glm::dot(drawn, color) / glm::dot(color, color), 0.45f, 1.7f);
        return glm::length(drawn - k * color);
    }

    aqar::Board* board = nullptr;
    aqar::Players* players = nullptr;
};

TEST_F(BoardPiecesRender, EveryRungStandsInItsOwnersColourOnItsSquare) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    ASSERT_TRUE(Load(gl));
    Advance(2.0f);  // the tokens glide to the start square
    DressTheBoard();
    Advance(1.0f);  // the flip takes 0.7 s
    const SpriteImage withHud = gl.Frame();
    engine::GameObject::Find("HUD")->SetActive(false);
    const SpriteImage image = gl.Frame();
    ASSERT_TRUE(image.valid());
    const std::string path = testing_gl::GlTestWindow::OutputPath("board_pieces.png");
    EXPECT_TRUE(engine::Screenshot::WritePng(image, path)) << path;
    EXPECT_TRUE(engine::Screenshot::WritePng(
        withHud, testing_gl::GlTestWindow::OutputPath("board_pieces_hud.png")));
    std::printf("picture: %s\n", path.c_str());

    for (const Owned& o : kOwned) {
        aqar::SquareBehavior* square = board->squares.at(o.square);
        if (square->property->isMortgaged) continue;
        SCOPED_TRACE(square->property->propertyName + " at rung " + std::to_string(o.rungs));
        ASSERT_EQ(static_cast<int>(square->property->addon) != 0, o.rungs > 0);
        const glm::vec3 owner = glm::vec3(players->players.at(o.owner)->playerColor);
        // Some pixels of the model, standing on the band, take the owner's colour; and the
        // nearest other seat's colour is farther from them.
        const glm::vec3 spot = square->GetComponent<aqar::SquareVisual>()->markerSpot;
        const glm::vec3 foot = square->transform().TransformPoint({spot.x, 0.5f, spot.z});
        float mine = 1e9f;
        glm::vec3 best{0};
        for (float h = 0.02f; h <= 0.4f; h += 0.02f)
            for (float dx = -0.2f; dx <= 0.2f; dx += 0.04f)
                for (float dz = -0.2f; dz <= 0.2f; dz += 0.04f) {
                    const glm::vec3 drawn = Pixel(image, ScreenOf(foot + glm::vec3(dx, h, dz)));
                    const float d = Distance(drawn, owner);
                    if (d < mine) mine = d, best = drawn;
                }
        EXPECT_LT(mine, 0.1f) << "no pixel near the owner's colour around the model";
        for (int seat = 0; seat < 4; ++seat) {
            if (seat == o.owner) continue;
            EXPECT_LT(mine, Distance(best, glm::vec3(players->players.at(seat)->playerColor)))
                << "the model reads as seat " << seat << "'s";
        }
    }
}

// The pieces on the club and the bus squares (a parasol, a bus) stand clear of the token
// slots: two tokens on each show in their own colours.
TEST_F(BoardPiecesRender, TokensOnTheClubAndTheBusAreNotHiddenByTheirPieces) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    ASSERT_TRUE(Load(gl));
    Advance(2.0f);
    const std::vector<aqar::SquareBehavior*> corners = ClubAndBus();
    ASSERT_EQ(corners.size(), 2u);
    for (int seat = 0; seat < 4; ++seat)
        players->players.at(seat)->transform().SetPosition(
            corners[seat / 2]->GetPlacementPosition(2, seat % 2));
    Advance(0.1f);
    engine::GameObject::Find("HUD")->SetActive(false);
    const SpriteImage image = gl.Frame();
    ASSERT_TRUE(image.valid());
    EXPECT_TRUE(engine::Screenshot::WritePng(
        image, testing_gl::GlTestWindow::OutputPath("club_bus_tokens.png")));
    // No slot, for one to four tokens, lies under the piece's footprint.
    for (aqar::SquareBehavior* corner : corners) {
        engine::GameObject* look = corner->GetComponent<aqar::SquareVisual>()->pieces.Get();
        engine::GameObject* piece =
            look->FindChild(corner->squareType == aqar::SquareType::CLUB ? "Parasol" : "Bus");
        ASSERT_NE(piece, nullptr);
        const engine::Bounds b =
            piece->GetComponent<engine::MeshFilter>()->sharedMesh()->GetBounds();
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (int k = 0; k < 8; ++k) {
            const glm::vec3 c{k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y,
                              k & 4 ? b.max.z : b.min.z};
            const glm::vec3 w = piece->GetTransform().TransformPoint(c);
            lo = glm::min(lo, glm::vec2(w.x, w.z));
            hi = glm::max(hi, glm::vec2(w.x, w.z));
        }
        for (int n = 1; n <= 4; ++n)
            for (int i = 0; i < n; ++i) {
                const glm::vec3 slot = corner->GetPlacementPosition(n, i);
                const bool under = slot.x > lo.x && slot.x < hi.x && slot.z > lo.y && slot.z < hi.y;
                EXPECT_FALSE(under) << piece->GetName() << ": slot " << i << " of " << n;
            }
    }
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const glm::vec3 color = glm::vec3(players->players.at(seat)->playerColor);
        const glm::vec3 at = players->players.at(seat)->transform().position();
        float best = 1e9f;
        for (float h = 0.06f; h <= 0.3f; h += 0.02f)
            best = std::min(best, Distance(Pixel(image, ScreenOf(at + glm::vec3(0, h, 0))), color));
        EXPECT_LT(best, 0.1f) << "the token is hidden";
    }
}

// The captions of the club and the bus squares show beside their pieces and the tokens on
// them: nineteen in twenty pixels of caption ink drawn on the bare tile are still drawn with the
// piece and two tokens standing there.
TEST_F(BoardPiecesRender, TheClubAndBusCaptionsShowBesideTheirPiecesAndTokens) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    ASSERT_TRUE(Load(gl));
    Advance(2.0f);
    const std::vector<aqar::SquareBehavior*> corners = ClubAndBus();
    ASSERT_EQ(corners.size(), 2u);
    engine::GameObject::Find("HUD")->SetActive(false);
    auto piece = [](aqar::SquareBehavior* corner) {
        engine::GameObject* look = corner->GetComponent<aqar::SquareVisual>()->pieces.Get();
        return look->FindChild(corner->squareType == aqar::SquareType::CLUB ? "Parasol" : "Bus");
    };
    // The caption's pixels on the bare tile (red ink, thin strokes blended with the tile), and
    // how many of them the dressed picture still draws the same.
    auto inkShown = [&](const SpriteImage& bare, const SpriteImage& dressed,
                        aqar::SquareBehavior* corner) {
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (glm::vec2 c :
             {glm::vec2(-0.5f), glm::vec2(0.5f), glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, -0.5f)}) {
            const glm::vec2 p = ScreenOf(corner->transform().TransformPoint({c.x, 0.5f, c.y}));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        glm::ivec2 counts{0};
        for (float y = lo.y; y <= hi.y; y += 1.0f)
            for (float x = lo.x; x <= hi.x; x += 1.0f) {
                const glm::vec3 was = Pixel(bare, {x, y});
                if (was.r - was.g < 0.18f || was.b > was.g + 0.05f) continue;
                ++counts.x;
                if (glm::length(Pixel(dressed, {x, y}) - was) < 0.12f) ++counts.y;
            }
        return counts;
    };
    for (aqar::SquareBehavior* corner : corners) piece(corner)->SetActive(false);
    for (aqar::PlayerBehavior* p : players->players) p->transform().SetPosition({0, -5, 0});
    Advance(0.1f);
    const SpriteImage bare = gl.Frame();
    for (aqar::SquareBehavior* corner : corners) piece(corner)->SetActive(true);
    for (int seat = 0; seat < 4; ++seat)
        players->players.at(seat)->transform().SetPosition(
            corners[seat / 2]->GetPlacementPosition(2, seat % 2));
    Advance(0.1f);
    const SpriteImage dressed = gl.Frame();
    ASSERT_TRUE(dressed.valid());
    EXPECT_TRUE(engine::Screenshot::WritePng(
        dressed, testing_gl::GlTestWindow::OutputPath("club_bus_captions.png")));
    for (aqar::SquareBehavior* corner : corners) {
        SCOPED_TRACE(piece(corner)->GetName());
        const glm::ivec2 ink = inkShown(bare, dressed, corner);
        ASSERT_GT(ink.x, 40) << "the caption is drawn on the bare tile";
        EXPECT_GT(ink.y, ink.x * 0.95f) << "the caption is hidden: " << ink.y << " of " << ink.x;
    }
}

}  // namespace
