/*
 * Walks the JSON of the two content files and copies it into plain records, checking shapes and
 * field types through the ContentJson it is handed. Values are read together with the path that
 * leads to them, so each nested method extends its caller's path by a member or an index.
 * ParseBoard goes through ParseSquare to ParseDeed, ParseCards through ParseDeck to ParseCard. An
 * object's keys are checked before they are read. Whether amounts, names and counts make sense
 * together is left to ContentValidator.
 */
#include "game/content/ContentParser.h"

namespace aqar {

namespace {

constexpr const char* kSquareType = "squareType";
constexpr const char* kProperty = "property";

}  // namespace

void ContentParser::ParseBoard(const ContentJson& file, BoardContent& out) {
    const Json& root = file.Root();
    // Has to come before the reads below: root is const, and operator[] on a const nlohmann object
    // has no defined result for a missing key.
    file.ExpectObject(root, "", {"startBalance", "squares"});
    out.startBalance = file.Int(root["startBalance"], "startBalance");
    const Json& squares = root["squares"];
    file.ExpectArray(squares, "squares");
    // Squares already in out are replaced, not added to. The card deck in out is left alone, since
    // it comes from the other file.
    out.squares.clear();
    for (std::size_t i = 0; i < squares.size(); ++i)
        out.squares.push_back(ParseSquare(file, squares[i], ContentJson::Element("squares", i)));
}

DeckDef ContentParser::ParseCards(const ContentJson& file) {
    const Json& root = file.Root();
    file.ExpectObject(root, "", {"luckCards", "courtCards"});
    DeckDef deck;
    deck.luckCards = ParseDeck(file, root["luckCards"], "luckCards");
    deck.courtCards = ParseDeck(file, root["courtCards"], "courtCards");
    return deck;
}

SquareDef ContentParser::ParseSquare(const ContentJson& file, const Json& value,
                                     const std::string& path) {
    // squareType is required and property optional, hence the contains test before the deed is
    // read; without the key the deed stays unset.
    file.ExpectObject(value, path, {kSquareType}, {kProperty});
    SquareDef square;
    square.squareType =
        file.Enum<SquareType>(value[kSquareType], ContentJson::Member(path, kSquareType));
    if (value.contains(kProperty))
        square.property = ParseDeed(file, value[kProperty], ContentJson::Member(path, kProperty));
    return square;
}

DeedDef ContentParser::ParseDeed(const ContentJson& file, const Json& value,
                                 const std::string& path) {
    file.ExpectObject(value, path,
                      {"propertyName", "propertyColor", "price", "mortgage", "rent", "garageRent",
                       "loungeRent", "marketRent", "garagePrice", "loungePrice", "marketPrice"});
    // The explicit reference return matters: with a deduced type the lambda would copy the JSON
    // value on each call.
    auto field = [&](const char* name) -> const Json& { return value[name]; };
    auto at = [&](const char* name) { return ContentJson::Member(path, name); };
    auto number = [&](const char* name) { return file.Int(field(name), at(name)); };
    DeedDef deed;
    deed.propertyName = file.String(field("propertyName"), at("propertyName"));
    deed.propertyColor = file.Enum<Property_Color>(field("propertyColor"), at("propertyColor"));
    deed.price = number("price");
    deed.mortgage = number("mortgage");
    deed.rent = number("rent");
    deed.garageRent = number("garageRent");
    deed.loungeRent = number("loungeRent");
    deed.marketRent = number("marketRent");
    deed.garagePrice = number("garagePrice");
    deed.loungePrice = number("loungePrice");
    deed.marketPrice = number("marketPrice");
    return deed;
}

std::vector<CardDef> ContentParser::ParseDeck(const ContentJson& file, const Json& value,
                                              const std::string& path) {
    file.ExpectArray(value, path);
    std::vector<CardDef> cards;
    // An empty array gives an empty deck here; ContentValidator is what rejects it.
    for (std::size_t i = 0; i < value.size(); ++i)
        cards.push_back(ParseCard(file, value[i], ContentJson::Element(path, i)));
    return cards;
}

CardDef ContentParser::ParseCard(const ContentJson& file, const Json& value,
                                 const std::string& path) {
    file.ExpectObject(value, path, {"type", "cardText", "actions", "args"});
    auto at = [&](const char* name) { return ContentJson::Member(path, name); };
    CardDef card;
    card.type = file.Enum<Chance_Card_type>(value["type"], at("type"));
    card.cardText = file.String(value["cardText"], at("cardText"));
    const Json& actions = value["actions"];
    file.ExpectArray(actions, at("actions"));
    // Actions and args are read as two independent lists. args[i] belongs to actions[i], but a
    // difference in length passes here and is judged by ContentValidator.
    for (std::size_t i = 0; i < actions.size(); ++i)
        card.actions.push_back(
            file.Enum<Card_Action>(actions[i], ContentJson::Element(at("actions"), i)));
    const Json& args = value["args"];
    file.ExpectArray(args, at("args"));
    for (std::size_t i = 0; i < args.size(); ++i)
        card.args.push_back(file.Int(args[i], ContentJson::Element(at("args"), i)));
    return card;
}

}  // namespace aqar
