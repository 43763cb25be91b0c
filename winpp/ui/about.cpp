/*
 * Fills and shows two information boxes, one about the program and its host, the other about the
 * heap. The About box is built from a template whose labels are empty; OnInitDialog puts the texts
 * in when the dialog is set up. Both boxes go through app() for the program's name or arguments,
 * so they need a live application object.
 */
#include "winpp/ui/about.h"

#include "platform/ui/desktop.h"
#include "winpp/base/heap.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dialog.h"

namespace {

using namespace ui::layout;

// The numbers run on from each given value, so kNotice is 561 and kResources 570; none of them
// equals an id in commands.h.
enum AboutItem { kProduct = 559, kVersion, kNotice, kSystem = 567, kProcessor, kMemory, kResources };

const ui::DialogTemplate kAboutDialog{"DLGABOUT",
                                      "About",
                                      {
                                          label(kProduct, "").With(ui::SS_CENTER | ui::SS_NOPREFIX).Width(40),
                                          label(kVersion, "").With(ui::SS_CENTER | ui::SS_NOPREFIX),
                                          label(kNotice, "").With(ui::SS_CENTER | ui::SS_NOPREFIX),
                                          group("System", {label(kSystem, ""), label(kProcessor, ""),
                                                           label(kMemory, ""), label(kResources, "")}),
                                          buttons({ok()}),
                                      }};

class AboutDialog : public WLModalDialog {
public:
    // Keeps views, not copies: the caller's texts must last until Execute returns.
    AboutDialog(WLWin* parent, std::string_view product, std::string_view version, std::string_view notice)
        : WLModalDialog(kAboutDialog, parent), product_(product), version_(version), notice_(notice) {}

private:
    void OnInitDialog() override {
        const ui::SystemFigures host = ui::system_figures();
        SetText("About " + app().Options().name);
        SetItemText(kProduct, product_);
        SetItemText(kVersion, version_);
        SetItemText(kNotice, notice_);
        HideItem(kNotice, notice_.empty());
        // The minor version is padded to two digits: 4 and 5 show as 4.05.
        SetItemText(kSystem,
                    format_text("%s %d.%02d", host.system.c_str(), host.major_version, host.minor_version));
        SetItemText(kProcessor, format_text("%s: %s mode", host.processor.c_str(), "Enhanced"));
        SetItemText(kMemory, format_text("Memory: %ld KB", static_cast<long>(host.free_memory_kb)));
        SetItemText(kResources, format_text("Resources: %d%%", host.free_resources_percent));
    }

    std::string_view product_;
    std::string_view version_;
    std::string_view notice_;
};

}  // namespace

void show_about_dialog(WLWin* parent, std::string_view product, std::string_view version,
                       std::string_view notice) {
    if (!AboutDialog(parent, product, version, notice).Execute()) ui::message_beep();
}

void show_heap_status() {
    // front() needs the program's path that WLApp::Init puts there; before Init the list is empty.
    warning_box("Heap Status", "Program: %s\nCommand line: %s\n\nHeap blocks: %u\nStorage used: %ld",
                app().Arguments().front().c_str(), app().CommandLine().c_str(),
                static_cast<unsigned>(heap_block_count()), static_cast<long>(heap_requested_bytes()));
}
