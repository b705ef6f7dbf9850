#pragma once
// The report's page: one HTML file that needs no network and no script, its charts inline SVG,
// its text in Arabic right to left. Drawn from the summary alone ({"runs": [...]} with an
// optional "differences"), so the page shows exactly the numbers of summary.json.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace aqar::report {

// heatPng[i]: the PNG bytes of run i's board picture, embedded in the page; empty when there
// is none, and the page says so.
std::string ReportPage(const nlohmann::ordered_json& summary,
                       const std::vector<std::string>& heatPng);

// The ids of the charts a page of this summary draws, in page order.
std::vector<std::string> ChartIds(const nlohmann::ordered_json& summary);

}  // namespace aqar::report
