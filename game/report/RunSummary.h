#pragma once
// The numbers of a balance report, added up over the games of one run: wins by seat and by
// kind of player with 95% intervals, game lengths, landings beside the exact frequencies,
// rent and its return by colour group, money over the turns, bankruptcies and actions per
// game. The report's page is drawn from this JSON alone, so the page and summary.json agree.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentDefs.h"
#include "game/report/GameStats.h"

namespace aqar {

struct RunInfo {
    std::string label;  // what the page calls this run (the content folder's name)
    std::string seats;  // "CCCC"
    std::uint64_t firstSeed = 0;
};

// games in seed order; content is the board they were played on.
nlohmann::ordered_json SummariseRun(const std::vector<GameStats>& games,
                                    const BoardContent& content, const RunInfo& info);

// The side by side of two runs on the same seeds: what changed from base to other.
nlohmann::ordered_json CompareRuns(const nlohmann::ordered_json& base,
                                   const nlohmann::ordered_json& other);

// Helpers the summary is made of, public for their tests.
struct Interval {
    double share = 0, low = 0, high = 0;
};
// Wilson's 95% score interval for k successes in n trials.
Interval WilsonInterval(long long k, long long n);
// The q-quantile (0..1) of the values, interpolated between neighbours; 0 when empty.
double Quantile(std::vector<double> values, double q);

}  // namespace aqar
