/*
 * Keeps one set of statistics and one chart window for each sub-project, under its key.
 * open_report counts the records at the first opening and then makes, or finds again, a
 * ReportFrame with a ReportChart inside. The chart passes its commands to the frame, and both
 * painting and printing end in ReportFrame::Draw. The statistics stay as first counted until
 * close_all_reports drops them.
 */
#include "dbase/reports/report_window.h"

#include <map>

#include "dbase/queries/record_scan.h"
#include "dbase/reports/chart.h"
#include "dbase/reports/report_format_dialog.h"
#include "dbase/store/window_files.h"
#include "windoc/commands/command_ids.h"
#include "windoc/document/editor_settings.h"
#include "windoc/frame/document_frame.h"
#include "windoc/frame/pane_focus.h"
#include "windoc/frame/print_job.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dialog.h"
#include "winpp/ui/hourglass.h"

namespace dbase {
namespace {

constexpr char kCaption[] = "Report";
constexpr int kHelpReportWindow = 370;
constexpr int kLinesAboveChart = 7;
constexpr int kLinesAroundChart = 8;

constexpr ui::Picture kReportIcon{R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
    <path d="M2.5 2.5h19v19h-19z" fill="#fff" stroke="#46505c"/>
    <path d="M5 12h4v7h-4z" fill="#c8453b"/><path d="M10 6h4v13h-4z" fill="#2e9446"/>
    <path d="M15 9h4v10h-4z" fill="#3b78c4"/></svg>)"};

// The window is kept as a handle and looked up at each use, since the user may close it while the
// statistics remain.
struct ReportEntry {
    DayStatistics statistics;
    ui::Window window;
};

// Each frame refers to the statistics in its entry. A std::map doesn't move its entries when
// others are added, so the references hold until the entry is removed.
std::map<std::string, ReportEntry> open_reports;

class ReportFrame : public DocumentFrame {
public:
    ReportFrame(WLMDIFrame& main_frame, std::string key, const DayStatistics& statistics);

    // Shows every state again.
    void Refresh() {
        // A new format has all flags off, so this must run before the first painting. With three
        // states, flags 0 to 2 are set and the rest cleared; title and kind stay as they are.
        for (size_t state = 0; state < kMaxStates; ++state) {
            format_.shown[state] = state < statistics_.states.size();
        }
        ActiveView()->Invalidate();
    }

    void Draw(ui::Canvas& canvas, const ui::Rect& area, const ui::LogFont& font) const {
        draw_chart(canvas, area, font, statistics_, format_);
    }

    bool CanPaste() const override { return false; }

    bool OnCommand(int id, int code) override {
        switch (id) {
        case cmd::kReportFormat:
            // The dialog changes format_ only when it returns true, so there is nothing to repaint
            // otherwise.
            if (run_report_format_dialog(*this, key_, statistics_.states, format_))
                ActiveView()->Invalidate();
            return true;
        case cmd::kPrint: return Frame()->OnCommand(id, code);
        case cmd::kHelp: request_help(kHelpReportWindow); return true;
        default: return DocumentFrame::OnCommand(id, code);
        }
    }

    using DocumentFrame::Print;
    bool Print(WLTextPrinter& printer) override {
        if (!start_print_job(printer, GetTitle())) return false;
        const PageLayout& page = printer.Body();
        // The chart starts below seven lines and is eight lines shorter than the page: of 66 lines
        // it takes 58, which leaves one free at the bottom.
        const ui::Rect area =
            ui::Rect::At({page.left_margin * printer.CharWidth(), kLinesAboveChart * printer.LineHeight()},
                         {page.body_columns * printer.CharWidth(),
                          (printer.LinesPerPage() - kLinesAroundChart) * printer.LineHeight()});
        printer.SelectScreenFont(shared_font(SharedFont::Query).Description());
        // The font is read back from the printer's canvas because draw_chart wants its size in
        // that canvas's pixels. It is passed as a copy, which stays valid while draw_chart
        // replaces the canvas's tools.
        Draw(printer.Canvas(), area, ui::LogFont(printer.Canvas().tools.font.Description()));
        printer.NewFrame();
        return end_print_job(printer);
    }

private:
    std::string key_;
    const DayStatistics& statistics_;
    ReportFormat format_;
};

// The frame's view. It handles keys, mouse and focus itself and leaves commands, menu texts and
// drawing to the frame, which has the data.
class ReportChart : public WLWin {
public:
    explicit ReportChart(ReportFrame& frame) : WLWin(&frame, "QueryTitle"), frame_(frame) {
        SetFlags(kWinPrintable);
        Create();
    }

