#pragma once

#include "game/content/ContentDefs.h"
#include "game/content/ContentJson.h"

namespace aqar {

// Turns the JSON of the content files into records: shapes, field names, types and enumeration
// names. The rules between values are ContentValidator's.
class ContentParser {
  public:
    // board.json: { "startBalance": int, "squares": [ { "squareType", "property"? } ] }
    static void ParseBoard(const ContentJson& file, BoardContent& out);
    // cards.json: { "luckCards": [card], "courtCards": [card] }
    static DeckDef ParseCards(const ContentJson& file);

  private:
    using Json = ContentJson::Json;
    static SquareDef ParseSquare(const ContentJson& file, const Json& value,
                                 const std::string& path);
    static DeedDef ParseDeed(const ContentJson& file, const Json& value, const std::string& path);
    static std::vector<CardDef> ParseDeck(const ContentJson& file, const Json& value,
                                          const std::string& path);
    static CardDef ParseCard(const ContentJson& file, const Json& value, const std::string& path);
};

}  // namespace aqar
