/*
 * Checks the statistics from PlayGamesForReport against a second count made by a raise observer,
 * and against sums that must hold within a game. TwoGames plays seeds 3 and 4 on first use and
 * keeps both counts for the tests. The last test plays seed 4 alone and compares it with the
 * second game, so it depends on the seeds chosen there.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>

#include "app/ReportGames.h"
#include "engine/core/Log.h"
#include "game/content/ContentLoader.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"

namespace {

// Raises counted apart from the collector, by the trace's hook.
struct RaiseCounts {
    std::map<std::string, int> channels;
    std::map<int, int> landings;
};

// Two whole games, played once for every test here.
struct Played {
    RaiseCounts raised;
    std::vector<aqar::GameStats> games;
};

const Played& TwoGames() {
    static const Played played = [] {
        Played p;
        engine::Log::SetPrinting(false);
        // Set before the games start, or the early raises would be missed. It holds a reference to
        // the local p, so it must be removed again before the lambda returns.
        aqar::GameEvent::SetRaiseObserver(
            [&p](const aqar::GameEvent& channel, engine::Component*, const aqar::Payload& data) {
                ++p.raised.channels[channel.name()];
                // As gives null for a payload of another type, so only landings are counted by
                // square.
                if (auto* r = data.As<aqar::PlayerLandedEventData>())
                    ++p.raised.landings[r->toSquare];
            });
        aqar::ReportGamesOptions options;
        options.games = 2;
        options.firstSeed = 3;
        p.games = aqar::PlayGamesForReport(aqar::ContentLoader::LoadEmbedded(), options);
        aqar::GameEvent::SetRaiseObserver({});
        engine::Log::SetPrinting(true);
        return p;
    }();
    return played;
}

// A game may have no entry for an action, and at would throw on it, so a missing key counts as 0.
int Action(const std::vector<aqar::GameStats>& games, const std::string& key) {
    int sum = 0;
    for (const aqar::GameStats& g : games) sum += g.actions.count(key) ? g.actions.at(key) : 0;
    return sum;
}

TEST(StatsCollector, CountsWhatTheChannelsCarry) {
    const Played& p = TwoGames();
    ASSERT_EQ(p.games.size(), 2u);
    std::map<int, int> landings;
    int turns = 0;
    for (const aqar::GameStats& g : p.games) {
        ASSERT_EQ(g.landings.size(), 34u);
        for (int i = 0; i < 34; ++i) landings[i] += g.landings[i];
        turns += g.turns;
        EXPECT_GE(g.winnerSeat, 0) << "seed " << g.seed;
    }
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(landings[i], p.raised.landings.count(i) ? p.raised.landings.at(i) : 0);
    EXPECT_EQ(turns, p.raised.channels.at("OnEndTurn"));
    const std::pair<const char*, const char*> pairs[] = {
        {"purchases", "OnPropertyOwned"}, {"auctions", "OnEnterAuction"},
        {"upgrades", "OnUpgrade"},        {"mortgages", "OnMortgage"},
        {"prisonEntries", "OnJail"},      {"bankruptcies", "OnBankruptcy"}};
    for (const auto& [action, channel] : pairs) {
        const int raised = p.raised.channels.count(channel) ? p.raised.channels.at(channel) : 0;
        EXPECT_EQ(Action(p.games, action), raised) << action;
    }
    // Both decks raise the same channel, so only the sum of the two counts can be compared with
    // it.
    EXPECT_EQ(Action(p.games, "luckCards") + Action(p.games, "courtCards"),
              p.raised.channels.at("OnDrawChanceCard"));
    int dice = 0, draws = 0, all = 0;
    for (const aqar::GameStats& g : p.games) {
        dice += std::accumulate(g.diceMoves.begin(), g.diceMoves.end(), 0);
        draws += std::accumulate(g.draws.begin(), g.draws.end(), 0);
        all += std::accumulate(g.landings.begin(), g.landings.end(), 0);
    }
    EXPECT_EQ(draws, p.raised.channels.at("OnDrawChanceCard"));
    // Take away the landings made by dice and the cards' moves are left: 50 landings with 46 dice
    // moves must mean 4 teleports.
    EXPECT_EQ(all - dice, p.raised.channels.at("OnTeleport"));  // the rest are cards' slides
}

TEST(StatsCollector, WalksMoneyAndEstatesAddUp) {
    for (const aqar::GameStats& g : TwoGames().games) {
        // Every landing has a place in some token's walk.
        EXPECT_EQ(std::accumulate(g.landingDepth.begin(), g.landingDepth.end(), 0),
                  std::accumulate(g.landings.begin(), g.landings.end(), 0));
        // Entry 0 counts the tokens that landed at least once, entry 1 those that landed at least
        // twice, and so on: entries of 4 and 2 make six landings.
        EXPECT_EQ(g.landingDepth.front(), 4);  // every token moved at least once
        // Every landing ends a dice move or a card's slide; every draw was on a card square.
        EXPECT_LE(std::accumulate(g.diceMoves.begin(), g.diceMoves.end(), 0),
                  std::accumulate(g.landings.begin(), g.landings.end(), 0));
        for (int square : {0, 1, 7, 17, 24}) EXPECT_EQ(g.draws[square], 0) << square;
        int bankrupt = 0;
        for (const aqar::SeatStats& seat : g.seats) {
            ASSERT_FALSE(seat.cash.empty());
            EXPECT_EQ(seat.cash.front(), 1200);  // the start balance, before any move
            EXPECT_EQ(seat.worth.front(), 1200);
            EXPECT_EQ(seat.cash.size(), seat.worth.size());
            // Negative means the seat never went bankrupt. For the others the samples stop: a seat
            // out on turn 30 has at most 30 of them, the start balance included.
            if (seat.bankruptTurn >= 0) {
                ++bankrupt;
                EXPECT_LE(seat.bankruptTurn, g.turns);
                EXPECT_LE(static_cast<int>(seat.cash.size()), seat.bankruptTurn);
            }
        }
        EXPECT_EQ(bankrupt, 3) << "seed " << g.seed;  // four seats, one winner
        long long rent = 0, invested = 0;
        for (std::size_t i = 0; i < g.rent.size(); ++i) {
            EXPECT_GE(g.rent[i], 0);
            rent += g.rent[i];
            invested += g.invested[i];
        }
        EXPECT_GT(rent, 0);
        // Each purchase invests at least the deed's price, so 10 purchases need 600 or more. The
        // call to at throws if a game had no purchase.
        EXPECT_GE(invested, 60LL * g.actions.at("purchases"));  // the cheapest deed costs 60
    }
}

TEST(StatsCollector, SameSeedSameCounts) {
    aqar::ReportGamesOptions options;
    options.games = 1;
    options.firstSeed = 4;
    engine::Log::SetPrinting(false);
    const auto again = aqar::PlayGamesForReport(aqar::ContentLoader::LoadEmbedded(), options);
    engine::Log::SetPrinting(true);
    ASSERT_EQ(again.size(), 1u);
    // The first time, seed 4 was played after another game; here it is played alone. Equal
    // statistics show that nothing carries over from one game into the next.
    EXPECT_EQ(again[0], TwoGames().games[1]);
}

}  // namespace
