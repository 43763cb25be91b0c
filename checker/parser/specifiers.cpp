/*
 * Turns the words before a declarator into one storage class and one type. The reader takes token
 * after token, noting flags, modifiers and a base, and pushes back the first token that does not
 * belong, for the declarator to read. Conflicts between two words are reported as they arrive,
 * while those that depend on the final base wait until finish_type applies the flags. The keyword
 * table and the skipping of a based operand stand apart from the reader and can be used without
 * it.
 */
#include "checker/parser/specifiers.h"

#include <utility>

#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using enum TokenKind;

bool is_model_keyword(TokenKind kind) {
    return kind == Near || kind == Far || kind == Huge;
}

// The words come in any order, so they are gathered first and made into a type at the end.
class SpecifierReader {
public:
    explicit SpecifierReader(ParseState& state) : state_(state), lexer_(state.lexer) {}

    Specifiers Read() {
        while (read_specifier(lexer_.Next())) {
        }
        return {storage_, finish_type()};
    }

private:
    bool read_specifier(const Token& token) {
        const TokenKind kind = token.kind;
        switch (kind) {
        case Int: set_base(BaseType::Int); break;
        case Char: set_base(BaseType::Char); break;
        case Float: set_base(BaseType::Float); break;
        case DoubleKeyword: set_base(BaseType::Double); break;
        case Void: set_base(BaseType::Void); break;
        case Struct: read_tag(BaseType::Struct); break;
        case Union: read_tag(BaseType::Union); break;
        case Enum: read_tag(BaseType::Enum); break;
        case Short: set_short(); break;
        case LongKeyword: set_once(is_long_, "long"); break;
        case Unsigned: set_sign(is_unsigned_, "unsigned"); break;
        case Signed: set_sign(is_signed_, "signed"); break;
        case Interrupt: set_once(is_interrupt_, "interrupt"); break;
        case Auto: set_storage(Storage::Auto); break;
        case Extern: set_storage(Storage::Extern); break;
        case Static: set_storage(Storage::Static); break;
        case Typedef: set_storage(Storage::Typedef); break;
        case Register: set_register(token.place); break;
        case Based: skip_based_operand(state_); break;
        case Inline: break;  // a hint to the code generator, which changes nothing in the type
        // This return and the one through read_model leave past_qualifiers_ unset. So in "const
        // far int x" the far is still taken here, while in "int far *p" the int has set the flag
        // and far goes back for the declarator.
        case Const:
        case Volatile: add_modifier(kind, modifier_keyword(kind).bits); return true;
        case Name: return read_typedef_name(token);
        default: return read_model(kind);
        }
        past_qualifiers_ = true;
        return true;
    }

    // After a type, a memory model belongs to the declarator.
    bool read_model(TokenKind kind) {
        if (!is_model_keyword(kind) || past_qualifiers_) {
            lexer_.PushBack();
            return false;
        }
        add_modifier(kind, modifier::kModel);
        return true;
    }

    // Some compilers take "unsigned T x". In "unsigned T;" it is T that is declared, as in C.
    bool read_typedef_name(const Token& next) {
        // Once there is a base, a typedef name can only be the name being declared, as the second
        // T in "T T;" within a block.
        if (has_base_ || !is_typedef_name(next)) {
            lexer_.PushBack();
            return false;
        }
        const Token name = next;
        // The token after the name decides. A name or a star means that T was the type, as in
        // "unsigned T *p"; with anything else T goes back, and the type is made from the flags
        // alone.
        if ((is_long_ || is_short_ || is_unsigned_ || is_signed_) && state_.PeekKind() != Name &&
            state_.PeekKind() != Star) {
            lexer_.PushBack(name);
            return false;
        }
        type_ = name.name->symbol->type;
        type_.typedef_symbol = name.name->symbol;
        has_base_ = past_qualifiers_ = true;
        return true;
    }

