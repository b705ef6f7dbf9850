/*
 * Draws one picture of the board with squares coloured by their share of landings. The request
 * registers a scene, opens a window for a few frames and saves a screenshot; the scene builds the
 * board and camera, and a component colours the squares once it starts. The engine is reset before
 * and after, so this must not be called while a game is in progress.
 */
#include "app/BoardHeat.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/board/Board.h"
#include "game/board/SquareBehavior.h"
#include "game/camera/BoardBounds.h"
#include "game/camera/ViewController.h"
#include "game/scenes/BoardBuilder.h"
#include "game/scenes/CameraBuilder.h"

#if AQAR_HAS_BACKEND
#include "engine/platform/sdl/RunWindow.h"
#endif

namespace aqar {

HeatTint HeatColour(float t) {
    // Near white through amber to a light red that dark text still reads on.
    const glm::vec3 stops[] = {{1.00f, 0.99f, 0.94f}, {1.00f, 0.80f, 0.42f}, {0.94f, 0.36f, 0.24f}};
    // At t = 0.25, at is 0.5 and i is 0, so the colour is halfway between the first two stops:
    // (1.00, 0.895, 0.68). At t = 1, at is 2; the cap of 1 on i keeps stops[i + 1] inside the
    // array and the mix factor of 1 gives the last stop.
    t = std::clamp(t, 0.0f, 1.0f);
    const float at = t * 2.0f;
    const int i = std::min(1, static_cast<int>(at));
    const glm::vec3 c = glm::mix(stops[i], stops[i + 1], at - static_cast<float>(i));
    return {c.r, c.g, c.b};
}

#if AQAR_HAS_BACKEND
namespace {
void TintSquares(Board& board, const std::vector<double>& shares) {
    if (shares.empty()) return;
    const auto [lo, hi] = std::minmax_element(shares.begin(), shares.end());
    for (std::size_t i = 0; i < board.squares.size() && i < shares.size(); ++i) {
        // Stretches the shares over the whole colour range: with 0.01 the least and 0.05 the most,
        // 0.02 gives 0.25. When all shares are equal the division would be by zero, so every
        // square gets the middle colour.
        const float t = *hi > *lo ? static_cast<float>((shares[i] - *lo) / (*hi - *lo)) : 0.5f;
        const HeatTint c = HeatColour(t);
        board.squares[i]->SetMaterialColor({c.r, c.g, c.b, 1.0f});
    }
}

// Tints the board's squares once they are all created and collected by the board.
class HeatTinter : public engine::Component {
  public:
    engine::Handle<Board> board;
    std::vector<double> shares;

  protected:
    void Start() override {
        if (Board* b = board.Get()) TintSquares(*b, shares);
    }
};

// The board alone, seen from above: no seats, no dice, no HUD.
void BuildHeatScene(const BoardContent& content, const std::vector<double>& shares) {
    Board* board = BoardBuilder::Build(content, nullptr);
    ViewController* view = CameraBuilder::Build(nullptr, BoardBounds::FromContent(content));
    auto* tinter = engine::GameObject::Create("HeatTinter")->AddComponent<HeatTinter>();
    tinter->board = engine::HandleOf(board);
    tinter->shares = shares;
    if (!view) return;
    // Set before the change begins, so the move to the other view takes a hundredth of a second
    // and not many of the few frames drawn.
    view->duration = 0.01f;
    view->ChangeView();
}
}  // namespace
#endif

bool RenderBoardHeat(const BoardContent& content, const std::vector<double>& shares,
                     const std::string& path, std::string* error) {
#if AQAR_HAS_BACKEND
    engine::Engine::Reset();
    // The scene is built later, from inside RunWindow, so the lambda keeps its own copies of the
    // content and shares.
    engine::SceneManager::RegisterScene(
        "BoardHeat", [content, shares](engine::SceneBuild&) { BuildHeatScene(content, shares); });
    engine::WindowOptions window;
    // The board's own proportions, so the picture holds little table around it.
    const glm::vec3 size = BoardBounds::FromContent(content).size();
    window.width = 1200;
    // A board 10 wide and 8 deep gives 1200 * 8 / 10 = 960 pixels. The clamp bounds the picture of
    // a very long or flat board, and a board without width gets a square one.
    window.height =
        size.x > 0 ? std::clamp(static_cast<int>(std::lround(1200.0f * size.z / size.x)), 400, 1600)
                   : 1200;
    window.frames = 30;
    window.screenshotPath = path;
    window.allowOffscreen = true;
    window.fixedStep = true;
    window.onStart = [] { engine::SceneManager::LoadScene("BoardHeat"); };
    std::string reason;
    const int status = engine::RunWindow(window, &reason);
    engine::Engine::Reset();
    if (status == 0) return true;
    if (error) *error = reason;
    return false;
#else
    (void)content, (void)shares, (void)path;
    if (error) *error = "this build has no renderer";
    return false;
#endif
}

}  // namespace aqar
