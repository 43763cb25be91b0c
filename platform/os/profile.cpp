/*
 * Reads and changes INI files, kept as sections of raw lines so that comments, blank lines and
 * order survive a rewrite. The free functions look for a ProfileBatch already open on the file and
 * work on its copy, so reads see changes not yet written. Without one, a read loads the file
 * afresh, and a change opens a batch of its own, loads, changes and commits. Batches form a chain
 * from innermost_batch outwards, and only the outermost one for a file holds its profile and saves
 * it.
 */
#include "platform/os/profile.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/open_batches.h"

namespace os {
namespace {

constexpr char kEndOfText = '\x1A';

std::optional<std::string_view> heading_of(std::string_view line) {
    line = trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    // Without a ']' the length becomes huge and substr takes the rest of the line, so "[Main"
    // still names Main.
    return trim(line.substr(1, line.find(']') - 1));
}

std::optional<std::string_view> key_of(std::string_view line) {
    line = trim(line);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with(';') || line.starts_with('['))
        return std::nullopt;
    return trim(line.substr(0, equals));
}

// The key is held as a view, so its text must outlive the returned test.
auto has_key(std::string_view key) {
    return [key](const std::string& line) {
        const auto found = key_of(line);
        return found && equal_ignoring_case(*found, trim(key));
    };
}

// The length check keeps a lone quote from passing as both ends of a pair.
bool is_quoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// A line break inside a value or name would start a new line of the file, which could read as
// another key or heading.
std::string on_one_line(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// Find trims a value and strips one pair of quotes, so a value that would lose something by that
// is wrapped in a further pair. One stored as ""a"" comes back as "a" with its own quotes.
std::string stored_form(std::string_view value) {
    const std::string line = on_one_line(value);
    return trim(line) != line || is_quoted(line) || line.ends_with(kEndOfText) ? '"' + line + '"' : line;
}

// The profile may be a temporary, so read must return copies. A file that can't be loaded reads as
// an empty profile, which leads to the caller's fallback.
template <class Reader>
auto read_profile(std::string_view path, Reader read) {
    if (const Result<Profile>* pending = ProfileBatch::Pending(path); pending && *pending)
        return read(**pending);
    return read(Profile::Load(path).value_or({}));
}

template <class Change>
Status change_profile(std::string_view path, Change change) {
    ProfileBatch batch(path);
    // Never null, since the batch just opened is itself in the chain. Inside an outer batch this
    // is the outer one's profile, and the Commit below then writes nothing.
    Result<Profile>& profile = *ProfileBatch::Pending(path);
    // Stops before anything is saved, so a file that exists but couldn't be read isn't replaced by
    // a nearly empty one.
    if (!profile) return profile.status();
    change(*profile);
    return batch.Commit();
}

}  // namespace

Profile::Profile(std::string_view text) {
    if (text.ends_with(kEndOfText)) text.remove_suffix(1);
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its line break: for "a=1" the smaller of 4 and 3 is removed.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);

        const auto heading = heading_of(line);
        // Lines before the first heading go into a section without a name. A heading is also kept
        // as its section's first line, so no section is ever without lines; Set relies on that.
        if (heading || sections_.empty()) sections_.push_back({std::string(heading.value_or("")), {}});
        sections_.back().lines.emplace_back(line);
    }
}

Result<Profile> Profile::Load(std::string_view path) {
    const auto text = read_file(path);
    // A missing file counts as an empty profile, so the first write can create it; any other
    // failure is passed on.
    if (!text && !text.status().IsMissing()) return text.status();
    return text ? Profile(*text) : Profile();
}

Status Profile::Save(std::string_view path) const {
    const std::string text = Text();
    const auto old = read_file(path);
    // A file that already holds this text is left untouched.
    return old && *old == text ? Status() : replace_file(path, text);
}

// The first of several sections with one name wins. The pointer holds only until sections are
// added or removed.
const Profile::Section* Profile::FindSection(std::string_view name) const {
    const auto found = std::ranges::find_if(
        sections_, [name](const Section& section) { return equal_ignoring_case(section.name, trim(name)); });
    return found == sections_.end() ? nullptr : &*found;
}

Profile::Section* Profile::FindSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> Profile::Find(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found) return std::nullopt;
    const auto line = std::ranges::find_if(found->lines, has_key(key));
    if (line == found->lines.end()) return std::nullopt;
    // Cut at the first '=', so the value may contain more of them.
    const std::string_view value = trim(std::string_view(*line).substr(line->find('=') + 1));
    return std::string(is_quoted(value) ? value.substr(1, value.size() - 2) : value);
}

