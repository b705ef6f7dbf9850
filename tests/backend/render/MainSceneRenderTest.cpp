#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "GlTestWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/render/Camera.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "game/visuals/BoardPalette.h"
#include "game/visuals/SquareVisual.h"

using engine::SpriteImage;

namespace {

class MainSceneRender : public ::testing::Test {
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

    // The Main scene from the shipped content, drawn once; the board's squares in order.
    bool Load(testing_gl::GlTestWindow& gl) {
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::SceneManager::LoadScene("Main");
        gl.Frame();  // the load takes effect at the end of this frame
        engine::GameObject* root = engine::GameObject::Find("GameManager");
        if (!root || !root->GetComponent<aqar::GameManager>()) return false;
        board = root->GetComponent<aqar::GameManager>()->board;
        return board != nullptr;
    }

    // The average colour of a small patch around the point where a world point is drawn.
    static glm::vec3 Sample(const SpriteImage& image, glm::vec3 world, int radius = 2) {
        const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        const int cx = static_cast<int>(std::lround(screen.x));
        const int cy = image.height - 1 - static_cast<int>(std::lround(screen.y));
        glm::vec3 sum{0};
        int n = 0;
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const std::uint8_t* p = image.Pixel(x, y);
                sum += glm::vec3(p[0], p[1], p[2]) / 255.0f;
                ++n;
            }
        return n ? sum / static_cast<float>(n) : glm::vec3(-1);
    }

    // How far a drawn colour is from a material colour under some light: the colour scaled
    // by the best brightness in a plausible range.
    static float Distance(glm::vec3 drawn, glm::vec3 color) {
        const float k = glm::clamp(glm::dot(drawn, color) / glm::dot(color, color), 0.45f, 1.7f);
        return glm::length(drawn - k * color);
    }

    // The middle of a property square's band, on the tile's top face.
    glm::vec3 BandPoint(aqar::SquareBehavior* square) const {
        auto* visual = square->GetComponent<aqar::SquareVisual>();
        const glm::vec3 spot = visual->bandSpot;
        return square->transform().TransformPoint({spot.x, 0.55f, spot.z});
    }

    // Game time passes without drawing each frame (software GL makes every frame slow).
    static void Advance(float seconds) {
        engine::Renderer* renderer = engine::Renderer::active();
        engine::Renderer::SetActive(nullptr);
        engine::HeadlessLoop::RunSeconds(seconds);
        engine::Renderer::SetActive(renderer);
    }

    static void Save(const SpriteImage& image, const std::string& file) {
        const std::string path = testing_gl::GlTestWindow::OutputPath(file);
        EXPECT_TRUE(engine::Screenshot::WritePng(image, path)) << path;
        std::printf("picture: %s\n", path.c_str());
    }

    aqar::Board* board = nullptr;
};

constexpr std::array<aqar::Property_Color, 10> kGroups = {
    aqar::Property_Color::VIOLET, aqar::Property_Color::GREEN, aqar::Property_Color::RED,
    aqar::Property_Color::ORANGE, aqar::Property_Color::PINK,  aqar::Property_Color::CYAN,
    aqar::Property_Color::BROWN,  aqar::Property_Color::WHITE, aqar::Property_Color::BLUE,
    aqar::Property_Color::NONE};

}  // namespace

TEST_F(MainSceneRender, ShippedBoardShowsEveryBandInItsGroupsColour) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    ASSERT_TRUE(Load(gl));
    Advance(2.0f);  // the tokens glide to the start square
    Save(gl.Frame(), "main_scene.png");
    // The HUD's panels and buttons lie over parts of the board; look at the board alone.
    engine::GameObject* hud = engine::GameObject::Find("HUD");
    ASSERT_NE(hud, nullptr);
    hud->SetActive(false);
    const SpriteImage image = gl.Frame();
    ASSERT_TRUE(image.valid());

    // Not blank: a board has many colours; a cleared screen or a flat fill has a handful.
    std::set<int> colours;
    for (int y = 0; y < image.height; y += 3)
        for (int x = 0; x < image.width; x += 3) {
            const std::uint8_t* p = image.Pixel(x, y);
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    EXPECT_GT(colours.size(), 200u);

    // Each ownable square's band is drawn in its own group's colour, not in another's.
    std::set<aqar::Property_Color> seen;
    for (aqar::SquareBehavior* square : board->squares) {
        if (!square->IsOwnable()) continue;
        const aqar::Property_Color group =
            square->IsProperty() ? square->property->propertyColor : aqar::Property_Color::NONE;
        const glm::vec3 drawn = Sample(image, BandPoint(square));
        aqar::Property_Color nearest = aqar::Property_Color::NONE;
        float best = 1e9f;
        for (aqar::Property_Color g : kGroups) {
            const float d = Distance(drawn, glm::vec3(aqar::palette3d::GroupColor(g)));
            if (d < best) best = d, nearest = g;
        }
        EXPECT_EQ(nearest, group) << square->property->propertyName << " drawn as (" << drawn.r
                                  << ", " << drawn.g << ", " << drawn.b << ")";
        seen.insert(group);
    }
    EXPECT_EQ(seen.size(), kGroups.size()) << "the shipped board uses every group";
}