    void set_base(BaseType base) {
        // After a conflict the last base wins: "int char" is reported once and goes on as char.
        // Assigning the whole block also drops the tag or typedef symbol of the earlier base.
        if (std::exchange(has_base_, true)) checker_error(Message::ConflictingTypeSpecifiers);
        type_ = {base};
    }

    // short int is short, while int short is two types.
    void set_short() {
        if (std::exchange(is_short_, true) || (has_base_ && type_.IsInt()))
            checker_error(Message::ConflictingTypeSpecifiers);
    }

    void read_tag(BaseType base) {
        set_base(base);
        type_.tag = &parse_tag(state_, base);
    }

    static void set_once(bool& flag, const char* word) {
        if (std::exchange(flag, true)) checker_error(Message::RepeatedSpecifier, word);
    }

    void set_sign(bool& flag, const char* word) {
        // Only the word that completes the pair reports the clash. In "signed unsigned signed" the
        // second word does so, and the third is merely a repetition.
        const bool was_new = !flag;
        set_once(flag, word);
        if (was_new && is_signed_ && is_unsigned_) checker_error(Message::SignedAndUnsigned);
    }

    // The field holds the bits that exclude one another. For const it is const's own bit, so only
    // a second const is refused; for a memory model it is all of kModel, so "near far" is refused
    // too and near stays.
    void add_modifier(TokenKind kind, Modifiers field) {
        const ModifierKeyword keyword = modifier_keyword(kind);
        if (modifiers_ & field)
            checker_error(Message::RepeatedSpecifier, keyword.word);
        else
            modifiers_ |= keyword.bits;
    }

    void set_storage(Storage storage) {
        if (storage_ != Storage::None)
            checker_error(Message::TooManyStorageClasses);
        else
            storage_ = storage;
    }

    void set_register(const FilePlace& place) {
        if (state_.IsOn(Switch::RegisterUse)) checker_warning_at(place, Message::RegisterUsed);
        // Only this order makes the combined class. In "register extern" the storage is already
        // Register when extern arrives, and set_storage reports too many classes, as it also does
        // for "extern register" when the option is off.
        if (storage_ == Storage::Extern && state_.module.options.extern_register)
            storage_ = Storage::ExternRegister;
        else
            set_storage(Storage::Register);
    }

    TypeBlock finish_type() {
        if (storage_ == Storage::ExternRegister && (modifiers_ & modifier::kConst))
            checker_error(Message::MisplacedConst);
        // The order matters: short and long settle the width first, and unsigned then picks the
        // variant of that width. "unsigned long int" goes from Int to Long to UnsignedLong.
        // "signed unsigned char" is refused by apply_unsigned, which leaves Char, and so ends as
        // SignedChar.
        if (is_interrupt_) apply_interrupt();
        if (is_short_) apply_short();
        if (is_long_) apply_long();
        if (is_unsigned_) apply_unsigned();
        if (is_signed_ && type_.base == BaseType::Char) type_.base = BaseType::SignedChar;
        // A model written here replaces the one that a typedef brought along, so that the two sets
        // of bits are not mixed. A derived type, such as a typedef for a pointer, does not have
        // its model replaced here.
        if (!type_.derivation && (modifiers_ & modifier::kModel))
            type_.qualifiers = (type_.qualifiers & ~modifier::kModel) | (modifiers_ & modifier::kModel);
        return state_.types.Qualified(type_, modifiers_ & modifier::kQualifiers);
    }

    void apply_interrupt() {
        // No base at all counts as void, so "interrupt f(void)" passes. Any other base is reported
        // and then replaced, and the rest of the declaration is read as an interrupt function all
        // the same.
        const bool is_void = !has_base_ || type_.IsVoid();
        if (!is_void) checker_error(Message::InterruptNeedsVoid);
        const Symbol* const named = is_void ? type_.typedef_symbol : nullptr;  // VOID interrupt f(void)
        type_ = {BaseType::InterruptVoid};
        type_.typedef_symbol = named;
    }

