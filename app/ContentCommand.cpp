/*
 * Loads board content either to check it, with every failure turned into one line and an exit
 * status, or to play with it, where failures travel on to the caller as exceptions.
 */
#include "app/ContentCommand.h"

#include <exception>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentText.h"

namespace aqar {

int RunCheckContent(const std::string& dir, std::ostream& out, std::ostream& err) {
    try {
        const BoardContent content = ContentLoader::LoadDirectory(dir);
        out << "content ok: " << content.squares.size() << " squares, "
            << content.cardDeck.luckCards.size() << " luck cards, "
            << content.cardDeck.courtCards.size() << " court cards\n";
        return 0;
    } catch (const ContentError& e) {
        // Falls through to the shared return 2 below, as the other handler does; only a complete
        // load and summary returns 0.
        err << e.what() << "\n";
    } catch (const std::exception& e) {
        // Anything else (out of memory, a filesystem fault) still ends as one line and status 2.
        err << ContentText::Printable(dir + ": cannot be checked: " + e.what()) << "\n";
    }
    return 2;
}

BoardContent LoadContentFor(const std::optional<std::string>& dir) {
    // Only a missing value selects the embedded content; a folder that was named but is bad throws
    // and is not replaced by the default.
    if (!dir) return ContentLoader::LoadEmbedded();
    return ContentLoader::LoadDirectory(*dir);
}

}  // namespace aqar
