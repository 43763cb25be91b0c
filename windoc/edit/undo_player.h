// Undo and Redo: applies the records of the undo log to the text and to one view's cursor.
//
// A record alone decides what happens. The options, the insert mode, the tab width and the selection
// may all have changed since it was written, and it may have come from another view.
#pragma once

#include <string>

#include "windoc/document/undo_log.h"
#include "windoc/edit/text_changer.h"
#include "windoc/edit/text_cursor.h"

class UndoPlayer {
public:
    UndoPlayer(WLTextDocument& document, TextCursor& cursor, TextChanger& changer);

    // False when there is nothing to undo or redo.
    bool UndoGroupOfRecords();
    bool RedoGroupOfRecords();

private:
    // One record, or a paste or the deletion of a selection with the text records between its ends.
    struct Step {
        int first_index = 0;
        int last_index = 0;
        UndoRecord first;
        UndoRecord last;
        std::string text;
    };

    Step ReadStep(int index, UndoDirection direction) const;
    void UndoStep(const Step& step);
    void RedoStep(const Step& step);
    void RedoBreak(const UndoRecord& record);
    void ArriveAt(int position);

    TextSpot SpotOf(const UndoRecord& record, int place = 0) const;
    // A place of the record, counted as the text counts now.
    TextPosition PositionOf(const UndoRecord& record, int place) const;
    void PlaceCaret(TextSpot spot);

    WLTextDocument& document_;
    UndoLog& log_;
    TextCursor& cursor_;
    TextChanger& changer_;
};
