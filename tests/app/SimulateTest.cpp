// `aqar simulate` run as a user runs it: whole games in child processes, their rows read back
// from --out, and single games replayed with `aqar --headless --dice random`.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimulateReport.h"

namespace {

using nlohmann::json;

// Holds what one child run gave back. status stays -1 when the shell could not be started or did
// not exit by itself, so it can equal neither of the exit codes expected below, 0 and 1.
struct Ran {
    int status = -1;
    std::string out;
};

// The shell reads environment, written as NAME=value in front of the program, as a setting for
// this one command, so it does not leak into later runs. The error stream is thrown away; out
// holds only what went to standard output.
Ran RunAqar(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " '" AQAR_PROGRAM "' " + arguments + " 2>/dev/null";
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    // The output is read to its end before pclose, which closes the reading side and would cut off
    // a child still writing.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code: on Linux an exit code of 1 arrives as 256, so
    // it has to be unpacked.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "aqar_simulate_" + name;
}

// A simulation's JSON; fails the test when the run did not end as expected.
json Simulate(const std::string& arguments, int status = 0, const std::string& environment = "") {
    // The name comes from the arguments alone. Two runs that differ only in environment share a
    // file, so the second overwrites the first.
    const std::string path =
        TempPath(std::to_string(std::hash<std::string>{}(arguments)) + ".json");
    const Ran ran = RunAqar("simulate " + arguments + " --out '" + path + "'", environment);
    EXPECT_EQ(ran.status, status) << arguments << "\n" << ran.out;
    std::ifstream file(path);
    // With exceptions turned off, a missing or broken file gives a discarded value, which the next
    // line reports as a failed expectation with the arguments.
    json doc = json::parse(file, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << arguments;
    return doc;
}

// Gives an empty map when the document has no rows. Of two rows with one seed the later stays, so
// a repeated seed shows up as a map that is too small.
std::map<std::uint64_t, json> RowsBySeed(const json& doc) {
    std::map<std::uint64_t, json> rows;
    if (!doc.is_object() || !doc.contains("rows")) return rows;
    for (const json& row : doc["rows"]) rows[row["seed"].get<std::uint64_t>()] = row;
    return rows;
}

TEST(Simulate, FiftyGamesEachEndWithAWinnerOrAreListedAndOneWorkerAgreesWithFour) {
    const json one = Simulate("--games 50 --seed 1 --jobs 1");
    const json four = Simulate("--games 50 --seed 1 --jobs 4");
    ASSERT_EQ(one["rows"].size(), 50u);
    // Arrays are compared element by element, so the rows must also come in the same order however
    // many workers played them.
    EXPECT_EQ(one["rows"], four["rows"]);

    std::vector<std::uint64_t> unlisted;
    int won = 0;
    for (const json& row : one["rows"]) {
        SCOPED_TRACE(row.dump());
        EXPECT_EQ(row["seats"], "CCCC");
        if (row["outcome"] != "winner") {
            const json& listed = one["withoutWinner"];
            if (std::find(listed.begin(), listed.end(), row["seed"]) == listed.end())
                unlisted.push_back(row["seed"].get<std::uint64_t>());
            continue;
        }
        ++won;
        // Every other seat went bankrupt once, and the winner never did.
        const int winner = row["winnerSeat"].get<int>();
        std::vector<int> seats = row["bankruptcies"].get<std::vector<int>>();
        // With bankruptcies 2, 0, 3 and winner 1 the sorted list is 0, 1, 2, 3. A seat that is
        // missing, or bankrupt twice, breaks the equality.
        seats.push_back(winner);
        std::sort(seats.begin(), seats.end());
        EXPECT_EQ(seats, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_GT(row["turns"].get<int>(), 0);
    }
    EXPECT_TRUE(unlisted.empty());
    int counted = 0;
    for (const json& seat : one["wins"]) counted += seat["wins"].get<int>();
    EXPECT_EQ(counted, won);
    // Each row without a winner was found in the list above; this sum also rules out extra or
    // repeated entries there.
    EXPECT_EQ(one["withoutWinner"].size() + static_cast<std::size_t>(won), 50u);
}

TEST(Simulate, TheSameSeedGivesTheSameRowInAnotherRun) {
    // Seeds count up from --seed: this run covers 11 to 16 and the next 14 to 16. The shared games
    // stand at other places in the run and under another job count, yet must match.
    const std::map<std::uint64_t, json> whole =
        RowsBySeed(Simulate("--games 6 --seed 11 --jobs 3"));
    const std::map<std::uint64_t, json> part = RowsBySeed(Simulate("--games 3 --seed 14 --jobs 1"));
    ASSERT_EQ(part.size(), 3u);
    for (const auto& [seed, row] : part) {
        ASSERT_TRUE(whole.count(seed)) << seed;
        EXPECT_EQ(row, whole.at(seed));
    }
}

// Games forked where the shared process reached its first draw play as games played from the
// start in a process of their own, which is what the parent does when that process dies.
TEST(Simulate, WhenTheSharedStartDiesTheParentPlaysTheGamesLeftAlike) {
    const json shared = Simulate("--games 8 --seed 30 --jobs 2");
    ASSERT_EQ(shared["rows"].size(), 8u);
    // At once, and after three games came back; other job counts keep their files apart.
    for (const auto& [diesAfter, jobs] : {std::pair{"0", "3"}, std::pair{"3", "4"}}) {
        // Status 0 is expected although the shared process dies, because the parent still delivers
        // all the games.
        const json alone = Simulate(std::string("--games 8 --seed 30 --jobs ") + jobs, 0,
                                    std::string("AQAR_SIMULATE_CRASH_SHARED=") + diesAfter);
        EXPECT_EQ(shared["rows"], alone["rows"]) << "dies after " << diesAfter << " games";
    }
}

// The trace of a replay: the winner, the turns and the order of bankruptcies by seat.
struct Replay {
    int winnerSeat = -1;
    int turns = 0;
    std::vector<int> bankruptcies;
};

// Plays one game with a trace file and rebuilds the result from its events, independently of the
// row that simulate wrote.
Replay ReplayOf(std::uint64_t seed, const std::string& dice) {
    const std::string trace = TempPath("replay_" + std::to_string(seed) + ".jsonl");
    const Ran ran = RunAqar("--headless --seats CCCC --dice " + dice + " --seed " +
                            std::to_string(seed) + " --trace '" + trace + "'");
    EXPECT_EQ(ran.status, 0) << ran.out;
    Replay replay;
    // Seats are numbered in the order OnSetupPlayers lists the players. An assignment evaluates
    // its right side first (C++17), so size() is read before the name is inserted and the first
    // player gets 0. The at() lookups throw for a name not listed earlier.
    std::map<std::string, int> seatOf;
    std::ifstream in(trace);
    for (std::string text; std::getline(in, text);) {
        const json line = json::parse(text);
        if (line["channel"] == "OnSetupPlayers")
            for (const json& player : line["data"]["players"])
                seatOf[player["player"]] = static_cast<int>(seatOf.size());
        else if (line["channel"] == "OnBankruptcy")
            replay.bankruptcies.push_back(seatOf.at(line["data"]["bankruptPlayer"]["player"]));
        else if (line["channel"] == "OnEndTurn")
            ++replay.turns;
        else if (line["channel"] == "OnDeclareWinner" && replay.winnerSeat < 0)
            replay.winnerSeat = seatOf.at(line["sender"]["player"]);
    }
    // The words around the number matter: without them 7 turns would also be found inside 87.
    EXPECT_NE(ran.out.find(" after " + std::to_string(replay.turns) + " turns"), std::string::npos);
    return replay;
}

TEST(Simulate, AHeadlessReplayPlaysTheSameGameAsItsRow) {
    struct Case {
        std::string dice;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{"random", 7}, Case{"random", 23}, Case{"physics", 3}}) {
        SCOPED_TRACE(c.dice + " " + std::to_string(c.seed));
        const json doc =
            Simulate("--games 1 --jobs 1 --dice " + c.dice + " --seed " + std::to_string(c.seed));
        ASSERT_EQ(doc["rows"].size(), 1u);
        const json& row = doc["rows"][0];
        // Only a finished game has a winner to compare, so a seed used here must give one. ASSERT
        // leaves the whole test, later cases included.
        ASSERT_EQ(row["outcome"], "winner");
        const Replay replay = ReplayOf(c.seed, c.dice);
        EXPECT_EQ(replay.winnerSeat, row["winnerSeat"].get<int>());
        EXPECT_EQ(replay.turns, row["turns"].get<int>());
        EXPECT_EQ(replay.bankruptcies, row["bankruptcies"].get<std::vector<int>>());
    }
}

TEST(Simulate, CappedGamesAreListedAndACrashCostsOnlyItsOwnRow) {
    const json doc =
        Simulate("--games 4 --seed 5 --jobs 2 --max-turns 12", 1, "AQAR_SIMULATE_CRASH_SEED=6");
    const std::map<std::uint64_t, json> rows = RowsBySeed(doc);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.at(6)["outcome"], "crashed");
    EXPECT_EQ(rows.at(6)["crash"], "SIGABRT");
    // Four games from seed 5 are seeds 5 to 8. Seed 6 is made to crash, and the other three must
    // stop at exactly the cap.
    for (std::uint64_t seed : {5u, 7u, 8u}) {
        EXPECT_EQ(rows.at(seed)["outcome"], "turn-cap") << seed;
        EXPECT_EQ(rows.at(seed)["turns"], 12) << seed;
    }
    EXPECT_EQ(doc["withoutWinner"], json({5, 7, 8}));
    EXPECT_EQ(doc["crashed"], json({6}));

    // The same run without --out, to check the summary printed for people.
    const Ran text = RunAqar("simulate --games 4 --seed 5 --jobs 2 --max-turns 12",
                             "AQAR_SIMULATE_CRASH_SEED=6");
    EXPECT_NE(text.out.find("games without a winner: 3 (seed 5 turn-cap, seed 7 turn-cap, seed 8 "
                            "turn-cap)"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("games that crashed: 1 (seed 6 SIGABRT)"), std::string::npos);
}

}  // namespace

namespace {

TEST(SimulateReport, WinSharesCarryTheirWilsonIntervals) {
    struct Case {
        int hits, total;
        double share, low, high;
    };
    // The intervals are for 95 percent, z = 1.96. For 0 of 50 the upper end is z² / (n + z²) =
    // 3.84 / 53.84 = 0.0713, so no wins still leaves some doubt. With 0 of 0 there is nothing to
    // divide by, and all three values are 0.
    const Case cases[] = {{5, 10, 0.5, 0.2366, 0.7634},
                          {0, 50, 0.0, 0.0, 0.0713},
                          {50, 50, 1.0, 0.9287, 1.0},
                          {621, 2000, 0.3105, 0.2906, 0.3311},
                          {0, 0, 0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hits) + " of " + std::to_string(c.total));
        const aqar::Share s = aqar::WilsonShare(c.hits, c.total);
        EXPECT_NEAR(s.share, c.share, 1e-4);
        EXPECT_NEAR(s.low, c.low, 1e-4);
        EXPECT_NEAR(s.high, c.high, 1e-4);
    }
    // The ends must be exact here; the tolerance above would let a rounding error such as a
    // slightly negative low pass.
    EXPECT_EQ(aqar::WilsonShare(0, 7).low, 0.0);
    EXPECT_EQ(aqar::WilsonShare(7, 7).high, 1.0);
}

}  // namespace
