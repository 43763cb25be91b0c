// The document of a query or in-tray window. Its text is one formatted line for each record, in the order
// shown; its file holds only the records' indexes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dbase/queries/headings.h"
#include "dbase/queries/query_file.h"
#include "dbase/queries/sub_project.h"
#include "windoc/document/text_document.h"

namespace dbase {

class QueryDocument : public WLTextDocument {
public:
    explicit QueryDocument(DocumentType* type);
    ~QueryDocument() override;

    // Logs in for the headings and the lines. Without a login the lines stay empty until Complete.
    [[nodiscard]] bool Load(std::string_view path) override;
    [[nodiscard]] bool Save(std::string_view path, bool copy) override;
    // Every change is saved at once.
    bool IsModified() const override { return false; }
    void SetModified(bool) override {}
    void SetModified(ModifiedState) override {}

    const std::string& Key() const { return file_.title; }
    const std::vector<int>& Records() const { return file_.records; }
    std::optional<SubProject> FindSubProject(const UserDatabase& users) const;

    // The value of each is its width.
    const Columns& ShownColumns() const { return headings_.All(); }
    const std::vector<std::string>& ColumnTitles() const { return titles_; }
    // The line's text for each column, with blanks for its line breaks.
    std::vector<std::string> Cells(int line) const;
    void SetColumnWidth(int column, int width);
    void SaveWidths();

    // These report their own failures. All but the last need a login.
    void Complete(const SubProject& target);
    void UseHeadings(const SubProject& target, const std::string& path);
    void Sort(const SubProject& target, const Columns& columns);
    void RefreshRecord(const SubProject& target, int record);
    void RemoveLine(int line);

private:
    void ReadHeadings(const FieldDefs& definitions);
    std::vector<std::string> LinesOf(const std::vector<int>& records) const;
    // One for each record.
    void SetLines(const std::vector<std::string>& lines);
    std::optional<std::vector<std::string>> FormatLines(const SubProject& target, RecordDatabase& database,
                                                        const std::vector<int>& records) const;
    // Takes the new contents only if they could be written.
    [[nodiscard]] bool Store(QueryFile file);
    void Repaint();

    QueryFile file_;
    Headings headings_;
    std::vector<std::string> titles_;
    bool lines_filled_ = false;
};

}  // namespace dbase
