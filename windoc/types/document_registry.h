// The list of document types, through which every file is opened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "windoc/types/document_type.h"

class DocumentRegistry {
public:
    // Has the last word before a file of a known extension is opened: false opens nothing.
    using OpenCheck = std::function<bool(const std::string& path)>;

    DocumentRegistry() = default;
    DocumentRegistry(const DocumentRegistry&) = delete;
    DocumentRegistry& operator=(const DocumentRegistry&) = delete;
    ~DocumentRegistry();

    // Newest first, which is also the order in which the types are offered a file.
    const std::vector<std::unique_ptr<DocumentType>>& Types() const { return types_; }
    void Add(std::unique_ptr<DocumentType> type);
    // The types that the user defines, and the open documents of all types; both in that same order.
    std::vector<FileType*> ListTypes() const;
    std::vector<WLDocument*> Documents() const;

    // The first type that names the extension of `path`, else the first that takes any; or null.
    DocumentType* TypeForPath(std::string_view path) const;

    // Activates the file's window if it has one, and otherwise opens one. A file that doesn't exist opens
    // as an empty, modified document. `check` is not asked when there is a placement to restore.
    bool OpenOrActivate(const std::string& path, const DocumentPlacement* placement = nullptr,
                        const OpenCheck& check = {});
    // Opens an untitled document, asking for its file type if there are several.
    bool NewUntitled();

private:
    std::vector<std::unique_ptr<DocumentType>> types_;
};

// The open document with that path or, for an untitled one, with that name; or null.
WLDocument* find_open_document(const DocumentRegistry& registry, std::string_view path,
                               const WLDocument* except = nullptr);

// The window of the document's first view; null while it has none.
DocumentFrame* first_frame_of(const WLDocument& document);

enum class FileCheck { Failed, Missing, Readable };

// Tries the file, and tells the user what is wrong with it. With `quiet`, being missing is not wrong.
FileCheck check_file(const std::string& path, bool quiet);
// Readable for whatever is there, even when it can't be read; the loading then says why.
FileCheck quiet_check_file(const std::string& path);
