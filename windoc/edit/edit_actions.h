// The codes that WinEdit::DoAction takes besides typed characters: the editor's actions, which are
// command ids that keys can be bound to, and a few keys of fixed meaning.
#pragma once

namespace action {

constexpr int kShowCaret = 0;  // changes nothing, and scrolls the caret into view
constexpr int kRefresh = 1;    // only brings the window and the status line up to date

constexpr int kEnter = 13;
constexpr int kBackspaceKey = 0x108;
constexpr int kTabKey = 0x109;
constexpr int kEscapeKey = 0x11B;
constexpr int kDeleteKey = 0x12E;
constexpr int kCtrlUpKey = 0x526;
constexpr int kCtrlDownKey = 0x528;
constexpr int kShiftCtrlUpKey = 0x726;
constexpr int kShiftCtrlDownKey = 0x728;

constexpr int kPageUp = 4096;
constexpr int kPageDown = 4097;
constexpr int kLineUp = 4098;
constexpr int kLineDown = 4099;
constexpr int kBuffTop = 4100;
constexpr int kBuffBottom = 4101;
constexpr int kLineStart = 4102;
constexpr int kLineEnd = 4103;
constexpr int kLeft = 4104;
constexpr int kRight = 4105;
constexpr int kWordLeft = 4106;
constexpr int kWordRight = 4107;
constexpr int kWindowTop = 4108;
constexpr int kWindowBottom = 4109;

constexpr int kClearSelection = 4116;
constexpr int kCutSelection = 4117;
constexpr int kDeleteLine = 4118;
constexpr int kCopySelection = 4119;
constexpr int kPaste = 4120;
constexpr int kInsertOvertype = 4121;
constexpr int kUppercase = 4122;
constexpr int kLowercase = 4123;

// Each move has a twin that extends the selection.
constexpr int kSelectOffset = 0x300;
constexpr int selecting(int move) {
    return move + kSelectOffset;
}

constexpr bool is_plain_move(int code) {
    return code >= kPageUp && code <= kWindowBottom;
}
constexpr bool is_selecting_move(int code) {
    return is_plain_move(code - kSelectOffset);
}
constexpr bool is_editor_action(int code) {
    return is_plain_move(code) || is_selecting_move(code) || (code >= kClearSelection && code <= kLowercase);
}
constexpr bool is_typed_character(int code) {
    return code == '\t' || code == kTabKey || (code >= ' ' && code <= 0xFF);
}

}  // namespace action
