/*
 * Shows message boxes and the dialogs for files and fonts, and turns what the user picks into the
 * program's terms: an Answer, DOS paths or a LogFont. Each entry point returns at once with a safe
 * or empty result when is_started() is false. FileDialog serves both opening and saving: its
 * constructor fills it from the FileRequest, and Ask runs it until every chosen file has a DOS
 * path and writes the chosen filter back. Saving then asks before an existing file is replaced
 * and, on any answer but Yes, shows the same dialog again.
 */
#include "platform/ui/common_dialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include "platform/os/drives.h"
#include "platform/ui/desktop.h"
#include "platform/ui/qt/caption_room.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/icons.h"
#include "platform/ui/qt/modal.h"

namespace ui {

using namespace qt;

namespace {

using os::Answer;

constexpr QSize kBoxIconSize(40, 40);
constexpr QSize kFileDialogSize(760, 480);

struct Choice {
    Answer answer;
    const char* text;
};

constexpr Choice kOk{Answer::Ok, "OK"};
constexpr Choice kCancel{Answer::Cancel, "Cancel"};
constexpr Choice kYes{Answer::Yes, "&Yes"};
constexpr Choice kNo{Answer::No, "&No"};
constexpr Choice kRetry{Answer::Retry, "&Retry"};

// The first is the default.
std::vector<Choice> choices_of(os::Buttons buttons) {
    switch (buttons) {
    case os::Buttons::OkCancel: return {kOk, kCancel};
    case os::Buttons::AbortRetryIgnore:
        return {{Answer::Abort, "&Abort"}, kRetry, {Answer::Ignore, "&Ignore"}};
    case os::Buttons::YesNoCancel: return {kYes, kNo, kCancel};
    case os::Buttons::YesNo: return {kYes, kNo};
    case os::Buttons::RetryCancel: return {kRetry, kCancel};
    case os::Buttons::Ok: break;
    }
    // Reached for Ok and for a value outside the enum, so a box is never without a button.
    return {kOk};
}

QMessageBox::Icon icon_for(os::Icon icon) {
    switch (icon) {
    case os::Icon::Stop: return QMessageBox::Critical;
    case os::Icon::Question: return QMessageBox::Question;
    case os::Icon::Exclamation: return QMessageBox::Warning;
    case os::Icon::Information: return QMessageBox::Information;
    case os::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// For a desktop without an icon theme, where Qt's own pictures are small and blurred.
Picture picture_for(os::Icon icon) {
    switch (icon) {
    case os::Icon::Stop:
        return {R"(<svg viewBox="0 0 40 40"><circle cx="20" cy="20" r="18" fill="#d33"/>
            <path d="M13 13l14 14m0-14L13 27" stroke="#fff" stroke-width="4" stroke-linecap="round"/></svg>)"};
    case os::Icon::Question:
        return {R"(<svg viewBox="0 0 40 40"><circle cx="20" cy="20" r="18" fill="#27b"/>
            <path d="M14 15c0-7 12-7 12 0c0 4-6 4-6 8m0 7v.1" fill="none" stroke="#fff" stroke-width="4"
            stroke-linecap="round"/></svg>)"};
    case os::Icon::Exclamation:
        return {R"(<svg viewBox="0 0 40 40"><path d="M20 3l19 33H1z" fill="#fb2"/>
            <path d="M20 15v9m0 7v.1" stroke="#222" stroke-width="4" stroke-linecap="round"/></svg>)"};
    case os::Icon::Information:
        return {R"(<svg viewBox="0 0 40 40"><circle cx="20" cy="20" r="18" fill="#27b"/>
            <path d="M20 11v.1m0 7v11" stroke="#fff" stroke-width="4" stroke-linecap="round"/></svg>)"};
    case os::Icon::None: break;
    }
    return {};
}

// Qt takes the patterns from the parentheses that end a filter's name.
QString name_filter(const FileFilter& filter) {
    // Spaces and semicolons both separate patterns, and empty ones drop out: the name "Text
    // (*.TXT)" with the patterns "*.TXT; *.DOC" becomes "Text (*.txt *.doc)".
    QStringList patterns = to_qt(filter.patterns).toLower().replace(' ', ';').split(';', Qt::SkipEmptyParts);
    // In Qt "*.*" asks for a dot in the name and would hide the files without one.
    for (QString& pattern : patterns)
        if (pattern == "*.*") pattern = "*";
    return to_qt(filter.name).section('(', 0, 0).trimmed() + " (" + patterns.join(' ') + ")";
}

// Holds a reference to the request, which must outlive the dialog.
class FileDialog : public QFileDialog {
public:
    FileDialog(FileRequest& request, AcceptMode mode) : request_(request) {
        // accept and FitColumns look up child widgets that only Qt's own dialog has. The question
        // about overwriting is left to may_replace.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(mode);
        // When saving, or where a new name may be given, the file mode stays at Qt's default and
        // request.multiple has no effect.
        if (mode == AcceptOpen && request.must_exist)
            setFileMode(request.multiple ? ExistingFiles : ExistingFile);
        if (!request.title.empty()) setWindowTitle(to_qt(request.title));
        resize(kFileDialogSize);
        FitColumns();
        OfferFilters();
        OfferDrives();
        setDirectory(to_host_path(request.directory.empty() ? os::current_directory() : request.directory));
        // A name with a drive or directory is a DOS path and has to be mapped to the host's; a
        // bare name such as A.TXT is only decoded.
        const bool has_directory = request.name.find_first_of("\\/:") != std::string::npos;
        selectFile(has_directory ? to_host_path(request.name) : QFile::decodeName(request.name.c_str()));
    }

    // Runs until the user cancels or chooses only files that the program can name.
    std::vector<std::string> Ask() {
        while (run_stock_dialog(*this)) {
            // indexOf gives -1 for a filter that is not in the list, which becomes 0. The choice
            // is stored even when the paths are then refused, but not on cancel.
            request_.filter = std::max<int>(nameFilters().indexOf(selectedNameFilter()), 0);
            if (auto paths = ChosenPaths()) return *paths;
        }
        return {};
    }

protected:
    // The program shows DOS paths everywhere, so the user may well type one.
    void accept() override {
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        const std::string typed = QFile::encodeName(name->text()).toStdString();
        // Qt would take C:\DOCS\A.TXT for a plain file name, so a path with a drive that can be
        // mapped is replaced in the field before the base class reads it. Anything else stays as
        // typed.
        if (os::has_drive_prefix(typed) && os::host_path(typed)) name->setText(to_host_path(typed));
        QFileDialog::accept();
    }

private:
    // The name takes the room that the size, type and date leave it, so that they show whole.
    void FitColumns() {
        auto* details = findChild<QTreeView*>("treeView");
        if (!details) return;
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        // This sets every column, so the name's own mode has to come after it.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }

    void OfferFilters() {
        QStringList filters;
        for (const FileFilter& filter : request_.filters)
            filters.append(name_filter(filter));
        if (filters.isEmpty()) return;
        setNameFilters(filters);
        // An index outside the list falls back on the first filter.
        selectNameFilter(filters.value(request_.filter, filters.front()));
    }

    void OfferDrives() {
        QList<QUrl> places = {QUrl::fromLocalFile(QDir::homePath())};
        for (const char letter : os::drive_letters())
            places.append(QUrl::fromLocalFile(to_host_path(std::string(1, letter) + ":\\")));
        setSidebarUrls(places);
    }

    // All or nothing: the first file without a DOS path is reported, and nullopt makes Ask show
    // the dialog again.
    std::optional<std::vector<std::string>> ChosenPaths() const {
        std::vector<std::string> paths;
        for (const QString& file : selectedFiles()) {
            const auto path = to_dos_path(file);
            if (!path) {
                report_unusable_path(file, path.status());
                return std::nullopt;
            }
            paths.push_back(*path);
        }
        return paths;
    }

    FileRequest& request_;
};

// True at once when no such file exists; otherwise only a Yes counts as consent.
bool may_replace(const std::string& path, const QString& caption) {
    if (!QFileInfo::exists(to_host_path(path))) return true;
    return os::present({.caption = from_qt(caption),
                        .text = path + " already exists.\nDo you want to replace it?",
                        .buttons = os::Buttons::YesNo,
                        .icon = os::Icon::Exclamation,
                        .safe_default = true}) == Answer::Yes;
}

}  // namespace

os::Answer message_box(const os::MessageBox& box) {
    const Answer safe = os::safe_answer(box.buttons);
    if (!is_started()) return safe;
    if (box.beep) message_beep();
    QMessageBox dialog(icon_for(box.icon), box.caption.empty() ? "Error" : to_qt_shown(box.caption),
                       with_bare_line_feeds(to_qt_shown(box.text)));
    dialog.setTextFormat(Qt::PlainText);
    // One icon name stands for the whole theme: where it is missing, the drawn picture replaces
    // Qt's.
    if (box.icon != os::Icon::None && !QIcon::hasThemeIcon("dialog-warning"))
        dialog.setIconPixmap(icon_of(picture_for(box.icon)).pixmap(kBoxIconSize, dialog.devicePixelRatio()));

    // Stays the safe answer unless one of the buttons below turns out to have been clicked.
    Answer answer = safe;
    std::vector<std::pair<QPushButton*, Answer>> buttons;
    for (const Choice& choice : choices_of(box.buttons)) {
        // With one role for all, they keep their order in every style, as in the program's own dialogs.
        QPushButton* button = dialog.addButton(choice.text, QMessageBox::ActionRole);
        // buttons is empty only for the first choice, which is thus the default unless the caller
        // asked for the safe one.
        if (box.safe_default ? choice.answer == safe : buttons.empty()) dialog.setDefaultButton(button);
        if (choice.answer == safe) dialog.setEscapeButton(button);
        buttons.emplace_back(button, choice.answer);
    }
    // Qt makes the box's layout anew when its parts change, so the strut goes in once they are all there.
    keep_room_for_caption(dialog, *dialog.layout());
    run_stock_dialog(dialog);
    for (const auto& [button, meaning] : buttons)
        if (dialog.clickedButton() == button) answer = meaning;
    return answer;
}

std::vector<std::string> get_open_file_names(FileRequest& request) {
    if (!is_started()) return {};
    return FileDialog(request, QFileDialog::AcceptOpen).Ask();
}

std::optional<std::string> get_save_file_name(FileRequest& request) {
    if (!is_started()) return std::nullopt;
    // Made once, outside the loop, so that the directory and name are still there after a
    // replacement is refused.
    FileDialog dialog(request, QFileDialog::AcceptSave);
    for (;;) {
        const std::vector<std::string> paths = dialog.Ask();
        if (paths.empty()) return std::nullopt;
        if (may_replace(paths.front(), dialog.windowTitle())) return paths.front();
    }
}

std::optional<LogFont> choose_font(const LogFont& initial, bool fixed_pitch_only) {
    constexpr double kPointsPerInch = 72;
    if (!is_started()) return std::nullopt;
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::MonospacedFonts, fixed_pitch_only);
    const double pixels_per_point = dialog.logicalDpiY() / kPointsPerInch;
    QFont shown = face_of(Font(initial)).font;
    // setPointSize takes only sizes above 0, hence the lower bound.
    shown.setPointSize(std::max(1, qRound(QFontInfo(shown).pixelSize() / pixels_per_point)));
    dialog.setCurrentFont(shown);
    if (!run_stock_dialog(dialog)) return std::nullopt;

    const QFont chosen = dialog.selectedFont();
    // Fields that are not set below keep their values from initial.
    LogFont description = initial;
    description.face = from_qt(chosen.family());
    // By the Windows convention a negative height is that of the characters; a positive one would
    // be that of the whole cell.
    description.height = -qRound(chosen.pointSizeF() * pixels_per_point);
    description.weight = chosen.weight();
    description.italic = chosen.italic();
    return description;
}

}  // namespace ui
