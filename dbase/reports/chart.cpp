// From the top: legend, title, the plot with its value axis, the periods' labels and their unit. Lengths are
// given in screen pixels and scaled to the canvas; where a text needs more room than they leave, it gets it.
#include "dbase/reports/chart.h"

#include <algorithm>
#include <cmath>

#include "winpp/base/text.h"

namespace dbase {
namespace {

using ui::rgb;

// Indexed by the state's number, kUncategorized included, so that legend, bars and lines agree on
// a colour.
constexpr ui::Color kStateColors[kMaxStates + 1] = {
    rgb(0, 0, 0),     rgb(255, 0, 0),     rgb(0, 255, 0), rgb(255, 255, 0), rgb(0, 0, 255), rgb(255, 0, 255),
    rgb(0, 255, 255), rgb(128, 0, 0),     rgb(0, 128, 0), rgb(128, 128, 0), rgb(0, 0, 128), rgb(128, 0, 128),
    rgb(0, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0),   rgb(0, 0, 0),     rgb(0, 128, 0),
};

constexpr double kScreenDotsPerInch = 96;
constexpr int kEmptyChartSize = 5;
constexpr int kAxisLeft = 77;
constexpr int kLegendSlot = 70;
constexpr int kSampleLeft = 12;
constexpr int kSampleRight = 20;
constexpr int kNameLeft = 22;
constexpr int kLineWidth = 3;
constexpr int kShortTick = 4;
constexpr int kLongTick = 8;
constexpr int kGap = 2;
constexpr int kRoomBelowAxis = 12;
constexpr int kRoomBelowTitle = 10;
constexpr int kLabelledPeriods = 8;
constexpr double kPlotShare = 0.95;
constexpr char kValueUnit[] = "Reports";

// The constructor settles what is plotted and how large it gets. Draw then sets top_, base_, left_
// and spacing_, which X and Y read, so nothing in the plot can be placed before that. The format
// and the statistics' state names are held by reference and must outlive the chart.
class Chart {
public:
    Chart(ui::Canvas& canvas, const ui::Rect& area, const DayStatistics& statistics,
          const ReportFormat& format)
        : canvas_(canvas),
          area_(area),
          format_(format),
          names_(statistics.states),
          periods_(build_periods(statistics, format.Length())),
          text_height_(canvas.Metrics().height) {
        for (int state = 0; state <= kUncategorized; ++state) {
            if (format.Shows(state)) states_.push_back(state);
        }
        // Reads periods_ and states_, so it has to come after both are filled.
        largest_ = LargestValue();
    }

    void Draw(const ui::LogFont& font) {
        const int legend_bottom = DrawLegend();
        DrawTitle(font, legend_bottom);
        // The title takes two text heights, as its font is doubled, and half a height more
        // separates it from the plot. With a text height of 16 at 96 dots per inch, the plot
        // begins 40 + 10 pixels below the legend.
        top_ = legend_bottom + text_height_ * 5 / 2 + Dots(kRoomBelowTitle);
        // Two lines of text go below the axis: the periods' labels and their unit.
        base_ = area_.bottom - 2 * text_height_ - Dots(kRoomBelowAxis);
        const int labels = canvas_.TextWidth(kValueUnit) + canvas_.TextWidth(std::to_string(largest_));
        // The unit's name and the widest number stand side by side left of the axis. If they
        // measure 50 and 30 pixels at 96 dots per inch, 80 + 20 exceeds the usual 77 and the axis
        // moves to 100.
        left_ = area_.left + std::max(Dots(kAxisLeft), labels + Dots(2 * kLongTick + 2 * kGap));
        // Without periods the axis still gets five slots, which keeps the division below from
        // being by zero.
        const size_t slots = periods_.empty() ? kEmptyChartSize : periods_.size();
        spacing_ = (area_.right - left_) * kPlotShare / static_cast<double>(slots);
        // An area too small for a plot shows just the legend and title. This also keeps Y's scale
        // upright and the division by spacing_ in DrawPeriodAxis valid.
        if (base_ <= top_ || spacing_ <= 0) return;

        format_.IsCumulative() ? DrawBars() : DrawLines();
        // Set again because DrawLines leaves the last state's colour and width in the pen. The
        // axes come last so that they lie over the bars and lines.
        canvas_.tools.pen = {ui::kBlack, Dots(1)};
        DrawValueAxis();
        DrawPeriodAxis(slots);
    }

private:
    // At 96 dots per inch a length stays as it is; at 300, 77 becomes 241.
    int Dots(int pixels) const {
        return static_cast<int>(std::lround(pixels * canvas_.DotsPerInch() / kScreenDotsPerInch));
    }
    // The left edge of a period.
    int X(size_t period) const { return left_ + static_cast<int>(spacing_ * static_cast<double>(period)); }
    // Zero lies on base_ and largest_ on top_, as y grows downwards. With top_ 100, base_ 300 and
    // largest_ 40, a value of 10 is drawn at 250. The product is taken in 64 bits because height
    // times value may exceed an int.
    int Y(int value) const { return base_ - static_cast<int>(int64_t{base_ - top_} * value / largest_); }

