/*
 * Turns the text after #define into a MacroEntry and attaches it to the macro's Identifier.
 * define_macro reads the name, then a DefinitionReader reads the optional parameter list and the
 * body straight from the module's source cursor, so the calls must follow the order of the text.
 * Parameter names are left out of the stored body; each place where one stood is kept as an offset
 * into it, with flags for # and ##. The finished entry is copied to the module's arena and
 * compared with an earlier definition before it takes that one's place.
 */
#include "checker/preprocessor/macro.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checker/module_context.h"
#include "checker/preprocessor/scanning.h"

namespace checker {
namespace {

constexpr std::size_t kWorkingBufferSize = 32512;

// The destructors of the copies are never run here, so T must not need one.
template <typename T>
std::span<T> keep_array(std::pmr::memory_resource& arena, const std::vector<T>& elements) {
    if (elements.empty()) return {};
    T* const copy = std::pmr::polymorphic_allocator<T>(&arena).allocate(elements.size());
    std::uninitialized_copy(elements.begin(), elements.end(), copy);
    return {copy, elements.size()};
}

// Good for one definition: the lists, the body and pasting_ are not reset between reads. cursor_
// refers to the reader's own cursor, so each step here moves the source itself.
class DefinitionReader {
public:
    explicit DefinitionReader(ModuleContext& module)
        : module_(module),
          identifiers_(module.identifiers),
          cursor_(module.reader.cursor),
          body_(module.buffers.Get()) {}
    // The buffer is only borrowed, so Read has to copy the text to the arena before this runs.
    ~DefinitionReader() { module_.buffers.Release(std::move(body_)); }

    // Reads what follows the macro's name. Null after an error in the parameter list.
    MacroEntry* Read() {
        // Only a '(' that touches the name opens a parameter list; in "#define F (x)" it belongs
        // to the body.
        is_function_like_ = *cursor_ == '(';
        if (!is_function_like_)
            skip_blanks_and_comments(module_);
        else if (!read_parameters())
            return nullptr;
        read_macro_body();
        return std::pmr::polymorphic_allocator<>(&module_.arena)
            .new_object<MacroEntry>(MacroEntry{.is_function_like = is_function_like_,
                                               .parameters = keep_array(module_.arena, parameters_),
                                               .body = keep_text(module_.arena, body_.View()),
                                               .uses = keep_array(module_.arena, uses_)});
    }

private:
    // ( [name {, name}] )
    bool read_parameters() {
        do {
            ++cursor_;
            skip_blanks_and_comments(module_);
            // An empty list is accepted, but "(a,)" is not: parameters_ already holds a, and the
            // ')' then fails the letter test.
            if (*cursor_ == ')' && parameters_.empty()) break;
            if (!identifiers_.IsLetter(*cursor_))
                return reject(is_digit(*cursor_) ? Message::ParameterStartsWithDigit
                                                 : Message::BadParameterList);
            parameters_.push_back(&identifiers_.Scan(cursor_));
            skip_blanks_and_comments(module_);
        } while (*cursor_ == ',');
        if (*cursor_ != ')') return reject(Message::BadParameterList);
        ++cursor_;
        return true;
    }

    bool reject(Message message) {
        // Whatever was expected, a list cut off by the line end gets the same message.
        checker_error(is_line_end(*cursor_) ? Message::UnterminatedParameterList : message);
        return false;
    }

    void read_macro_body() {
        // The result is dropped, so a splice ahead of the body leaves no line break mark in it.
        module_.reader.PassSplices();
        while (!is_line_end(*cursor_)) {
            if (is_blank(*cursor_))
                read_blanks();
            else if (starts_comment(cursor_))
                read_comment();
            else if (cursor_[0] == '#' && cursor_[1] == '#')
                read_paste();
            else
                read_token(std::exchange(pasting_, false));
            check_working_size(module_, body_.Size());
        }
        soften_ends();
        body_.Append(kGapMark);
    }

    // A run of blanks is kept as one, as only that tells two bodies apart: the blanks that line up the
    // backslashes of a long definition take no room. A continued definition keeps its lines, and their
    // indents, in preprocessed output, where it is broken between tokens.
    void read_blanks() {
        const char* indent = nullptr;  // on the last line that the run goes on to
        for (;; ++cursor_) {
            if (module_.reader.PassSplices()) indent = cursor_;
            if (!is_blank(*cursor_)) break;
        }
        if (!indent) return body_.Append(' ');
        body_.Append(kLineBreakMark);
        body_.Append(indent, cursor_);
    }

    void read_comment() {
        skip_comment(module_);
        body_.Append(' ');
    }

    void read_paste() {
        // Blanks before ## are dropped, but not past the place of the last parameter. In "F(a,b) a
        // ## b" the body starts with one blank and a stands at offset 1; the blank after it is
        // cut, the size is 1 again, and so a gets paste_after. b is then also recorded at offset
        // 1, with paste_before.
        const std::size_t floor = uses_.empty() ? 0 : uses_.back().offset;
        while (body_.Size() > floor && is_blank(body_.View().back()))
            body_.Truncate(body_.Size() - 1);
        if (!uses_.empty() && body_.Size() == floor) uses_.back().paste_after = true;
        cursor_ += 2;
        skip_blanks_and_comments(module_);
        pasting_ = true;
    }

