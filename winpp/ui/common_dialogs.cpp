/*
 * Lets the user pick files, a font or a printer, and leaves the caller's path or font alone when
 * nothing is chosen. WLFileDialog collects its settings in request_, and Execute passes them to
 * the virtual Ask, which the save dialog overrides. An empty list from Ask means that nothing was
 * chosen.
 */
#include "winpp/ui/common_dialogs.h"

#include "platform/ui/printer.h"
#include "winpp/base/path.h"

WLFileDialog::WLFileDialog(std::string& path, std::string title, bool suggest) : path_(path) {
    request_.title = std::move(title);
    request_.filters = {{"Any File (*.*)", "*.*"}};
    if (!suggest) return;
    request_.name = file_name_part(path);
    // C:\DOC\A.TXT suggests A.TXT and starts in its directory; a bare A.TXT equals its name part
    // and sets no directory.
    if (request_.name != path) StartBeside(path);
}

void WLFileDialog::SetFilter(const FileFilters& filters) {
    if (!filters.empty()) request_.filters = filters;
}

void WLFileDialog::StartIn(std::string_view directory) {
    request_.directory = directory;
    // A bare drive would mean its current directory.
    if (directory.ends_with(':')) request_.directory += '\\';
}

void WLFileDialog::StartBeside(std::string_view file) {
    if (!file.empty()) StartIn(directory_part(canonical_path(file)));
}

bool WLFileDialog::Execute() {
    // Replaces the paths of an earlier run even on cancel, while path_ keeps its text.
    paths_ = Ask(request_);
    if (paths_.empty()) return false;
    path_ = paths_.front();
    return true;
}

std::vector<std::string> WLFileDialog::Ask(ui::FileRequest& request) {
    return ui::get_open_file_names(request);
}

std::vector<std::string> WLSaveFileDialog::Ask(ui::FileRequest& request) {
    if (const std::optional<std::string> path = ui::get_save_file_name(request)) return {*path};
    return {};
}

bool WLFontDialog::Execute() {
    const std::optional<ui::LogFont> chosen = ui::choose_font(font_, offer_ == Offer::FixedPitch);
    if (chosen) font_ = *chosen;
    return chosen.has_value();
}

WLPrintDialog::WLPrintDialog() : printer_(std::make_shared<ui::Printer>()) {}

bool WLPrintDialog::Execute() {
    return printer_->Choose();
}
