/*
 * Turns balance results into one SVG text, and writes that text as it is or rasterised through
 * librsvg and cairo. BalanceChartSvg first scans the levels of every skill for the axis range and
 * the time scale, since each later position depends on them. It then appends elements to a single
 * string in painting order: background, each panel's frame with its reference step, the skill
 * lines, and the legend, so later elements lie on top of earlier ones. Axes maps levels to x for
 * both panels, which keeps a level at the same place in each.
 */
#include "app/BalanceChart.h"

#include <algorithm>
#include <cairo.h>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <librsvg/rsvg.h>

namespace reelbay {

namespace {

constexpr int kWidth = 1200, kHeight = 1040;
constexpr double kLeft = 100, kRight = kWidth - 40, kPlotHeight = 360;
constexpr double kWinTop = 110, kTimeTop = 590; // the two panels' top edges
constexpr const char* kInk = "#5C3B1E";
constexpr const char* kGrid = "#E8D9B8";

// Expert leaves the switch and shares the final return, so a value outside the enum also gets a
// colour.
const char* ColourOf(BotSkill skill) {
    switch (skill) {
    case BotSkill::Random:
        return "#8E8E8E";
    case BotSkill::Novice:
        return "#E4572E";
    case BotSkill::Casual:
        return "#FF9F1C";
    case BotSkill::Expert:
        break;
    }
    return "#0B5C9E";
}

// printf onto the end of a string, however long the result (a line's path grows with the levels).
void Add(std::string& out, const char* format, ...) {
    // The compiler does not check arguments against a format it isn't told about, so each must
    // match its specifier: a double for %g and %f, an int for %d. That is why a caller passes 70.0
    // and not 70.
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it runs on a copy and leaves args fresh for the real
    // print.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length > 0) {
        const size_t at = out.size();
        // vsnprintf also writes a terminating zero. The string gets one extra character for it,
        // which the second resize cuts off again.
        out.resize(at + static_cast<size_t>(length) + 1);
        std::vsnprintf(out.data() + at, static_cast<size_t>(length) + 1, format, args);
        out.resize(at + static_cast<size_t>(length));
    }
    va_end(args);
}

// The level range and its mapping to x. With levels 1 to 11 each level is 106 pixels wide, so
// level 6 lands at 100 + 5/10 * 1060 = 630. A single level would divide by zero and goes to the
// middle instead. Fractional levels are accepted, because the steps reach half a level to either
// side.
struct Axes {
    int first = 1, last = 1;
    double X(double level) const {
        return last > first ? kLeft + (level - first) / (last - first) * (kRight - kLeft)
                            : (kLeft + kRight) / 2;
    }
};

// A panel's frame: grid lines at `ticks` (value, label) over 0..top, level ticks below.
void Panel(std::string& out, const Axes& axes, double panelTop, double top, const std::vector<double>& ticks,
           const char* unit, const char* title) {
    Add(out, "<text x=\"%g\" y=\"%g\" font-size=\"26\" font-weight=\"bold\">%s</text>\n", kLeft,
        panelTop - 22, title);
    for (double tick : ticks) {
        // SVG's y grows downwards, so values are taken off the panel's bottom edge: tick 25 of 100
        // in the upper panel is 110 + 360 - 90 = 380.
        const double y = panelTop + kPlotHeight - tick / top * kPlotHeight;
        Add(out, "<line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"%s\" stroke-width=\"2\"/>\n", kLeft,
            y, kRight, y, kGrid);
        Add(out, "<text x=\"%g\" y=\"%g\" font-size=\"18\" text-anchor=\"end\">%g%s</text>\n", kLeft - 10,
            y + 6, tick, unit);
    }
    for (int level = axes.first; level <= axes.last; ++level) {
        // Labels only the first level and multiples of five, so a range starting at 3 shows 3, 5,
        // 10 and so on.
        if (level != axes.first && level % 5 != 0)
            continue;
        const double x = axes.X(level), bottom = panelTop + kPlotHeight;
        Add(out, "<line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"%s\" stroke-width=\"2\"/>\n", x,
            bottom, x, bottom + 8, kInk);
        Add(out, "<text x=\"%g\" y=\"%g\" font-size=\"18\" text-anchor=\"middle\">%d</text>\n", x,
            bottom + 30, level);
    }
    Add(out, "<text x=\"%g\" y=\"%g\" font-size=\"18\" text-anchor=\"middle\">level</text>\n",
        (kLeft + kRight) / 2, panelTop + kPlotHeight + 56);
}

// One skill's line with a dot per level; levels without a value (`has` false) break the line.
template <class Value, class Has>
void Series(std::string& out, const Axes& axes, const SkillBalance& skill, double panelTop, double top,
            Value value, Has has) {
    const char* colour = ColourOf(skill.skill);
    std::string path;
    // Whether the previous level had a point. If not, the next one starts a new subpath with M, so
    // no line spans the gap. A point with gaps on both sides shows only as its dot.
    bool pen = false;
    for (const LevelBalance& b : skill.levels) {
        if (!has(b)) {
            pen = false;
            continue;
        }
        // The clamp keeps a value beyond the scale on the panel's edge; top must be above zero.
        const double y = panelTop + kPlotHeight - std::clamp(value(b) / top, 0.0, 1.0) * kPlotHeight;
        Add(path, "%c%.1f %.1f ", pen ? 'L' : 'M', axes.X(b.level), y);
        pen = true;
        Add(out, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"%s\"/>\n", axes.X(b.level), y, colour);
    }
    if (!path.empty())
        Add(out,
            "<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"3.5\" stroke-linejoin=\"round\"/>\n",
            path.c_str(), colour);
}

} // namespace

