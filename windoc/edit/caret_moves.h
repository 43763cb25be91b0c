// Where the cursor keys take the caret.
#pragma once

#include "windoc/edit/text_cursor.h"
#include "windoc/edit/viewport.h"

class WLTextDocument;

// Whether the action code is one of the plain or selecting moves, or one of the keys that scroll a line.
bool is_caret_move(int code);
bool extends_selection(int code);

// Moves the caret, and the viewport for the moves that scroll; the selection is only consulted.
// False for a move up or down that the text has no room for.
bool move_caret(int code, const WLTextDocument& document, TextCursor& cursor, Viewport& viewport);
