#pragma once
// The dice of the board scene built alone on a clean engine, with a journal of what the
// controller raises and helpers that throw and wait in whole frames.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/DiceController.h"
#include "game/players/DiceStat.h"
#include "game/scenes/DiceBuilder.h"
#include "support/CleanEngine.h"

namespace dicetest {

// What one throw came to: the faces in the frame the dice settled, and what was announced.
struct Throw {
    int side1 = 0;
    int side2 = 0;
    float restAfter = 0;       // game seconds from the throw to the rest
    float announceAfter = 0;   // game seconds from the rest to the announcement
    glm::vec3 at1{0}, at2{0};  // where the dice came to rest
    bool rested = false;
    bool announced = false;
    aqar::DiceRolledEventData rolled;
};

class DiceTest : public testsupport::CleanEngineTest {
  protected:
    static constexpr int kMaxFrames = 60 * 60;

    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(20240611);
        started = 0;
        announced.clear();
        Build();
    }

    void Build() {
        dice = aqar::DiceBuilder::Build();
        probe = engine::GameObject::Create("Probe");
        for (std::string_view channel : std::initializer_list<std::string_view>{
                 aqar::Channels::OnDiceRolled, aqar::Channels::OnDiceStartedRolling}) {
            auto* l = probe->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
            const bool rolled = channel == aqar::Channels::OnDiceRolled;
            l->response.AddListener([this, rolled](engine::Component*, const aqar::Payload& d) {
                if (!rolled) {
                    ++started;
                } else if (auto* r = d.As<aqar::DiceRolledEventData>()) {
                    announced.push_back(*r);
                }
            });
        }
        engine::HeadlessLoop::RunFrames(1);  // the controller takes its listener when first run
    }

    // The jail options card's request: the payload says whether the roll moves.
    static void RaiseRollDice(bool move) {
        aqar::GameEvent::Get(aqar::Channels::OnRollDice).Raise(nullptr, aqar::Payload::Of(move));
    }

    // Waits, frame by frame, for the pending roll to settle and then to be announced.
    Throw Finish() {
        Throw t;
        const std::size_t before = announced.size();
        const float thrownAt = engine::Time::time();
        t.rested = engine::HeadlessLoop::RunUntil([&] { return dice->rolls == 0; }, kMaxFrames);
        const float restAt = engine::Time::time();
        t.restAfter = restAt - thrownAt;
        t.side1 = dice->die1->side;
        t.side2 = dice->die2->side;
        t.at1 = dice->die1->transform().position();
        t.at2 = dice->die2->transform().position();
        t.announced =
            engine::HeadlessLoop::RunUntil([&] { return announced.size() > before; }, kMaxFrames);
        t.announceAfter = engine::Time::time() - restAt;
        if (t.announced) t.rolled = announced.back();
        return t;
    }
    Throw ThrowDice(bool move = true) {
        dice->OnRollDice(move);
        return Finish();
    }

    aqar::DiceController* dice = nullptr;
    engine::GameObject* probe = nullptr;
    int started = 0;
    std::vector<aqar::DiceRolledEventData> announced;
};

}  // namespace dicetest
