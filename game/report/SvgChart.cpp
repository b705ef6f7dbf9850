/*
 * Draws the report's charts as strings of SVG, laid out for text that runs right to left. Each
 * chart measures the range of its data, lets Share widen it, maps it to pixels with an Axis and
 * then appends its shapes in painting order, since later shapes cover earlier ones. Open starts
 * the element and the chart appends the closing tag. While a SharedAxes object lives, a chart uses
 * the ranges gathered from its kind so far, so the order of drawing matters.
 */
#include "game/report/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "game/report/ReportNames.h"

namespace aqar::report {

namespace {
constexpr const char* kInk = "#1f2937";
constexpr const char* kGrid = "#e5e7eb";
constexpr const char* kMuted = "#6b7280";

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Text drawn right to left; anchor is where x is: "right", "left" or "middle".
std::string Text(double x, double y, const std::string& text, const std::string& anchor,
                 int size = 13, const std::string& colour = kInk, bool bold = false) {
    // In right to left text the start of a line is its right end, which is why "right" becomes
    // start and "left" becomes end.
    const char* svgAnchor = anchor == "right" ? "start" : anchor == "left" ? "end" : "middle";
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" direction=\"rtl\" text-anchor=\"" +
           svgAnchor + "\" font-size=\"" + std::to_string(size) + "\" fill=\"" + colour + "\"" +
           (bold ? " font-weight=\"bold\"" : "") + ">" + Escape(text) + "</text>";
}

std::string Rect(double x, double y, double w, double h, const std::string& fill,
                 const std::string& extra = "") {
    // A narrow histogram column can come out below 0 wide once its gap is taken off. SVG does not
    // allow a negative size, so 0 is written.
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(std::max(0.0, w)) +
           "\" height=\"" + Num(std::max(0.0, h)) + "\" fill=\"" + fill + "\"" + extra + "/>";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& stroke,
                 double width = 1, const std::string& extra = "") {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
           Num(y2) + "\" stroke=\"" + stroke + "\" stroke-width=\"" + Num(width) + "\"" + extra +
           "/>";
}

std::string Open(const std::string& id, int width, int height) {
    return "<svg class=\"chart\" id=\"" + Escape(id) +
           "\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(height) + "\" role=\"img\">" + Rect(0, 0, width, height, "#ffffff");
}

// A step of 1, 2 or 5 times a power of ten giving about `count` ticks over the range.
double NiceStep(double range, int count) {
    if (range <= 0) return 1;
    // A range of 100 with 6 ticks gives raw 16.7 and power 10; 1 * 10 is too small and 2 * 10
    // fits, so the step is 20.
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

int DecimalsFor(double step) {
    // Enough decimals to tell ticks apart: a step of 20 needs none, 0.5 gives ceil(0.30) = 1 and
    // 0.05 gives ceil(1.30) = 2.
    return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
}

// from may be greater than to, which flips the axis: bars grow to the left and heights grow
// upwards this way. An empty range maps to from instead of dividing by 0.
struct Axis {  // maps values on [lo, hi] to pixels on [from, to]
    double lo = 0, hi = 1, from = 0, to = 1;
    double operator()(double v) const {
        return hi == lo ? from : from + (v - lo) / (hi - lo) * (to - from);
    }
};

// Grid lines across and their figures below, for a horizontal value axis.
std::string XTicks(const Axis& x, double top, double bottom, int count = 6) {
    const double step = NiceStep(x.hi - x.lo, count);
    std::string out;
    // Starts at the first multiple of step inside the range. The small allowance keeps the last
    // tick when repeated adding overshoots hi by a rounding error.
    for (double v = std::ceil(x.lo / step) * step; v <= x.hi + step * 1e-9; v += step) {
        out += Line(x(v), top, x(v), bottom, kGrid);
        out += Text(x(v), bottom + 15, Figure(v, DecimalsFor(step)), "middle", 11, kMuted);
    }
    return out;
}

std::string YTicks(const Axis& y, double left, double right, int count = 5) {
    const double step = NiceStep(y.hi - y.lo, count);
    std::string out;
    for (double v = std::ceil(y.lo / step) * step; v <= y.hi + step * 1e-9; v += step) {
        out += Line(left, y(v), right, y(v), kGrid);
        out += Text(left - 6, y(v) + 4, Figure(v, DecimalsFor(step)), "right", 11, kMuted);
    }
    return out;
}
struct Extent {
    double xLo, xHi, yLo, yHi;
};
std::map<std::string, Extent>* sharedAxes = nullptr;

// Takes the run's number out of an id, so "money-1" and "money-2" both become "money". The number
// must end the id or be followed by a dash, so "money-10" stays as it is.
std::string KindOf(const std::string& id) {
    std::string kind = id;
    for (const char* run : {"-1", "-2"}) {
        const std::size_t at = kind.find(run);
        if (at != std::string::npos && (at + 2 == kind.size() || kind[at + 2] == '-'))
            kind.erase(at, 2);
    }
    return kind;
}

// Widens the ranges to those the chart's kind has shown, and the kind's to these.
void Share(const std::string& id, double& xLo, double& xHi, double& yLo, double& yHi) {
    if (!sharedAxes) return;
    // The first chart of a kind keeps its own ranges, and a later, wider one does not change what
    // is already drawn. For equal axes the charts have to be drawn once to gather the ranges and
    // again for the output.
    auto [at, fresh] = sharedAxes->try_emplace(KindOf(id), Extent{xLo, xHi, yLo, yHi});
    Extent& e = at->second;
    if (!fresh)
        e = {std::min(e.xLo, xLo), std::max(e.xHi, xHi), std::min(e.yLo, yLo),
             std::max(e.yHi, yHi)};
    xLo = e.xLo, xHi = e.xHi, yLo = e.yLo, yHi = e.yHi;
}
}  // namespace

SharedAxes::SharedAxes() {
    // One pointer serves the whole program, so only one of these objects may live at a time.
    sharedAxes = new std::map<std::string, Extent>();
}

SharedAxes::~SharedAxes() {
    delete sharedAxes;
    sharedAxes = nullptr;
}

// Reads the source once, so the & of an entity just written is not escaped again. The bytes of
// UTF-8 letters outside ASCII match no case and pass through unchanged.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string BarChart(const std::string& id, const std::vector<Bar>& bars, int width) {
    const double rowH = 26, top = 10, labelW = 150, noteW = 70;
    const int height = static_cast<int>(top * 2 + rowH * bars.size() + 22);
    double lo = 0, hi = 0;
    for (const Bar& b : bars) {
        // 0 is in the range from the start because each bar grows from it. A low below 0 means the
        // bar has no interval, so it must not pull the axis down.
        lo = std::min({lo, b.value, b.low >= 0 ? b.low : 0.0});
        hi = std::max({hi, b.value, b.high});
    }
    if (hi == lo) hi = lo + 1;
    double unusedLo = 0, unusedHi = 0;
    Share(id, lo, hi, unusedLo, unusedHi);
    // Right to left: the lowest value beside the labels, values growing towards the left edge.
    const Axis v{lo, hi, width - labelW, noteW};
    std::string out = Open(id, width, height);
    out += XTicks(v, top, top + rowH * bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        const double y = top + rowH * i;
        // At width 720 with values from 0 to 10, x0 is 570 and a value of 5 gives 320. A positive
        // bar thus ends left of its start, so the smaller of the two is the rectangle's x.
        const double x0 = v(0), x1 = v(b.value);
        out += Rect(std::min(x0, x1), y + 4, std::abs(x1 - x0), rowH - 8, b.colour, " rx=\"3\"");
        if (b.low >= 0) {
            out += Line(v(b.low), y + rowH / 2, v(b.high), y + rowH / 2, kInk, 1.5);
            out += Line(v(b.low), y + 7, v(b.low), y + rowH - 7, kInk, 1.5);
            out += Line(v(b.high), y + 7, v(b.high), y + rowH - 7, kInk, 1.5);
        }
        out += Text(width - 8, y + rowH / 2 + 5, b.label, "right", 13);
        out += Text(noteW - 8, y + rowH / 2 + 4, b.note.empty() ? Figure(b.value, 1) : b.note,
                    "right", 11, kMuted);
    }
    return out + "</svg>";
}

std::string Histogram(const std::string& id, const std::vector<Column>& columns,
                      const std::vector<Marker>& markers, const std::string& axisLabel, int width) {
    const int height = 260;
    const double left = 48, right = width - 12.0, top = 16 + 16.0 * double(markers.size()),
                 bottom = height - 44.0;
    double lo = columns.empty() ? 0 : columns.front().from;
    // to is inclusive: a column from 10 to 19 covers 10 up to 20, so the axis ends one past the
    // last column. The columns must come in rising order.
    double hi = columns.empty() ? 1 : columns.back().to + 1;
    double base = 0, peak = 1;
    for (const Column& c : columns) peak = std::max(peak, c.value);
    Share(id, lo, hi, base, peak);
    // The y axis starts at 0 whatever base has become, with a tenth of headroom above the peak.
    const Axis x{lo, hi, left, right}, y{0, peak * 1.1, bottom, top};
    std::string out = Open(id, width, height);
    out += YTicks(y, left, right);
    out += XTicks(x, bottom, bottom, 8);
    for (const Column& c : columns)
        out += Rect(x(c.from) + 0.5, y(c.value), x(c.to + 1) - x(c.from) - 1, bottom - y(c.value),
                    "#0f766e");
    out += Line(left, bottom, right, bottom, kInk);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker& m = markers[i];
        out += Line(x(m.at), top - 4, x(m.at), bottom, m.colour, 2, " stroke-dasharray=\"5 3\"");
        // A legend in the top corner: the lines may stand close together.
        out += Line(right - 22, 14 + 16.0 * double(i), right, 14 + 16.0 * double(i), m.colour, 2,
                    " stroke-dasharray=\"5 3\"");
        out += Text(right - 28, 18 + 16.0 * double(i), m.label, "right", 12, m.colour, true);
    }
    out += Text((left + right) / 2, height - 8, axisLabel, "middle", 12, kMuted);
    return out + "</svg>";
}

