/*
 * Parses the board file into a PrototypeContent and rejects it at the first problem. Parse checks
 * the top-level keys, then reads the sections in a fixed order: the square count depends on the
 * bounds, the cross-checks need both deeds and squares, and positions are worked out last from the
 * start location. A Reader wraps the ContentJson and adds range and length limits, so the section
 * functions share one way of checking values and reporting their path. LoadEmbedded feeds the
 * compiled-in text through the same checks.
 */
#include "game/prototype/PrototypeContentLoader.h"

#include <set>

#include "game/content/ContentJson.h"
#include "game/content/ContentLoader.h"
#include "game/prototype/EdgeWalk.h"

namespace aqar {

namespace {

using Json = ContentJson::Json;

// Reads single values with the prototype's limits applied. The field readers use at() on the
// parent, so a caller first confirms the key is there, through ExpectObject or, for optional keys,
// contains.
class Reader {
  public:
    // Keeps only a reference, so the ContentJson must outlive the Reader; in Parse both are locals
    // and the ContentJson is declared first.
    explicit Reader(const ContentJson& json) : json_(json) {}

    std::int32_t Amount(const Json& parent, std::string_view field, const std::string& path) const {
        const std::string at = ContentJson::Member(path, field);
        const std::int32_t v = json_.Int(parent.at(std::string(field)), at);
        // Both ends are allowed: 0 and 1000000 pass, -1 and 1000001 fail.
        if (v < 0 || v > PrototypeContentLoader::kMaxAmount)
            json_.Fail(at,
                       "must be from 0 to " + std::to_string(PrototypeContentLoader::kMaxAmount));
        return v;
    }
    // Like Amount, but the range is symmetric around zero, so bounds may reach into negative
    // coordinates.
    std::int32_t Coordinate(const Json& parent, std::string_view field,
                            const std::string& path) const {
        const std::string at = ContentJson::Member(path, field);
        const std::int32_t v = json_.Int(parent.at(std::string(field)), at);
        constexpr std::int32_t limit = PrototypeContentLoader::kMaxCoordinate;
        if (v < -limit || v > limit)
            json_.Fail(at,
                       "must be from " + std::to_string(-limit) + " to " + std::to_string(limit));
        return v;
    }
    std::string Name(const Json& value, const std::string& path) const {
        std::string s = json_.String(value, path);
        if (s.empty()) json_.Fail(path, "must not be empty");
        // Counts bytes, not characters: an Arabic letter takes two bytes in UTF-8, so a name of 33
        // such letters is already too long.
        if (s.size() > PrototypeContentLoader::kMaxNameBytes)
            json_.Fail(path, "is longer than " +
                                 std::to_string(PrototypeContentLoader::kMaxNameBytes) + " bytes");
        return s;
    }
    const ContentJson& json() const { return json_; }

