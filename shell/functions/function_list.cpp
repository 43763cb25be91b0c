// A definition is a name, a parenthesized list and a brace, outside all braces or directly inside those of a
// class. Nothing is preprocessed and no type is known, so what only might be one is tried on a copy of the
// tokenizer.
#include "shell/functions/function_list.h"

#include <algorithm>
#include <optional>

#include "shell/functions/function_tokens.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

// The current token, and the way on from it.
class Cursor {
public:
    explicit Cursor(const Editor& text) : tokens_(text) { Advance(); }

    const FunctionToken* operator->() const { return &token_; }
    void Advance() { token_ = tokens_.function_scan_token(); }
    bool Accept(std::string_view spelling) {
        const bool found = token_.Is(spelling);
        if (found) Advance();
        return found;
    }
    // Braces and semicolons end whatever was being tried.
    bool AtStop() const { return token_.IsEnd() || token_.Is("{") || token_.Is("}") || token_.Is(";"); }

private:
    FunctionTokens tokens_;
    FunctionToken token_;
};

struct Parameters {
    int count = 0;
    bool only_names = true;  // as in an old-style definition
};

// name: identifier ("::" identifier)*, where the last may be "operator" and its characters
std::string read_name(Cursor& at) {
    std::string name;
    for (bool more = true; more && at->IsIdentifier();) {
        const bool is_operator = at->Is("operator");
        name += at->text;
        at.Advance();
        if (Cursor call = at; is_operator && call.Accept("(") && call.Accept(")") && call->Is("(")) {
            at = call;
            return name + "()";
        }
        for (; is_operator && !at->Is("(") && !at.AtStop(); at.Advance()) {
            name += at->text;
        }
        more = at.Accept("::");
        if (more) name += "::";
    }
    return name;
}

// After the "(", up to and past its ")".
std::optional<Parameters> read_parameters(Cursor& at) {
    Parameters parameters{.count = at->Is(")") ? 0 : 1};
    for (int depth = 0; depth > 0 || !at.Accept(")"); at.Advance()) {
        if (at.AtStop()) return std::nullopt;
        if (at->Is("(") || at->Is("[")) ++depth;
        if (at->Is(")") || at->Is("]")) --depth;
        if (at->Is(",") && depth == 0) ++parameters.count;
        if (!at->Is(",") && !at->IsIdentifier()) parameters.only_names = false;
    }
    return parameters;
}

void skip_to_stop(Cursor& at) {
    while (!at.AtStop()) {
        at.Advance();
    }
}

// Moves to the body's brace, past qualifiers, a constructor's initializers or old-style declarations.
bool reach_body(Cursor& at, const Parameters& parameters) {
    Cursor ahead = at;
    while (ahead.Accept("const") || ahead.Accept("volatile")) {
    }
    if (ahead.Accept(":")) skip_to_stop(ahead);
    for (int left = parameters.only_names ? parameters.count : 0; left > 0 && ahead->IsIdentifier(); --left) {
        skip_to_stop(ahead);
        if (!ahead.Accept(";")) return false;
    }
    if (!ahead->Is("{")) return false;
    at = ahead;
    return true;
}

class DefinitionScanner {
public:
    DefinitionScanner(const Editor& text, const std::string& file, FunctionList& list)
        : at_(text), file_(file), list_(list) {}

    void Scan() {
        while (!at_->IsEnd()) {
            if (at_->IsIdentifier() && depth_ == (class_name_ ? 1 : 0)) {
                if (!ReadClassHead()) ReadCandidate();
            } else {
                PassToken();
            }
        }
    }

private:
    void PassToken() {
        if (at_->Is("{")) ++depth_;
        if (at_->Is("}") && depth_ > 0 && --depth_ == 0) class_name_.reset();
        if (at_->Is(";") || at_->Is("}")) suffix_ = "";
        at_.Advance();
    }

    // Any name with "class" in it counts, since it may be a macro for the keyword.
    bool ReadClassHead() {
        if (class_name_ || !(at_->Is("struct") || to_lower(at_->text).find("class") != std::string::npos))
            return false;
        Cursor ahead = at_;
        std::string name;
        for (ahead.Advance(); ahead->IsIdentifier(); ahead.Advance()) {
            name = ahead->text;
        }
        if (ahead.Accept(":")) skip_to_stop(ahead);
        if (!ahead->Is("{")) return false;
        class_name_ = name;
        at_ = ahead;
        return true;
    }

    void ReadCandidate() {
        if (at_->Is("static") && !class_name_) suffix_ = "  [static]";
        if (at_->Is("virtual") && class_name_) suffix_ = "  [virtual]";
        std::string name = read_name(at_);
        if (!at_.Accept("(")) return;
        const auto parameters = read_parameters(at_);
        if (!parameters || !reach_body(at_, *parameters)) return;

        if (class_name_ && name.find("::") == std::string::npos) name = *class_name_ + "::" + name;
        std::string marks;
        for (int index = 0; index < parameters->count; ++index) {
            marks += index == 0 ? "-" : ",-";
        }
        list_.Add({format_text("%s(%s)%s\t%s(%d)", name.c_str(), marks.c_str(), suffix_,
                               to_lower(file_name_part(file_)).c_str(), at_->line),
                   file_, at_->line});
    }

    Cursor at_;
    const std::string& file_;
    FunctionList& list_;
    int depth_ = 0;
    std::optional<std::string> class_name_;  // while in its body
    const char* suffix_ = "";
};

}  // namespace

void FunctionList::Sort() {
    std::ranges::stable_sort(begin(), end(), {}, &FunctionEntry::text);
}

void scan_function_definitions(const Editor& text, const std::string& file, FunctionList& list) {
    DefinitionScanner(text, file, list).Scan();
}

void remove_file_functions(FunctionList& list, const std::string& file) {
    std::vector<FunctionEntry> kept = list.items();
    std::erase_if(kept,
                  [&file](const FunctionEntry& entry) { return equal_ignoring_case(entry.file, file); });
    static_cast<PtrArray<FunctionEntry>&>(list) = std::move(kept);
}

}  // namespace shell
