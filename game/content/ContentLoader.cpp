/*
 * Loads a board and its card decks from a folder, a map of texts or the embedded content. Each
 * source is reduced to a function that returns the text for a file name, and one shared Load
 * parses and validates what it returns. Problems leave as a thrown ContentError, so a caller gets
 * a complete, validated board or none.
 */
#include "game/content/ContentLoader.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "game/content/ContentError.h"
#include "game/content/ContentFiles.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentParser.h"
#include "game/content/ContentValidator.h"

namespace aqar {

namespace fs = std::filesystem;

namespace {

std::string Lookup(const std::map<std::string, std::string>& files, const char* name) {
    auto it = files.find(name);
    if (it == files.end()) throw ContentError(name, "", "missing from the content");
    return it->second;
}

}  // namespace

BoardContent ContentLoader::LoadDirectory(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty()) throw ContentError("", "", "the content folder's name is empty");
    // With an error code this call does not throw, and a path that cannot be examined counts as no
    // folder.
    if (!fs::is_directory(dir, ec)) throw ContentError(dir.string(), "", "not a content folder");
    // The lambda may hold dir by reference because Load makes its reads before it returns.
    return Load([&](const char* name) { return ReadFile(dir, name); });
}

BoardContent ContentLoader::LoadEmbedded() {
    return LoadFiles(EmbeddedContent());
}

BoardContent ContentLoader::LoadFiles(const std::map<std::string, std::string>& files) {
    return Load([&](const char* name) { return Lookup(files, name); });
}

BoardContent ContentLoader::Load(const std::function<std::string(const char*)>& read) {
    // Teleport targets in the cards are checked against the board, so the board comes first.
    BoardContent content;
    // Cards are read once the board has passed, so with problems in both files the board's is the
    // one reported.
    ContentParser::ParseBoard(ContentJson(kBoardFile, read(kBoardFile)), content);
    ContentValidator::ValidateBoard(content);
    content.cardDeck = ContentParser::ParseCards(ContentJson(kCardsFile, read(kCardsFile)));
    ContentValidator::ValidateDeck(content.cardDeck, content.squares.size());
    return content;
}

std::string ContentLoader::ReadFile(const fs::path& dir, const char* name) {
    const fs::path path = dir / name;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, which a missing file may set too; it would then be reported as unreadable.
    if (status.type() == fs::file_type::not_found)
        throw ContentError(name, "", "not found in " + dir.string());
    if (ec) throw ContentError(name, "", "cannot be read: " + ec.message());
    // A pipe or device would block or never end; only plain files are content.
    if (!fs::is_regular_file(status)) throw ContentError(name, "", "is not a regular file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) throw ContentError(name, "", "cannot be read: " + ec.message());
    // Checked before reading, so an oversized file is refused without being taken into memory;
    // exactly maxFileBytes still passes.
    if (size > maxFileBytes) {
        throw ContentError(name, "",
                           "is too large (" + std::to_string(size) + " bytes, at most " +
                               std::to_string(maxFileBytes) + ")");
    }
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(name, "", "cannot be opened");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ContentError(name, "", "cannot be read");
    return text;
}

}  // namespace aqar
