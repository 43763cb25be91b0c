// Turns the lines of a delimited file into problem records, asking about each value that doesn't fit.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/queries/record_line.h"

namespace dbase {

// In the order of the Import Error dialog's options.
enum class ImportAction { AddAsIs, Retry, Convert, SkipRecord, LeaveBlank, Fail };

struct ImportQuestion {
    long line = 0;
    std::string text;  // the answer may change it
    std::string message;
    const char* conversion = "";  // what Convert does; empty when nothing can be converted
};
using AskImportError = std::function<ImportAction(ImportQuestion& question)>;

struct ImportedRecord {
    ProblemRecord record;
    std::string description;
};

struct AddedChoice {
    int field;
    std::string text;
};

class ImportReader {
public:
    // The text must outlast the reader.
    ImportReader(std::string_view text, FieldTable fields, Columns columns, LineFormat format,
                 UserDatabase& users, AskImportError ask);

    // None at the end of the text, and once the user has stopped the import.
    std::optional<ImportedRecord> Next();
    // The same into a record that may hold an earlier one, whose memory it reuses: false for none.
    bool Next(ImportedRecord& record);

    const std::vector<AddedChoice>& AddedChoices() const { return added_choices_; }

private:
    enum class Outcome { Taken, SkipRecord, Fail };

    bool TakeLineEnd();
    Outcome ReadRecord();
    Outcome ReadNextField(int position);
    std::optional<Outcome> SettleOpenQuote(const FieldAccessor* field, std::string_view start,
                                           std::string& text);
    void EndFieldWithItsLine(std::string_view start);
    Outcome ReadField(FieldAccessor& field, std::string text);
    // False, with nothing stored, when the text doesn't fit the field.
    bool Store(const FieldAccessor& field, const std::string& text);
    void StoreAsIs(const FieldAccessor& field, const std::string& text);
    // Why it can't be done; empty when it has been.
    std::string Convert(FieldAccessor& field, const std::string& text);
    std::string AddChoice(FieldAccessor& field, const std::string& text);
    std::string AddUser(const FieldAccessor& field, const std::string& text);
    void SetText(const FieldAccessor& field, const std::string& text, int choice = 0);
    void SetTime(const FieldAccessor& field, Time time);

    std::string_view rest_;
    long lines_read_ = 0;
    long field_line_ = 0;
    FieldTable fields_;
    Columns columns_;
    LineFormat format_;
    UserDatabase& users_;
    AskImportError ask_;
    ImportedRecord* current_ = nullptr;
    std::vector<AddedChoice> added_choices_;
};

}  // namespace dbase
