/*
 * Builds a playable flat game from content data, registers it as a scene and can play it out
 * headless. The build creates the property list, the game loop, the canvas, the board, the auction
 * and the player panels, then links them by pointers, so each part must exist before the one that
 * is given it. The headless run loads that scene and alternates autoplay steps with engine frames
 * until there is a winner or the frame limit is reached.
 */
#include "game/scenes/PrototypeScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/prototype/AuctionManager2D.h"
#include "game/prototype/GameSystem.h"
#include "game/prototype/PropertyManager.h"
#include "game/prototype/PrototypeAutoplay.h"
#include "game/prototype/PrototypeBoardBuilder.h"
#include "game/prototype/PrototypeContentLoader.h"
#include "game/prototype/PrototypeHudBuilder.h"
#include "game/prototype/PrototypeWidgets.h"

namespace aqar {

namespace {
constexpr const char* kSceneName = "Prototype";

void AddProperties(const PrototypeContent& content, PropertyManager& manager) {
    for (const PrototypePropertyDef& def : content.properties) {
        auto p = std::make_shared<TwoDProperty>();
        p->propertyName = def.name;
        p->price = def.price;
        p->rent = def.rent;
        p->garegePrice = def.garegePrice;
        p->loungePrice = def.loungePrice;
        p->marketPrice = def.marketPrice;
        p->garageRent = def.garageRent;
        p->loungeRent = def.loungeRent;
        p->marketRent = def.marketRent;
        p->color = def.color;
        // Squares are matched to the property by name. The loop does not stop at a match, so the
        // last matching square gives the position, and a property with no square keeps its initial
        // one.
        for (const PrototypeSquareDef& s : content.squares)
            if (s.property == def.name) p->position = glm::vec2(s.position);
        manager.properties.push_back(std::move(p));
    }
}

engine::GameObject* MakeCanvas() {
    engine::GameObject* o = engine::GameObject::Create("PrototypeCanvas");
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Canvas>()->referenceResolution = {960, 540};
    engine::Image* back =
        PrototypeWidgets::Panel("Background", o, {0, 0}, {0, 0}, {0.1f, 0.13f, 0.17f, 1});
    // Stretch makes the panel fill the canvas, in place of the zero size passed above.
    back->rectTransform()->Stretch();
    return o;
}
}  // namespace

void BuildPrototypeScene(const PrototypeContent& content) {
    // First root, so each frame its loop runs before the auction's countdown: a losing
    // player's next deed goes up in the frame after the previous sale.
    engine::GameObject* root = engine::GameObject::Create("GameSystem");
    auto* properties = root->AddComponent<PropertyManager>();
    // Filled before the board is built, since the board builder is handed this list.
    AddProperties(content, *properties);
    auto* game = root->AddComponent<GameSystem>();
    game->startMoney = content.startMoney;
    game->propertyManager = properties;

    engine::GameObject* canvas = MakeCanvas();
    const PrototypeBoardBuilder::Result board =
        PrototypeBoardBuilder::Build(content, *properties, canvas);
    game->boardManager = board.board;
    game->playerManager = board.players;
    PrototypeHudBuilder::MakeTurnButtons(board.boardObject, game);

    const int seats = static_cast<int>(content.players.size());
    AuctionManager2D* auction = PrototypeHudBuilder::MakeAuctionPanel(canvas, seats);
    auction->playerManager = board.players;
    auction->propertyManager = properties;
    game->auctionManager = auction;
    // Pushed in seat order, so playersHUDs[seat] is that seat's panel.
    for (int seat = 0; seat < seats; ++seat)
        game->playersHUDs.push_back(PrototypeHudBuilder::MakePlayerPanel(canvas, seat, game));
}

int RegisterPrototypeScene() {
    // The content is loaded here, so a broken copy throws at registration and not when the scene
    // is loaded.
    return RegisterPrototypeScene(PrototypeContentLoader::LoadEmbedded());
}

int RegisterPrototypeScene(const PrototypeContent& content) {
    // The builder captures its own copy of the content, so the caller's may be gone by the time
    // the scene loads.
    return engine::SceneManager::RegisterScene(
        kSceneName, [content](engine::SceneBuild&) { BuildPrototypeScene(content); });
}

int RunPrototypeHeadless(std::uint64_t seed, int maxFrames, std::ostream& out) {
    RegisterPrototypeScene();
    // Seeded before the load, so that random draws made while the scene is built and played follow
    // from the seed.
    engine::Random::InitState(seed);
    engine::ScriptedInput input;
    engine::SceneManager::LoadScene(kSceneName);
    engine::HeadlessLoop::RunFrames(1);
    PrototypeAutoplay autoplay(input, out);
    // Counting starts at 1 because the loading frame above is part of the limit: with maxFrames
    // 100 at most 99 more frames run here. That first frame runs even when maxFrames is 0.
    for (int frame = 1; frame < maxFrames; ++frame) {
        autoplay.Step();
        if (autoplay.Finished()) break;
        engine::Engine::Frame(engine::HeadlessLoop::kFrameSeconds);
    }
    if (!autoplay.Finished()) {
        out << "no winner after " << maxFrames << " frames\n";
        return 1;
    }
    out << "winner " << autoplay.WinnerName() << "\n";
    return 0;
}

}  // namespace aqar
