#include "dbase/records/log_dialog.h"

#include "dbase/records/record_ids.h"
#include "dbase/team/team_dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kCaption[] = "View Log";

// clang-format off
const ui::DialogTemplate kLogDialog{"DLGLOGVIEW", kCaption, {
    form({label("Project:"), value(kIdLogProject, 42), label("Record:"), value(kIdLogRecord, 10)}),
    multi_edit(kIdLogText, 90, 12).With(ui::ES_READONLY),
    buttons({ok("Close"), help()}),
}};
// clang-format on

}  // namespace

void view_log(WLWin* parent, const RecordContext& context, int record_index, TextId log) {
    std::string text;
    if (!accepted(context.Load(log, text, kCantReadLog), kCaption)) return;
    std::string title = context.Title();
    std::string index = std::to_string(record_index);
    WLModalDialog(kLogDialog, parent, kHelpRecordLog,
                  {make_static(kIdLogProject, title), make_static(kIdLogRecord, index),
                   make_multi_edit(kIdLogText, text), make_button(kIdOk).Focus()})
        .Run();
}

}  // namespace dbase