    void apply_short() {
        if (type_.IsInt())
            type_.base = is_unsigned_type(type_) ? BaseType::UnsignedShort : BaseType::Short;
        else
            checker_error(Message::ConflictingTypeSpecifiers);
    }

    void apply_long() {
        // The typedef may be unsigned or long already: with U for unsigned int, "long U x" gives
        // UnsignedLong, and a typedef for long stays as it is. "long short" fails here, since
        // apply_short has already turned the int into Short.
        if (type_.IsInt() || type_.IsLong())
            type_.base = is_unsigned_type(type_) ? BaseType::UnsignedLong : BaseType::Long;
        else if (type_.IsBetween(BaseType::Double, BaseType::LongDouble))
            type_.base = BaseType::LongDouble;
        else
            checker_error(Message::MisplacedLong);
    }

    void apply_unsigned() {
        // An enum counts as integral, so it has to be turned away by name. What passes and is
        // neither int, short nor long is taken for a char below.
        if (is_signed_ || !type_.IsIntegral() || type_.IsEnum())
            return checker_error(Message::MisplacedUnsigned);
        type_.base = type_.IsInt()     ? BaseType::UnsignedInt
                     : type_.IsShort() ? BaseType::UnsignedShort
                     : type_.IsLong()  ? BaseType::UnsignedLong
                                       : BaseType::UnsignedChar;
    }

    ParseState& state_;
    Lexer& lexer_;
    TypeBlock type_;
    Storage storage_ = Storage::None;
    Modifiers modifiers_ = 0;
    bool has_base_ = false;
    bool past_qualifiers_ = false;
    bool is_short_ = false;
    bool is_long_ = false;
    bool is_signed_ = false;
    bool is_unsigned_ = false;
    bool is_interrupt_ = false;
};

}  // namespace

bool starts_specifiers(const Token& token) {
    const TokenKind kind = token.kind;
    // This relies on the order of TokenKind. A new specifier keyword has to lie in one of these
    // ranges or be named here, and needs its case in read_specifier as well, or the reader would
    // push it back.
    return (kind >= Int && kind <= Huge) || (kind >= Auto && kind <= Based) || kind == Inline ||
           is_typedef_name(token);
}

std::optional<Specifiers> parse_decl_specifiers(ParseState& state) {
    if (!starts_specifiers(state.lexer.Peek())) return std::nullopt;
    return SpecifierReader(state).Read();
}

ModifierKeyword modifier_keyword(TokenKind kind) {
    using namespace modifier;
    switch (kind) {
    case Const: return {"const", kConst};
    case Volatile: return {"volatile", kVolatile};
    case Near: return {"near", kNear};
    case Far: return {"far", kFar};
    case Huge: return {"huge", kHuge};
    case StackSegment: return {"_ss", kStackSegment};
    case CodeSegment: return {"_cs", kCodeSegment};
    case Segment: return {"_seg", kSegment};
    case Handle: return {"_handle", kHandle};
    // A word without bits: only the null word of the default tells that a token is no modifier.
    case Cdecl: return {"cdecl", 0};
    case Pascal: return {"pascal", kPascal};
    case Fortran: return {"fortran", kFortran};
    case Fastcall: return {"_fastcall", kFastcall};
    case Interrupt: return {"interrupt", kInterrupt};
    case Export: return {"_export", kExport};
    case Loadds: return {"_loadds", kLoadds};
    default: return {};
    }
}

void skip_based_operand(ParseState& state) {
    if (!state.lexer.Accept(LeftParen)) return checker_warning(Message::BasedMisuse);
    // The opening parenthesis counts as depth 1, so "((a) b)" goes 2, 1, 0 and ends at its own
    // closing one. Kinds up to RightBrace stop the loop unread, so a missing parenthesis does not
    // swallow the end of the block.
    for (int depth = 1; depth > 0 && state.PeekKind() > RightBrace;) {
        const TokenKind kind = state.lexer.Next().kind;
        depth += (kind == LeftParen) - (kind == RightParen);
    }
}

}  // namespace checker