TEST_F(MainSceneRender, DimmingFlippingAndOwningShowOnTheSquare) {
    testing_gl::GlTestWindow gl;
    AQAR_REQUIRE_GL(gl);
    ASSERT_TRUE(Load(gl));
    aqar::Players* players =
        engine::GameObject::Find("GameManager")->GetComponent<aqar::GameManager>()->players;
    ASSERT_NE(players, nullptr);
    aqar::PlayerBehavior* owner = players->players.at(1);
    aqar::SquareBehavior* dimmed = board->squares.at(8);
    aqar::SquareBehavior* mortgaged = board->squares.at(11);
    aqar::SquareBehavior* owned = board->squares.at(22);
    const glm::vec3 bodyPoint = dimmed->transform().TransformPoint({0, 0.55f, 0.4f});
    const glm::vec3 backPoint = mortgaged->transform().TransformPoint({0, 0.55f, 0.3f});
    engine::GameObject::Find("HUD")->SetActive(false);
    Advance(2.0f);  // the tokens glide to the start square
    const SpriteImage before = gl.Frame();

    dimmed->MakeUnselectable();
    mortgaged->ChangeOwner(owner);
    mortgaged->MortgageProperty();
    owned->ChangeOwner(owner);
    Advance(1.0f);  // the flip takes 0.7 s
    const SpriteImage after = gl.Frame();
    Save(after, "main_scene_states.png");

    const glm::vec3 litBody = Sample(before, bodyPoint), dimBody = Sample(after, bodyPoint);
    EXPECT_NEAR(glm::length(dimBody) / glm::length(litBody), 0.5f, 0.12f)
        << "an unselectable square is drawn at half brightness";

    const glm::vec3 back = Sample(after, backPoint);
    EXPECT_LT(Distance(back, glm::vec3(aqar::palette3d::kTileBack)),
              Distance(back, glm::vec3(aqar::palette3d::kTile)))
        << "a mortgaged square shows its back";

    // The owner's flag stands at its spot: some pixels just above it take the owner's colour.
    const glm::vec3 flagBase =
        owned->transform().TransformPoint(owned->GetComponent<aqar::SquareVisual>()->markerSpot);
    const glm::vec3 ownerColor = glm::vec3(owner->playerColor);
    float closest = 1e9f;
    for (float h = 0.05f; h <= 0.45f; h += 0.02f)
        for (float dx = -0.25f; dx <= 0.25f; dx += 0.05f)
            closest = std::min(
                closest, Distance(Sample(after, flagBase + glm::vec3(dx, h, 0), 1), ownerColor));
    EXPECT_LT(closest, 0.12f) << "the owner's marker is drawn in the owner's colour";
}

TEST_F(MainSceneRender, APrimedSceneDrawsThePictureItWouldHaveDrawn) {
    for (int samples : {1, 4}) {
        engine::Engine::Reset();
        testing_gl::GlTestWindow gl(samples);
        AQAR_REQUIRE_GL(gl);
        ASSERT_TRUE(Load(gl));
        gl.Frame();
        // The same state drawn twice, once after a prime: no frame runs between.
        const glm::ivec2 size = gl.window->drawableSize();
        gl.renderer->RequestRedraw();
        ASSERT_TRUE(gl.renderer->Render());
        const SpriteImage plain = engine::Screenshot::Capture(size);
        gl.renderer->Prime();
        // The prime draws one pixel: the picture on show stays as it was.
        const SpriteImage between = engine::Screenshot::Capture(size);
        ASSERT_TRUE(between.valid() && between.rgba.size() == plain.rgba.size());
        int changed = 0;
        for (size_t i = 0; i < plain.rgba.size(); i += 4)
            changed += !std::equal(plain.rgba.begin() + i, plain.rgba.begin() + i + 4,
                                   between.rgba.begin() + i);
        EXPECT_LE(changed, 1) << samples << " samples";
        EXPECT_TRUE(gl.renderer->Render()) << "a prime leaves the next frame to draw";
        const SpriteImage primed = engine::Screenshot::Capture(size);
        ASSERT_TRUE(plain.valid() && primed.valid());
        EXPECT_TRUE(plain.rgba == primed.rgba) << samples << " samples";
    }
}
