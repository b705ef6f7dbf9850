/*
 * Builds the report as one HTML string from the JSON summary. Draw writes the head and title
 * block, then walks a table of sections; each section function reads one run's JSON, turns it into
 * bars, columns or bands for a chart and returns the chart with its tables and notes. Charts pass
 * through a Page, which notes their ids, so ChartIds gets its list by running the same drawing and
 * dropping the HTML. When there are two runs, DrawSection draws a section once to measure and
 * again for the output. Differences adds a closing section when the summary has one.
 */
#include "game/report/ReportPage.h"

#include <algorithm>
#include <cmath>

#include "game/report/ReportNames.h"
#include "game/report/SvgChart.h"

namespace aqar::report {

namespace {
using json = nlohmann::ordered_json;

// The board picture and its legend are both 560px wide, so the ramp's ends line up with the
// picture's edges. The page runs right to left, so the legend's first figure, the lowest share,
// stands at the right; the gradient therefore starts pale at the right and ends red at the left.
// Turning it round would swap the meaning of the tints.
const char* kStyle = R"(
body{margin:0;background:#f3f4f6;color:#1f2937;font-family:"DejaVu Sans","Amiri",sans-serif;font-size:15px}
header{background:#0f766e;color:#fff;padding:22px 32px}
header h1{margin:0 0 6px;font-size:28px}
header p{margin:0;opacity:.9}
main{padding:18px 24px;display:grid;grid-template-columns:repeat(auto-fill,minmax(600px,1fr));gap:18px}
section{background:#fff;border-radius:10px;box-shadow:0 1px 3px rgba(0,0,0,.12);padding:14px 18px}
section.wide{grid-column:1/-1}
h2{margin:2px 0 10px;font-size:19px;color:#0f766e}
h3{margin:8px 0 6px;font-size:15px;color:#374151}
p.note{color:#6b7280;font-size:13px;margin:6px 0}
.pair{display:flex;gap:18px;flex-wrap:wrap}
.pair>div{flex:1;min-width:560px}
.heat{display:flex;gap:16px;align-items:flex-start;flex-wrap:wrap}
.heat img{width:560px;border-radius:8px;border:1px solid #e5e7eb;display:block}
.legend{display:flex;align-items:center;gap:8px;font-size:13px;color:#374151;margin-top:6px;width:560px}
.ramp{flex:1;height:12px;border-radius:6px;border:1px solid #e5e7eb;background:linear-gradient(to left,#fffcf0,#ffcc6b,#f05c3d)}
table{border-collapse:collapse;font-size:13px}
th,td{padding:3px 8px;border-bottom:1px solid #e5e7eb;text-align:right}
th{background:#f9fafb;color:#374151}
td.num{font-variant-numeric:tabular-nums}
.swatch{display:inline-block;width:11px;height:11px;border-radius:2px;margin-left:6px;vertical-align:middle}
.up{color:#b91c1c}.down{color:#0f766e}
)";

// Indexed by seat modulo 4, so a fifth seat takes the first colour again.
const char* kSeatColours[] = {"#dc2626", "#7c3aed", "#16a34a", "#2563eb"};

// Maps the one-letter kinds of the summary to words. A letter not known here is shown as it is, so
// a new kind still appears in the tables.
std::string KindLabel(const std::string& kind) {
    if (kind == "S") return "حاسوب قوي";
    return kind == "H" ? "شخص" : kind == "C" ? "حاسوب" : kind;
}

// Seats count from 0 in the summary and from 1 on the page: seat 0 is shown as 1.
std::string SeatLabel(std::size_t seat) {
    return "المقعد " + Figure(double(seat + 1));
}

// Standard Base64 with padding, for the data URI of the board picture. Every three bytes become a
// 24-bit number, read out as four 6-bit indexes into the alphabet.
std::string Base64(const std::string& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size rather than i < size - 2, because the unsigned subtraction would
    // wrap round for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte of 0x80 or more would otherwise extend its
        // sign over the bits of its neighbours.
        const unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 |
                           (unsigned char)bytes[i + 2];
        for (int s : {18, 12, 6, 0}) out += abc[(v >> s) & 63];
    }
    // One or two bytes are left over. The missing ones count as zero bits and are marked with '=':
    // two bytes give three characters and one '=', one byte gives two and two. The single byte "M"
    // is 77, or 0x4D0000 after the shift; its top two indexes are 19 and 16, so the result is
    // "TQ==".
    if (i < bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16;
        if (i + 1 < bytes.size()) v |= (unsigned char)bytes[i + 1] << 8;
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? abc[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Collects the page's charts as they are drawn, so their ids can be listed.
struct Page {
    std::vector<std::string> ids;
    // Returns the markup unchanged, so a call can stand inside a concatenation. A chart written
    // without this call would be on the page but absent from ChartIds.
    std::string Chart(const std::string& id, const std::string& svg) {
        ids.push_back(id);
        return svg;
    }
};

// The text goes in as markup, unescaped, so a name from the content has to pass through Escape at
// the caller. The num class gives digits of equal width, which keeps columns of figures aligned.
std::string Cell(const std::string& text, bool number = true) {
    return std::string(number ? "<td class=\"num\">" : "<td>") + text + "</td>";
}

std::string Head(std::initializer_list<const char*> names) {
    std::string out = "<tr>";
    for (const char* n : names) out += std::string("<th>") + n + "</th>";
    return out + "</tr>";
}

// Seat bars with their confidence interval, then a table by kind of player. Shares are fractions
// in the summary: the bar and its two bounds are multiplied by 100 for the axis, while Percent
// receives the fraction itself. A share of 0.25 gives a bar of height 25.
std::string Wins(Page& page, const json& run, const std::string& id) {
    std::vector<Bar> bars;
    for (const json& row : run["wins"]["bySeat"]) {
        const std::size_t seat = row["seat"].get<std::size_t>();
        bars.push_back({SeatLabel(seat) + " (" + KindLabel(row["kind"]) + ")",
                        row["share"].get<double>() * 100, kSeatColours[seat % 4],
                        row["low"].get<double>() * 100, row["high"].get<double>() * 100,
                        Percent(row["share"].get<double>())});
    }
    std::string out = page.Chart(id, BarChart(id, bars));
    out += "<p class=\"note\">الخط فوق كل عمود: مجال الثقة ٩٥٪ (ويلسون). ألعاب بلا فائز: " +
           Figure(run["wins"]["noWinner"].get<double>()) + "</p>";
    out +=
        "<table>" + Head({"نوع اللاعب", "المقاعد", "الانتصارات", "الحصة", "مجال ٩٥٪", "لكل مقعد"});
    // A kind that holds several seats gathers the wins of all of them, so its share alone can't be
    // compared with that of a kind with one seat. The last column is the share divided by the
    // seats: 0.6 over two seats is 0.3 for each.
    for (const json& row : run["wins"]["byKind"])
        out +=
            "<tr>" + Cell(KindLabel(row["kind"]), false) +
            Cell(Figure(row["seats"].get<double>())) + Cell(Figure(row["wins"].get<double>())) +
            Cell(Percent(row["share"].get<double>())) +
            Cell(Percent(row["low"].get<double>()) + " – " + Percent(row["high"].get<double>())) +
            Cell(Percent(row["perSeat"].get<double>())) + "</tr>";
    return out + "</table>";
}

// Carries the bins over in order. Both bounds are inclusive, as RunSummary writes them: a bin of
// width 5 starting at 10 has from 10 and to 14.
std::vector<Column> Columns(const json& histogram) {
    std::vector<Column> out;
    for (const json& bin : histogram)
        out.push_back(
            {bin["from"].get<double>(), bin["to"].get<double>(), bin["count"].get<double>()});
    return out;
}

// The columns show the distribution of turns per game; the two markers add the median and the 90th
// percentile, with the figure repeated in each marker's label.
std::string Length(Page& page, const json& run, const std::string& id) {
    const json& len = run["length"];
    const double median = len["median"].get<double>(), p90 = len["p90"].get<double>();
    std::string out = page.Chart(id, Histogram(id, Columns(len["histogram"]),
                                               {{median, "الوسيط " + Figure(median, 1), "#b91c1c"},
                                                {p90, "المئين ٩٠ " + Figure(p90, 1), "#7c3aed"}},
                                               "عدد الأدوار في اللعبة"));
    return out + "<p class=\"note\">أقصر لعبة " + Figure(len["min"].get<double>()) +
           " دورا، وأطولها " + Figure(len["max"].get<double>()) + " دورا.</p>";
}

// The tint's scale under the picture: the least visited square's share to the most's.
std::string HeatLegend(const json& land) {
    // Start at the opposite ends of the range of a share, so that the first square replaces both
    // values.
    double lo = 1, hi = 0;
    for (const json& r : land["squares"]) {
        lo = std::min(lo, r["share"].get<double>());
        hi = std::max(hi, r["share"].get<double>());
    }
    return "<div class=\"legend\"><span>" + Percent(lo, 2) +
           "</span><span class=\"ramp\"></span><span>" + Percent(hi, 2) + "</span></div>";
}

// Board picture beside a table of squares. Without PNG bytes a note takes the picture's place and
// no chart id is recorded, so the page's id list depends on which pictures exist. The table is
// written in both cases.
std::string Landings(Page& page, const json& run, const std::string& id, const std::string& png) {
    const json& land = run["landings"];
    std::string out = "<div class=\"heat\">";
    if (png.empty())
        out += "<p class=\"note\">لم تُرسم صورة اللوحة في هذا التشغيل (لا يوجد سياق رسم).</p>";
    else
        out += "<div>" +
               page.Chart(id,
                          "<img id=\"" + id +
                              "\" alt=\"اللوحة ملونة بتكرار الوقوف\" src=\"data:image/png;base64," +
                              Base64(png) + "\">") +
               HeatLegend(land) + "</div>";
    // Sorting works on a copy: the summary is read-only here, and Differences pairs its values
    // with these squares by position, so their original order must stay.
    std::vector<json> rows(land["squares"].begin(), land["squares"].end());
    std::sort(rows.begin(), rows.end(),
              [](const json& a, const json& b) { return a["rank"] < b["rank"]; });
    out += "<table>" + Head({"الترتيب", "المربع", "الحصة", "المحسوبة", "لكل لعبة", "z"});
    for (const json& r : rows)
        out += "<tr>" + Cell(Figure(r["rank"].get<double>())) +
               Cell(Escape(r["name"].get<std::string>()), false) +
               Cell(Percent(r["share"].get<double>(), 2)) +
               Cell(Percent(r["exact"].get<double>(), 2)) +
               Cell(Figure(r["perGame"].get<double>(), 2)) + Cell(Figure(r["z"].get<double>(), 1)) +
               "</tr>";
    out += "</table></div>";
    return out +
           "<p class=\"note\">الحصة المحسوبة من قواعد الحركة نفسها (سلسلة ماركوف: نردان، مضاعفة "
           "الحركة من الحافلة، السجن، بطاقات الحظ والمحكمة التي تنقل). z: الفرق بين الوقوف في كل "
           "لعبة والمتوقع له من السلسلة بحسب المربع الذي بدأت منه كل حركة، مقسوما على خطئه "
           "المعياري بين الألعاب. أكبر |z| = " +
           Figure(land["maxAbsZ"].get<double>(), 2) + "؛ من أدوار السجن دُفع للخروج " +
           Percent(land["payShare"].get<double>()) + ".</p>";
}

// Bars of rent per game, then a table that sets it against what was paid. The two -1 values stand
// where Wins passes the bounds of its interval, since these bars have none.
std::string Rent(Page& page, const json& run, const std::string& id) {
    std::vector<Bar> bars;
    for (const json& g : run["rent"])
        bars.push_back({g["label"], g["rentPerGame"].get<double>(), g["colour"], -1, -1, ""});
    std::string out = page.Chart(id, BarChart(id, bars));
    out += "<table>" + Head({"المجموعة", "السعر", "الإضافات", "المدفوع لكل لعبة",
                             "الإيجار لكل لعبة", "العائد"});
    // The return may be null in the summary. It is tested before it is read, because converting a
    // JSON null to double throws; the cell then shows a dash.
    for (const json& g : run["rent"])
        out +=
            "<tr><td><span class=\"swatch\" style=\"background:" + g["colour"].get<std::string>() +
            "\"></span>" + Escape(g["label"].get<std::string>()) + "</td>" +
            Cell(Figure(g["listPrice"].get<double>())) +
            Cell(Figure(g["addonPrice"].get<double>())) +
            Cell(Figure(g["investedPerGame"].get<double>(), 1)) +
            Cell(Figure(g["rentPerGame"].get<double>(), 1)) +
            Cell(g["return"].is_null() ? "—" : Percent(g["return"].get<double>(), 0)) + "</tr>";
    return out +
           "</table><p class=\"note\">العائد: الإيجار المقبوض مقسوما على ما دُفع في شراء عقارات "
           "المجموعة وإضافاتها. السعر والإضافات كما في المحتوى (الإضافات حتى السوق).</p>";
}

// Reads one quantity, "worth" or "cash", from each turn's row. The five quantiles must be passed
// from lowest to highest, because BandPoint is filled by position.
std::vector<BandPoint> Points(const json& money, const char* key) {
    std::vector<BandPoint> out;
    for (const json& row : money) {
        const json& q = row[key];
        out.push_back({row["turn"].get<double>(), q["p10"].get<double>(), q["p25"].get<double>(),
                       q["median"].get<double>(), q["p75"].get<double>(), q["p90"].get<double>()});
    }
    return out;
}

// Both quantities go into one BandChart, so worth and cash are read against the same axes.
std::string Money(Page& page, const json& run, const std::string& id) {
    std::string out =
        page.Chart(id, BandChart(id,
                                 {{"صافي الثروة", "#7c3aed", Points(run["money"], "worth")},
                                  {"النقد", "#0f766e", Points(run["money"], "cash")}},
                                 "الدور"));
    return out +
           "<p class=\"note\">الخط: الوسيط بين اللاعبين الباقين؛ الشريط الداكن من المئين ٢٥ إلى "
           "٧٥، والفاتح من ١٠ إلى ٩٠. صافي الثروة: النقد وما تجلبه العقارات غير المرهونة.</p>";
}

// Counts bankrupt players, not games, so the figure per game can be above 1. A run without
// bankruptcies arrives here with no bins and a median of 0.
std::string Bankruptcies(Page& page, const json& run, const std::string& id) {
    const json& b = run["bankruptcies"];
    std::string out =
        page.Chart(id, Histogram(id, Columns(b["histogram"]),
                                 {{b["median"].get<double>(),
                                   "الوسيط " + Figure(b["median"].get<double>(), 1), "#b91c1c"}},
                                 "الدور الذي أفلس فيه اللاعب"));
    return out + "<p class=\"note\">" + Figure(b["count"].get<double>()) + " إفلاسا، " +
           Figure(b["perGame"].get<double>(), 2) + " في اللعبة.</p>";
}

// One section with two charts, so the second id gets the suffix "-cards" to stay unique. The bars
// follow the key order of the ordered JSON, which RunSummary sets: the keys it knows first, then
// others.
std::string Actions(Page& page, const json& run, const std::string& id) {
    std::vector<Bar> bars, cards;
    for (const auto& [key, value] : run["actions"].items())
        bars.push_back({ActionLabel(key), value.get<double>(), "#0f766e", -1, -1,
                        Figure(value.get<double>(), 2)});
    for (const auto& [key, value] : run["cards"].items())
        cards.push_back({CardKindLabel(key), value.get<double>(), "#c2410c", -1, -1,
                         Figure(value.get<double>(), 2)});
    return "<h3>لكل لعبة</h3>" + page.Chart(id, BarChart(id, bars)) +
           "<h3>البطاقات حسب نوعها، لكل لعبة</h3>" +
           page.Chart(id + "-cards", BarChart(id + "-cards", cards));
}

using SectionFn = std::string (*)(Page&, const json&, const std::string&);

// A row of the table in Draw. The id is a base: used as it stands for a single run, and with "-1"
// or "-2" appended for a pair. Setting wide stretches a section across the page for a single run
// too; with two runs it is stretched in either case.
struct Section {
    const char* title;
    const char* id;
    SectionFn draw;
    bool wide = false;
};

// One section: the run's drawing, or both runs' side by side.
std::string DrawSection(Page& page, const json& runs, const Section& s) {
    std::string out = std::string("<section") +
                      (s.wide || runs.size() > 1 ? " class=\"wide\"" : "") + "><h2>" + s.title +
                      "</h2>";
    // A single run needs no common scale, so it is drawn once.
    if (runs.size() == 1) return out + s.draw(page, runs[0], s.id) + "</section>";
    // Measured once, then drawn on the scales both runs need.
    SharedAxes shared;
    // Takes the ids of the measuring pass and is then dropped; with the real page here, each chart
    // would be listed twice.
    Page measure;
    // The returned markup is thrown away. This loop has to finish for every run before the next
    // begins, because the first run's chart must already allow for the range of the second.
    for (std::size_t i = 0; i < runs.size(); ++i)
        s.draw(measure, runs[i], std::string(s.id) + "-" + std::to_string(i + 1));
    out += "<div class=\"pair\">";
    for (std::size_t i = 0; i < runs.size(); ++i)
        out += "<div><h3>" + Escape(runs[i]["label"].get<std::string>()) + "</h3>" +
               s.draw(page, runs[i], std::string(s.id) + "-" + std::to_string(i + 1)) + "</div>";
    return out + "</div></section>";
}

// Formats the absolute value and puts the sign in front by hand, so the minus is the typographic
// one. Zero gets neither sign nor colour: -1.5 with one decimal becomes the minus sign followed by
// the figure 1.5, in the "down" class. The colours tell direction only, not better or worse.
std::string Signed(double v, int decimals, bool percent) {
    const std::string text =
        percent ? Percent(std::abs(v), decimals) : Figure(std::abs(v), decimals);
    const char* cls = v > 0 ? "up" : v < 0 ? "down" : "";
    return std::string("<span class=\"") + cls + "\">" +
           (v > 0   ? "+"
            : v < 0 ? "\u2212"
                    : "") +
           text + "</span>";
}

// Needs two runs, since it reads the label of the second; Draw calls it only when the summary has
// "differences". Values are second run minus first, so a positive one means the second run's
// figure is higher.
std::string Differences(Page& page, const json& summary) {
    const json& d = summary["differences"];
    const json& base = summary["runs"][0];
    std::string out = "<section class=\"wide\"><h2>الفروق: " +
                      Escape(summary["runs"][1]["label"].get<std::string>()) + " مقابل " +
                      Escape(base["label"].get<std::string>()) + "</h2><div class=\"pair\"><div>";
    std::vector<Bar> squares;
    // The name comes from the first run's square at the same index; CompareRuns writes no more
    // entries than that run has squares. Times 100 turns a difference of shares into percentage
    // points: 0.031 against 0.027 gives 0.4.
    for (std::size_t i = 0; i < d["landingShareBySquare"].size(); ++i) {
        const double v = d["landingShareBySquare"][i].get<double>() * 100;
        squares.push_back({base["landings"]["squares"][i]["name"], v,
                           v >= 0 ? "#b91c1c" : "#0f766e", -1, -1, Figure(v, 2)});
    }
    out += "<h3>فرق حصة الوقوف لكل مربع (نقاط مئوية)</h3>" +
           page.Chart("diff-landings", BarChart("diff-landings", squares));
    out += "</div><div><h3>الانتصارات والطول</h3><table>" + Head({"", "الفرق"});
    for (std::size_t s = 0; s < d["winShareBySeat"].size(); ++s)
        out += "<tr><td>" + SeatLabel(s) + "</td>" +
               Cell(Signed(d["winShareBySeat"][s].get<double>(), 1, true)) + "</tr>";
    out += "<tr><td>وسيط الطول</td>" + Cell(Signed(d["length"]["median"].get<double>(), 1, false)) +
           "</tr>";
    out += "<tr><td>المئين ٩٠ للطول</td>" +
           Cell(Signed(d["length"]["p90"].get<double>(), 1, false)) + "</tr></table>";
    std::vector<Bar> rent;
    // Walks the first run's groups rather than the differences, to keep their order and take label
    // and colour from them. The contains test is needed because a group found in only one run has
    // no difference, and reading a missing key of a const JSON object is undefined.
    for (const json& g : base["rent"])
        if (d["rentPerGameByGroup"].contains(g["group"].get<std::string>()))
            rent.push_back({g["label"],
                            d["rentPerGameByGroup"][g["group"].get<std::string>()].get<double>(),
                            g["colour"], -1, -1, ""});
    out += "<h3>فرق الإيجار لكل لعبة حسب المجموعة</h3>" +
           page.Chart("diff-rent", BarChart("diff-rent", rent));
    out += "<h3>فرق الأفعال لكل لعبة</h3><table>" + Head({"الفعل", "الفرق"});
    for (const auto& [key, value] : d["actionsPerGame"].items())
        out += "<tr><td>" + ActionLabel(key) + "</td>" +
               Cell(Signed(value.get<double>(), 2, false)) + "</tr>";
    return out + "</table></div></div></section>";
}

// Games, seeds and seats are those of the first run; a second run adds only its label.
std::string Header(const json& summary) {
    const json& run = summary["runs"][0];
    std::string out = "<header><h1>تقرير توازن اللوحة</h1><p>" +
                      Figure(run["games"].get<double>()) + " لعبة بالبذور من " +
                      Figure(double(run["firstSeed"].get<std::uint64_t>())) + " إلى " +
                      Figure(double(run["lastSeed"].get<std::uint64_t>())) + "، المقاعد " +
                      Escape(run["seats"].get<std::string>()) +
                      "، المحتوى: " + Escape(run["label"].get<std::string>());
    if (summary["runs"].size() > 1)
        out += " مقابل " + Escape(summary["runs"][1]["label"].get<std::string>());
    return out + "</p></header>";
}

// Appends in page order, which also sets the order in which sections enter their ids: the table's
// first two sections, the board, the other sections, then the differences.
std::string Draw(Page& page, const json& summary, const std::vector<std::string>& heatPng) {
    const json& runs = summary["runs"];
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\"><head><meta charset=\"utf-8\">"
        "<title>تقرير توازن اللوحة</title><style>" +
        std::string(kStyle) + "</style></head><body>" + Header(summary) + "<main>";
    const Section sections[] = {{"الانتصارات حسب المقعد", "chart-wins", Wins},
                                {"طول اللعبة", "chart-length", Length},
                                {"الإيجار حسب المجموعة", "chart-rent", Rent},
                                {"النقد وصافي الثروة عبر الأدوار", "chart-money", Money},
                                {"أدوار الإفلاس", "chart-bankruptcy", Bankruptcies},
                                {"الأفعال في اللعبة", "chart-actions", Actions}};
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        out += DrawSection(page, runs, sections[i]);
        // The position of the board hangs on this index, so adding or moving a row near the top of
        // the table moves the board as well. It is no row itself because Landings also needs the
        // PNG bytes, which SectionFn has no parameter for.
        if (i != 1) continue;
        // The board comes after the length, across the whole page.
        out += "<section class=\"wide\"><h2>تكرار الوقوف على كل مربع</h2>";
        out += runs.size() > 1 ? "<div class=\"pair\">" : "<div>";
        // heatPng may be shorter than the list of runs; a run beyond its end is drawn with empty
        // bytes and gets the note instead.
        for (std::size_t r = 0; r < runs.size(); ++r)
            out += "<div>" +
                   (runs.size() > 1 ? "<h3>" + Escape(runs[r]["label"].get<std::string>()) + "</h3>"
                                    : "") +
                   Landings(page, runs[r],
                            runs.size() > 1 ? "chart-heat-" + std::to_string(r + 1) : "chart-heat",
                            r < heatPng.size() ? heatPng[r] : "") +
                   "</div>";
        out += "</div></section>";
    }
    if (summary.contains("differences")) out += Differences(page, summary);
    return out + "</main></body></html>\n";
}
}  // namespace

// The Page serves only to collect ids while drawing, and is dropped here.
std::string ReportPage(const json& summary, const std::vector<std::string>& heatPng) {
    Page page;
    return Draw(page, summary, heatPng);
}

std::vector<std::string> ChartIds(const json& summary) {
    Page page;
    // Any non-empty text makes Landings enter the picture's id, so the list is that of a page with
    // all its pictures. Two entries cover one run or a pair. The whole page is drawn for this,
    // which costs as much as ReportPage itself.
    Draw(page, summary, {"png", "png"});
    return page.ids;
}

}  // namespace aqar::report
