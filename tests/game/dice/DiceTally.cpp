/*
 * Throws the dice on a headless engine, tallies what they show, and turns the counts into measures
 * of fairness. For each throw ThrowAndCount waits twice: for the rest, when it reads both sides,
 * and then for the announcement, which brings the total. The statistics work on the finished
 * counts and divide by the number of throws, so they need at least one.
 */
#include "DiceTally.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/DiceController.h"
#include "game/players/DiceStat.h"
#include "game/scenes/DiceBuilder.h"

namespace dicetest {

namespace {

// One term of the sum: 110 seen where 100 were expected gives 10 * 10 / 100 = 1.
double ChiSquare(double observed, double expected) {
    const double d = observed - expected;
    return d * d / expected;
}

// Two fair dice make total t in this many of 36 ways.
double TotalShare(int total) {
    // A total of 7 gives 6 / 36, and each step away from it takes off one way, down to 1 / 36 at 2
    // and 12.
    return (6 - std::abs(total - 7)) / 36.0;
}

}  // namespace

double DiceTally::FaceShare(int face) const {
    return faces[static_cast<std::size_t>(face)] / (2.0 * throws);
}

double DiceTally::FaceChiSquare() const {
    double chi = 0;
    for (int face = 1; face <= 6; ++face)
        chi += ChiSquare(faces[static_cast<std::size_t>(face)], 2.0 * throws / 6.0);
    return chi;
}

double DiceTally::TotalChiSquare() const {
    double chi = 0;
    for (int total = 2; total <= 12; ++total)
        chi += ChiSquare(totals[static_cast<std::size_t>(total)], throws * TotalShare(total));
    return chi;
}

// Expected pairs come from the dice's own counts, so a bias in one die alone does not raise the
// result; a link between the two does. With 600 ones on the first and 500 twos on the second in
// 3000 throws, 100 such pairs are expected. A face that one die never showed gives 0 / 0, and the
// NaN fails a less-than bound.
double DiceTally::IndependenceChiSquare() const {
    double chi = 0;
    for (std::size_t a = 1; a <= 6; ++a)
        for (std::size_t b = 1; b <= 6; ++b)
            chi += ChiSquare(pairs[a][b], double(firstDie[a]) * secondDie[b] / throws);
    return chi;
}

std::string DiceTally::Describe() const {
    std::ostringstream s;
    s.precision(4);
    s << throws << " throws; face shares";
    for (int face = 1; face <= 6; ++face) s << ' ' << FaceShare(face);
    s << "; totals against fair, %";
    s.precision(2);
    // Deviation from the fair count: 525 sevens in 3000 throws, where 500 are expected, print as
    // 5.
    for (int total = 2; total <= 12; ++total)
        s << ' ' << total << ':'
          << 100 * (totals[static_cast<std::size_t>(total)] / (throws * TotalShare(total)) - 1);
    s.precision(4);
    s << "; chi-square faces " << FaceChiSquare() << ", totals " << TotalChiSquare()
      << ", independence " << IndependenceChiSquare() << "; timeouts " << timeouts;
    return s.str();
}

DiceTally ThrowAndCount(unsigned seed, int throws) {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Random::InitState(seed);
    engine::LogCapture log;
    aqar::DiceController* dice = aqar::DiceBuilder::Build();
    for (aqar::DiceStat* die : {dice->die1, dice->die2}) die->showDuration = die->showDelay = 0;
    int announced = 0, total = 0;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<aqar::GameEventListener>(
        &aqar::GameEvent::Get(aqar::Channels::OnDiceRolled));
    probe->response.AddListener([&](engine::Component*, const aqar::Payload& data) {
        if (const auto* rolled = data.As<aqar::DiceRolledEventData>()) total = rolled->diceValue;
        ++announced;
    });
    engine::HeadlessLoop::RunFrames(1);

    DiceTally tally;
    constexpr int kMaxFrames = 60 * 60;
    for (int i = 0; i < throws; ++i) {
        dice->OnRollDice(true);
        engine::HeadlessLoop::RunUntil([&] { return dice->rolls == 0; }, kMaxFrames);
        const auto a = static_cast<std::size_t>(dice->die1->side);
        const auto b = static_cast<std::size_t>(dice->die2->side);
        // Throw i is done when the count of announcements has passed i and the presentation is
        // over; only then may the next throw start.
        engine::HeadlessLoop::RunUntil([&] { return announced > i && !dice->presenting(); },
                                       kMaxFrames);
        ++tally.throws;
        ++tally.faces[a], ++tally.faces[b];
        ++tally.firstDie[a], ++tally.secondDie[b];
        ++tally.pairs[a][b];
        // The total is 0 until a first announcement arrives, and the range check keeps that out of
        // the counts.
        if (total >= 2 && total <= 12) ++tally.totals[static_cast<std::size_t>(total)];
    }
    tally.announced = announced;
    tally.timeouts = log.Count("still moving");
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    return tally;
}

}  // namespace dicetest
