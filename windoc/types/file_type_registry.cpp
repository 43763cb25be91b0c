#include "windoc/types/file_type_registry.h"

#include <utility>

#include "platform/os/registration.h"
#include "winpp/base/joined_list.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

namespace {

// Projects, queries and in-trays have document types of their own.
constexpr char kReservedExtensions[] = "dvn;qry;itr";

bool is_reserved(std::string_view extension) {
    return match_extension(extension, kReservedExtensions) == ExtensionMatch::Exact;
}

std::string in_use_by(const char* what, const std::string& text, const std::string& user) {
    return format_text("The %s '%s' is already in use by '%s'. Please choose another.", what, text.c_str(),
                       user.c_str());
}

std::string clash_with(const FileType& type, const NewFileType& fields) {
    const FileTypeSettings& settings = type.Settings();
    std::string_view extensions = settings.extensions;
    if (equal_ignoring_case(next_token(extensions, ";"), fields.extension) ||
        equal_ignoring_case(type.Key(), fields.extension))
        return in_use_by("extension", fields.extension, settings.description);
    if (equal_ignoring_case(settings.description, fields.description))
        return description_in_use(fields.description);
    if (equal_ignoring_case(settings.format, fields.format))
        return in_use_by("format", fields.format, settings.description);
    return {};
}

void save_and_report(FileType& type) {
    if (const os::Status status = type.SaveSettings(); !status)
        warning_box("Save Error", "Can't write %s: %s.", to_lower(type.SyntaxFile()).c_str(), status.Text());
}

}  // namespace

FileTypeRegistry::FileTypeRegistry(DocumentRegistry& registry, WLMDIFrame& parent, std::string directory,
                                   std::string program)
    : registry_(registry), parent_(parent), directory_(std::move(directory)), program_(std::move(program)) {}

void FileTypeRegistry::CreateFileTypes(std::string_view doc_list, FrameFactory frame_factory) {
    frame_factory_ = std::move(frame_factory);
    for (const std::string& token : split(doc_list, ";")) {
        const std::string extension = token.substr(0, kExtensionLength);
        if (!is_reserved(extension)) RegisterExtensions(Add(extension));
    }
}

std::string FileTypeRegistry::FindClash(const NewFileType& fields) const {
    if (is_reserved(fields.extension)) return in_use_by("extension", fields.extension, "Dovik");
    for (const FileType* type : ListTypes()) {
        if (std::string clash = clash_with(*type, fields); !clash.empty()) return clash;
    }
    return {};
}

FileType& FileTypeRegistry::CreateNewType(const NewFileType& fields) {
    FileType& type = Add(to_upper(fields.extension));
    FileTypeSettings& settings = type.Settings();
    settings.description = fields.description;
    settings.format = fields.format;
    settings.filter = make_filter_text({{fields.filter_name, {extension_mask(type.Key())}}});
    settings.syntax.colours = fields.colours;
    settings.syntax.enabled = fields.colouring;
    RegisterExtensions(type);
    save_and_report(type);
    return type;
}

FileType& FileTypeRegistry::Add(std::string_view extension) {
    auto type = std::make_unique<FileType>(parent_, frame_factory_, extension, directory_);
    FileType& added = *type;
    registry_.Add(std::move(type));
    return added;
}

std::string FileTypeRegistry::DocList() const {
    JoinedList list;
    for (const FileType* type : ListTypes())
        joined_list_prepend(list, type->Key());
    return list;
}

void FileTypeRegistry::SaveSettings() {
    for (FileType* type : ListTypes()) {
        if (type->IsChanged()) save_and_report(*type);
    }
}

void FileTypeRegistry::RegisterExtensions(FileType& type) {
    const std::vector<std::string> extensions = filter_extensions(type.Settings().filter);
    type.Settings().extensions = join_texts(extensions, ";");
    for (const std::string& extension : extensions) {
        // The workbench opens the files whether or not other programs can learn that it does.
        if (extension != "*") (void)os::associate_extension(extension, "dovikdoc", program_);
    }
}

std::vector<FilterGroup> FileTypeRegistry::Filters() const {
    std::vector<FilterGroup> filters;
    for (const FileType* type : ListTypes()) {
        for (FilterGroup& group : parse_filter_text(type->Settings().filter))
            filters.push_back(std::move(group));
    }
    return filters;
}

std::string description_in_use(const std::string& description) {
    return format_text("The description '%s' is already in use. Please choose another.", description.c_str());
}
