#include "platform/ui/qt/help_topics.h"

#include <vector>

#include "platform/os/ascii.h"
#include "platform/os/directory.h"
#include "platform/os/file.h"

namespace ui {
namespace {

constexpr std::string_view kHeading = "# ";
constexpr std::string_view kNameStart = "{#";
constexpr std::string_view kCodeFence = "```";

bool starts_topic(std::string_view line) {
    return line.starts_with(kHeading) && line.find(kNameStart) != line.npos && os::trim(line).ends_with('}');
}

}  // namespace

void add_help_topics(std::string_view markdown, HelpTopics& topics) {
    std::vector<HelpTopic*> current;
    bool in_code = false;
    while (!markdown.empty()) {
        const std::string_view line = markdown.substr(0, markdown.find('\n'));
        markdown.remove_prefix(std::min(line.size() + 1, markdown.size()));
        if (line.starts_with(kCodeFence)) in_code = !in_code;
        if (in_code || !starts_topic(line)) {
            for (HelpTopic* topic : current)
                topic->markdown.append(line).append("\n");
            continue;
        }
        const std::size_t names = line.find(kNameStart);
        const std::string heading(os::trim(line.substr(0, names)));
        current.clear();
        for (const std::string& name : os::split(line.substr(names), "{#} \t\r"))
            current.push_back(&(topics[name] = {std::string(os::trim(heading.substr(1))), heading + "\n"}));
    }
}

HelpTopics read_help_topics(std::string_view directory) {
    HelpTopics topics;
    const std::string prefix = std::string(directory) + "\\";
    for (const os::FileInfo& file : os::find_files(prefix + "*.md").value_or({}))
        add_help_topics(os::read_file(prefix + file.name).value_or({}), topics);
    return topics;
}

}  // namespace ui