std::string Profile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

int Profile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const std::string value = GetString(section, key);
    // A key with nothing after its '=' gives the fallback, just as a missing key does.
    return value.empty() ? fallback : leading_int(value);
}

std::vector<std::string> Profile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* found = FindSection(section)) {
        for (const std::string& line : found->lines) {
            if (const auto key = key_of(line)) keys.emplace_back(*key);
        }
    }
    return keys;
}

void Profile::Set(std::string_view section, std::string_view key, std::string_view value) {
    Section* found = FindSection(section);
    if (!found) {
        // Puts a blank line before the new heading unless the file already ends with one.
        if (!sections_.empty() && !trim(sections_.back().lines.back()).empty())
            sections_.back().lines.emplace_back();
        found =
            &sections_.emplace_back(Section{std::string(trim(section)), {'[' + on_one_line(section) + ']'}});
    }
    std::vector<std::string>& lines = found->lines;
    const auto old = std::ranges::find_if(lines, has_key(key));
    // The text up to the '=' stays as it was: "Name = a" set to b becomes "Name =b".
    if (old != lines.end()) {
        *old = old->substr(0, old->find('=') + 1) + stored_form(value);
        return;
    }
    // The new key goes before the blank lines that end the section: with "[A]", "x=1" and an empty
    // line it becomes the third line.
    const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                   [](const std::string& line) { return !trim(line).empty(); });
    lines.insert(last.base(), on_one_line(key) + '=' + stored_form(value));
}

void Profile::RemoveSection(std::string_view section) {
    // Removes every section of that name with its comments, while Set and Find use only the first.
    std::erase_if(sections_, [section](const Section& candidate) {
        return equal_ignoring_case(candidate.name, trim(section));
    });
}

std::string Profile::Text() const {
    std::string text;
    for (const Section& section : sections_) {
        for (const std::string& line : section.lines) {
            text.append(line).append("\r\n");
        }
    }
    return text;
}

std::string get_profile_string(std::string_view path, std::string_view section, std::string_view key,
                               std::string_view fallback) {
    return read_profile(path,
                        [&](const Profile& profile) { return profile.GetString(section, key, fallback); });
}

int get_profile_int(std::string_view path, std::string_view section, std::string_view key, int fallback) {
    return read_profile(path, [&](const Profile& profile) { return profile.GetInt(section, key, fallback); });
}

std::vector<std::string> get_profile_keys(std::string_view path, std::string_view section) {
    return read_profile(path, [&](const Profile& profile) { return profile.Keys(section); });
}

Status write_profile_string(std::string_view path, std::string_view section, std::string_view key,
                            std::string_view value) {
    return change_profile(path, [&](Profile& profile) { profile.Set(section, key, value); });
}

Status remove_profile_section(std::string_view path, std::string_view section) {
    return change_profile(path, [&](Profile& profile) { profile.RemoveSection(section); });
}

// A batch inside another for the same file loads nothing and leaves the writing to the outer one.
ProfileBatch::ProfileBatch(std::string_view path)
    : path_(full_path(path).value_or(std::string(path))),
      profile_(Pending(path) ? Profile() : Profile::Load(path)),
      outer_(std::exchange(innermost_batch, this)) {}

// Writes nothing: changes without a Commit are lost. Batches must end in the reverse order of
// their making, or the chain would lead to one that is gone.
ProfileBatch::~ProfileBatch() {
    innermost_batch = outer_;
}

Status ProfileBatch::Commit() {
    // A batch inside another reports success here although nothing is on disk until the outer one
    // commits.
    if (Pending(path_) != &profile_) return {};
    return profile_ ? profile_->Save(path_) : profile_.status();
}

Result<Profile>* ProfileBatch::Pending(std::string_view path) {
    const std::string full = full_path(path).value_or(std::string(path));
    Result<Profile>* outermost = nullptr;
    // The walk doesn't stop at the first match, as only the outermost batch has loaded the file.
    // With batches on A, B and A again, A gives the first one's profile.
    for (ProfileBatch* batch = innermost_batch; batch; batch = batch->outer_) {
        if (equal_ignoring_case(batch->path_, full)) outermost = &batch->profile_;
    }
    return outermost;
}

}  // namespace os