    void Centred(int x, int top, const std::string& text) {
        canvas_.TextOut({x - canvas_.TextWidth(text) / 2, top}, text);
    }

    // Bars are stacked, so their height is the sum over the shown states, while lines need only
    // the largest single value: 2, 3 and 4 give 9 for bars and 4 for lines. An empty chart gives
    // 5, never 0, because Y divides by the result.
    int LargestValue() const {
        int largest = 0;
        for (const Period& period : periods_) {
            int height = 0;
            for (const int state : states_) {
                height = (format_.IsCumulative() ? height : 0) + plotted_value(format_, period, state);
                largest = std::max(largest, height);
            }
        }
        return largest == 0 ? kEmptyChartSize : largest;
    }

    // Returns its bottom.
    int DrawLegend() {
        ui::Point at{area_.left, area_.top + text_height_ / 2};
        for (const int state : states_) {
            // A format may have flags set for more states than the field has choices; those have
            // no name to show.
            if (state != kUncategorized && static_cast<size_t>(state) >= names_.size()) continue;
            const std::string name = state == kUncategorized ? "Uncategorized" : names_[state];
            const int width = std::max(Dots(kLegendSlot), Dots(kNameLeft) + canvas_.TextWidth(name));
            // The first name in a row is never moved down, so one that is wider than the area
            // doesn't leave an empty row above it.
            if (at.x > area_.left && at.x + width > area_.right) at = {area_.left, at.y + text_height_};
            const int middle = at.y + text_height_ / 2;
            canvas_.tools.pen = {kStateColors[state], Dots(kLineWidth)};
            canvas_.Line({at.x + Dots(kSampleLeft), middle}, {at.x + Dots(kSampleRight - kGap), middle});
            canvas_.TextOut({at.x + Dots(kNameLeft), at.y}, name);
            at.x += width;
        }
        return at.y + text_height_;
    }

    void DrawTitle(ui::LogFont font, int top) {
        const ui::Font normal = canvas_.tools.font;
        font.height *= 2;
        canvas_.tools.font = ui::Font(font);
        // The metrics are now those of the doubled font. The normal one must be put back
        // afterwards, since all later text is measured and drawn with it.
        canvas_.DrawText({area_.left, top, area_.right, top + canvas_.Metrics().height}, format_.title,
                         ui::Align::Center);
        canvas_.tools.font = normal;
    }

    void DrawValueAxis() {
        // Labels stand at the largest power of ten that is below largest_, or at every 1, and
        // ticks at a tenth of that. For 250 the labels are 0, 100 and 200, with a tick at every
        // 10. The steps are 64 bits wide because 10 * label_step can pass the range of an int.
        int64_t label_step = 1;
        while (largest_ > 10 * label_step) {
            label_step *= 10;
        }
        const int64_t tick_step = std::max<int64_t>(label_step / 10, 1);
        for (int64_t step = 0; step <= largest_; step += tick_step) {
            const int value = static_cast<int>(step);
            const bool labelled = step % label_step == 0;
            canvas_.Line({left_ - Dots(labelled ? kLongTick : kShortTick), Y(value)}, {left_, Y(value)});
            if (!labelled) continue;
            const std::string label = std::to_string(value);
            canvas_.TextOut(
                {left_ - Dots(kLongTick + kGap) - canvas_.TextWidth(label), Y(value) - text_height_ / 2},
                label);
        }
        canvas_.Line({left_, base_}, {left_, top_});
        canvas_.TextOut({area_.left + Dots(kGap), (top_ + base_ - text_height_) / 2}, kValueUnit);
    }

