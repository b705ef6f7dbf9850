#pragma once
// Writes a report's files into a folder all at once: into a fresh folder beside it first, then
// renamed into place, so a reader never finds half a report. A folder that holds anything but
// an earlier report is left alone.

#include <filesystem>
#include <map>
#include <string>

namespace aqar::report {

class ReportFolder {
  public:
    // The files a report consists of; an earlier report of these names may be replaced.
    static bool IsReportFile(const std::string& name);

    // Checks that dir can take a report (missing, empty, or an earlier report); false and a
    // one-line reason otherwise. Run before the games, so a bad folder fails at once.
    static bool CanWrite(const std::filesystem::path& dir, std::string* error);

    // files: name -> bytes. False and a one-line reason when anything fails; then dir is as it
    // was before the call and no temporary folder is left behind.
    static bool Write(const std::filesystem::path& dir,
                      const std::map<std::string, std::string>& files, std::string* error);
};

}  // namespace aqar::report