    bool OnCommand(int id, int code) override { return frame_.OnCommand(id, code); }

    bool OnKey(WLMessage& message) override {
        const std::optional<int> key = key_code_of(message);
        if (key == kKeyEnter) return OnCommand(cmd::kReportFormat, 0);
        // Of the keys that stand for commands only the one for help is taken; for others the
        // result is false.
        return key && app().Keys().Find(*key) == cmd::kHelp && OnCommand(cmd::kHelp, 0);
    }

    bool OnMouse(WLMessage& message) override {
        if (message.id != ui::WM_RBUTTONDOWN) return true;
        // The focus moves to this report before the menu opens. The menu belongs to this window,
        // so its choice arrives in OnCommand above.
        frame_.SetFocus();
        ui::track_popup_menu(popup_, ui::client_to_screen(Handle(), message.point), Handle());
        return true;
    }

    bool OnMessage(WLMessage& message) override {
        // Only takes note of the message; false leaves it to the usual handling.
        note_menu_loop(message);
        return false;
    }

    bool OnMenuSelect(int item, int flags, std::string_view text) override {
        return frame_.OnMenuSelect(item, flags, text);
    }

    bool OnSetFocus(WLWin*) override {
        // Paired with Lose in OnKillFocus.
        focus_.Gain(frame_, BarLayout::Report);
        return true;
    }

    bool OnKillFocus(WLWin*) override {
        focus_.Lose();
        return true;
    }

    bool OnSize(const ui::Rect&, ui::SizeKind) override {
        // The chart is scaled to the client area, so a new size changes all of it, not just the
        // uncovered part.
        Invalidate();
        return true;
    }

    bool OnPaint(WLPaintDC& dc) override {
        frame_.Draw(dc.Canvas(), ClientRect(), shared_font(SharedFont::Query).Description());
        return true;
    }

private:
    ReportFrame& frame_;
    PaneFocus focus_;
    ui::Menu popup_{{{cmd::kReportFormat, "&Format..."}, ui::separator(), {cmd::kPrint, "&Print"}}};
};

ReportFrame::ReportFrame(WLMDIFrame& main_frame, std::string key, const DayStatistics& statistics)
    : DocumentFrame("ReportFrame", main_frame, nullptr, nullptr),
      key_(std::move(key)),
      statistics_(statistics) {
    // The order matters: the icon has to be known when Create makes the window, the chart needs
    // the frame as its parent, and the last call lays out the view that was just added.
    CreateParams().icon = kReportIcon;
    SetUntitledName("Report " + key_);
    Create();
    SetActiveView(*new ReportChart(*this));
    OnSize(ClientRect(), ui::SIZE_RESTORED);
}

std::optional<DayStatistics> load_statistics(const ProjectRecord& project, int sub_project) {
    const WLHourglass hourglass;
    const auto database = open_record_database(project, sub_project, kCaption);
    if (!database) return std::nullopt;
    auto statistics = build_day_statistics(*database);
    // A failure gives nullopt before open_report has made an entry, so the next attempt reads the
    // records again.
    if (!check_scan(statistics.status(), project, kCaption)) return std::nullopt;
    return std::move(*statistics);
}

}  // namespace

bool open_report(const ProjectRecord& project, int sub_project) {
    const SubProjectEntry* entry = project.SubProjectAt(sub_project);
    auto* main_frame = dynamic_cast<WLMDIFrame*>(main_window());
    if (!entry || !main_frame) return false;
    const std::string key = sub_project_key(project.id, entry->id);
    if (!open_reports.contains(key)) {
        auto statistics = load_statistics(project, sub_project);
        if (!statistics) return false;
        open_reports[key].statistics = std::move(*statistics);
    }

    ReportEntry& report = open_reports[key];
    // The handle is empty for a new entry and outdated after the window was closed. In either
    // case, or if it leads to another kind of window, a new frame is made over the same
    // statistics.
    auto* frame = dynamic_cast<ReportFrame*>(GetWin(report.window));
    if (!frame) frame = new ReportFrame(*main_frame, key, report.statistics);
    report.window = frame->Handle();
    // Needed for a new frame, and in one that was already open it brings back states that its
    // format had hidden.
    frame->Refresh();
    frame->Activate();
    frame->ActiveView()->SetFocus();
    return true;
}

void close_all_reports() {
    for (const auto& [key, report] : open_reports) {
        // The frames go before the map is cleared because they refer to the statistics in it.
        if (WLWin* frame = GetWin(report.window)) frame->Destroy();
    }
    open_reports.clear();
}

}  // namespace dbase