std::string BalanceChartSvg(const std::vector<SkillBalance>& skills) {
    // With no levels at all the range stays 1 to 1, and the frames are still drawn.
    Axes axes;
    int runs = 0;
    double longestLimit = 0;
    bool any = false;
    for (const SkillBalance& skill : skills)
        for (const LevelBalance& b : skill.levels) {
            // The first level seen replaces the default range. Otherwise a report on levels 10 to
            // 20 would still start its axis at 1.
            axes.first = any ? std::min(axes.first, b.level) : b.level;
            axes.last = any ? std::max(axes.last, b.level) : b.level;
            any = true;
            runs = std::max(runs, b.runs);
            longestLimit = std::max(longestLimit, static_cast<double>(b.maxGameTime));
        }
    // Rounded up to whole minutes, and at least 240 so the highest tick fits the panel: a longest
    // limit of 250 gives 300. It also keeps the divisions by timeTop away from zero.
    const double timeTop = std::max(240.0, std::ceil(longestLimit / 60.0) * 60.0);

    std::string out;
    Add(out,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
        "font-family=\"Comfortaa, sans-serif\" fill=\"%s\">\n",
        kWidth, kHeight, kWidth, kHeight, kInk);
    Add(out, "<rect width=\"%d\" height=\"%d\" fill=\"#FFF6E0\"/>\n", kWidth, kHeight);
    Add(out,
        "<text x=\"%g\" y=\"50\" font-size=\"32\" font-weight=\"bold\">Reel Bay balance: %d runs a "
        "level</text>\n",
        kLeft, runs);

    // The frame counts in percent and the win series below in fractions with a top of 1.0. Both
    // scales fill the same height, so 50 and 0.5 meet at y 290.
    Panel(out, axes, kWinTop, 100, {0, 25, 50, 75, 100}, "%", "Win rate");
    // What casual play is tuned to reach, as a dashed step.
    std::string target;
    // Each level adds a flat piece one level wide, and the L to the next piece draws the riser.
    // From level 9 to 10 the target falls from 0.98 to 0.55, so y goes from 117.2 to 272.
    for (int level = axes.first; level <= axes.last; ++level) {
        const double y = kWinTop + kPlotHeight - CasualWinRateTarget(level) * kPlotHeight;
        Add(target, "%c%.1f %.1f L%.1f %.1f ", level == axes.first ? 'M' : 'L', axes.X(level - 0.5), y,
            axes.X(level + 0.5), y);
    }
    Add(out,
        "<path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\" stroke-dasharray=\"8 6\" "
        "opacity=\"0.7\"/>\n",
        target.c_str(), ColourOf(BotSkill::Casual));

    Panel(out, axes, kTimeTop, timeTop, {0, 60, 120, 180, 240}, " s", "Median time to win");
    // Each level's time limit as a grey step: a win has to come under it.
    std::string limit;
    // Only the first skill's levels are read, hence the break: one grey step serves every line.
    for (const SkillBalance& skill : skills) {
        for (const LevelBalance& b : skill.levels) {
            const double y = kTimeTop + kPlotHeight - b.maxGameTime / timeTop * kPlotHeight;
            Add(limit, "%c%.1f %.1f L%.1f %.1f ", limit.empty() ? 'M' : 'L', axes.X(b.level - 0.5), y,
                axes.X(b.level + 0.5), y);
        }
        break;
    }
    if (!limit.empty())
        Add(out, "<path d=\"%s\" fill=\"none\" stroke=\"#9C8A6E\" stroke-width=\"2.5\"/>\n", limit.c_str());

    for (const SkillBalance& skill : skills) {
        Series(
            out, axes, skill, kWinTop, 1.0,
            [](const LevelBalance& b) { return b.runs > 0 ? static_cast<double>(b.wins) / b.runs : 0.0; },
            [](const LevelBalance& b) { return b.runs > 0; });
        // Levels without a win are left out here, as their median of 0 would look like an instant
        // win. The win rate above does plot them, at 0.
        Series(
            out, axes, skill, kTimeTop, timeTop,
            [](const LevelBalance& b) { return static_cast<double>(b.medianSecondsToWin); },
            [](const LevelBalance& b) { return b.wins > 0; });
    }

    // The legend: each skill, the casual target and the time limit.
    // Right-aligned, however many skills it names.
    constexpr double kLegendStep = 130;
    // Four skills start the legend at 1160 - 520 + 20 = 660, one skill at 1050.
    const double legendLeft = kRight - kLegendStep * static_cast<double>(skills.size()) + 20;
    double x = legendLeft;
    for (const SkillBalance& skill : skills) {
        Add(out, "<rect x=\"%g\" y=\"30\" width=\"28\" height=\"8\" rx=\"4\" fill=\"%s\"/>\n", x,
            ColourOf(skill.skill));
        // A string_view need not end in a zero, which %s relies on, so the name is copied into a
        // string.
        Add(out, "<text x=\"%g\" y=\"42\" font-size=\"20\">%s</text>\n", x + 36,
            std::string(NameOf(skill.skill)).c_str());
        x += kLegendStep;
    }
    // The note starts at x 730 at the latest, since a short legend would otherwise push it past
    // the right edge.
    Add(out,
        "<text x=\"%g\" y=\"%g\" font-size=\"16\">dashed: casual's target rate   grey: the level's time "
        "limit</text>\n",
        std::min(legendLeft, kRight - 430), 70.0);
    out += "</svg>\n";
    return out;
}

