/*
 * Replaces a report folder in steps that can be undone. Write checks the target, fills a new
 * hidden folder beside it, moves an earlier report aside, renames the new folder into place and
 * then deletes the earlier one. Each failure after the new folder is made removes it again, and
 * the earlier report is moved back if it had already stepped aside. Reasons go to the caller
 * through an optional error string.
 */
#include "game/report/ReportFolder.h"

#include <fstream>
#include <system_error>

namespace aqar::report {

namespace fs = std::filesystem;

namespace {
// Returns false so that callers can set the reason and leave in one statement; error may be null.
bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// A name beside dir that nothing uses yet.
fs::path Beside(const fs::path& dir, const std::string& tag) {
    const fs::path parent = dir.has_parent_path() ? dir.parent_path() : fs::path(".");
    const std::string base = dir.filename().string();
    std::error_code ec;
    for (int i = 0;; ++i) {
        // For out/run and the tag new, the first candidate is out/.run.new0, then .run.new1.
        // Sharing the parent folder lets the later step be a plain rename.
        fs::path candidate = parent / ("." + base + "." + tag + std::to_string(i));
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the state is tested, so an error on the buffered bytes is reported and not
    // lost when the stream closes.
    out.flush();
    return static_cast<bool>(out);
}
}  // namespace

bool ReportFolder::IsReportFile(const std::string& name) {
    return name == "report.html" || name == "summary.json" ||
           (name.rfind("board-heat", 0) == 0 && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".png") == 0);
}

bool ReportFolder::CanWrite(const fs::path& dir, std::string* error) {
    std::error_code ec;
    if (dir.empty()) return Fail(error, "the report folder has no name");
    if (!fs::exists(dir, ec)) return true;
    if (!fs::is_directory(dir, ec))
        return Fail(error, "'" + dir.string() + "' exists and is not a folder");
    // If the folder cannot be opened, the loop runs zero times and the test of ec after it reports
    // the failure. A subfolder is refused whatever its name.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec))
        if (!entry.is_regular_file() || !IsReportFile(entry.path().filename().string()))
            return Fail(error, "'" + dir.string() + "' holds other files than a report (" +
                                   entry.path().filename().string() + "); choose another folder");
    if (ec) return Fail(error, "cannot read the folder '" + dir.string() + "': " + ec.message());
    return true;
}

bool ReportFolder::Write(const fs::path& dir, const std::map<std::string, std::string>& files,
                         std::string* error) {
    if (files.empty()) return Fail(error, "a report with no files is not written");
    // Checked again here, since the folder may have changed after an earlier CanWrite call.
    if (!CanWrite(dir, error)) return false;
    std::error_code ec;
    const fs::path fresh = Beside(dir, "new");
    if (!fs::create_directories(fresh, ec))
        return Fail(error, "cannot make a folder beside '" + dir.string() + "': " + ec.message());
    for (const auto& [name, bytes] : files)
        if (!WriteFile(fresh / name, bytes)) {
            fs::remove_all(fresh, ec);
            return Fail(error, "writing " + name + " for the report failed");
        }
    // An earlier report steps aside first and goes only once the new one is in place.
    fs::path old;
    if (fs::exists(dir, ec)) {
        old = Beside(dir, "old");
        fs::rename(dir, old, ec);
        if (ec) {
            fs::remove_all(fresh, ec);
            return Fail(error, "cannot replace the report in '" + dir.string() + "'");
        }
    }
    fs::rename(fresh, dir, ec);
    if (ec) {
        // Copied first, because the rename and removal below overwrite ec.
        const std::string reason = ec.message();
        if (!old.empty()) fs::rename(old, dir, ec);
        fs::remove_all(fresh, ec);
        return Fail(error, "cannot move the report into '" + dir.string() + "': " + reason);
    }
    // The new report is already in place, so the outcome of this removal does not change the
    // result.
    if (!old.empty()) fs::remove_all(old, ec);
    return true;
}

}  // namespace aqar::report
