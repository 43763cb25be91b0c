// Structs, unions and enums. Members are packed without padding, and each tag has its own list of their
// names.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "checker/parser/declarators.h"
#include "checker/parser/expressions.h"
#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using enum TokenKind;

constexpr int kMostMembers = 509;
constexpr int kBitsPerByte = 8;
constexpr int kWidestField = 32;
constexpr int kIntFieldUnit = 16;

// The message comes once, when the 510th entry has just gone in. Later ones are appended without a
// word, so the list stays complete. Enumerators count against the same limit.
void add_member(TagInfo& tag, Symbol& member) {
    tag.members.Append(member);
    if (tag.members.Count() == kMostMembers + 1) checker_error(Message::TooManyMembers);
}

// Arrays are stripped first because an array itself is never const: "const int a[3]" is so through
// its element. A pointer to a struct with a const member does not count.
bool is_or_holds_const(const TypeBlock& type) {
    const TypeBlock element = innermost_element(type);
    return element.IsConst() || (element.IsStructOrUnion() && element.tag->has_const_member);
}

// Lays out one list and is used once. Whole bytes are counted in size_, while the bits of
// adjoining fields wait in pending_bits_ until something closes them.
class MemberListReader {
public:
    MemberListReader(ParseState& state, TagInfo& tag, bool is_union)
        : state_(state), tag_(tag), is_union_(is_union) {}

    // After the '{': {specifiers [member {, member}] ;} }
    void Read() {
        // After a syntax error, reading resumes behind a ';' or ends at the '}'. Any other token
        // gives up the list, since going on without consuming it might never end.
        while (!state_.lexer.Accept(RightBrace)) {
            if (read_declaration()) continue;
            if (state_.module.messages.InDirective()) break;  // there the line's end is a ';' for ever
            if (!state_.lexer.Accept(Semicolon) && state_.PeekKind() != RightBrace) break;
        }
        // Trailing fields are still pending here, so they must be closed before the size is
        // stored: 9 bits add 2 bytes.
        close_bits();
        // Until this line the tag's size is 0, so a struct that holds itself is reported as a
        // zero-length object.
        tag_.size = static_cast<std::uint32_t>(size_);
    }

private:
    // False after a syntax error.
    bool read_declaration() {
        if (const std::optional<Specifiers> specifiers = parse_decl_specifiers(state_)) {
            if (specifiers->storage != Storage::None) checker_error(Message::ConflictingStorageClasses);
            // The loop is skipped when ';' follows the specifiers directly, and such a declaration
            // adds no member.
            for (bool more = state_.PeekKind() != Semicolon; more; more = state_.lexer.Accept(Comma)) {
                if (!read_member(specifiers->type)) return false;
            }
            // The last ';' may be missing before the '}', which is left for Read to take.
            if (state_.lexer.Accept(Semicolon) || state_.PeekKind() == RightBrace) return true;
        }
        declaration_syntax_error(state_);
        return false;
    }

    // declarator [: width] | : width
    bool read_member(const TypeBlock& base) {
        report_open_array();
        // A field without a name only moves the layout on and makes no symbol.
        if (state_.lexer.Accept(Colon)) {
            place_bits(base);
            return true;
        }
        const Declarator declarator = parse_named_declarator(state_, base);
        if (declarator.failed) return false;
        // This has to come before the member is appended, or the search would find the member
        // itself. A duplicate is reported but still added, and later searches give the earlier
        // one.
        check_name_is_new(*declarator.name);

        Symbol& member =
            state_.scopes.NewSymbol(declarator.name, SymbolKind::Member, declarator.type, declarator.place);
        if (state_.lexer.Accept(Colon)) {
            member.flags = symbol_flag::kBitField;
            member.value = place_bits(member.type);
        } else {
            member.value = place_member(declarator);
        }
        tag_.has_const_member |= is_or_holds_const(member.type);
        add_member(tag_, member);
        return true;
    }

    // The search is linear, which is quick enough only within the limit.
    void check_name_is_new(const Identifier& name) const {
        if (tag_.members.Count() > kMostMembers) return;
        if (const Symbol* const earlier = tag_.members.Find(&name)) report_redeclaration(*earlier);
    }

    // Errors are only reported, and the member is placed all the same. An open array has size 0:
    // after a 2-byte int it gets offset 2 and the struct stays at 2 bytes.
    std::int32_t place_member(const Declarator& member) {
        const std::uint32_t size = state_.types.type_size(member.type);
        check_object_type(member);
        if (member.type.IsFunction())
            checker_error(Message::BadFunctionStorageClass);
        else if (member.type.IsOpenArray() && is_union_)
            checker_error(Message::NullDimension);
        else if (member.type.IsOpenArray())
            open_array_ = member.place;
        else if (size == 0)
            checker_error(Message::ZeroLengthObject, member.name->text);
        // An ordinary member starts on a whole byte, so 3 pending bits cost it one byte.
        close_bits();
        return take_bytes(size);
    }

