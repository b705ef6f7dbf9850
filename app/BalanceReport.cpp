/*
 * Turns the finished games of one or two runs into the files of a report. Each run is first
 * summarised as JSON, and the comparison, the heat pictures and the page all draw on that JSON.
 * The files are gathered in memory and handed over in one call at the end, so a refusal before
 * that call leaves the report folder unwritten.
 */
#include "app/BalanceReport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/BoardHeat.h"
#include "game/report/ReportFolder.h"
#include "game/report/ReportPage.h"
#include "game/report/RunSummary.h"

namespace aqar {

namespace {
namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Keeps the order of the JSON array, which is how a share finds its square later. Lookups on a
// const json do not check for a missing key, so run must hold landings.squares.
std::vector<double> Shares(const json& run) {
    std::vector<double> shares;
    for (const json& square : run["landings"]["squares"])
        shares.push_back(square["share"].get<double>());
    return shares;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The run's heat picture as PNG bytes; empty, with a warning, when none could be drawn.
std::string HeatPicture(const BoardContent& content, const json& run, std::ostream& warn) {
    std::error_code ec;
    // The process id keeps two reports made at once apart. If there is no temporary directory, the
    // ec overload gives an empty path instead of throwing, and the file lands in the working
    // directory.
    const fs::path file =
        fs::temp_directory_path(ec) / ("aqar-heat-" + std::to_string(::getpid()) + ".png");
    std::string reason;
    if (!RenderBoardHeat(content, Shares(run), file.string(), &reason)) {
        warn << "aqar: the board's picture was not drawn (" << reason
             << "); the report goes without it\n";
        return {};
    }
    std::string bytes = ReadBytes(file);
    fs::remove(file, ec);
    return bytes;
}

bool Refuse(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}
}  // namespace

bool CanWriteReport(const std::string& dir, std::string* error) {
    return report::ReportFolder::CanWrite(dir, error);
}

std::string ContentLabel(const std::optional<std::string>& dir) {
    if (!dir) return "اللوحة المدمجة";
    // Normalising keeps a trailing slash, which leaves the last name empty: "boards/city/" steps
    // up to "boards/city" and gives "city".
    fs::path path = fs::path(*dir).lexically_normal();
    if (path.filename().empty()) path = path.parent_path();
    return path.filename().string();
}

bool WriteBalanceReport(const ReportRequest& request, const std::vector<ReportRun>& runs,
                        std::ostream& warn, std::string* error) {
    if (runs.empty() || runs.front().games.empty())
        return Refuse(error,
                      "no game ran to its end, so there is nothing to report; no report written");
    // Together with the check above, equal counts also mean that no later run is empty.
    for (const ReportRun& run : runs)
        if (run.games.size() != runs.front().games.size())
            return Refuse(
                error, "the runs to compare played different numbers of games; no report written");
    json summary = {{"version", 1}, {"runs", json::array()}};
    for (const ReportRun& run : runs)
        summary["runs"].push_back(
            SummariseRun(run.games, run.content, {run.label, request.seats, request.firstSeed}));
    if (runs.size() > 1)
        summary["differences"] = CompareRuns(summary["runs"][0], summary["runs"][1]);
    std::vector<std::string> heat;
    std::map<std::string, std::string> files;
    for (std::size_t i = 0; i < runs.size() && request.heat; ++i) {
        // A failed picture still takes its place as an empty string, so heat[i] stays with run i;
        // it just gets no file.
        heat.push_back(HeatPicture(runs[i].content, summary["runs"][i], warn));
        if (!heat.back().empty())
            files[i ? "board-heat-against.png" : "board-heat.png"] = heat.back();
    }
    files["summary.json"] = summary.dump(2) + "\n";
    files["report.html"] = report::ReportPage(summary, heat);
    return report::ReportFolder::Write(request.dir, files, error);
}

}  // namespace aqar