namespace {
// Runs along the upper edge and, when lower is given, back along the lower edge from the last
// point to the first before closing the shape. With a null lower it stays an open line.
std::string Path(const std::vector<BandPoint>& points, const Axis& x, const Axis& y,
                 double BandPoint::*upper, double BandPoint::*lower) {
    std::ostringstream d;
    for (std::size_t i = 0; i < points.size(); ++i)
        d << (i ? " L" : "M") << Num(x(points[i].x)) << " " << Num(y(points[i].*upper));
    if (lower)
        for (std::size_t i = points.size(); i-- > 0;)
            d << " L" << Num(x(points[i].x)) << " " << Num(y(points[i].*lower));
    return d.str() + (lower ? " Z" : "");
}
}  // namespace

std::string BandChart(const std::string& id, const std::vector<Band>& bands,
                      const std::string& axisLabel, int width) {
    const int height = 300;
    const double left = 56, right = width - 12.0, top = 34, bottom = height - 44.0;
    double xHi = 1, yLo = 0, yHi = 1;
    for (const Band& b : bands)
        for (const BandPoint& p : b.points) {
            // The ranges start as 0 to 1, so bands without points still give a usable axis, and
            // only a p10 below 0 moves the bottom under zero.
            xHi = std::max(xHi, p.x);
            yLo = std::min(yLo, p.p10);
            yHi = std::max(yHi, p.p90);
        }
    double xLo = 0;
    Share(id, xLo, xHi, yLo, yHi);
    const Axis x{0, xHi, left, right}, y{yLo, yHi * 1.05, bottom, top};
    std::string out = Open(id, width, height);
    out += YTicks(y, left, right);
    out += XTicks(x, bottom, bottom, 8);
    for (const Band& b : bands) {
        if (b.points.empty()) continue;
        // The widest band goes first and the median last, or the fills would tint the line.
        out += "<path d=\"" + Path(b.points, x, y, &BandPoint::p90, &BandPoint::p10) +
               "\" fill=\"" + b.colour + "\" fill-opacity=\"0.12\"/>";
        out += "<path d=\"" + Path(b.points, x, y, &BandPoint::p75, &BandPoint::p25) +
               "\" fill=\"" + b.colour + "\" fill-opacity=\"0.25\"/>";
        out += "<path d=\"" + Path(b.points, x, y, &BandPoint::median, nullptr) +
               "\" fill=\"none\" stroke=\"" + b.colour + "\" stroke-width=\"2.5\"/>";
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Legend entries go leftwards from the right edge, 150 pixels apart; a band without points
        // keeps its entry.
        const double lx = right - 150.0 * double(i);
        out += Rect(lx - 14, 10, 14, 10, bands[i].colour);
        out += Text(lx - 20, 20, bands[i].label, "right", 12);
    }
    out += Line(left, bottom, right, bottom, kInk);
    out += Text((left + right) / 2, height - 8, axisLabel, "middle", 12, kMuted);
    return out + "</svg>";
}

}  // namespace aqar::report
