#include "platform/ui/qt/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/ui/desktop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/menus.h"
#include "platform/ui/qt/mnemonics.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"

namespace ui {
namespace qt {
namespace {

constexpr std::pair<Qt::Key, VirtualKey> kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Escape, VK_ESCAPE},  {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},  {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},      {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP},
};

int virtual_key(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
    for (const auto& [name, code] : kNamedKeys)
        if (name == key) return code;
    return VK_OTHER;
}

bool has_alt_alone(const KeyStroke& stroke) {
    return stroke.modifiers.testFlag(Qt::AltModifier) && !stroke.modifiers.testFlag(Qt::ControlModifier);
}

// The character that the stroke types, or 0.
// The one character that the stroke types, which may lie beyond Latin-1 (and beyond 16 bits).
int typed_character(const KeyStroke& stroke) {
    if (stroke.type != QEvent::KeyPress || stroke.key == Qt::Key_Delete) return 0;
    const QList<uint> characters = stroke.text.toUcs4();
    if (characters.size() != 1 || stroke.modifiers.testFlag(Qt::AltModifier)) return 0;
    const uint character = characters.front();
    if (stroke.modifiers.testFlag(Qt::ControlModifier) && character >= ' ') return 0;
    return static_cast<int>(character);
}

bool types_text(const KeyStroke& stroke) {
    return typed_character(stroke) >= ' ';
}

MessageId message_for(const KeyStroke& stroke) {
    if (stroke.type == QEvent::KeyRelease) return WM_KEYUP;
    return has_alt_alone(stroke) || stroke.key == Qt::Key_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

QWidget* focus_widget_in(QWidget* top_level) {
    return top_level->focusWidget() ? top_level->focusWidget() : top_level;
}

// Whether the widget took the key.
bool replay(QWidget* widget, const KeyStroke& stroke, QEvent::Type type) {
    QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.text, stroke.repeated);
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

bool is_modifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// An armed menu bar keeps every key, as the system's does; one that it has no use for is heard. F10 leaves
// it as Escape does, just as a second Alt does.
void give_to_menu_bar(QMenuBar& bar, const KeyStroke& stroke) {
    const bool leaves = stroke.key == Qt::Key_F10 && stroke.modifiers == Qt::NoModifier;
    const KeyStroke escape{stroke.type, Qt::Key_Escape, Qt::NoModifier, {}, stroke.repeated};
    const bool taken = replay(&bar, leaves ? escape : stroke, stroke.type);
    if (!taken && stroke.type == QEvent::KeyPress && !is_modifier(stroke.key)) message_beep();
    if (!bar.activeAction()) leave_menu_bar();
}

void replay_to_popup(QWidget* popup, const KeyStroke& stroke) {
    // The list of a combo box takes Enter and Escape at this earlier stage, and closes.
    const bool is_list = !popup->inherits("QMenu") && stroke.type == QEvent::KeyPress;
    if (is_list) replay(focus_widget_in(popup), stroke, QEvent::ShortcutOverride);
    if (popup->isVisible()) replay(focus_widget_in(popup), stroke, stroke.type);
}

// Where nothing can be typed, a mnemonic needs no Alt.
bool acts_as_mnemonic(QWidget* widget, const KeyStroke& stroke) {
    if (stroke.type != QEvent::KeyPress) return false;
    const bool applies =
        has_alt_alone(stroke) || (types_text(stroke) && qobject_cast<QAbstractButton*>(widget));
    return applies && trigger_mnemonic(widget->window(), stroke.key);
}

// Alt with a character key is a command; a stock edit would type the character all the same.
bool is_unused_command_key(const KeyStroke& stroke) {
    return has_alt_alone(stroke) && stroke.text.size() == 1 && stroke.text.front().isPrint();
}

void give_to_widget(QWidget* widget, const KeyStroke& stroke) {
    if (!acts_as_mnemonic(widget, stroke) && !dynamic_cast<Pane*>(widget) && !is_unused_command_key(stroke))
        replay(widget, stroke, stroke.type);
    sync_focus();
}

// The target is chosen only now, so that keys typed ahead follow the focus.
bool route_key(Message& message) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        replay_to_popup(popup, *message.stroke);
        return false;
    }
    note_in_front(nullptr);
    QWidget* top = key_top_level();
    if (!top || (peer_of(top) && peer_of(top)->Has(WS_DISABLED))) return false;
    if (auto* bar = qobject_cast<QMenuBar*>(top->focusWidget()); bar && bar->activeAction()) {
        give_to_menu_bar(*bar, *message.stroke);
        return false;
    }
    leave_menu_bar();
    const PeerRef peer = peer_of(focus_widget_in(top));
    if (peer)
        message.window = peer->handle;
    else
        give_to_widget(focus_widget_in(top), *message.stroke);
    return peer != nullptr;
}

}  // namespace

void queue_key(const QKeyEvent& event) {
    const auto stroke = std::make_shared<KeyStroke>(
        KeyStroke{event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat()});
    queue_input({.id = message_for(*stroke),
                 .key = virtual_key(stroke->key),
                 .modifiers = from_qt(stroke->modifiers),
                 .stroke = stroke},
                route_key);
}

// Each character of the text, as the one that a key types.
void queue_composed_text(Window window, const QString& text) {
    for (const uint character : text.toUcs4())
        queue_input({.window = window, .id = WM_CHAR, .key = static_cast<int>(character)});
}

void default_key_action(const Message& message) {
    const PeerRef peer = find_peer(message.window);
    if (!peer || !message.stroke) return;
    const KeyStroke& stroke = *message.stroke;
    if (message.id == WM_SYSKEYDOWN && stroke.key == Qt::Key_F10)
        return open_first_menu(peer->widget->window());

    // A widget gets each stroke once: with its character when it types text, which the program can thus
    // hold back, and otherwise with the key.
    if ((message.id == WM_CHAR) != types_text(stroke)) return;
    const bool is_container = peer->Is(WindowKind::MdiClient) || peer->Is(WindowKind::ToolBar);
    if (is_container)
        acts_as_mnemonic(peer->client, stroke);
    else
        give_to_widget(peer->client, stroke);
}

}  // namespace qt

void translate_message(const Message& message) {
    if (message.id != WM_KEYDOWN || !message.stroke) return;
    Message typed = message;
    typed.id = WM_CHAR;
    typed.key = qt::typed_character(*message.stroke);
    if (typed.key != 0) qt::queue_input_first(typed);
}

}  // namespace ui
