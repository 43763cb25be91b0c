// The desktop's file, font and print dialogs. Each Execute is true when the user confirmed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/common_dialogs.h"

namespace ui {
class Printer;
}

using FileFilters = std::vector<ui::FileFilter>;

class WLFileDialog {
public:
    // The path is changed only when a file is chosen. With `suggest` the dialog opens with it as its name.
    explicit WLFileDialog(std::string& path, std::string title = {}, bool suggest = false);
    virtual ~WLFileDialog() = default;

    // An empty list leaves "Any File".
    void SetFilter(const FileFilters& filters);
    void StartIn(std::string_view directory);
    // In the directory of that file, unless its name is empty.
    void StartBeside(std::string_view file);
    void AllowNewName() { request_.must_exist = false; }
    void AllowMultiple() { request_.multiple = true; }

    bool Execute();
    // Every file that was chosen, as full paths.
    const std::vector<std::string>& Paths() const { return paths_; }

protected:
    virtual std::vector<std::string> Ask(ui::FileRequest& request);

private:
    std::string& path_;
    ui::FileRequest request_;
    std::vector<std::string> paths_;
};

// Suggests the path that it is given, and asks before it delivers an existing file's.
class WLSaveFileDialog : public WLFileDialog {
public:
    explicit WLSaveFileDialog(std::string& path, std::string title = {})
        : WLFileDialog(path, std::move(title), true) {}

protected:
    std::vector<std::string> Ask(ui::FileRequest& request) override;
};

class WLFontDialog {
public:
    enum class Offer { AllFonts, FixedPitch };

    // Opens on the description, and puts the choice there.
    explicit WLFontDialog(ui::LogFont& font, Offer offer = Offer::AllFonts) : font_(font), offer_(offer) {}

    bool Execute();

private:
    ui::LogFont& font_;
    Offer offer_;
};

class WLPrintDialog {
public:
    WLPrintDialog();

    bool Execute();
    // What a WLPrinterDC is made from.
    const std::shared_ptr<ui::Printer>& Printer() const { return printer_; }

private:
    std::shared_ptr<ui::Printer> printer_;
};
