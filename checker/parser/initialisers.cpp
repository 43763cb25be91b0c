/*
 * Matches the values of an initialiser against the object's type, going down through arrays and
 * structs until each scalar or string is reached. Read starts with the whole object, and read_part
 * sends each element or member to the reader for its type. Where inner braces are left out,
 * goes_on decides which list takes each comma. An error throws BadInitialiser up to Read, which
 * uses depth_ to skip the rest. An array declared with [] then gets its size, even after an error.
 */
#include "checker/parser/initialisers.h"

#include <limits>

#include "checker/analysis/tree_analysis.h"
#include "checker/parser/expressions.h"
#include "checker/parser/operators.h"
#include "checker/parser/parse_state.h"
#include "checker/symbols/type_name_rules.h"

namespace checker {
namespace {

using enum TokenKind;

// The limit for an array declared with [], which takes values until its list ends.
constexpr std::int32_t kUnbounded = std::numeric_limits<std::int32_t>::max();

// Ends the initialiser after its message has been posted.
struct BadInitialiser {};

// Each function here takes the values of one object, and leaves the ',' or '}' after them.
class InitialiserReader {
public:
    InitialiserReader(ParseState& state, Symbol& symbol)
        : state_(state), lexer_(state.lexer), symbol_(symbol) {}

    void Read() {
        const TypeBlock type = symbol_.type;
        const bool is_aggregate = type.IsArray() || type.IsStructOrUnion();
        if (is_aggregate && symbol_.IsAutomatic()) warn_auto_aggregate(state_.module);
        // Stays 1 if reading throws, so an open array still becomes a complete type, with one
        // element.
        std::int32_t count = 1;
        try {
            if (type.IsArray())
                count = read_whole_array(type);
            else
                read_whole_object(type);
        } catch (const BadInitialiser&) {
            skip_rest();
        }
        if (type.IsOpenArray()) complete_array(count);
        if (has_needless_braces_ && state_.IsOn(Switch::InitializerBracing))
            checker_warning(Message::NonAnsiInitializerBracing);
    }

private:
    // C lets all the inner braces be left out: only the list of a whole array or struct needs its own.
    enum class Braces { Required, Optional };

    [[noreturn]] static void fail(Message message, std::string_view name = {}) {
        checker_error(message, name);
        throw BadInitialiser{};
    }

    std::int32_t read_whole_array(const TypeBlock& array) {
        if (state_.types.element_size(array) == 0) fail(Message::UnknownObjectSize);
        // A count of 0 is an error only when the size was written; an open array has no count yet.
        if (array.derivation->count == 0 && !array.IsOpenArray())
            fail(Message::ZeroLengthObject, symbol_.name);
        return read_array(array, Braces::Required);
    }

    void read_whole_object(const TypeBlock& type) {
        if (!type.IsStructOrUnion()) return read_scalar(type);
        if (type.tag->members.Count() == 0) fail(Message::InitializingUndefinedStruct);
        // An automatic struct may be set from one expression, as in `struct S a = b;`. A static
        // one needs a list.
        if (symbol_.IsAutomatic() && state_.PeekKind() != LeftBrace) return read_value(type);
        parse_struct_initialiser(type, Braces::Required);
    }

    void read_part(const TypeBlock& type) {
        // Recursion grows with nested types and also with braces stacked round a scalar, since
        // read_scalar comes back here.
        const NestingGuard guard(state_, Message::TypeTooComplex);
        if (type.IsArray())
            read_array(type, Braces::Optional);
        else if (type.IsStructOrUnion())
            parse_struct_initialiser(type, Braces::Optional);
        else
            read_scalar(type);
    }

    // Gives the number of elements.
    std::int32_t read_array(const TypeBlock& array, Braces braces) {
        const TypeBlock element = pop_derivation(array);
        // Tested before the braces, because a string may stand for a whole array without them. The
        // test below finds the same string inside braces, as in `{"abc"}`.
        if (at_string_for(element)) return read_string();
        const bool braced = open_braces(braces);
        std::int32_t count = 0;
        if (braced && at_string_for(element)) {
            count = read_string();
            lexer_.Accept(Comma);
        } else {
            count =
                read_elements(element, array.IsOpenArray() ? kUnbounded : array.derivation->count, braced);
        }
        if (braced) close_braces(Message::TooManyInitializers);
        return count;
    }

    std::int32_t read_elements(const TypeBlock& element, std::int32_t limit, bool braced) {
        const bool is_scalar = !element.IsArray() && !element.IsStructOrUnion();
        std::int32_t count = 0;
        // A '}' here means an empty list or a comma after the last value. It also ends an inner
        // list without braces early, leaving the '}' for the list that owns it.
        while (state_.PeekKind() != RightBrace) {
            has_needless_braces_ |= is_scalar && state_.PeekKind() == LeftBrace;
            read_part(element);
            if (!goes_on(++count < limit, braced)) break;
        }
        return count;
    }

