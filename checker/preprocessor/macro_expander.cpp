/*
 * Replaces macro names by their text while the source is read. ExpandLine copies from whatever
 * text is on top of the reader's stack and pops macro texts as they end; copy_word hands each name
 * with a macro to Expand, which pushes the new text. A function-like macro first has its arguments
 * collected raw, then substituted into a fresh buffer that is pushed in turn. Expanding an
 * argument calls ExpandLine again, so calls nest: arguments_ serves as their common stack, and
 * work_ adds up the effort of all of them.
 */
#include "checker/preprocessor/macro_expander.h"

#include <algorithm>
#include <utility>

#include "checker/module_context.h"
#include "checker/preprocessor/builtin_macros.h"
#include "checker/preprocessor/directives.h"
#include "checker/preprocessor/macro_operators.h"
#include "checker/preprocessor/scanning.h"

namespace checker {
namespace {

// Compared with the depth before a push, so a macro met at depth 798 is still expanded and one at
// 799 ends the module.
constexpr std::size_t kDeepestNesting = 799;
// A call is counted with one more than its parameters: with no other call under way, 126
// parameters pass and 127 don't.
constexpr std::size_t kMostPendingArguments = 127;
constexpr std::size_t kLongestExpansion = 1 << 20;

// Forty macros that each use the one before twice would keep the checker busy for days without this.
constexpr std::size_t kMostWork = 8 << 20;
// A flat charge, so that macros with next to no text also use up the allowance. An empty
// definition has a body of one gap mark and costs 17, which allows some 490,000 of them.
constexpr std::size_t kWorkPerExpansion = 16;

// Only reports: the expansion goes on, with missing arguments empty and surplus ones dropped.
void check_argument_count(const Identifier& name, std::size_t wanted, std::size_t given) {
    if (given == wanted) return;
    if (wanted == 0)
        checker_error(Message::ArgumentsToPlainMacro, name.text);
    else if (given > wanted)
        checker_error(Message::TooManyMacroArguments, given, name.text);
    else if (given > 1)
        checker_error(Message::TooFewMacroArguments, given, name.text);
    else
        checker_error(given == 0 ? Message::NoMacroArguments : Message::OnlyOneMacroArgument, name.text);
}

// The blanks around an argument are no part of it, should it end up inside a stringized text.
void soften_outer_blanks(TextBuffer& text, std::size_t begin) {
    // Line break marks are kept, so that the output can still be broken at the same places.
    const auto soften = [](char& c) { c = c == kLineBreakMark ? c : kGapMark; };
    std::size_t end = text.Size();
    for (; begin < end && is_blank(text[begin]); ++begin)
        soften(text[begin]);
    for (; end > begin && is_blank(text[end - 1]); --end)
        soften(text[end - 1]);
}

// Text that is not pasted gets a gap mark where it would fuse with what is before it: "-" and "-1"
// must not become "--1". The test for an empty piece comes first, as front() needs a character.
void append_piece(TextBuffer& out, std::string_view piece, bool pasted) {
    if (piece.empty()) return;
    if (!pasted) separate_tokens(out, piece.front());
    out.Append(piece);
}

}  // namespace

MacroExpander::MacroExpander(ModuleContext& module) : module_(module), reader_(module.reader) {}

bool MacroExpander::Expand(const Identifier& name) {
    MacroEntry& macro = *name.macro;
    if (macro.being_expanded) return false;
    // Reading from the file itself means that this is an outermost macro, so the count starts
    // afresh. Macros met inside its text add to the same count.
    if (!reader_.InText()) work_ = 0;
    if (macro.is_function_like && !find_open_parenthesis()) return false;

    if (reader_.TextDepth() >= kDeepestNesting) nest_too_deep();
    charge(macro.body.size());
    if (macro.is_function_like)
        expand_call(name, macro);
    else if (macro.kind == MacroKind::Ordinary)
        reader_.PushMacroText(macro.body.data(), &macro);
    else
        reader_.PushMacroText(builtin_macro_text(module_, macro.kind), nullptr);
    return true;
}

// Moves to the '(' when one comes next. Otherwise nothing is consumed but the ends of finished macros.
bool MacroExpander::find_open_parenthesis() {
    const char*& cursor = reader_.cursor;
    while (*cursor != '(') {
        // Looks ahead without moving, so that the white space after the name is still there to be
        // copied if no '(' follows.
        const char* const next = peek_past_white_space(cursor, module_.options.nested_comments);
        // With "#define g f", the call "g(1)" finds its '(' only after the text of g is popped.
        // The end of a plain text, such as an argument being expanded, is not crossed: the name
        // stays as it is.
        if (*next == '\0' && reader_.InMacroText()) {
            reader_.PopText();
            continue;
        }
        if (*next != '(') return false;
        for (skip_blanks_and_comments(module_); *cursor == '\n'; skip_blanks_and_comments(module_)) {
            // A directive ends with its line, so a call in it can't look for its '(' on the next
            // one.
            if (module_.messages.InDirective() || !reader_.NextLineInFile()) return false;
        }
        return *cursor == '(';
    }
    return true;
}

void MacroExpander::expand_call(const Identifier& name, MacroEntry& macro) {
    const std::size_t wanted = macro.parameters.size();
    if (arguments_.size() + wanted + 1 > kMostPendingArguments) nest_too_deep();

    BufferCache& buffers = module_.buffers;
    Call call{arguments_.size(), buffers.Get(), buffers.Get()};
    // New entries have the range 0 to 0, which is the empty text that collect_arguments puts at
    // the start of call.raw.
    arguments_.resize(call.first + wanted);
    check_argument_count(name, wanted, collect_arguments(call, wanted));

    TextBuffer expansion = buffers.Get();
    substitute(macro, call, expansion);
    charge(expansion.Size() + call.raw.Size());
    // Calls nested in the arguments have removed their own entries by now, so this takes off just
    // those of this call.
    arguments_.resize(call.first);
    buffers.Release(std::move(call.raw));
    buffers.Release(std::move(call.expanded));
    // Pushed last, so the macro is not yet off while its arguments are expanded: in "f(f(1))" the
    // inner f is expanded too.
    reader_.PushMacroText(std::move(expansion), &macro);
}

// Reads from '(' to past ')', and gives the number of arguments. Each raw text is followed by a terminator,
// and a missing argument is the empty text at the start.
std::size_t MacroExpander::collect_arguments(Call& call, std::size_t wanted) {
    call.raw.Append('\0');
    std::size_t given = 0;
    std::size_t begin = 0;
    // The test consumes the '(' first and later the ',' or ')' where collect_argument stopped. For
    // "(a,b)" the raw text becomes terminator, a, terminator, b, terminator, with the ranges 1 to
    // 2 and 3 to 4, and given ends at 2.
    for (; *reader_.cursor++ != ')'; ++given) {
        begin = call.raw.Size();
        collect_argument(call.raw);
        soften_outer_blanks(call.raw, begin);
        if (given < wanted) arguments_[call.first + given].raw = {begin, call.raw.Size()};
        call.raw.Append('\0');
    }
    // "f()" and "f( )" go through the loop once, yet count as no argument.
    const bool only_blanks = given == 1 && *skip_class(call.raw.Terminated() + begin, kBlankClass) == '\0';
    return only_blanks ? 0 : given;
}

// Stops at the ',' or ')' that ends the argument.
void MacroExpander::collect_argument(TextBuffer& out) {
    const char*& cursor = reader_.cursor;
    const std::size_t begin = out.Size();
    for (int depth = 0;;) {
        const char* const stop = find_class(cursor, kCallPunctuationClass | kOpenerClass | kLineEndClass);
        out.Append(cursor, stop);
        cursor = stop;
        // Measured from this argument's start, so each one has the whole limit to itself.
        check_working_size(module_, out.Size() - begin);

        const char c = *cursor;
        if (depth == 0 && (c == ',' || c == ')')) return;
        if (is_line_end(c)) {
            pass_line_end_in_call(out);
        } else if (is_quote(c)) {
            // Copied whole, so that a comma or parenthesis in a literal doesn't count.
            copy_literal(module_, out);
        } else if (starts_comment(cursor)) {
            skip_comment(module_);
            out.Append(' ');
        } else {
            // A comma inside inner parentheses doesn't separate: "f((a,b))" has one argument. A
            // lone '/' also comes this way and leaves the depth alone.
            depth += (c == '(') - (c == ')');
            out.Append(*cursor++);
        }
    }
}

// C leaves directives among the arguments undefined. Compilers obey them, and so do we.
void MacroExpander::pass_line_end_in_call(TextBuffer& out) {
    // A call may begin in a macro's text and go on in the text below it.
    if (reader_.InMacroText()) return reader_.PopText();
    if (reader_.InText() || module_.messages.InDirective() || !reader_.NextLine()) {
        checker_error(Message::EndOfFileInMacroCall);
        module_.Abandon();
    }
    module_.AbandonIfStopped();
    out.Append(kLineBreakMark);
    if (*skip_class(reader_.cursor, kBlankClass) == '#') {
        module_.directives->CheckLineStart();
        module_.directives->SkipFalseLines();
    }
}

// Copies the body piece by piece, with an argument at each use's offset. For "F(a,b) a+b" the body
// is gap, '+', gap with uses at 1 and 2, so "F(1,2)" gives gap, 1, '+', 2, gap.
void MacroExpander::substitute(const MacroEntry& macro, Call& call, TextBuffer& out) {
    std::size_t copied = 0;
    bool pasting = false;
    for (const MacroParamUse& use : macro.uses) {
        append_piece(out, macro.body.substr(copied, use.offset - copied), pasting);
        copied = use.offset;
        pasting = use.paste_after;

        const Range range = arguments_[call.first + use.parameter].raw;
        const std::string_view raw = call.raw.View().substr(range.begin, range.end - range.begin);
        // The operators take the argument as it was written; only the last branch expands it.
        if (use.stringize)
            append_stringized(out, raw);
        else if (use.paste_before || use.paste_after)
            append_for_pasting(out, raw, use);
        else
            append_piece(out, expanded_argument(call, use.parameter), false);

        if (out.Size() <= kLongestExpansion) continue;
        if (use.stringize)
            checker_error(Message::StringifyLength);
        else
            checker_internal_error(Message::WorkingBufferTooBig);
        module_.Abandon();
    }
    append_piece(out, macro.body.substr(copied), pasting);
}

// Only an argument that is used without # and ## is ever expanded, so the others can draw no errors.
std::string_view MacroExpander::expanded_argument(Call& call, std::size_t parameter) {
    // An index and not a reference, because nested calls resize arguments_ and may move its
    // elements.
    const std::size_t index = call.first + parameter;
    if (!arguments_[index].is_expanded) {
        const std::size_t begin = call.expanded.Size();
        // The terminator after each raw argument is what stops ExpandLine at its end. call.raw
        // must not change while the reader is on it.
        reader_.PushPlainText(call.raw.Terminated() + arguments_[index].raw.begin);
        ExpandLine(call.expanded, Purpose::Rescan);
        reader_.PopText();
        arguments_[index].expanded = {begin, call.expanded.Size()};
        arguments_[index].is_expanded = true;
    }
    // The view holds only until the next argument is added to call.expanded, so the caller copies
    // it at once.
    const Range range = arguments_[index].expanded;
    return call.expanded.View().substr(range.begin, range.end - range.begin);
}

void MacroExpander::ExpandLine(TextBuffer& out, Purpose purpose) {
    const char*& cursor = reader_.cursor;
    const IdentifierTable& identifiers = module_.identifiers;
    const std::size_t begin = out.Size();
    while (!is_line_end(*cursor) || reader_.InMacroText()) {
        const char* const start = cursor;
        // Here it is a macro's text that has ended; the end of the line or of a plain text ends
        // the loop instead. Tokens from two texts now meet and may need a gap.
        if (*cursor == '\0') {
            reader_.PopText();
            separate_tokens(out, *cursor);
        } else if (identifiers.IsLetter(*cursor) || *cursor == kNoExpandMark) {
            copy_word(out, purpose);
            if (purpose == Purpose::Rescan) check_working_size(module_, out.Size() - begin);
        } else if (is_quote(*cursor)) {
            copy_literal(module_, out);
        } else if (starts_comment(cursor)) {
            skip_comment(module_, &out);
        } else if (is_digit(*cursor)) {
            // Taken whole, so that the letters in "0x10" or "1e5" are not looked up as names.
            cursor = find_number_end(identifiers, cursor);
            out.Append(start, cursor);
        } else {
            out.Append(*cursor++);
        }
    }
}

void MacroExpander::copy_word(TextBuffer& out, Purpose purpose) {
    const char*& cursor = reader_.cursor;
    const bool was_marked = *cursor == kNoExpandMark;
    cursor += was_marked;
    const Identifier& name = module_.identifiers.Scan(cursor);
    // An L before a quote is copied even if L is a macro, as it belongs to the literal.
    if (!name.macro || (name.text == "L" && is_quote(*cursor))) return out.Append(name.text);

    const bool is_off = was_marked || name.macro->being_expanded;
    // The mark goes out only where the text will be read again. A name that merely lacks its '('
    // gets none, so it can still be expanded later.
    if (is_off && purpose == Purpose::Rescan) out.Append(kNoExpandMark);
    if (is_off || !Expand(name)) out.Append(name.text);
    // The cursor may now be in another text, at the start of the expansion or past macros that
    // have ended, so its next character can fuse with the last one copied.
    separate_tokens(out, *cursor);
}

void MacroExpander::charge(std::size_t size) {
    work_ += size + kWorkPerExpansion;
    if (work_ > kMostWork) nest_too_deep();
}

void MacroExpander::nest_too_deep() {
    checker_internal_error(Message::MacrosNestedTooDeep);
    module_.Abandon();
}

}  // namespace checker
