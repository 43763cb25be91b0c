// The error table of text documents: "Could not read file C:\A.TXT".
#pragma once

#include <string>

enum class TextDocumentError { None, Read, Write, TooManyLines, LineNotFound, SharingViolation, Dos };

// The code is shown by TextDocumentError::Dos only.
void report_text_document_error(TextDocumentError error, const std::string& file_name, int dos_code = 0);