    // Reads the width. Gives the offset of the unit that holds the field.
    std::int32_t place_bits(const TypeBlock& type) {
        const std::int32_t width = parse_constant_expression(state_);
        if (!type.IsInt() && !type.IsShort() && !type.IsCharacter()) {
            checker_error(Message::BadFieldType);
            return take_bytes(1);
        }
        // Bits of an int go in 16-bit units also where an int has 32 bits; a wider field then takes more.
        const int unit =
            type.IsInt() ? kIntFieldUnit : static_cast<int>(state_.types.type_size(type)) * kBitsPerByte;
        // An int field may have 32 bits, except with the switch on and 16-bit ints, when it stops
        // at 16. A short stops at 16 and a character at 8 in either case.
        const bool takes_long = !state_.IsOn(Switch::LongFields) || state_.module.options.int_is_32_bits;
        const int widest = type.IsInt() && takes_long ? kWidestField : unit;
        if (width < 0 || width > widest) checker_error(Message::FieldTooLong);

        // A bad width is forced into range so that the layout can go on: -1 counts as 0, and 40
        // for an int as at most 32.
        const int bits = std::clamp(width, 0, widest);
        // Width 0 ends the current unit. In a union each field starts again at offset 0, so
        // earlier bits must not add up with it.
        if (bits == 0 || is_union_) close_bits();
        // With 10 bits pending, an int field of 8 would make 18, so the unit is filled to 16 bits
        // and the field starts 2 bytes further on. The maximum keeps bits that already exceed the
        // unit: 20 pending close as 3 bytes. A wide field that finds nothing pending is not split.
        if (pending_bits_ != 0 && pending_bits_ + bits > unit) {
            pending_bits_ = std::max(pending_bits_, unit);
            close_bits();
        }
        pending_bits_ += bits;
        // Pending bits are not yet in size_, so taking nothing gives the offset at which their
        // unit starts.
        return take_bytes(0);
    }

    // The compilers take an array of unknown size as the last member of a struct, where it adds nothing to
    // the size; anywhere else it is an error, known only once a further member follows.
    void report_open_array() {
        if (!open_array_) return;
        checker_error_at(*open_array_, Message::NullDimension);
        open_array_.reset();
    }

    // Rounds up to whole bytes. With nothing pending it changes nothing, so it may be called at
    // any time.
    void close_bits() {
        take_bytes((pending_bits_ + kBitsPerByte - 1) / kBitsPerByte);
        pending_bits_ = 0;
    }

    // Gives the offset where the bytes start. The size never shrinks: a union with a 4-byte member
    // stays at 4 when a 2-byte one follows. It also stops at the largest 32-bit value, which keeps
    // both the sum and the cast in range.
    std::int32_t take_bytes(std::int64_t count) {
        const std::int64_t offset = is_union_ ? 0 : size_;
        size_ = std::clamp<std::int64_t>(offset + count, size_, std::numeric_limits<std::int32_t>::max());
        return static_cast<std::int32_t>(offset);
    }

    ParseState& state_;
    TagInfo& tag_;
    const bool is_union_;
    std::int64_t size_ = 0;
    int pending_bits_ = 0;
    std::optional<FilePlace> open_array_;
};

// Anything but an integer constant gives 0, and the next enumerator then counts on from there.
std::int64_t read_enumerator_value(ParseState& state, const Identifier& name) {
    const NodePool::Scope scope(state.nodes);
    Node* const value = parse_expression(state, ExpressionMode::Single);
    if (!value) return 0;
    finish_expression(state, *value, Evaluation::WhileCompiling);
    if (value->op == Op::Integer) return value->value;
    checker_error(Message::IllegalEnumConstant, name.text);
    return 0;
}

