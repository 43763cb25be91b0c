/*
 * Cuts Markdown into topics by their named headings, and ranks topics against a query.
 * add_help_topics fills the map, from the help files through read_help_topics or from text given
 * directly. find_help_topics breaks the query, titles and texts into words with the same words_of,
 * so that they compare alike, and sorts by the weights that weight_of adds up.
 */
#include "platform/ui/qt/help_topics.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/os/ascii.h"
#include "platform/os/directory.h"
#include "platform/os/file.h"

namespace ui {
namespace {

constexpr std::string_view kHeading = "# ";
constexpr std::string_view kNameStart = "{#";
constexpr std::string_view kCodeFence = "```";

// Weights of a query word found in a topic: a title that holds it outranks any text, however long.
using Weight = std::int64_t;
constexpr Weight kWholeWordInTitle = 1'000'000'000;
constexpr Weight kStartOfWordInTitle = kWholeWordInTitle / 2;
constexpr Weight kWholeWordInText = 2;
constexpr Weight kStartOfWordInText = 1;

bool is_word_byte(char c) {
    // Bytes from 0x80 up belong to UTF-8 letters beyond ASCII, which must not split a word. The
    // cast is needed where char is signed.
    return os::is_letter(c) || os::is_digit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// In lower case. Link targets and topic names are no words of the text.
std::vector<std::string> words_of(std::string_view text) {
    // The last element is the word being built, empty between words, and is dropped at the end if
    // still empty.
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool is_target = (text[i] == '(' || text[i] == '{') && text.substr(i + 1).starts_with('#');
        // Jumps to the closing bracket, or to the end of the text if there is none: "[Open](#301)
        // now" gives "open" and "now".
        if (is_target) i = std::min(text.find(text[i] == '(' ? ')' : '}', i), text.size());
        if (!is_target && is_word_byte(text[i]))
            words.back() += os::to_lower(text[i]);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// Takes the best match once, however often the title repeats the word, whereas count_in adds up
// the matches: "open" in the text "open opening open" weighs 2 + 1 + 2 = 5.
Weight weight_in(const std::vector<std::string>& words, std::string_view wanted, Weight whole, Weight start) {
    Weight weight = 0;
    for (const std::string& word : words) {
        if (word == wanted)
            weight = std::max(weight, whole);
        else if (word.starts_with(wanted))
            weight = std::max(weight, start);
    }
    return weight;
}

Weight count_in(const std::vector<std::string>& words, std::string_view wanted) {
    Weight weight = 0;
    for (const std::string& word : words)
        if (word.starts_with(wanted)) weight += word == wanted ? kWholeWordInText : kStartOfWordInText;
    return weight;
}

// 0 when a word of the query is missing.
Weight weight_of(const HelpTopic& topic, const std::vector<std::string>& query) {
    const std::vector<std::string> title = words_of(topic.title);
    // Leaves out the heading line, whose words already count as the title.
    const std::vector<std::string> text = words_of(topic.markdown.substr(topic.markdown.find('\n') + 1));
    Weight total = 0;
    for (const std::string& wanted : query) {
        const Weight weight =
            weight_in(title, wanted, kWholeWordInTitle, kStartOfWordInTitle) + count_in(text, wanted);
        if (weight == 0) return 0;
        // For "open file", the title "Open" over the text "file files" gives 1,000,000,000 + 3.
        total += weight;
    }
    return total;
}

bool starts_topic(std::string_view line) {
    // "## Part" doesn't pass, nor does a heading without a name; such lines stay in the current
    // topic's text.
    return line.starts_with(kHeading) && line.find(kNameStart) != line.npos && os::trim(line).ends_with('}');
}

}  // namespace

void add_help_topics(std::string_view markdown, HelpTopics& topics) {
    // The topics that the last heading named, each of which gets its own copy of the text. Adding
    // to a map doesn't move its elements, so the pointers hold. Before the first heading this is
    // empty, and the text there is dropped.
    std::vector<HelpTopic*> current;
    bool in_code = false;
    while (!markdown.empty()) {
        const std::string_view line = markdown.substr(0, markdown.find('\n'));
        markdown.remove_prefix(std::min(line.size() + 1, markdown.size()));
        // Inside a code block, a line that looks like a heading is plain text.
        if (line.starts_with(kCodeFence)) in_code = !in_code;
        if (in_code || !starts_topic(line)) {
            for (HelpTopic* topic : current)
                topic->markdown.append(line).append("\n");
            continue;
        }
        const std::size_t names = line.find(kNameStart);
        const std::string heading(os::trim(line.substr(0, names)));
        current.clear();
        // "# Open {#301} {#302}" makes topics 301 and 302, both titled "Open". A name that already
        // exists is replaced, so the later topic wins.
        for (const std::string& name : os::split(line.substr(names), "{#} \t\r"))
            current.push_back(&(topics[name] = {std::string(os::trim(heading.substr(1))), heading + "\n"}));
    }
}

HelpTopics read_help_topics(std::string_view directory) {
    HelpTopics topics;
    const std::string prefix = std::string(directory) + "\\";
    // A missing directory or an unreadable file adds no topics and is not reported.
    for (const os::FileInfo& file : os::find_files(prefix + "*.md").value_or({}))
        add_help_topics(os::read_file(prefix + file.name).value_or({}), topics);
    return topics;
}

std::vector<std::string> find_help_topics(const HelpTopics& topics, std::string_view query) {
    const std::vector<std::string> wanted = words_of(query);
    if (wanted.empty()) return {};
    struct Found {
        Weight weight;
        const std::string* name;
        const HelpTopic* topic;
    };
    std::vector<Found> found;
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const auto& [name, topic] : topics) {
        // Copies of one topic under several names have equal title and text, so just the first
        // name in the map's order is kept: "301" rather than "302".
        if (!seen.emplace(topic.title, topic.markdown).second) continue;
        if (const Weight weight = weight_of(topic, wanted)) found.push_back({weight, &name, &topic});
    }
    // Equal weights go by title; equal titles keep the map's order of names, as the sort is
    // stable.
    std::ranges::stable_sort(found, [](const Found& a, const Found& b) {
        if (a.weight != b.weight) return a.weight > b.weight;
        return a.topic->title < b.topic->title;
    });
    std::vector<std::string> names;
    for (const Found& each : found)
        names.push_back(*each.name);
    return names;
}

}  // namespace ui
