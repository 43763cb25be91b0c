// The document of every file type: a text whose lines carry the state in which the scanner enters them.
#pragma once

#include "windoc/document/text_document.h"
#include "windoc/text/syntax_scanner.h"
#include "windoc/types/file_type_settings.h"

class SyntaxDocument : public WLTextDocument {
public:
    using WLTextDocument::WLTextDocument;

    // Those of the document's file type; without one, plain text in the default colours.
    const FileTypeSettings& Settings() const;
    const SyntaxSettings& Syntax() const { return Settings().syntax; }
    LineState StateAt(int line) const { return static_cast<LineState>(LineValue(line)); }

    // Brings the states up to date after an edit of those lines, and repaints the lines that it affects.
    void RescanFrom(int first_line, int last_edited_line);
    // The document has another type, or its type other settings.
    void ReloadSettings();

protected:
    LineScanner LoadScanner() const override;
};

WLDocument* make_syntax_document(DocumentType& type);