bool WriteBalanceChart(const std::filesystem::path& path, const std::vector<SkillBalance>& skills,
                       std::string& error) {
    const std::string svg = BalanceChartSvg(skills);
    std::string extension = path.extension().string();
    // tolower is undefined for negative values, hence the unsigned char. Lowering the case lets
    // .PNG count as PNG; every other extension, or none, gets SVG text.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png") {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << svg;
        // Closing flushes the buffer, so the check below catches a failed final write as well as a
        // failed open.
        file.close();
        if (!file) {
            error = "balance chart " + path.string() + ": cannot be written";
            return false;
        }
        return true;
    }

    // GLib expects an error pointer to start out null; g_clear_error accepts it whether or not it
    // was set.
    GError* failure = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure);
    if (!handle) {
        error = "balance chart: the drawing cannot be read: " +
                std::string(failure ? failure->message : "unknown");
        g_clear_error(&failure);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
    // The viewport equals the size the SVG declares, so one design unit becomes one pixel.
    const RsvgRectangle viewport{0, 0, kWidth, kHeight};
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &failure);
    cairo_destroy(cairo);
    g_object_unref(handle);
    if (!drawn) {
        error = "balance chart: the drawing cannot be drawn: " +
                std::string(failure ? failure->message : "unknown");
        g_clear_error(&failure);
        // The handle and the context are already released by now; the surface has to be freed on
        // each way out.
        cairo_surface_destroy(surface);
        return false;
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error =
            "balance chart " + path.string() + ": cannot be written (" + cairo_status_to_string(status) + ")";
        return false;
    }
    return true;
}

} // namespace reelbay
