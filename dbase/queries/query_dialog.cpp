/*
 * Lets the user compose a query and then runs it, leaving the matches in the sub-project's query
 * window file. QueryDialog holds the items in a ListEdit: a command takes the selection from the
 * list box, changes the items and fills the list box again. Saved queries come in through
 * LoadEntries and go out as the lines of Entries. run_query_dialog opens the database for its
 * field definitions, and once the dialog is confirmed, search opens it for scanning and returns
 * the path of the written file.
 */
#include "dbase/queries/query_dialog.h"

#include "dbase/queries/compare_dialog.h"
#include "dbase/queries/list_edit.h"
#include "dbase/queries/query_file.h"
#include "dbase/queries/setup_dialog.h"
#include "dbase/store/window_files.h"
#include "winpp/base/message.h"
#include "winpp/base/string_array.h"
#include "winpp/ui/hourglass.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kCaption[] = "Query";
constexpr int kHelpQuery = 363;

// clang-format off
const ui::DialogTemplate kQueryDialog{"DLGQUERY", "Query", {
    row({label("&Query:"), drop_list(kIdSetupList, 36), button(kIdSaveSetup, "Save &Query...")}),
    row({column({label("&Fields"), list(kIdFieldList, 22, 12)}),
         column({stretch(), button(kIdAddCondition, "Add Condition..."), button(kIdAnd, "And"), button(kIdOr, "Or"),
                 button(kIdNot, "Not"), stretch()}),
         column({label("&Conditions"), list(kIdColumnList, 40, 12)}),
         column({stretch(), button(kIdEditItem, "Edit"), button(kIdDeleteItem, "Delete"), button(kIdItemUp, "Up"),
                 button(kIdItemDown, "Down"), stretch()})}),
    buttons({ok("Search"), cancel(), help("Help")}),
}};
// clang-format on

class QueryDialog : public SetupDialog {
public:
    QueryDialog(WLWin* owner, const SubProject& target, const FieldDefs& fields)
        : SetupDialog(kQueryDialog, owner, kHelpQuery, {kQueryExtension, "Save Query"}, target.project,
                      target.index, fields) {}

    // No value means that the dialog was not confirmed. A confirmed query without items still
    // gives a list, though an empty one.
    std::optional<Query> Ask() { return Run() ? std::optional(query_.items) : std::nullopt; }

private:
    bool OnCommand(int id, int code) override {
        // A double-click takes on the id of the matching button, so that both run through the same
        // case below.
        if (id == kIdFieldList && code == ui::LBN_DBLCLK) id = kIdAddCondition;
        if (id == kIdColumnList && code == ui::LBN_DBLCLK) id = kIdEditItem;
        // ListEdit works on its own selection, so the row must be copied before any command acts.
        // ShowItems hands the changed selection back to the list box.
        query_.selection = SelectedRow(kIdColumnList);
        switch (id) {
        case kIdAnd: Add({QueryOp::OpAnd}); break;
        case kIdOr: Add({QueryOp::OpOr}); break;
        case kIdNot: Add({QueryOp::OpNot}); break;
        case kIdAddCondition: AddCondition(); break;
        case kIdEditItem: EditCondition(); break;
        case kIdDeleteItem: query_.Remove(); break;
        case kIdItemUp: query_.Move(-1); break;
        case kIdItemDown: query_.Move(1); break;
        // Returns without ShowItems, since the items are not changed here.
        default: return SetupDialog::OnCommand(id, code);
        }
        ShowItems();
        return true;
    }

    // The new item goes after the selected one and becomes the selection, so items added in a row
    // keep their order. With A and B listed and A selected, adding X and then Y gives A, X, Y, B.
    void Add(const QueryNode& node) { query_.Insert(make_query_item(node, Fields())); }

    void AddCondition() {
        const FieldAccessor* field = SelectedField();
        if (!field) return;
        // A condition on a user field starts out with whoever runs the query, which keeps a shared
        // query useful to others.
        const char* value = field->kind == FieldKind::User ? kCurrentUserValue : "";
        if (const std::optional<QueryNode> node = run_compare_dialog(this, *field, value)) Add(*node);
    }

    void EditCondition() {
        QueryItem* item = query_.Selected();
        // "And", "Or" and "Not" have neither a field nor a value to edit, so Edit leaves them
        // alone.
        if (!item || !item->node.IsCondition()) return;
        if (const auto node = run_compare_dialog(this, Fields()[item->node.field], item->node.value))
            *item = make_query_item(*node, Fields());
    }

    void LoadEntries(const Lines& entries) override {
        // Replaces the whole ListEdit, which also puts the selection back to the first item.
        query_ = {parse_query(entries, Fields())};
        ShowItems();
    }

    // The lines are in the form that LoadEntries parses. ShowItems displays the same lines.
    Lines Entries() const override {
        Lines lines;
        for (const QueryItem& item : query_.items)
            lines.push_back(item.text);
        return lines;
    }

    void ShowItems() {
        FillList(kIdColumnList, StringArray(Entries()), query_.selection);
        // A query without items can't be saved as a setup.
        EnableItem(kIdSaveSetup, !query_.items.empty());
    }

    ListEdit<QueryItem> query_;
};

std::optional<std::string> search(const Query& query, const SubProject& target, const UserDatabase& users) {
    const auto database = target.OpenToScan(kCaption);
    if (!database) return std::nullopt;
    const os::Result<std::string> path =
        ensure_window_file(target.project.id, target.Id(), target.index, kQueryWindowExtension);
    // Carries a failure of either step, finding the file or running the query, down to the one
    // warning below.
    os::Status status = path.status();
    if (path) {
        // Confined to this block so that the hourglass is gone before the warning appears.
        const WLHourglass hourglass;
        // The temporary field table lasts until run_query returns, which is as long as the
        // evaluator inside refers to it.
        status = run_query(*path, query, build_field_table(database->Fields()), *database, users);
    }
    if (status) return *path;
    warning_box(kCaption, "Can't search '%s': %s.", target.project.name.c_str(), status.Text());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> run_query_dialog(WLWin* owner, const SubProject& target,
                                            const UserDatabase& users) {
    // Stays open until the function returns, and so through both the dialog and the search.
    const auto database = target.Open(kCaption);
    const std::optional<Query> query =
        database ? QueryDialog(owner, target, database->Fields()).Ask() : std::nullopt;
    return query ? search(*query, target, users) : std::nullopt;
}

}  // namespace dbase
