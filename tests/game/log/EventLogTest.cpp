// The log of a seeded game reads as the game went: its first sentences against a golden table,
// and the same sentences on the stream of --log as in the log itself.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/content/ContentLoader.h"
#include "game/log/EventLog.h"
#include "game/log/LogWords.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "support/CleanEngine.h"

namespace {

// Splits at line ends. A final line end adds no empty entry and an empty text gives an empty list,
// so the result can be compared directly with the log's sentences.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Plays one game with a fixed seed and returns the log's sentences, after checking that the stream
// received the same ones. The list is copied while the clean engine is still in scope, because the
// log is found through it.
std::vector<std::string> PlayLogged(unsigned seed, int turns) {
    testsupport::CleanEngine clean;
    aqar::RegisterMenuScenes();
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    // Seeded after the scenes are registered and just before play, so the same seed and turn count
    // give the same game.
    engine::Random::InitState(seed);
    std::ostringstream out;
    aqar::EventLog::SetOutput(&out);
    aqar::GameRunOptions options;
    options.maxTurns = turns;
    options.presentationSpeed = engine::Tweens::kInstant;
    aqar::PlayHeadlessGame(options);
    std::vector<std::string> kept;
    if (aqar::EventLog* log = aqar::EventLog::Find()) kept = log->sentences;
    // The log holds a plain pointer to the local stream, so it must be cleared before the stream
    // goes out of scope.
    aqar::EventLog::SetOutput(nullptr);
    EXPECT_EQ(Lines(out.str()), kept);
    return kept;
}

TEST(EventLog, ASeededGameReadsAsItWent) {
    const std::vector<std::string> golden = {
        "لعبة جديدة، بذرتها 10",
        "دور الأحمر",
        "رمى الأحمر النرد: ٣",
        "وصل الأحمر إلى حارة الياسمين",
        "اشترى الأحمر حارة الياسمين بـ٧٠",
        "دور البنفسجي",
        "رمى البنفسجي النرد: ٦",
        "وصل البنفسجي إلى سوق الحدادين",
        "اشترى البنفسجي سوق الحدادين بـ١٠٠",
        "دور الأخضر",
        "رمى الأخضر النرد: ١٠",
        "وصل الأخضر إلى خانة الحظ",
        "سحب الأخضر بطاقة حظ: عفو خاص: احتفظ بهذه البطاقة لتخرج بها من السجن دون مقابل",
        "دور الأزرق",
        "رمى الأزرق النرد: ٦",
        "وصل الأزرق إلى سوق الحدادين",
        "دفع الأزرق إلى البنفسجي إيجار سوق الحدادين: ٤٠",
    };
    const std::vector<std::string> log = PlayLogged(10, 6);
    // The golden table covers the first four turns while six are played, so only the front of the
    // log is compared. This check keeps begin() + golden.size() within the list.
    ASSERT_GE(log.size(), golden.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + golden.size()), golden);
}

// Card texts come from content with Latin figures; the log shows every figure as the HUD does.
TEST(EventLog, EveryFigureAfterTheSeedIsInArabicIndicDigits) {
    const std::vector<std::string> log = PlayLogged(10, 120);
    ASSERT_GT(log.size(), 100u);
    bool sawCardFigure = false;
    // Starts at 1 because sentence 0 carries the seed, which stays in Latin digits.
    for (std::size_t i = 1; i < log.size(); ++i) {
        EXPECT_EQ(log[i].find_first_of("0123456789"), std::string::npos) << log[i];
        bool indicFigure = false;
        for (const char* digit : {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"})
            indicFigure |= log[i].find(digit) != std::string::npos;
        // Remembers whether a sentence about a drawn card held a figure. Without one, the test
        // could pass without having met the case it is about.
        sawCardFigure |= log[i].starts_with("سحب") && indicFigure;
    }
    EXPECT_TRUE(sawCardFigure) << "no card with a figure was drawn; pick a longer game";
}

TEST(LogWords, ListsAndNamesJoinAsArabicWritesThem) {
    using aqar::logwords::List;
    // No items give the word for nothing. From two items on, the last is joined with "و", and
    // earlier ones are separated by the Arabic comma.
    EXPECT_EQ(List({}), "لا شيء");
    EXPECT_EQ(List({"أ"}), "أ");
    EXPECT_EQ(List({"أ", "ب"}), "أ وب");
    EXPECT_EQ(List({"أ", "ب", "ج"}), "أ، ب وج");
    EXPECT_EQ(aqar::logwords::Amount(1250), "١٢٥٠");
    // A name that begins with the article loses its alif after the preposition, so "ال" becomes
    // "لل"; other names get "لـ" put in front unchanged.
    EXPECT_EQ(aqar::logwords::ToName("الأزرق"), "للأزرق");
    EXPECT_EQ(aqar::logwords::ToName("سعيد"), "لـسعيد");
}

}  // namespace
