#pragma once
// The sections of a run's summary that read the board: landings, rent, money over the turns.

#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentDefs.h"
#include "game/report/GameStats.h"

namespace aqar::summary {

double Round(double x, int decimals = 6);
nlohmann::ordered_json Quantiles(std::vector<double> values);

// Landings per square beside the exact chain's: the long-run share, and the expected count of
// each game from its own walks, with the z-score of the difference over the games.
nlohmann::ordered_json Landings(const std::vector<GameStats>& games, const BoardContent& content);
nlohmann::ordered_json Rent(const std::vector<GameStats>& games, const BoardContent& content);
nlohmann::ordered_json Money(const std::vector<GameStats>& games);

}  // namespace aqar::summary
