// A kind of text document that the user defines: its files, its colouring and its command.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/status.h"
#include "windoc/types/document_type.h"
#include "windoc/types/file_type_settings.h"

class FileType : public DocumentType {
public:
    // Reads the settings of `extension` from its syntax file in `directory`, which is made if missing.
    FileType(WLMDIFrame& parent, FrameFactory frame_factory, std::string_view extension,
             std::string_view directory);

    std::string_view Extensions() const override { return settings_.extensions; }
    std::string_view UntitledFormat() const override { return settings_.format; }
    FileType* AsFileType() override { return this; }

    // The extension under which the type is stored and listed, whatever its filters come to name.
    const std::string& Key() const { return key_; }

    // Whoever changes the settings calls RefreshViews afterwards.
    FileTypeSettings& Settings() { return settings_; }
    const FileTypeSettings& Settings() const { return settings_; }
    void SetEnabled(bool colouring);
    // Recolours the type's open documents, and marks the settings as due for saving.
    void RefreshViews();

    const std::string& SyntaxFile() const { return path_; }
    bool IsChanged() const { return changed_; }
    // Settings that were not read whole are not saved: what the file held would be lost with them.
    os::Status SaveSettings();

private:
    std::string key_;
    std::string path_;
    os::Status read_;
    FileTypeSettings settings_;
    bool changed_ = false;
};

// The file type of a document, or null if its type is one of the program's own.
FileType* file_type_of(const WLDocument& document);