  private:
    const ContentJson& json_;
};

void ReadBounds(const Reader& r, const Json& root, PrototypeContent& c) {
    const Json& b = root.at("bounds");
    r.json().ExpectObject(b, "bounds", {"minX", "maxX", "minY", "maxY"});
    c.minX = r.Coordinate(b, "minX", "bounds");
    c.maxX = r.Coordinate(b, "maxX", "bounds");
    c.minY = r.Coordinate(b, "minY", "bounds");
    c.maxY = r.Coordinate(b, "maxY", "bounds");
    // Equal bounds are refused too, so the board is at least two squares wide and two high and
    // always has four distinct sides.
    if (c.minX >= c.maxX) r.json().Fail("bounds.maxX", "must be greater than minX");
    if (c.minY >= c.maxY) r.json().Fail("bounds.maxY", "must be greater than minY");

    const Json& s = root.at("startLocation");
    r.json().ExpectObject(s, "startLocation", {"x", "y"});
    c.startLocation = {r.Coordinate(s, "x", "startLocation"),
                       r.Coordinate(s, "y", "startLocation")};
    const glm::ivec2 p = c.startLocation;
    // Both tests are needed. With x from 0 to 8 and y from 0 to 5, (0, 9) shares a side's x but
    // lies outside, while (3, 2) is inside but on no side.
    const bool inside = p.x >= c.minX && p.x <= c.maxX && p.y >= c.minY && p.y <= c.maxY;
    const bool onSide = p.x == c.minX || p.x == c.maxX || p.y == c.minY || p.y == c.maxY;
    if (!inside || !onSide) r.json().Fail("startLocation", "must lie on the edge of the bounds");
}

void ReadPlayers(const Reader& r, const Json& root, PrototypeContent& c) {
    const Json& players = root.at("players");
    r.json().ExpectArray(players, "players");
    if (players.size() < 2 || players.size() > 4)
        r.json().Fail("players",
                      "must list 2 to 4 players, found " + std::to_string(players.size()));
    std::set<std::string> seen;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string at = ContentJson::Element("players", i);
        std::string name = r.Name(players[i], at);
        // insert reports false in second when the name is already there. The check has to come
        // before the move below, which empties the string.
        if (!seen.insert(name).second) r.json().Fail(at, "repeats the name \"" + name + "\"");
        c.players.push_back(std::move(name));
    }
}

// Keys must match the file letter for letter, garegePrice beside garageRent included; a renamed
// key must change in both the list and the read below it.
PrototypePropertyDef ReadProperty(const Reader& r, const Json& v, const std::string& at) {
    r.json().ExpectObject(v, at,
                          {"name", "color", "price", "rent", "garegePrice", "loungePrice",
                           "marketPrice", "garageRent", "loungeRent", "marketRent"});
    PrototypePropertyDef p;
    p.name = r.Name(v.at("name"), ContentJson::Member(at, "name"));
    p.color = r.json().Enum<Property_Color>(v.at("color"), ContentJson::Member(at, "color"));
    p.price = r.Amount(v, "price", at);
    p.rent = r.Amount(v, "rent", at);
    p.garegePrice = r.Amount(v, "garegePrice", at);
    p.loungePrice = r.Amount(v, "loungePrice", at);
    p.marketPrice = r.Amount(v, "marketPrice", at);
    p.garageRent = r.Amount(v, "garageRent", at);
    p.loungeRent = r.Amount(v, "loungeRent", at);
    p.marketRent = r.Amount(v, "marketRent", at);
    return p;
}

void ReadProperties(const Reader& r, const Json& root, PrototypeContent& c) {
    const Json& list = root.at("properties");
    r.json().ExpectArray(list, "properties");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = ContentJson::Element("properties", i);
        PrototypePropertyDef p = ReadProperty(r, list[i], at);
        // Deed names act as keys: squares refer to them by name, so two deeds with one name could
        // not be told apart.
        if (!seen.insert(p.name).second)
            r.json().Fail(ContentJson::Member(at, "name"), "repeats the name \"" + p.name + "\"");
        c.properties.push_back(std::move(p));
    }
}

// Which fields may appear depends on the type. ExpectObject only lets the optional keys through;
// the checks below then demand them on the right squares and refuse them on the others.
PrototypeSquareDef ReadSquare(const Reader& r, const Json& v, const std::string& at) {
    r.json().ExpectObject(v, at, {"type", "name"}, {"property", "membershipCost", "rent"});
    PrototypeSquareDef s;
    s.type = r.json().Enum<SqaureType>(v.at("type"), ContentJson::Member(at, "type"));
    s.name = r.Name(v.at("name"), ContentJson::Member(at, "name"));
    const bool deed = s.type == SqaureType::PROPERTY || s.type == SqaureType::GAS_STATION;
    // One comparison catches both mistakes: a deed square without the key, and another square that
    // has it.
    if (deed != v.contains("property"))
        r.json().Fail(ContentJson::Member(at, "property"),
                      deed ? "missing" : "only property and gas station squares hold a deed");
    // On other squares the name stays empty, which CheckReferences and the board builder read as
    // "no deed". Name refuses an empty string, so the file cannot produce that mark on a deed
    // square.
    if (deed) s.property = r.Name(v.at("property"), ContentJson::Member(at, "property"));
    const bool club = s.type == SqaureType::CLUB;
    for (const char* field : {"membershipCost", "rent"}) {
        if (club != v.contains(field))
            r.json().Fail(ContentJson::Member(at, field),
                          club ? "missing" : "only the club square has it");
    }
    if (club) {
        s.clubMembershipCost = r.Amount(v, "membershipCost", at);
        s.clubRent = r.Amount(v, "rent", at);
    }
    return s;
}

