/*
 * Builds dialog descriptions as trees of plain items and keeps a list of the templates alive. The
 * layout functions return items by value, nested ones moved into their container, and the
 * modifiers return changed copies, so a whole dialog can be written as one expression. A
 * DialogTemplate takes the finished tree and enters its own address in the list, which its
 * destructor takes out again.
 */
#include "platform/ui/dialog_template.h"

#include <algorithm>

namespace ui {
namespace {

// Never destroyed, since templates of static storage may outlive any other static.
std::vector<const DialogTemplate*>& existing() {
    static auto* templates = new std::vector<const DialogTemplate*>;
    return *templates;
}

}  // namespace

// In the initializers the argument of each std::move is the parameter, which hides the member of
// the same name.
DialogTemplate::DialogTemplate(std::string name, std::string caption, std::vector<DialogItem> items)
    : name(std::move(name)), caption(std::move(caption)), items(std::move(items)) {
    existing().push_back(this);
}

// A copy lives at another address, so it needs an entry of its own. Declaring this constructor
// also suppresses the implicit move constructor, so moving a template copies and registers it too.
DialogTemplate::DialogTemplate(const DialogTemplate& other)
    : name(other.name), caption(other.caption), items(other.items) {
    existing().push_back(this);
}

DialogTemplate::~DialogTemplate() {
    // Must match the entry made on construction, or the list would keep a dangling pointer. The
    // order of the others is unchanged.
    std::erase(existing(), this);
}

// Returns a copy of the list, so making or destroying templates while walking it doesn't upset the
// loop. The pointers still last only as long as their templates.
std::vector<const DialogTemplate*> existing_dialog_templates() {
    return existing();
}

// Works on a copy, so a shared item can be varied without changing it, and calls can be chained.
// Bits are only added: a default item keeps WS_VISIBLE.
DialogItem DialogItem::With(Style more) const {
    DialogItem item = *this;
    item.style |= more;
    return item;
}

DialogItem DialogItem::Width(int characters) const {
    DialogItem item = *this;
    item.width = characters;
    return item;
}

DialogItem DialogItem::Tabs(std::vector<int> stops) const {
    DialogItem item = *this;
    item.tab_stops = std::move(stops);
    return item;
}

DialogItem DialogItem::Hidden() const {
    DialogItem item = *this;
    // With() can only set bits, so visibility has to be masked out here.
    item.style &= ~WS_VISIBLE;
    return item;
}

DialogItem DialogItem::Disabled() const {
    return With(WS_DISABLED);
}

namespace layout {
namespace {

using Shape = DialogItem::Shape;

// The kind stays Static and the id 0, so whoever reads an item must look at its shape before its
// kind.
DialogItem container(Shape shape, Items items) {
    return {.shape = shape, .items = std::move(items)};
}

DialogItem captioned(WindowKind kind, int id, std::string text) {
    return {.kind = kind, .id = id, .text = std::move(text)};
}

DialogItem sized(WindowKind kind, int id, int width, int lines = 0) {
    return {.kind = kind, .id = id, .width = width, .lines = lines};
}

}  // namespace

DialogItem row(Items items) {
    return container(Shape::Row, std::move(items));
}

DialogItem column(Items items) {
    return container(Shape::Column, std::move(items));
}

DialogItem grid(int columns, Items items) {
    return {.shape = Shape::Grid, .columns = columns, .items = std::move(items)};
}

DialogItem form(Items items) {
    // Two columns filled by rows: four items make two label and field pairs. A missing field
    // shifts all that follow, unless stretch() holds its cell.
    return grid(2, std::move(items));
}

DialogItem group(std::string caption, Items items) {
    return group(0, std::move(caption), std::move(items));
}

// Unlike the other containers, a group is also a control, so it carries a kind, an id and a text
// besides its shape and items.
DialogItem group(int id, std::string caption, Items items) {
    DialogItem box = captioned(WindowKind::GroupBox, id, std::move(caption));
    box.shape = Shape::Group;
    box.items = std::move(items);
    return box;
}

DialogItem buttons(Items items) {
    return container(Shape::ButtonRow, std::move(items));
}

DialogItem button_column(Items items) {
    return container(Shape::ButtonColumn, std::move(items));
}

DialogItem stretch() {
    return container(Shape::Stretch, {});
}

DialogItem label(std::string text) {
    return label(0, std::move(text));
}

DialogItem label(int id, std::string text) {
    return captioned(WindowKind::Static, id, std::move(text));
}

DialogItem paragraph(int id, std::string text, int width) {
    return label(id, std::move(text)).Width(width).With(SS_WRAP | SS_NOPREFIX);
}

DialogItem value(int id, int width) {
    return sized(WindowKind::Static, id, width).With(SS_NOPREFIX);
}

DialogItem edit(int id, int width) {
    return sized(WindowKind::Edit, id, width);
}

DialogItem multi_edit(int id, int width, int lines) {
    return sized(WindowKind::MultiEdit, id, width, lines);
}

DialogItem combo(int id, int width) {
    return sized(WindowKind::ComboBox, id, width);
}

// Still of kind ComboBox; only the style bit tells it from a combo that can be typed in.
DialogItem drop_list(int id, int width) {
    return combo(id, width).With(CBS_DROPDOWNLIST);
}

DialogItem list(int id, int width, int lines) {
    return sized(WindowKind::ListBox, id, width, lines);
}

DialogItem check(int id, std::string text) {
    return captioned(WindowKind::CheckBox, id, std::move(text));
}

DialogItem radio(int id, std::string text) {
    return captioned(WindowKind::RadioButton, id, std::move(text));
}

// Incrementing before use leaves the group its own id: id 100 with three choices gives buttons
// 101, 102 and 103. The caller must keep those ids free. No choices give an empty group.
DialogItem radio_group(int id, std::string caption, std::vector<std::string> choices) {
    Items items;
    int button_id = id;
    for (std::string& choice : choices)
        items.push_back(radio(++button_id, std::move(choice)));
    return group(id, std::move(caption), std::move(items));
}

DialogItem gauge(int id, int width) {
    return sized(WindowKind::Gauge, id, width);
}

DialogItem button(int id, std::string text) {
    return captioned(WindowKind::PushButton, id, std::move(text));
}

DialogItem default_button(int id, std::string text) {
    return button(id, std::move(text)).With(BS_DEFPUSHBUTTON);
}

// Sets no BS_DEFPUSHBUTTON, so it is the default only through its id, and gives way to a
// default_button.
DialogItem ok(std::string text) {
    return button(IDOK, std::move(text));
}

DialogItem cancel(std::string text) {
    return button(IDCANCEL, std::move(text));
}

DialogItem help(std::string text) {
    return button(IDHELP, std::move(text));
}

}  // namespace layout
}  // namespace ui
