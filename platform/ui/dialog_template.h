// Dialog templates: nested rows, columns and grids of items, which the layer lays out in any font.
//
//     using namespace ui::layout;
//     const ui::DialogTemplate kFindDialog{"DLGFIND", "Find", {
//         form({label("Fi&nd:"), combo(kPattern, 36)}),
//         group("Options", {check(kMatchCase, "&Match case"), check(kRegExp, "&Regular expression")}),
//         buttons({ok("&Fwd"), button(kBack, "&Back"), cancel(), help()}),
//     }};
//
// Widths are in characters and heights in lines; both are minimums. Tab order is the order written.
// A label's mnemonic leads to the item after it. Hidden items take no room, so alternatives can share
// a row. A dialog with a list or a multi-line edit can be resized, and they take the extra room.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

struct DialogItem {
    enum class Shape { Control, Row, Column, Grid, Group, ButtonRow, ButtonColumn, Stretch };

    Shape shape = Shape::Control;
    WindowKind kind = WindowKind::Static;
    int id = 0;
    std::string text;
    Style style = WS_VISIBLE;
    int width = 0;
    int lines = 0;
    int columns = 0;  // of a grid
    std::vector<int> tab_stops;
    std::vector<DialogItem> items;

    DialogItem With(Style more) const;  // edit(kPassword, 12).With(ui::ES_PASSWORD)
    DialogItem Width(int characters) const;
    // Tab stops of a list, in quarters of a character; a column widens where a text needs it. Without
    // them the tabs are 8 characters apart.
    DialogItem Tabs(std::vector<int> stops) const;
    DialogItem Hidden() const;
    DialogItem Disabled() const;
};

// Each template that exists is on a list, so that checks can reach every dialog of a program.
struct DialogTemplate {
    DialogTemplate(std::string name, std::string caption, std::vector<DialogItem> items);
    DialogTemplate(const DialogTemplate& other);
    DialogTemplate& operator=(const DialogTemplate& other) = default;
    ~DialogTemplate();

    std::string name;  // becomes the window's class
    std::string caption;
    std::vector<DialogItem> items;  // a column
};

// The templates that exist now, in the order they were made.
std::vector<const DialogTemplate*> existing_dialog_templates();

namespace layout {

using Items = std::vector<DialogItem>;

DialogItem row(Items items);
DialogItem column(Items items);
DialogItem grid(int columns, Items items);           // filled row by row
DialogItem form(Items items);                        // a grid of label, field, label, field ...
DialogItem group(std::string caption, Items items);  // a column in a box
DialogItem group(int id, std::string caption, Items items);
DialogItem buttons(Items items);        // along the bottom, at the right
DialogItem button_column(Items items);  // at the top of its place; stretch() leaves a gap
DialogItem stretch();                   // takes spare room; in a grid, an empty cell

DialogItem label(std::string text);
DialogItem label(int id, std::string text);
DialogItem paragraph(int id, std::string text, int width);  // wraps; id 0 when it never changes
DialogItem value(int id, int width);  // a text that the program fills in; shortened when it doesn't fit
DialogItem edit(int id, int width);
DialogItem multi_edit(int id, int width, int lines);
DialogItem combo(int id, int width);      // can be typed in
DialogItem drop_list(int id, int width);  // offers only its entries
DialogItem list(int id, int width, int lines);
DialogItem check(int id, std::string text);
DialogItem radio(int id, std::string text);  // excludes the others of its group box
// A group box whose buttons have the ids that follow its own. Without a caption there is no box.
DialogItem radio_group(int id, std::string caption, std::vector<std::string> choices);
DialogItem gauge(int id, int width);
DialogItem button(int id, std::string text);
DialogItem default_button(int id, std::string text);
DialogItem ok(std::string text = "OK");          // IDOK; the default unless there is a default_button
DialogItem cancel(std::string text = "Cancel");  // IDCANCEL
DialogItem help(std::string text = "&Help");     // IDHELP

}  // namespace layout
}  // namespace ui
