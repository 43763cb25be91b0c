// The user's file types as a whole: made at start-up, edited and added to, saved at exit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "windoc/types/document_registry.h"
#include "windoc/types/file_names.h"
#include "windoc/types/file_type.h"

struct NewFileType {
    std::string description = "Default Editor";
    std::string format = "Untitled-%d";
    std::string extension = "TXT";
    std::string filter_name = "Text Files (*.TXT)";
    ColourTable colours = default_colour_table();
    bool colouring = false;
};

class FileTypeRegistry {
public:
    // The types join `registry`. Their syntax files are in `directory`, and their extensions are
    // associated with `program`.
    FileTypeRegistry(DocumentRegistry& registry, WLMDIFrame& parent, std::string directory,
                     std::string program);

    // Makes a type for each extension of a list such as "txt;bat;mak;cpp". The factory makes the windows
    // of their documents, and of those of any later type.
    void CreateFileTypes(std::string_view doc_list, FrameFactory frame_factory);
    // Why the new type can't stand beside the others, in words for the user; empty if it can.
    std::string FindClash(const NewFileType& fields) const;
    FileType& CreateNewType(const NewFileType& fields);

    std::vector<FileType*> ListTypes() const { return registry_.ListTypes(); }
    // The list from which CreateFileTypes makes the same types again.
    std::string DocList() const;
    // Writes the syntax files of the types that changed, and tells the user of any that fails.
    void SaveSettings();

    // Makes the extensions in the type's filters those of the type, and associates them with the program.
    void RegisterExtensions(FileType& type);

    // What the Open dialog offers, the newest type's filters first.
    std::vector<FilterGroup> Filters() const;

private:
    FileType& Add(std::string_view extension);

    DocumentRegistry& registry_;
    WLMDIFrame& parent_;
    FrameFactory frame_factory_;
    std::string directory_;
    std::string program_;
};

// The refusal of a description that another type has.
std::string description_in_use(const std::string& description);
