// One kind of document window: the extensions it takes, what its untitled documents are called, and
// how its document, frame and view are made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DocumentFrame;
class DocumentType;
class FileType;
class WLDocument;
class WLMDIFrame;
class WLWin;
struct DocumentPlacement;

// Windows own themselves, and a document belongs to its views, so all three return plain pointers.
using DocumentFactory = std::function<WLDocument*(DocumentType& type)>;
using FrameFactory =
    std::function<DocumentFrame*(WLMDIFrame& parent, WLDocument& document, const DocumentPlacement*)>;
using ViewFactory = std::function<WLWin*(DocumentFrame& frame, WLDocument& document, int view_number)>;

struct DocumentFactories {
    DocumentFactory document;
    FrameFactory frame;
    ViewFactory view;
};

class DocumentType {
public:
    // `extensions` is a list such as "c;h", in which "*" stands for any. `format` is like "query%02d.qry".
    DocumentType(WLMDIFrame& parent, DocumentFactories factories, std::string extensions, std::string format);
    DocumentType(const DocumentType&) = delete;
    DocumentType& operator=(const DocumentType&) = delete;
    virtual ~DocumentType() = default;

    WLMDIFrame& Parent() const { return parent_; }
    virtual std::string_view Extensions() const { return extensions_; }
    virtual std::string_view UntitledFormat() const { return format_; }
    std::string UntitledName(int number) const;

    // Null for a type that is built into the program.
    virtual FileType* AsFileType() { return nullptr; }
    // Whether its documents tell the user themselves why a file that is there can't be read.
    virtual bool ReportsReadErrors() const { return false; }

    // Opens a window on a new document, untitled if `path` is empty. Null if that failed.
    DocumentFrame* OpenNew(const std::string& path, const DocumentPlacement* placement = nullptr);
    // Opens one more window on an open document.
    bool NewView(WLDocument& document);

    // The open documents, newest first. A document adds and removes itself.
    const std::vector<WLDocument*>& Documents() const { return documents_; }
    void AddDocument(WLDocument& document);
    void RemoveDocument(WLDocument& document);

    // Deletes the type now or, if it has open documents, when the last of them leaves.
    static void DeleteWhenUnused(std::unique_ptr<DocumentType> type);

private:
    DocumentFrame* OpenWindow(WLDocument& document, const std::string& path, int view_number,
                              const DocumentPlacement* placement);

    WLMDIFrame& parent_;
    DocumentFactories factories_;
    std::string extensions_;
    std::string format_;
    std::vector<WLDocument*> documents_;
    std::unique_ptr<DocumentType> self_;  // only once the registry has let go of the type
};
