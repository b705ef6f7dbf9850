// Seeded mutations of a fixed corpus (the shipped content and every fixture folder), each
// loaded as a content folder would be: every input must load and keep the checks' bounds, or
// be refused with one clean line naming its file. AQAR_CONTENT_FUZZ_INPUTS sets how many
// inputs run (2,000 by default).

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz/ContentCheck.h"
#include "fuzz/ContentMutator.h"
#include "game/content/ContentFiles.h"

namespace aqar {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using fuzz::ContentMutator;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The shipped content, then each fixture folder with whichever of the two files it has.
std::vector<Files> Corpus() {
    std::vector<Files> corpus{EmbeddedContent()};
    const fs::path fixtures = fs::path(AQAR_SOURCE_DIR) / "tests/game/content/fixtures";
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(fixtures)) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        Files files;
        for (const char* name : {kBoardFile, kCardsFile})
            if (fs::exists(folder / name)) files[name] = Read(folder / name);
        corpus.push_back(files);
    }
    return corpus;
}

long InputCount() {
    const char* setting = std::getenv("AQAR_CONTENT_FUZZ_INPUTS");
    const long count = setting ? std::atol(setting) : 0;
    return count > 0 ? count : 2000;
}

TEST(ContentFuzz, EveryMutatedInputLoadsWithinBoundsOrGetsOneCleanLine) {
    const std::vector<Files> corpus = Corpus();
    const long inputs = InputCount();
    std::array<long, ContentMutator::KIND_COUNT> applied{}, acceptedAfter{};
    long accepted = 0, faults = 0;
    for (long i = 0; i < inputs && faults < 5; ++i) {
        ContentMutator mutator(static_cast<unsigned>(i));
        // Two inputs in three start from the shipped content, so the checks past the parser are
        // reached; the third from the fixtures in turn.
        Files files = i % 3 ? corpus.front() : corpus[1 + (i / 3) % (corpus.size() - 1)];
        std::string& text = files[(i / 3) % 2 ? kCardsFile : kBoardFile];
        std::vector<ContentMutator::Kind> kinds;
        for (long n = 1 + i % 3; n > 0; --n) {
            kinds.push_back(mutator.PickKind());
            mutator.Apply(kinds.back(), text);
            ++applied[kinds.back()];
        }
        const fuzz::Checked checked = fuzz::CheckLoad(files);
        if (checked.accepted) {
            ++accepted;
            for (auto kind : kinds) ++acceptedAfter[kind];
        }
        if (!checked.fault) continue;
        ++faults;
        ADD_FAILURE() << "input " << i << " (" << ContentMutator::Name(kinds.front())
                      << " first): " << *checked.fault;
    }
    std::cout << "content fuzz: " << inputs << " inputs, " << accepted << " accepted, "
              << inputs - accepted << " refused\n";
    for (int k = 0; k < ContentMutator::KIND_COUNT; ++k) {
        const auto kind = static_cast<ContentMutator::Kind>(k);
        std::cout << "  " << ContentMutator::Name(kind) << ": " << applied[k] << " applied, "
                  << acceptedAfter[k] << " in accepted inputs\n";
        EXPECT_GT(applied[k], 0) << ContentMutator::Name(kind);
    }
    // Both outcomes are reached, so the run tests the checks and not only the parser.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, inputs);
}

}  // namespace
}  // namespace aqar