// After the '{': name [= constant] {, name [= constant]} }
void read_enumerators(ParseState& state, TagInfo& tag) {
    const TypeBlock type{.base = BaseType::Enum, .tag = &tag};
    // "{A, B = 5, C}" gives 0, 5 and 6. A comma before the '}' is accepted, because the loop ends
    // when no name follows.
    for (std::int64_t value = 0; state.PeekKind() == Name; ++value) {
        const Token name = state.lexer.Next();
        Symbol& enumerator = state.scopes.NewSymbol(name.name, SymbolKind::Enumerator, type, name.place);
        // For something like "A[3]" the name goes back so that the whole declarator can be read
        // past. Its result is dropped, and the enumerator keeps the enum's type.
        if (state.PeekKind() == LeftBracket || state.PeekKind() == LeftParen) {
            checker_error(Message::IllegalEnumeration, enumerator.name);
            state.lexer.PushBack(name);
            parse_declarator(state, type, Naming::Required);
        }
        if (state.lexer.Accept(Assign)) value = read_enumerator_value(state, *name.name);
        enumerator.value = static_cast<std::int32_t>(value);
        // Entered only after its value is read, so an expression there that uses the same name
        // gets the earlier meaning.
        state.scopes.Enter(enumerator);
        add_member(tag, enumerator);
        if (!state.lexer.Accept(Comma)) break;
    }
    if (state.lexer.Accept(RightBrace)) return;
    declaration_syntax_error(state);
    state.lexer.Accept(RightBrace);
}

// No C identifier starts with '%', so the name cannot clash with a written one. All three letters
// share one counter.
Identifier& make_up_tag_name(ParseState& state, BaseType base) {
    const char letter = base == BaseType::Enum ? 'E' : base == BaseType::Union ? 'U' : 'S';
    return state.module.identifiers.Intern(std::string("%anon") + letter +
                                           std::to_string(state.module.index) + '_' +
                                           std::to_string(++state.anonymous_tags));
}

// Tag and symbol point to each other. The name is entered before any list is read, so that members
// can refer to their own struct.
TagInfo& new_tag(ParseState& state, Identifier& name, BaseType base) {
    TagInfo& tag = *state.module.New(TagInfo{});
    tag.symbol =
        &state.scopes.NewSymbol(&name, SymbolKind::Tag, {.base = base, .tag = &tag}, state.module.Here());
    state.scopes.Enter(*tag.symbol);
    return tag;
}

// Only enums are told apart, so "union s" is accepted for an earlier "struct s" and gets that tag.
bool is_same_sort(const Symbol& tag, BaseType base) {
    return tag.type.IsEnum() == (base == BaseType::Enum);
}

// A tag without a list at this level is completed in place, so types that already point to it gain
// the members. In every other case a new tag takes the list, and the earlier one stays unchanged.
TagInfo& tag_to_define(ParseState& state, Identifier& name, BaseType base) {
    Symbol* const earlier = name.tag;
    if (earlier && earlier->scope_level == state.scopes.Level()) {
        if (!is_same_sort(*earlier, base)) {
            checker_error(Message::TagRedeclared, name.text);
        } else if (earlier->type.tag->has_list) {
            report_conflict(Message::StructPreviouslyDeclared, *earlier);
        } else {
            earlier->declared = state.module.Here();
            return *earlier->type.tag;
        }
    }
    return new_tag(state, name, base);
}

// "struct s;" on its own declares a new tag, whatever an outer scope has.
TagInfo& tag_referred_to(ParseState& state, Identifier& name, BaseType base) {
    const bool declares = name.tag && name.tag->scope_level < state.scopes.Level() &&
                          base != BaseType::Enum && state.PeekKind() == Semicolon;
    if (name.tag && !declares) {
        if (!is_same_sort(*name.tag, base)) checker_error(Message::BadTagName);
        // A mismatch still gives the tag that was found. Only an enum whose list has not begun
        // goes on to the error below and is replaced by a new tag.
        if (base != BaseType::Enum || !name.tag->type.IsEnum() || name.tag->type.tag->has_list)
            return *name.tag->type.tag;
    }
    if (base == BaseType::Enum) checker_error(Message::EnumeratorListNeeded, name.text);
    return new_tag(state, name, base);
}

}  // namespace

TagInfo& parse_tag(ParseState& state, BaseType base) {
    const NestingGuard guard(state, Message::TypeTooComplex);
    Identifier* const name = state.PeekKind() == Name ? state.lexer.Next().name : nullptr;
    if (state.PeekKind() != LeftBrace) {
        if (name) return tag_referred_to(state, *name, base);
        declaration_syntax_error(state);
        return new_tag(state, make_up_tag_name(state, base), base);
    }
    TagInfo& tag = tag_to_define(state, name ? *name : make_up_tag_name(state, base), base);
    state.lexer.Next();
    // Set before the list is read, so that an enum can be named inside its own list, and a second
    // definition in there is reported instead of filling the same tag.
    tag.has_list = true;
    if (base == BaseType::Enum)
        read_enumerators(state, tag);
    else
        MemberListReader(state, tag, base == BaseType::Union).Read();
    return tag;
}

}  // namespace checker