    std::string Label(const Period& period) const {
        return format_.Length() == PeriodLength::Week
                   ? format_text("%d:%d", period.year % 100, period.number)
                   : format_text("%d/%d", period.number, period.year % 100);
    }

    // A period's tick is at its right edge, where a line has its point; the label of a bar stands under the
    // bar.
    void DrawPeriodAxis(size_t slots) {
        // The number of periods that one label covers at its widest: 40 pixels at a spacing of 15
        // give 3. With 50 periods the other limit, 50 / 8 = 6, is larger and wins. The 1 keeps the
        // remainder below from dividing by zero when there are few periods.
        const auto crowded = static_cast<size_t>(std::ceil(canvas_.TextWidth("00:000") / spacing_));
        const size_t label_step = std::max({periods_.size() / kLabelledPeriods, crowded, size_t{1}});
        for (size_t index = 0; index < periods_.size(); ++index) {
            const bool labelled = index % label_step == 0;
            const int x = format_.IsCumulative() ? (X(index) + X(index + 1)) / 2 : X(index + 1);
            canvas_.Line({x, base_}, {x, base_ + Dots(labelled ? kLongTick : kShortTick)});
            if (labelled) Centred(x, base_ + Dots(kLongTick), Label(periods_[index]));
        }
        canvas_.Line({left_, base_}, {X(slots), base_});
        Centred((left_ + X(slots)) / 2, base_ + Dots(kLongTick) + text_height_,
                format_.Length() == PeriodLength::Week ? "Weeks" : "Months");
    }

    void DrawBars() {
        for (size_t index = 0; index < periods_.size(); ++index) {
            const int right = X(index + 1);
            // Where periods are narrower than the gap, the bar is still one pixel wide.
            const int left = std::min(X(index) + Dots(kGap), right - 1);
            int below = 0;
            for (const int state : states_) {
                const int above = below + plotted_value(format_, periods_[index], state);
                const ui::Rect bar{left, Y(above), right, Y(below)};
                // A piece of two pixels or less isn't drawn, but it still counts in below, so the
                // pieces above it keep their height.
                if (bar.Height() > kGap) canvas_.FillRect(bar, kStateColors[state]);
                below = above;
            }
        }
    }

    void DrawLines() {
        for (const int state : states_) {
            // The line starts at the origin. That extra point makes points.size() one more than
            // the period's index, which puts each value at its period's right edge.
            std::vector<ui::Point> points{{left_, base_}};
            for (const Period& period : periods_) {
                points.push_back({X(points.size()), Y(plotted_value(format_, period, state))});
            }
            canvas_.tools.pen = {kStateColors[state], Dots(kLineWidth)};
            canvas_.Polyline(points);
        }
    }

    ui::Canvas& canvas_;
    ui::Rect area_;
    const ReportFormat& format_;
    const std::vector<std::string>& names_;
    std::vector<Period> periods_;
    std::vector<int> states_;  // those that are shown
    int text_height_;
    int largest_ = 0;
    // The plot.
    int left_ = 0;
    int top_ = 0;
    int base_ = 0;
    double spacing_ = 0;
};

}  // namespace

// A rate counts the records that entered the state during the period; the other kinds take those
// that were in it at the period's end.
int plotted_value(const ReportFormat& format, const Period& period, int state) {
    return (format.IsRate() ? period.entered : period.in_state)[state];
}

void draw_chart(ui::Canvas& canvas, const ui::Rect& area, const ui::LogFont& font,
                const DayStatistics& statistics, const ReportFormat& format) {
    // The states' colours are chosen for white paper, whatever the desktop's are.
    canvas.FillRect(area, ui::kWhite);
    // Chart measures the text height in its constructor, so the font has to be selected before it
    // is made.
    canvas.tools = {.font = ui::Font(font)};
    Chart(canvas, area, statistics, format).Draw(font);
}

}  // namespace dbase
