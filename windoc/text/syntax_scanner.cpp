// One scanner divides a line into comments, literals, preprocessor text and the code between them.
// Finding a line's final state needs no more than that; colouring goes on to split the code into tokens.
#include "windoc/text/syntax_scanner.h"

#include "windoc/text/syntax_tokens.h"

namespace {

bool is_blank(CharClass kind) {
    return kind == CharClass::Blank || kind == CharClass::Tab;
}

// Calls `mark(end, state)` for each stretch of the line, in order.
template <typename Mark>
class LineScanner {
public:
    LineScanner(std::string_view text, const CharClassTable& classes, Mark mark)
        : text_(text), classes_(classes), mark_(mark) {}

    // Returns the state in which the text ends.
    LineState Scan(LineState state) {
        // Only a line entered in Normal can start a directive. StartsDirective leaves at_ behind
        // the leading blanks, which open nothing: for "  #if" Enter marks the first 2 characters
        // as Normal and goes on from 3.
        if (state == LineState::Normal && StartsDirective()) state = Enter(LineState::Preprocessor, 1);
        while (at_ < text_.size())
            state = Continue(state);
        // The end is given as the text's size, since at_ lies one past it after a final backslash
        // in a literal.
        mark_(text_.size(), state);
        return state;
    }

    // A literal that is still open goes on in the next line only after a backslash of its own.
    bool EndsInEscape() const { return at_ > text_.size(); }

private:
    LineState Continue(LineState state) {
        switch (state) {
        case LineState::Normal: return Code();
        case LineState::Preprocessor: return Directive();
        case LineState::BlockComment: return Comment(state, LineState::Normal);
        case LineState::PreprocessorComment: return Comment(state, LineState::Preprocessor);
        case LineState::CharacterLiteral: return SkipLiteral('\'') ? Leave(state, LineState::Normal) : state;
        case LineState::StringLiteral: return SkipLiteral('"') ? Leave(state, LineState::Normal) : state;
        default: at_ = text_.size(); return state;
        }
    }

    bool StartsDirective() {
        while (at_ < text_.size() && is_blank(classes_[text_[at_]]))
            ++at_;
        return at_ < text_.size() && classes_[text_[at_]] == CharClass::Preprocessor;
    }

    LineState Code() {
        // FindOpener stops only at characters that can open something in this language, so a brace
        // gets as far as the last test in Pascal but not in C. A slash that starts no comment, as
        // in a/b, is stepped over by ++at_.
        for (; (at_ = classes_.FindOpener(text_, at_)) < text_.size(); ++at_) {
            const CharClass kind = classes_[text_[at_]];
            if (kind == CharClass::Apostrophe) return Enter(LineState::CharacterLiteral, 1);
            if (kind == CharClass::Quote) return Enter(LineState::StringLiteral, 1);
            if (kind == CharClass::LineComment || At("//")) return Enter(LineState::LineComment, 1);
            if (At("/*")) return Enter(LineState::BlockComment, 2);
            if (At("{")) return Enter(LineState::BlockComment, 1);
        }
        return LineState::Normal;
    }

    // Literals are passed over whole: "/*" in a macro's string opens no comment.
    LineState Directive() {
        constexpr LineState kHere = LineState::Preprocessor;
        while (at_ < text_.size() && (at_ = classes_.FindOpener(text_, at_)) < text_.size()) {
            // Passing kHere marks the text so far as preprocessor text; Enter would otherwise mark
            // it as code.
            if (At("//")) return Enter(LineState::LineComment, 2, kHere);
            if (At("/*")) return Enter(LineState::PreprocessorComment, 2, kHere);
            const char c = text_[at_++];
            if (classes_[c] == CharClass::Apostrophe || classes_[c] == CharClass::Quote) SkipLiteral(c);
        }
        return kHere;
    }

    // `after` is the state that the comment interrupted, so code or a directive goes on behind the
    // closer. Without a closer the state stays, and line_state hands it to the next line.
    LineState Comment(LineState state, LineState after) {
        const std::string_view closer = classes_.HasPascalComments() ? "}" : "*/";
        const size_t found = text_.find(closer, at_);
        at_ = found == text_.npos ? text_.size() : found + closer.size();
        return found == text_.npos ? state : Leave(state, after);
    }

    // Returns whether the closing quote was found.
    bool SkipLiteral(char quote) {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == quote) return true;
            // Passes the escaped character unread, so an escaped quote closes nothing. If the
            // backslash is the last character, at_ ends at size + 1, which is what EndsInEscape
            // looks for.
            if (c == '\\') ++at_;
        }
        return false;
    }

    bool At(std::string_view opener) const { return text_.substr(at_).starts_with(opener); }

    LineState Enter(LineState state, size_t opener_length, LineState from = LineState::Normal) {
        // Marks the old stretch before at_ moves, so the opener is part of the new one.
        Leave(from, state);
        at_ += opener_length;
        return state;
    }

    LineState Leave(LineState state, LineState next) {
        mark_(at_, state);
        return next;
    }

    const std::string_view text_;
    const CharClassTable& classes_;
    Mark mark_;
    size_t at_ = 0;
};

constexpr auto kMarkNothing = [](size_t, LineState) {};

SyntaxElement element_of(LineState state) {
    switch (state) {
    case LineState::CharacterLiteral: return SyntaxElement::CharacterLiterals;
    case LineState::StringLiteral: return SyntaxElement::StringLiterals;
    case LineState::Preprocessor: return SyntaxElement::PreprocessorLines;
    case LineState::LineComment: return SyntaxElement::SingleComment;
    default: return SyntaxElement::MultilineComment;
    }
}

}  // namespace

// Reduces the state at the end of the line to what the next line inherits. A string still open at
// the end gives Normal, but StringLiteral if a backslash ends the line; an open block comment
// carries over in either case.
LineState line_state(std::string_view text, LineState entry, const CharClassTable& classes) {
    LineScanner scanner(text, classes, kMarkNothing);
    switch (const LineState state = scanner.Scan(entry)) {
    case LineState::BlockComment:
    case LineState::PreprocessorComment: return state;
    case LineState::CharacterLiteral:
    case LineState::StringLiteral: return scanner.EndsInEscape() ? state : LineState::Normal;
    case LineState::Preprocessor: return text.ends_with('\\') ? state : LineState::Normal;
    default: return LineState::Normal;
    }
}

LineState line_state_at(std::string_view text, size_t offset, LineState entry,
                        const CharClassTable& classes) {
    return LineScanner(text.substr(0, offset), classes, kMarkNothing).Scan(entry);
}

void colour_line(std::string_view text, LineState entry, const SyntaxSettings& syntax,
                 std::vector<SyntaxElement>& elements) {
    elements.clear();
    // The size of `elements` is the position reached. first_token sees the text beyond `to`, so in
    // Basic, with REM as a comment keyword, "REM it's" gets all 8 characters at once and the
    // stretch from the apostrophe on adds nothing.
    const auto colour_stretch = [&](size_t to, LineState state) {
        // A comment keyword may already have taken the rest of the line.
        while (elements.size() < to) {
            const size_t at = elements.size();
            const SyntaxToken token = state == LineState::Normal ? first_token(text.substr(at), syntax)
                                                                 : SyntaxToken{to - at, element_of(state)};
            elements.insert(elements.end(), token.length, token.element);
        }
    };
    LineScanner(text, syntax.Classes(), colour_stretch).Scan(entry);
}
