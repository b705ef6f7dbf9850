/*
 * Writes balance reports from short seeded games and checks summary.json and report.html, along
 * with the cases in which the writer must refuse. Runs() plays its games once and the tests share
 * them. Fresh gives each test a path of its own with nothing there, and Request wraps that path
 * for the writer. The last test has Chromium draw the page and counts coloured pixels to see that
 * the charts are there.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/BalanceReport.h"
#include "app/ReportGames.h"
#include "engine/core/Log.h"
#include "game/content/ContentLoader.h"
#include "game/report/ReportPage.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a caller comparing two files must also
// check that they are not empty.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Clears what an earlier run left but does not create the folder, so a test can check whether the
// writer made it. Two tests must not share a name.
fs::path Fresh(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("aqar-report-" + name);
    fs::remove_all(dir);
    return dir;
}

// Three games on the shipped board, and the same seeds on a board whose luck deck only pays.
const std::vector<aqar::ReportRun>& Runs() {
    static const std::vector<aqar::ReportRun> runs = [] {
        engine::Log::SetPrinting(false);
        aqar::ReportGamesOptions options;
        options.games = 3;
        aqar::BoardContent base = aqar::ContentLoader::LoadEmbedded();
        aqar::BoardContent other = base;
        // Only the first luck card stays. The court cards and the squares are the same on both
        // boards, so the luck deck is the one difference.
        other.cardDeck.luckCards.resize(1);
        std::vector<aqar::ReportRun> out{
            {"الأصل", base, aqar::PlayGamesForReport(base, options)},
            {"المعدلة", other, aqar::PlayGamesForReport(other, options)}};
        engine::Log::SetPrinting(true);
        return out;
    }();
    return runs;
}

aqar::ReportRequest Request(const fs::path& dir) {
    aqar::ReportRequest request;
    request.dir = dir.string();
    request.heat = false;  // no renderer in this test binary
    return request;
}

TEST(BalanceReport, SameSeedsWriteTheSameReportTwice) {
    const fs::path a = Fresh("twice-a"), b = Fresh("twice-b");
    std::ostringstream warn;
    std::string error;
    ASSERT_TRUE(aqar::WriteBalanceReport(Request(a), {Runs()[0]}, warn, &error)) << error;
    // The games are played again from the same content and options, so the test covers the playing
    // as well as the writing.
    std::vector<aqar::ReportRun> again{{Runs()[0].label, Runs()[0].content, {}}};
    aqar::ReportGamesOptions options;
    options.games = 3;
    engine::Log::SetPrinting(false);
    again[0].games = aqar::PlayGamesForReport(again[0].content, options);
    engine::Log::SetPrinting(true);
    ASSERT_TRUE(aqar::WriteBalanceReport(Request(b), again, warn, &error)) << error;
    for (const char* file : {"summary.json", "report.html"}) {
        EXPECT_FALSE(Read(a / file).empty()) << file;
        EXPECT_EQ(Read(a / file), Read(b / file)) << file;
    }
}

TEST(BalanceReport, NothingToReportIsAnErrorAndLeavesNoFolder) {
    const fs::path dir = Fresh("empty");
    std::ostringstream warn;
    std::string error;
    std::vector<aqar::ReportRun> none{{"x", Runs()[0].content, {}}};
    EXPECT_FALSE(aqar::WriteBalanceReport(Request(dir), none, warn, &error));
    EXPECT_NE(error.find("no game ran"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir));
    // A folder left beside the target under a dotted name would be a leftover too, so the
    // neighbours' names are searched.
    for (const fs::directory_entry& e : fs::directory_iterator(dir.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".aqar-report-empty"), std::string::npos);
}

TEST(BalanceReport, AFolderOfOtherFilesIsLeftAlone) {
    const fs::path dir = Fresh("foreign");
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the writer looks.
    std::ofstream(dir / "notes.txt") << "mine";
    std::string error;
    EXPECT_FALSE(aqar::CanWriteReport(dir.string(), &error));
    std::ostringstream warn;
    EXPECT_FALSE(aqar::WriteBalanceReport(Request(dir), {Runs()[0]}, warn, &error));
    EXPECT_NE(error.find("notes.txt"), std::string::npos) << error;
    EXPECT_EQ(Read(dir / "notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(dir / "report.html"));
}

TEST(BalanceReport, AnEarlierReportIsReplacedWhole) {
    const fs::path dir = Fresh("replace");
    std::ostringstream warn;
    std::string error;
    ASSERT_TRUE(aqar::WriteBalanceReport(Request(dir), Runs(), warn, &error)) << error;
    // The first report holds two runs and this one a single run, so a second run or a differences
    // entry would be left over from the first.
    ASSERT_TRUE(aqar::WriteBalanceReport(Request(dir), {Runs()[0]}, warn, &error)) << error;
    const auto summary = nlohmann::json::parse(Read(dir / "summary.json"));
    EXPECT_EQ(summary["runs"].size(), 1u);
    EXPECT_FALSE(summary.contains("differences"));
}

TEST(BalanceReport, ThePageIsSelfContainedArabicAndDrawsEveryChart) {
    const fs::path dir = Fresh("page");
    std::ostringstream warn;
    std::string error;
    ASSERT_TRUE(aqar::WriteBalanceReport(Request(dir), Runs(), warn, &error)) << error;
    const std::string page = Read(dir / "report.html");
    EXPECT_NE(page.find("<html lang=\"ar\" dir=\"rtl\">"), std::string::npos);
    for (const char* banned : {"<script", "src=\"http", "href=\"http", "@import", "url(http"})
        EXPECT_EQ(page.find(banned), std::string::npos) << banned;
    EXPECT_NE(page.find("٣"), std::string::npos);  // the games' count, in Arabic-Indic digits
    const auto summary = nlohmann::ordered_json::parse(Read(dir / "summary.json"));
    for (const std::string& id : aqar::report::ChartIds(summary)) {
        if (id.rfind("chart-heat", 0) == 0) continue;  // no picture without a renderer
        EXPECT_NE(page.find("id=\"" + id + "\""), std::string::npos) << id;
    }
    EXPECT_NE(page.find("لم تُرسم صورة اللوحة"), std::string::npos);
}

// Chromium draws the page headless. Each chart is drawn alone where it stands (everything else
// hidden, the chart pinned to the window's corner), and must leave ink: colours that are
// neither the page's background nor the chart's white.
bool HasChromium() {
    return std::system("command -v chromium >/dev/null 2>&1") == 0;
}

// Only builds the command; the caller runs it. Each command makes a new profile folder through
// mktemp, because browsers sharing one profile could not run side by side.
std::string Shot(const fs::path& page, const fs::path& png) {
    // Chromium will not start with its sandbox on as root, so user id 0 has to turn it off.
    const std::string sandbox = ::geteuid() == 0 ? " --no-sandbox" : "";
    return "chromium --headless" + sandbox +
           " --disable-gpu --no-first-run --disable-background-networking "
           "--disable-component-update"
           " --disable-sync --user-data-dir=$(mktemp -d) --screenshot=" +
           png.string() + " --window-size=1280,2000 file://" + page.string() + " >/dev/null 2>&1";
}

// Returns -1 when the picture is missing or unreadable, a value that fails each check made on the
// count.
long InkPixels(const fs::path& png) {
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.string().c_str(), &w, &h, &n, 3);
    if (!pixels) return -1;
    long ink = 0;
    for (long i = 0; i < long(w) * h; ++i) {
        const unsigned char* p = pixels + 3 * i;
        const bool white = p[0] > 250 && p[1] > 250 && p[2] > 250;
        // Each channel may be off by up to 3, so a red from 240 to 246 still counts as the page's
        // 0xf3 (243).
        const bool page =
            std::abs(p[0] - 0xf3) < 4 && std::abs(p[1] - 0xf4) < 4 && std::abs(p[2] - 0xf6) < 4;
        if (!white && !page) ++ink;
    }
    stbi_image_free(pixels);
    return ink;
}

TEST(BalanceReportInBrowser, EveryChartDraws) {
    if (!HasChromium())
        GTEST_SKIP() << "no chromium installed (scripts/setup installs it); the page is not drawn";
    const fs::path dir = Fresh("browser");
    std::ostringstream warn;
    std::string error;
    ASSERT_TRUE(aqar::WriteBalanceReport(Request(dir), Runs(), warn, &error)) << error;
    const std::string page = Read(dir / "report.html");
    const auto summary = nlohmann::ordered_json::parse(Read(dir / "summary.json"));
    std::vector<std::string> ids;
    for (const std::string& id : aqar::report::ChartIds(summary))
        if (id.rfind("chart-heat", 0) != 0) ids.push_back(id);
    ASSERT_FALSE(ids.empty());
    // The trailing & lets the browsers run together, and the final wait holds the test until they
    // are done. A bare wait returns 0 whatever the jobs returned, so a failed shot shows only
    // later, as -1 from InkPixels.
    std::string script = Shot(dir / "report.html", dir / "page.png") + " &\n";
    for (const std::string& id : ids) {
        std::string alone = page;
        // A hidden parent can still have a visible child, which display:none would not allow, so
        // the chart shows however deep it sits. Pinning it to the corner brings it into the 1280
        // by 2000 window even if it stands far down the page.
        alone.insert(alone.find("</head>"),
                     "<style>body *{visibility:hidden!important}#" + id + ",#" + id +
                         " *{visibility:visible!important}#" + id +
                         "{position:fixed!important;top:0;left:0;z-index:99}</style>");
        std::ofstream(dir / (id + ".html")) << alone;
        script += Shot(dir / (id + ".html"), dir / (id + ".png")) + " &\n";
    }
    ASSERT_EQ(std::system((script + "wait").c_str()), 0);
    // The window has 2,560,000 pixels, so this asks for a little under one percent of ink.
    EXPECT_GT(InkPixels(dir / "page.png"), 20000);
    for (const std::string& id : ids) EXPECT_GT(InkPixels(dir / (id + ".png")), 400) << id;
    // A blank page draws no ink: the measure itself sees a missing chart.
    std::ofstream(dir / "blank.html") << "<html><body style=\"background:#f3f4f6\"></body></html>";
    ASSERT_EQ(std::system(Shot(dir / "blank.html", dir / "blank.png").c_str()), 0);
    EXPECT_EQ(InkPixels(dir / "blank.png"), 0);
}

}  // namespace
