#pragma once
// Charts as inline SVG for the report's page: no script, fixed sizes, text in Arabic drawn
// right to left by the browser, figures in Arabic-Indic digits.

#include <string>
#include <vector>

namespace aqar::report {

// While one lives, charts of the same kind share their axes: each chart widens its ranges to
// those of the charts of that kind drawn before it, and theirs to its own. Drawing a pair twice
// (once to measure, once for the page) gives both the same scales. The kind of a chart is its
// id without the number of its run ("chart-wins-2" is a "chart-wins").
class SharedAxes {
  public:
    SharedAxes();
    ~SharedAxes();
    SharedAxes(const SharedAxes&) = delete;
    SharedAxes& operator=(const SharedAxes&) = delete;
};

// Text for HTML and SVG: & < > " escaped.
std::string Escape(const std::string& text);

struct Bar {
    std::string label;
    double value = 0;
    std::string colour = "#0f766e";
    double low = -1, high = -1;  // an interval drawn over the bar when low >= 0
    std::string note;            // written at the bar's end; the value when empty
};

// Bars laid across, labels on the right, growing leftwards; values may be negative.
std::string BarChart(const std::string& id, const std::vector<Bar>& bars, int width = 560);

struct Column {
    double from = 0, to = 0;  // the bin along the axis
    double value = 0;
};
struct Marker {
    double at = 0;
    std::string label;
    std::string colour = "#b91c1c";
};
// A histogram of columns over an axis running left to right, with marker lines.
std::string Histogram(const std::string& id, const std::vector<Column>& columns,
                      const std::vector<Marker>& markers, const std::string& axisLabel,
                      int width = 560);

struct BandPoint {
    double x = 0;
    double p10 = 0, p25 = 0, median = 0, p75 = 0, p90 = 0;
};
struct Band {
    std::string label;
    std::string colour;
    std::vector<BandPoint> points;
};
// Median lines with their 25-75 and 10-90 bands, along an axis running left to right.
std::string BandChart(const std::string& id, const std::vector<Band>& bands,
                      const std::string& axisLabel, int width = 560);

}  // namespace aqar::report