// Must run after ReadBounds, since the expected count comes from the bounds.
void ReadSquares(const Reader& r, const Json& root, PrototypeContent& c) {
    const Json& list = root.at("squares");
    r.json().ExpectArray(list, "squares");
    // Corners are counted once: x from 0 to 8 and y from 0 to 5 give 2 * (8 + 5) = 26 squares, the
    // rim of a nine by six grid.
    const std::size_t perimeter =
        2u * static_cast<std::size_t>((c.maxX - c.minX) + (c.maxY - c.minY));
    if (list.size() != perimeter)
        r.json().Fail("squares", "must hold one square per unit of the bounds' edge (" +
                                     std::to_string(perimeter) + "), found " +
                                     std::to_string(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        c.squares.push_back(ReadSquare(r, list[i], ContentJson::Element("squares", i)));
}

// Ties squares and deeds together: a square's deed must exist and be on no other square, and the
// last loop finds deeds left unplaced. Past these checks each deed has exactly one square.
void CheckReferences(const ContentJson& json, const PrototypeContent& c) {
    std::set<std::string> known, placed;
    for (const auto& p : c.properties) known.insert(p.name);
    int clubs = 0;
    for (std::size_t i = 0; i < c.squares.size(); ++i) {
        const auto& s = c.squares[i];
        const std::string at = ContentJson::Element("squares", i);
        // The counter only moves on club squares, so the error names the second club. A board with
        // no club passes.
        if (s.type == SqaureType::CLUB && ++clubs > 1) json.Fail(at, "a second club square");
        if (s.property.empty()) continue;
        if (!known.count(s.property))
            json.Fail(ContentJson::Member(at, "property"),
                      "unknown property \"" + s.property + "\"");
        if (!placed.insert(s.property).second)
            json.Fail(ContentJson::Member(at, "property"),
                      "property \"" + s.property + "\" is already on another square");
    }
    for (std::size_t i = 0; i < c.properties.size(); ++i) {
        if (!placed.count(c.properties[i].name))
            json.Fail(ContentJson::Element("properties", i), "is on no square");
    }
}

// Square i stands where a token is after i steps from the start location.
void PlaceSquares(PrototypeContent& c) {
    const EdgeBounds bounds{static_cast<float>(c.minX), static_cast<float>(c.maxX),
                            static_cast<float>(c.minY), static_cast<float>(c.maxY)};
    glm::vec2 at = c.startLocation;
    for (auto& s : c.squares) {
        // Stored before the step is taken, so square 0 gets the start location itself. The step
        // comes from EdgeWalk, the walk tokens follow, and list order therefore decides where each
        // square lies.
        s.position = glm::ivec2(at);
        at += EdgeWalk::TokenDirection(at, bounds);
    }
}

}  // namespace

PrototypeContent PrototypeContentLoader::Parse(std::string_view text, const std::string& file) {
    ContentJson json(file, text);
    const Json& root = json.Root();
    json.ExpectObject(
        root, "", {"startMoney", "bounds", "startLocation", "players", "properties", "squares"});
    // The reader and the root both refer into json, so they are used only inside this call; the
    // returned content holds its own strings and numbers.
    Reader r(json);
    PrototypeContent c;
    c.startMoney = r.Amount(root, "startMoney", "");
    ReadBounds(r, root, c);
    ReadPlayers(r, root, c);
    ReadProperties(r, root, c);
    ReadSquares(r, root, c);
    CheckReferences(json, c);
    PlaceSquares(c);
    return c;
}

PrototypeContent PrototypeContentLoader::LoadEmbedded() {
    const auto& files = EmbeddedContent();
    auto it = files.find(kFile);
    if (it == files.end()) throw ContentError(kFile, "", "missing from the content");
    // The file argument is left at its default, kFile, so errors in the embedded text name the
    // same path as the lookup above.
    return Parse(it->second);
}

}  // namespace aqar
