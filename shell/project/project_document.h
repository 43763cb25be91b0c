// A project file as a document: the checker's options and the list of the program's sources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "checker/config/checker_config.h"
#include "windoc/document/document.h"

namespace shell {

constexpr char kProjectExtension[] = "dvn";

// DOVIK.CFG with the project file on top. The files that the user dropped as missing set `dropped`.
struct ProjectContents {
    checker::CheckerConfig config;
    bool dropped = false;
};
ProjectContents read_project(std::string_view path, checker::FileLines lines);

class ProjectDocument : public WLDocument {
public:
    explicit ProjectDocument(DocumentType* type);

    int LineCount() const override { return 0; }
    bool IsModified() const override { return modified_; }
    void SetModified(bool modified) override;
    [[nodiscard]] bool Load(std::string_view path) override;
    [[nodiscard]] bool Save(std::string_view path, bool copy) override;

    // Takes in what has changed on the disk, in the project file or in DOVIK.CFG. Changes that could not be
    // written yet come first, and stay. False, with the user told, when the file can't be read.
    [[nodiscard]] bool Reread(checker::FileLines lines);

    const checker::CheckerConfig& Config() const { return config_; }
    const std::vector<std::string>& Files() const { return config_.files; }
    std::string FullPathOf(size_t index) const;
    bool IsWritable() const;

    // The name under which it was added; none for a file that is listed already, or is no C source.
    std::optional<std::string> add_project_file(std::string_view path);
    void RemoveFile(size_t index);
    // Saves under its own name. A failure is reported, and leaves the document modified.
    void WriteChanges();

private:
    [[nodiscard]] bool ReadProject(const std::string& path, checker::FileLines lines);
    std::string Directory() const;

    checker::CheckerConfig config_;
    bool modified_ = false;
};

}  // namespace shell
