// Reads the help topics out of Markdown files.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ui {

struct HelpTopic {
    std::string title;
    std::string markdown;  // UTF-8, from its heading on
};

// By name: a context number, or a word such as "contents".
using HelpTopics = std::map<std::string, HelpTopic, std::less<>>;

// A heading may carry several names: "# Title {#301} {#302}".
void add_help_topics(std::string_view markdown, HelpTopics& topics);
HelpTopics read_help_topics(std::string_view directory);

}  // namespace ui
