// The few primitive changes from which every edit, Undo and Redo is made. They journal nothing; they
// tell the document's views of lines that come and go, and note what needs scanning and painting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "windoc/text/text_encoding.h"
#include "windoc/text/text_spot.h"

class WLTextDocument;
class WLWin;

// The lines touched since the view last caught up.
struct TextDamage {
    int first_line = 0;
    int last_line = 0;
    bool lines_moved = false;  // so everything below needs painting too
};

// In a text that spans lines, a LF stands for each line break. A document without lines counts as
// having one empty line, which the first insertion makes.
class TextChanger {
public:
    // The sender is the view, if any, that keeps its own caret in step.
    TextChanger(WLTextDocument& document, WLWin* sender) : document_(document), sender_(sender) {}

    std::string Text(TextSpot from, TextSpot to) const;

    // Whether the document can take the text's lines. The user is told when it can't.
    bool HasRoomFor(std::string_view text) const;
    // Returns where the inserted text ends.
    TextSpot Insert(TextSpot at, std::string_view text);
    void Erase(TextSpot from, TextSpot to);
    void InsertLine(int n, std::string_view text);
    void DeleteLine(int n);

    std::optional<TextDamage> TakeDamage();
    // How the document took characters before the first change since this was last asked, or now if
    // nothing changed since. A change may turn a text from one encoding to another, and what is journalled
    // of it counts as the text did before.
    Charset TakeCharsetBefore();

private:
    // The text between the spots becomes the text, wholly or, when that can't be done, not at all.
    TextSpot Replace(TextSpot from, TextSpot to, std::string_view text);
    void BeginChange();
    void NoteChange(TextSpot at, int added_lines);

    WLTextDocument& document_;
    WLWin* sender_;
    std::optional<TextDamage> damage_;
    std::optional<Charset> charset_before_;
    std::string line_;  // reused, to spare an allocation for each change
};

// Where a text that starts at the spot ends.
TextSpot end_of_text(TextSpot start, std::string_view text);
