// Every deck the validator lets through must play: seeded mutations of the shipped content
// (cards rewritten with random actions, squares turned into card squares so cards come up
// often) are validated, and those accepted are played by four computers for a few dozen
// turns. A turn must keep opening; a card that sends the token twice stalled games for ever.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentValidator.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/menu/GameController.h"
#include "game/scenes/MainScene.h"
#include "support/CleanEngine.h"

namespace aqar {
namespace {

constexpr int kTurns = 40;
// Game time with no turn opening that counts as a stall; a slow turn takes under a minute.
constexpr float kStallSeconds = 300.0f;

Card_Action RandomAction(std::mt19937& rng) {
    static const Card_Action all[] = {Card_Action::TELLEPORT, Card_Action::CHANGE_BALANCE,
                                      Card_Action::SKIP_TURN, Card_Action::JAIL,
                                      Card_Action::JAIL_CARD};
    return all[std::uniform_int_distribution<int>(0, 4)(rng)];
}

std::int32_t RandomArg(Card_Action action, std::size_t squares, std::mt19937& rng) {
    if (action == Card_Action::TELLEPORT)
        return std::uniform_int_distribution<std::int32_t>(0, static_cast<int>(squares) - 1)(rng);
    if (action == Card_Action::CHANGE_BALANCE)
        return std::uniform_int_distribution<std::int32_t>(-2500, 400)(rng);
    return 0;
}

void MutateCard(CardDef& card, std::size_t squares, std::mt19937& rng) {
    const int count = std::uniform_int_distribution<int>(0, 3)(rng);
    card.actions.clear();
    card.args.clear();
    for (int i = 0; i < count; ++i) {
        card.actions.push_back(RandomAction(rng));
        card.args.push_back(RandomArg(card.actions.back(), squares, rng));
    }
}

// The shipped content with some cards rewritten and a third of the deeds turned into card
// squares.
BoardContent Mutated(unsigned seed) {
    std::mt19937 rng(seed);
    BoardContent content = ContentLoader::LoadEmbedded();
    std::bernoulli_distribution rewrite(0.4), luck(0.5), third(1.0 / 3);
    for (SquareDef& square : content.squares) {
        if (square.squareType != SquareType::PROPERTY || !third(rng)) continue;
        square.squareType = luck(rng) ? SquareType::LUCK : SquareType::COURT;
        square.property.reset();
    }
    for (auto* deck : {&content.cardDeck.luckCards, &content.cardDeck.courtCards})
        for (CardDef& card : *deck)
            if (rewrite(rng)) MutateCard(card, content.squares.size(), rng);
    return content;
}

bool Accepted(const BoardContent& content) {
    try {
        ContentValidator::Validate(content);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

struct Outcome {
    int turns = 0;
    bool stalled = false;
    bool won = false;
};

// Four computers play the content until kTurns turns have opened, one wins, or no turn opens
// for kStallSeconds of game time.
Outcome Play(const BoardContent& content, unsigned seed) {
    testsupport::CleanEngine clean;
    RegisterMainScene(content);
    engine::Random::InitState(seed);
    Outcome outcome;
    float lastTurnAt = 0;
    engine::GameObject* watch = engine::GameObject::Create("Watch");
    engine::GameObject::DontDestroyOnLoad(watch);
    watch->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnEndTurn))
        ->response.AddListener([&](engine::Component*, const Payload&) {
            ++outcome.turns;
            lastTurnAt = engine::Time::time();
        });
    watch->AddComponent<GameEventListener>(&GameEvent::Get(Channels::OnDeclareWinner))
        ->response.AddListener([&](engine::Component*, const Payload&) { outcome.won = true; });
    engine::GameObject::Create("GameController")->AddComponent<GameController>()->players = {
        true, true, true, true};
    engine::SceneManager::LoadScene("Main");
    while (!outcome.won && outcome.turns < kTurns) {
        if (engine::Time::time() - lastTurnAt > kStallSeconds) {
            outcome.stalled = true;
            break;
        }
        engine::Engine::Frame(engine::HeadlessLoop::kFrameSeconds);
    }
    return outcome;
}

class PlayableDecks : public ::testing::TestWithParam<unsigned> {};

// Each batch plays its own accepted mutations, so the batches run side by side.
TEST_P(PlayableDecks, EveryAcceptedDeckKeepsTurnsOpening) {
    constexpr int kGames = 6;
    int played = 0, refused = 0;
    for (unsigned k = 0; played < kGames && k < 200; ++k) {
        const unsigned seed = GetParam() * 1000 + k;
        const BoardContent content = Mutated(seed);
        if (!Accepted(content)) {
            ++refused;
            continue;
        }
        ++played;
        const Outcome outcome = Play(content, seed);
        EXPECT_FALSE(outcome.stalled)
            << "seed " << seed << ": no turn opened after turn " << outcome.turns;
        EXPECT_TRUE(outcome.won || outcome.turns >= kTurns) << "seed " << seed;
    }
    EXPECT_EQ(played, kGames) << refused << " refused";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayableDecks, ::testing::Range(1u, 9u));

}  // namespace
}  // namespace aqar
