#pragma once
// The pieces the log's sentences are made of: names of squares and players, amounts in
// Arabic-Indic digits, lists of deeds.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aqar {

class PlayerBehavior;
class Property;
class SquareBehavior;

namespace logwords {

std::string Name(const PlayerBehavior* player);
std::string Name(const Property* deed);
// A deed's name, or what the square is (the prison, the bus, ...).
std::string Name(const SquareBehavior* square);
std::string Amount(std::int64_t value);
// Content text with its figures in Arabic-Indic digits.
std::string Figures(std::string_view text);
// The name with the preposition "to" joined to it: the article's alif gives way ("للأزرق"),
// other names take the joined form with a kashida ("لـسعيد").
std::string ToName(std::string_view name);
// "A، B و C"; "لا شيء" when empty.
std::string List(const std::vector<std::string>& items);
// The deeds of the squares, then the money when there is any.
std::string Goods(const std::vector<SquareBehavior*>& squares, std::int32_t money);

}  // namespace logwords
}  // namespace aqar
