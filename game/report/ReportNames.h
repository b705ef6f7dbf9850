#pragma once
// What the report calls things, in Arabic: colour groups, squares, actions and card kinds;
// and figures written the way the game writes them (Arabic-Indic digits).

#include <string>

#include "game/board/PropertyColor.h"
#include "game/content/ContentDefs.h"

namespace aqar::report {

// Keys of the colour groups in the summary: the enumeration's names; "GAS" for gas stations.
std::string GroupKey(Property_Color color);
std::string GroupLabel(const std::string& key);
// "#rrggbb" of the group as the board paints it.
std::string GroupColour(const std::string& key);
std::string SquareTypeKey(SquareType type);
// A square's name: its deed's, or the caption the board shows on it.
std::string SquareLabel(const SquareDef& square);
// Labels of the summary's action and card-kind keys; the key itself when none is known.
std::string ActionLabel(const std::string& key);
std::string CardKindLabel(const std::string& key);

// A figure with Arabic-Indic digits, the Arabic decimal separator and a fixed count of
// decimals; Percent adds the Arabic percent sign.
std::string Figure(double value, int decimals = 0);
std::string Percent(double share, int decimals = 1);

}  // namespace aqar::report
