// levelreport CSV PNG: the level report's picture and summary. One panel per mode plots, level
// by level, how near the bot let the chains come to their holes (the shorter the bar, the
// harder the level), green for a win and red for a loss, the boss levels marked; the summary
// on standard output gives per mode the levels won, how the closest approach tightens and the
// bot's time per level, and fails (exit 1) when a level is lost, a strategy level takes the bot
// over four minutes or the strategy levels' median is over 1.5 times the adventure's.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The pace the strategy levels keep: none longer than four minutes for the bot.
constexpr int kLongestStrategyMs = 240000;

// Turns a CSV of played levels into a PNG and a text table. readRows parses the lines, and main
// groups them by mode, finds the largest approach over the whole report, and sorts each group by
// level. Each group then goes to panel for its bars and to average for its first and last levels.
// All panels share one scale, so bar heights compare across modes.
struct Row {
    std::string mode;
    int level = 0, won = 0, timeMs = 0, score = 0, shots = 0, closest = 0, boss = 0, bonusKinds = 0;
};

// The order here is the order of panels and summary lines. main counts four modes in both its
// image height and its loop, so keep them in step.
const char* const kModes[] = {"adventure", "puzzle", "strategy", "endless"};

std::vector<Row> readRows(const char* path) {
    std::vector<Row> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // rfind from position 0 matches only at the start, so this skips the header line and blank
        // ones.
        if (line.empty() || line.rfind("mode,", 0) == 0) continue;
        // With commas as spaces, >> splits the columns in the order of the reads below. An empty
        // column would vanish, leaving too few values, and a row is kept only if all nine are
        // read.
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        Row r;
        if (fields >> r.mode >> r.level >> r.won >> r.timeMs >> r.score >> r.shots >> r.closest >> r.boss >>
            r.bonusKinds)
            rows.push_back(r);
    }
    return rows;
}

// Averages closest over the half-open range from..to; an empty range gives 0 instead of dividing
// by zero.
double average(const std::vector<Row>& rows, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += rows[i].closest;
    return to > from ? sum / double(to - from) : 0;
}

void panel(cairo_t* cr, const std::vector<Row>& rows, const char* mode, double y0, double h, int maxClosest) {
    cairo_set_source_rgb(cr, 0.85, 0.93, 1.0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    cairo_move_to(cr, 16, y0 + 20);
    cairo_show_text(cr, mode);
    const double left = 120, width = 860, base = y0 + h - 20, top = y0 + 12;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, left, base + 0.5);
    cairo_line_to(cr, left + width, base + 0.5);
    cairo_stroke(cr);
    // Forty slots of 21.5 pixels: level 1 starts at x = 120 and level 40 ends at 980, the end of
    // the axis. Higher levels would fall outside it.
    const double slot = width / 40.0;
    for (const Row& r : rows) {
        const double x = left + (r.level - 1) * slot;
        // At a panel height of 150 the full bar is 118 pixels, so 300 out of a maximum of 600
        // gives 59. Negative approaches count as 0.
        double bar = (base - top) * std::max(0, r.closest) / std::max(1, maxClosest);
        // A chain that reached its hole comes 0 pixels near: a lost level keeps a stub of a
        // bar so its red still shows.
        if (!r.won) bar = std::max(bar, 6.0);
        if (r.won) {
            cairo_set_source_rgb(cr, 0.35, 0.8, 0.45);
        } else {
            cairo_set_source_rgb(cr, 0.95, 0.3, 0.3);
        }
        // Cairo's y grows downwards, so the bar starts at its top edge, base - bar.
        cairo_rectangle(cr, x + 2, base - bar, slot - 4, bar);
        cairo_fill(cr);
        if (r.boss) {
            cairo_set_source_rgb(cr, 0.96, 0.72, 0.24);
            // The dot reaches 11 pixels above the bar; the 12 pixels left over the tallest bar
            // keep it inside the panel.
            cairo_arc(cr, x + slot / 2, base - bar - 7, 4, 0, 6.2832);
            cairo_fill(cr);
        }
        if (r.level % 5 == 0) {
            cairo_set_source_rgb(cr, 0.7, 0.8, 0.9);
            cairo_set_font_size(cr, 10);
            cairo_move_to(cr, x + 2, base + 13);
            cairo_show_text(cr, std::to_string(r.level).c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: levelreport REPORT.csv REPORT.png\n");
        return 2;
    }
    const std::vector<Row> all = readRows(argv[1]);
    std::map<std::string, std::vector<Row>> byMode;
    int maxClosest = 1;
    for (const Row& r : all) {
        byMode[r.mode].push_back(r);
        maxClosest = std::max(maxClosest, r.closest);
    }
    const int w = 1000, panelH = 150, h = 40 + 4 * panelH;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.03, 0.1, 0.22);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    cairo_move_to(cr, 16, 26);
    cairo_show_text(
        cr, "Closest approach of a chain to its hole, by level (shorter is harder; green won, red lost, gold boss)");

    int won = 0;
    std::map<std::string, double> medianTime;
    std::vector<std::string> faults;
    std::printf(
        "mode       levels  won  lost-levels          closest(min)  closest first10/last10  "
        "time(s) min/median/max\n");
    for (int m = 0; m < 4; ++m) {
        std::vector<Row>& rows = byMode[kModes[m]];
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.level < b.level; });
        panel(cr, rows, kModes[m], 40 + m * panelH, panelH, maxClosest);
        std::string lost;
        int modeWon = 0, least = 1 << 30;
        std::vector<double> seconds;
        for (const Row& r : rows) {
            modeWon += r.won;
            if (!r.won) lost += (lost.empty() ? "" : " ") + std::to_string(r.level);
            least = std::min(least, r.closest);
            seconds.push_back(r.timeMs / 1000.0);
            if (m == 2 && r.timeMs > kLongestStrategyMs)
                faults.push_back("strategy level " + std::to_string(r.level) + " takes the bot " +
                                 std::to_string(r.timeMs / 1000) + " s");
        }
        if (!lost.empty()) faults.push_back(std::string(kModes[m]) + " levels lost: " + lost);
        std::sort(seconds.begin(), seconds.end());
        const double median = seconds.empty() ? 0 : seconds[seconds.size() / 2];
        medianTime[kModes[m]] = median;
        won += modeWon;
        const size_t n = rows.size(), tenth = std::min<size_t>(10, n);
        std::printf("%-10s %6zu %4d  %-20s %12d  %9.0f / %-9.0f %7.0f / %.0f / %.0f\n", kModes[m], n, modeWon,
                    lost.empty() ? "-" : lost.c_str(), rows.empty() ? 0 : least, average(rows, 0, tenth),
                    average(rows, n - tenth, n), seconds.empty() ? 0 : seconds.front(), median,
                    seconds.empty() ? 0 : seconds.back());
    }
    std::printf("all        %6zu %4d\n", all.size(), won);
    if (medianTime["strategy"] > 1.5 * medianTime["adventure"])
        faults.push_back("the strategy levels' median time is over 1.5 times the adventure's");
    for (const std::string& f : faults) std::printf("FAULT: %s\n", f.c_str());
    cairo_surface_write_to_png(surface, argv[2]);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return faults.empty() ? 0 : 1;
}