    void read_token(bool pasted) {
        const char* const start = cursor_;
        if (is_quote(*cursor_)) return copy_literal(module_, body_);
        if (*cursor_ == '#' && is_function_like_) return read_stringize(pasted);
        // An L before a quote is the prefix of a literal, even where a parameter is called L.
        if (identifiers_.IsLetter(*cursor_) && !(cursor_[0] == 'L' && is_quote(cursor_[1]))) {
            if (add_use(identifiers_.Scan(cursor_), false, pasted)) return;
        } else {
            cursor_ = is_digit(*cursor_) ? find_number_end(identifiers_, cursor_) : cursor_ + 1;
        }
        body_.Append(start, cursor_);
    }

    void read_stringize(bool pasted) {
        ++cursor_;
        skip_blanks_and_comments(module_);
        const char* end = cursor_;
        // Scan moves a copy of the cursor, so a name that is no parameter is still there to be
        // read as a plain token after the error.
        if (identifiers_.IsLetter(*end) && add_use(identifiers_.Scan(end), true, pasted))
            cursor_ = end;
        else
            checker_error(Message::StringizeWithoutParameter);
    }

    // False when the name is no parameter.
    bool add_use(const Identifier& name, bool stringize, bool pasted) {
        // Names are compared by address, which relies on the table giving one Identifier for each
        // name.
        const auto found = std::ranges::find(parameters_, &name);
        if (found == parameters_.end()) return false;
        // paste_after isn't known yet; read_paste sets it if a ## follows.
        uses_.push_back(
            {body_.Size(), static_cast<std::size_t>(found - parameters_.begin()), stringize, pasted});
        return true;
    }

    // Blanks ahead of the first token or parameter, and behind the last, become gap marks, which
    // both comparable_body and the # operator leave out. Blanks between tokens stay as they are.
    void soften_ends() {
        const std::size_t first_use = uses_.empty() ? body_.Size() : uses_.front().offset;
        const std::size_t last_use = uses_.empty() ? 0 : uses_.back().offset;
        for (std::size_t index = 0; index < first_use && is_blank(body_[index]); ++index)
            body_[index] = kGapMark;
        for (std::size_t index = body_.Size(); index > last_use && is_blank(body_[index - 1]); --index)
            body_[index - 1] = kGapMark;
    }

    ModuleContext& module_;
    IdentifierTable& identifiers_;
    const char*& cursor_;
    TextBuffer body_;
    std::vector<Identifier*> parameters_;
    std::vector<MacroParamUse> uses_;
    bool is_function_like_ = false;
    bool pasting_ = false;
};

// The body with its parameters put back and each run of blanks as one: equal for equal definitions.
std::string comparable_body(const MacroEntry& macro) {
    std::string text;
    std::size_t offset = 0;
    const auto copy_up_to = [&](std::size_t end) {
        for (; offset < end; ++offset) {
            const char c = macro.body[offset];
            if (!is_blank(c))
                text += c;
            else if (c != kGapMark && !text.ends_with(' '))
                text += ' ';
        }
    };
    for (const MacroParamUse& use : macro.uses) {
        copy_up_to(use.offset);
        // The newlines set a parameter apart from the text around it, and the ## tells a pasted
        // use from a plain one.
        text += use.paste_before ? "\n##" : "\n";
        text += use.stringize ? "#" : "";
        text += macro.parameters[use.parameter]->text;
        text += use.paste_after ? "##\n" : "\n";
    }
    copy_up_to(macro.body.size());
    return text;
}

// Parameters must have the same names in the same order: "F(a) a" and "F(b) b" differ.
bool same_definition(const MacroEntry& a, const MacroEntry& b) {
    return a.is_function_like == b.is_function_like && std::ranges::equal(a.parameters, b.parameters) &&
           comparable_body(a) == comparable_body(b);
}

Identifier* read_macro_name(ModuleContext& module) {
    const char*& cursor = module.reader.cursor;
    skip_blanks_and_comments(module);
    if (is_line_end(*cursor)) {
        checker_error(Message::MissingMacroName);
        return nullptr;
    }
    const char* const start = cursor;
    Identifier& name = module.identifiers.Scan(cursor);
    // Tested after the scan, so that the message can show the whole bad word, or one character if
    // the scan took nothing.
    if (module.identifiers.IsLetter(*start)) return &name;
    checker_error(Message::InvalidMacroName, name.text.empty() ? std::string_view(start, 1) : name.text);
    return nullptr;
}

}  // namespace

bool is_defined_macro(const Identifier& name) {
    return name.macro && name.macro->kind == MacroKind::Ordinary;
}

void define_macro(ModuleContext& module, const FilePlace& directive_place) {
    Identifier* const name = read_macro_name(module);
    MacroEntry* const macro = name ? DefinitionReader(module).Read() : nullptr;
    // After an error the name keeps the definition it had.
    if (!macro) return skip_rest_of_line(module);
    // The cursor is at the line end by now, so the message needs the place saved by the caller.
    if (is_defined_macro(*name) && !same_definition(*name->macro, *macro))
        checker_error_at(directive_place, Message::MacroRedefined, name->text);
    name->macro = macro;
}

void check_working_size(ModuleContext& module, std::size_t size) {
    // A size of 32512 passes and 32513 doesn't. Callers measure after appending, so they must
    // check as the text grows.
    if (size <= kWorkingBufferSize) return;
    checker_internal_error(Message::WorkingBufferTooBig);
    module.Abandon();
}

}  // namespace checker
