// Reads the help topics out of Markdown files.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// The names of the topics that hold every word of the query, each word at the start of one of theirs,
// best first: the words in the title before the words in the text, whole words before beginnings.
// Case is ignored, and a topic of several names is found once.
std::vector<std::string> find_help_topics(const HelpTopics& topics, std::string_view query);

}  // namespace ui
