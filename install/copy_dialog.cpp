/*
 * Installs a list of files one by one from a timer while a modal dialog shows the progress. Each
 * tick installs the first remaining entry, adds its units to the gauge and starts the timer again,
 * so messages are handled between files. The dialog ends with OK on the tick that finds nothing
 * left, and with cancel at the first file that fails.
 */
#include "install/copy_dialog.h"

#include <algorithm>

#include "platform/ui/loop.h"
#include "winpp/ui/dialog.h"

namespace install {
namespace {

using namespace ui::layout;

enum { kGauge = 723, kFileName };

constexpr int kCopyTimer = 0xABF1;
constexpr int kCopyPeriodMilliseconds = 50;

const ui::DialogTemplate kCopyDialog{
    "DLGGUAGE", "Copying files", {form({label("Copying:"), value(kFileName, 30)}), gauge(kGauge, 44)}};

// One file for each tick of its timer, so that the gauge is painted in between.
class CopyDialog : public WLModalDialog {
public:
    CopyDialog(WLWin& owner, const Setup& setup, std::span<const ImageEntry> entries)
        : WLModalDialog(kCopyDialog, &owner), setup_(setup), remaining_(entries) {}

private:
    void OnReady() override { Proceed(); }
    // Reports every command as handled without acting on it, so none reaches the base class's
    // handling.
    bool OnCommand(int, int) override { return true; }

    void Proceed() {
        // Scales units to a percentage: 2500 of the 10000 units show as 25.
        ui::set_gauge(Item(kGauge), progress_ * 100 / kWholeProgress);
        if (!remaining_.empty()) SetItemText(kFileName, remaining_.front().destination);
        ui::set_timer(Handle(), kCopyTimer, kCopyPeriodMilliseconds);
    }

    bool OnTimer(int id) override {
        if (id != kCopyTimer) return false;
        // Stopped before the work because install_file can pause to ask the user, and a further
        // tick meanwhile would start the same entry again.
        ui::kill_timer(Handle(), kCopyTimer);
        if (remaining_.empty() || !install_file(setup_, remaining_.front())) {
            End(remaining_.empty() ? kResultOk : kResultCancel);
            return true;
        }
        // The units come from the list file and may add up to more than the whole, so the sum is
        // capped to keep the gauge at 100 or below.
        progress_ = std::min(progress_ + remaining_.front().units, kWholeProgress);
        remaining_ = remaining_.subspan(1);
        Proceed();
        return true;
    }

    const Setup& setup_;
    // A view of the caller's vector, which must stay unchanged while the dialog runs.
    std::span<const ImageEntry> remaining_;
    int progress_ = 0;
};

}  // namespace

bool copy_files(WLWin& owner, const Setup& setup, const std::vector<ImageEntry>& entries) {
    return CopyDialog(owner, setup, entries).Run();
}

}  // namespace install