    void parse_struct_initialiser(const TypeBlock& type, Braces braces) {
        const bool braced = open_braces(braces);
        const Symbol* member = type.tag->members.First();
        if (!member) fail(Message::InitializingUndefinedStruct);
        while (state_.PeekKind() != RightBrace) {
            read_part(member->type);
            // A union takes a value for its first member only. `member` is not null when the loop
            // repeats, since goes_on then gives false.
            member = type.Is(BaseType::Union) ? nullptr : member->next;
            if (!goes_on(member != nullptr, braced)) break;
        }
        if (braced) close_braces(Message::TooManyStructInitializers);
    }

    // After a value. The ',' after the last one of a list without braces belongs to the enclosing list.
    bool goes_on(bool has_room, bool braced) {
        // For `int a[2][2] = {1, 2, 3, 4}`, the first row is full after 2 and has no braces, so it
        // leaves the comma and the outer list takes it. A full list with braces does take the
        // comma: in `{1, 2, 3}` for two elements, at_value_ is then true and close_braces reports
        // too many values.
        at_value_ = (has_room || braced) && lexer_.Accept(Comma);
        return at_value_ && has_room;
    }

    void read_scalar(const TypeBlock& type) {
        if (state_.PeekKind() != LeftBrace) return read_value(type);
        open_braces(Braces::Required);
        // One pair of braces round a lone scalar is accepted; a second pair inside it is needless.
        has_needless_braces_ |= state_.PeekKind() == LeftBrace;
        read_part(type);
        goes_on(false, true);
        close_braces(Message::TooManyInitializers);
    }

    bool at_string_for(const TypeBlock& element) {
        const Token& token = lexer_.Peek();
        return token.kind == String && (token.is_wide ? element.IsIntegral() : element.IsCharacter());
    }

    // What does not fit is dropped without a word.
    std::int32_t read_string() {
        lexer_.Next();
        at_value_ = true;
        // Adds one for the terminating zero, so "abc" gives 4. This is the string's own length,
        // which may differ from a declared array size.
        return static_cast<std::int32_t>(lexer_.ReadStringLiteral().size() + 1);
    }

    void read_value(const TypeBlock& type) {
        const NodePool::Scope scope(state_.nodes);
        Node* value = parse_expression(state_, ExpressionMode::Single);
        // No message here, since a null result means a syntax error.
        if (!value) throw BadInitialiser{};
        value = convert_for_assignment(state_, type, value);
        // An automatic object is set by an assignment built here and worked out at run time. The
        // target names the whole symbol but has the type of the part being set.
        if (symbol_.IsAutomatic()) {
            Node* const target = state_.nodes.new_node(Op::Name, type);
            target->symbol = &symbol_;
            return finish_expression(state_, *state_.nodes.new_node(Op::Assign, type, target, value));
        }
        finish_expression(state_, *value, Evaluation::WhileCompiling);
        check_static_initialiser(*value);
    }

    bool open_braces(Braces braces) {
        const bool braced = lexer_.Accept(LeftBrace);
        if (!braced && braces == Braces::Required) fail(Message::AggregateNeedsBrace);
        depth_ += braced;
        return braced;
    }

    void close_braces(Message when_too_many) {
        // In `{1, 2;}` the ';' is reported as stray and reading goes on. Otherwise it is taken as
        // the end of the declaration and pushed back, so that skip_rest stops there.
        if (lexer_.Accept(Semicolon)) {
            if (state_.PeekKind() != RightBrace) {
                checker_error(Message::MissingRightBrace);
                lexer_.PushBack({.kind = Semicolon});
                throw BadInitialiser{};
            }
            checker_error(Message::UnexpectedCharacter, ';');
        }
        if (!lexer_.Accept(RightBrace))
            fail(at_value_ && state_.PeekKind() != End ? when_too_many : Message::MissingRightBrace,
                 symbol_.name);
        --depth_;
    }

    // Out of all the braces that are open, but never past a ';'.
    void skip_rest() {
        // Relies on the order of TokenKind: Semicolon and the kinds before it end the skip. With
        // no brace open, a ',' or '}' is left for the caller.
        for (TokenKind kind; (kind = state_.PeekKind()) > Semicolon; lexer_.Next()) {
            if (depth_ == 0 && (kind == Comma || kind == RightBrace)) return;
            depth_ += (kind == LeftBrace) - (kind == RightBrace);
        }
    }

    void complete_array(std::int32_t count) {
        // Changes a copy and pushes it onto the element type, so other types that share the old
        // derivation stay open.
        Derivation array = *symbol_.type.derivation;
        array.is_open = false;
        array.count = count;
        symbol_.type.derivation = array.next;
        symbol_.type = state_.types.push_derivation(symbol_.type, array);
    }

    ParseState& state_;
    Lexer& lexer_;
    Symbol& symbol_;
    int depth_ = 0;          // of the open braces
    bool at_value_ = false;  // what comes next is one more value, not something stray
    bool has_needless_braces_ = false;
};

}  // namespace

void parse_initialiser(ParseState& state, Symbol& symbol) {
    InitialiserReader(state, symbol).Read();
}

}  // namespace checker
