/*
 * Times Arabic shaping on a long card text, a short alert and a string with no Arabic, and line
 * wrapping on the card text. Each result goes through DoNotOptimize, so the compiler cannot drop
 * the work.
 */
#include <benchmark/benchmark.h>

#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"

namespace {

const char* const kCardText =
    "تقدم إلى مربع البداية واحصل على 200 من البنك ثم ادفع 50 رسوم الصيانة لكل مكان تملكه";

void BM_ShapeCardText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ArabicShaper::Shape(kCardText));
}
BENCHMARK(BM_ShapeCardText);

void BM_ShapeAlert(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ArabicShaper::Shape("ليس لديك رصيد كافي"));
}
BENCHMARK(BM_ShapeAlert);

// A card label wrapped at about 20 letters a line, measured by code points.
void BM_WrapAndShapeCardText(benchmark::State& state) {
    // Counts code points rather than bytes, since an Arabic letter takes more than one byte in
    // UTF-8. The width limit of 20.0f therefore means 20 letters.
    const auto measure = [](std::string_view shaped) {
        return static_cast<float>(engine::Utf8::Decode(shaped).size());
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ArabicShaper::WrapAndShape(kCardText, 20.0f, measure));
    }
}
BENCHMARK(BM_WrapAndShapeCardText);

void BM_ShapeTextWithoutArabic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ArabicShaper::Shape("Player 1: 1500"));
}
BENCHMARK(BM_ShapeTextWithoutArabic);

}  // namespace
