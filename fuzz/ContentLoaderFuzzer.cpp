// libFuzzer target for the content loader. The first byte chooses the file the rest replaces
// (even: board.json, odd: cards.json); the other file is the shipped one. A load that breaks
// the contract of fuzz/ContentCheck.h aborts, so the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/ContentCheck.h"
#include "game/content/ContentFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::map<std::string, std::string> files = aqar::EmbeddedContent();
    files[data[0] % 2 ? aqar::kCardsFile : aqar::kBoardFile] =
        std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    const aqar::fuzz::Checked checked = aqar::fuzz::CheckLoad(files);
    if (checked.fault) {
        std::fprintf(stderr, "content fault: %s\n", checked.fault->c_str());
        std::abort();
    }
    return 0;
}
