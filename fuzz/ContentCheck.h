#pragma once
// What loading any content set must give: the content, which then passes the checks again and
// keeps within their bounds, or one ContentError whose line is valid UTF-8 without control
// characters and names the file. Anything else (another exception, a crash, a hang) is a fault.
// Shared by the seeded mutation test and the libFuzzer target.

#include <map>
#include <optional>
#include <string>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentText.h"
#include "game/content/ContentValidator.h"

namespace aqar::fuzz {

// Why a refusal's line is not one clean line naming its file; nothing when it is.
inline std::optional<std::string> BadLine(const std::string& line) {
    if (line.rfind("board.json: ", 0) != 0 && line.rfind("cards.json: ", 0) != 0)
        return "names no content file";
    if (ContentText::Printable(line) != line) return "holds raw bytes or control characters";
    if (line.size() > 400) return "is " + std::to_string(line.size()) + " bytes long";
    return std::nullopt;
}

// Why accepted content breaks a bound the checks promise; nothing when it keeps them.
inline std::optional<std::string> BrokenBound(const BoardContent& content) {
    using V = ContentValidator;
    if (content.squares.size() < V::minSquares || content.squares.size() > V::maxSquares)
        return "accepted " + std::to_string(content.squares.size()) + " squares";
    for (const SquareDef& square : content.squares) {
        if (!square.property) continue;
        const std::size_t length = ContentText::CodePoints(square.property->propertyName);
        if (length > V::maxNameLength)
            return "accepted a name of " + std::to_string(length) + " characters";
        if (ContentText::FirstUnprintable(square.property->propertyName))
            return "accepted a name holding a control character";
    }
    for (const auto* deck : {&content.cardDeck.luckCards, &content.cardDeck.courtCards}) {
        for (const CardDef& card : *deck) {
            if (ContentText::FirstUnprintable(card.cardText) ||
                ContentText::CodePoints(card.cardText) > V::maxCardTextLength)
                return "accepted a card text it cannot show";
            int moves = 0;
            for (Card_Action a : card.actions)
                moves += a == Card_Action::TELLEPORT || a == Card_Action::JAIL ? 1 : 0;
            if (moves > 1) return "accepted a card that moves twice";
        }
    }
    return std::nullopt;
}

struct Checked {
    bool accepted = false;
    std::optional<std::string> fault;  // set when the load broke its contract
    std::string line;                  // the refusal's line
};

inline Checked CheckLoad(const std::map<std::string, std::string>& files) {
    Checked result;
    try {
        const BoardContent content = ContentLoader::LoadFiles(files);
        result.accepted = true;
        ContentValidator::Validate(content);
        result.fault = BrokenBound(content);
    } catch (const ContentError& e) {
        result.line = e.what();
        if (result.accepted)
            result.fault = "accepted, then refused: " + result.line;
        else if (auto bad = BadLine(result.line))
            result.fault = "line " + *bad;
    } catch (const std::exception& e) {
        result.fault = std::string("threw ") + e.what();
    }
    if (result.fault && !result.line.empty())
        result.fault = *result.fault + ": " + ContentText::Printable(result.line.substr(0, 200));
    return result;
}

}  // namespace aqar::fuzz
