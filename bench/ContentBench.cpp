// Loading content: the shipped set, and a board file of many small squares, which must take
// time in proportion to its size (a parser callback once made it quadratic: minutes for 4 MB).

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"

namespace {

void BM_LoadShippedContent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(aqar::ContentLoader::LoadEmbedded());
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMicrosecond);

// {"startBalance": 1, "squares": [{}, {}, ...]}: refused at its first square, after the whole
// file has been read.
void BM_RefuseBoardOfManySquares(benchmark::State& state) {
    std::map<std::string, std::string> files = aqar::EmbeddedContent();
    std::string board = "{\"startBalance\": 1, \"squares\": [{}";
    for (long i = 1; i < state.range(0); ++i) board += ",{}";
    files["board.json"] = board + "]}";
    for (auto _ : state) {
        try {
            aqar::ContentLoader::LoadFiles(files);
        } catch (const aqar::ContentError&) {
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefuseBoardOfManySquares)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
