// The derivations are met from the name outwards, which is outermost first; they are gathered, and then put
// on the base type in reverse.
#include "checker/parser/declarators.h"

#include <array>
#include <utility>

#include "checker/parser/expressions.h"
#include "checker/parser/parse_state.h"

namespace checker {
namespace {

using enum TokenKind;

constexpr int kMostItems = 18;  // dimensions and parameter lists

// A refused word leaves the modifiers as they were. Two model words get the conflict message even
// when they are the same word, because that test comes before the one for repeats. Repeated const
// or volatile is accepted in silence.
void add_modifier(Modifiers& modifiers, TokenKind kind) {
    const ModifierKeyword keyword = modifier_keyword(kind);
    const bool is_convention = kind == Cdecl || (keyword.bits & modifier::kConvention);
    if (is_convention && (modifiers & modifier::kConvention))
        checker_error(Message::MultipleCallingConventions);
    else if ((keyword.bits & modifier::kModel) && (modifiers & modifier::kModel))
        checker_error(Message::ConflictingPointerModifiers);
    else if (keyword.bits & modifiers & ~modifier::kQualifiers)
        checker_error(Message::RepeatedSpecifier, keyword.word);
    else
        modifiers |= keyword.bits;
}

// The name becomes a typedef, so that it is reported once.
TypeBlock assume_type_name(ParseState& state, const Declarator& declarator) {
    checker_warning(Message::UndeclaredTypeName, declarator.name->text);
    Symbol& symbol =
        state.scopes.NewSymbol(declarator.name, SymbolKind::Typedef, declarator.type, declarator.place);
    // Provisional, so that a real typedef of the name later in the same scope is no redeclaration.
    symbol.is_provisional = true;
    state.scopes.Enter(symbol);
    TypeBlock type = declarator.type;
    type.typedef_symbol = &symbol;
    return type;
}

// After the '(': parameter {, parameter} [, ...] )
class ParameterListReader {
public:
    // The list is allocated by the module, since the function type that refers to it outlives this
    // reader.
    explicit ParameterListReader(ParseState& state) : state_(state), list_(*state.module.New(ParamList{})) {}

    // Null after a syntax error.
    const ParamList* Read() {
        // Names and tags in the list get a scope of their own, which is closed below on success
        // and after an error alike.
        state_.scopes.Open();
        bool sound = true;
        do {
            sound = read_parameter();
        } while (sound && !list_.has_ellipsis && state_.lexer.Accept(Comma));
        // Tags have to be gathered before Close, while the innermost scope is still that of the
        // list.
        for (Symbol* const symbol : state_.scopes.Innermost()) {
            if (symbol->kind == SymbolKind::Tag) list_.tags.Append(*symbol);
        }
        state_.scopes.Close();
        if (sound && state_.lexer.Accept(RightParen)) return &list_;
        if (sound)
            checker_error(list_.has_ellipsis ? Message::MissingRightParenAfterEllipsis
                                             : Message::DeclarationSyntax);
        skip_to_recovery_token(state_);
        return nullptr;
    }

    // To be asked after Read. A list that fails before its first parameter counts as typed.
    bool HasOnlyNames() const { return !is_typed_; }

private:
    bool read_parameter() {
        if (state_.lexer.Accept(Ellipsis)) {
            list_.has_ellipsis = true;
            // "(...)" on its own makes a prototype; after plain names, as in "(a, ...)", it is
            // reported as a type in an old-style list.
            check_style(true);
            return true;
        }
        // read_parameters takes the ')' of an empty list itself, so one met here follows a comma,
        // as in "f(int a, )". The list then goes on as if the comma were not there.
        if (state_.PeekKind() == RightParen) {
            checker_error(Message::UnexpectedCharacter, ',');
            return true;
        }
        // Without specifiers the parameter is an old-style name, which cannot be left out. With
        // them it can, as in "f(int, char *)".
        std::optional<Specifiers> specifiers = parse_decl_specifiers(state_);
        Declarator declarator = parse_declarator(state_, specifiers.value_or(Specifiers{}).type,
                                                 specifiers ? Naming::Optional : Naming::Required);
        // In "f(Thing *p)" an unknown Thing is first read as a parameter's name. The '*' after it
        // shows that it was meant as a type, so the declarator is read again from the '*' with
        // Thing as its base.
        if (!specifiers && !declarator.failed && state_.PeekKind() == Star) {
            specifiers = {Storage::None, assume_type_name(state_, declarator)};
            declarator = parse_declarator(state_, specifiers->type, Naming::Optional);
        }
        if (declarator.failed) return false;
        check_style(specifiers.has_value());
        add(declarator, specifiers ? specifiers->storage : Storage::None);
        return true;
    }

    // The first parameter decides between a prototype and a list of names.
    void check_style(bool typed) {
        // add has to run after this, as the count must still be 0 for the first parameter. "f(int
        // a, b)" is settled as typed by a, and b is then reported for its missing type.
        if (list_.parameters.Count() == 0)
            is_typed_ = typed;
        else if (typed != is_typed_)
            checker_error(typed ? Message::TypeInOldStyleList : Message::MissingParameterType);
    }

    void add(const Declarator& declarator, Storage storage) {
        if (declarator.type.IsVoid()) {
            // "f(void)" leaves the list empty but typed, so the function gets an empty parameter
            // list, whereas "f()" gets none at all.
            if (!declarator.name && list_.parameters.Count() == 0 && state_.PeekKind() == RightParen) return;
            checker_error(Message::IllegalVoidType, declarator.name ? declarator.name->text : "");
        }
        if (storage != Storage::None && storage != Storage::Register)
            checker_error(Message::ConflictingStorageClasses);
        const SymbolKind kind = storage == Storage::Register ? SymbolKind::Register : SymbolKind::Parameter;
        Symbol& parameter = state_.scopes.NewSymbol(declarator.name, kind, declarator.type, declarator.place);
        // An unnamed parameter still takes its position in the list, but there is no name to bind.
        if (declarator.name) state_.scopes.Enter(parameter);
        list_.parameters.Append(parameter);
    }

    ParseState& state_;
    ParamList& list_;
    bool is_typed_ = true;
};

// Reads one declarator and builds its type. For "int *a[3]" read_declarator appends the array
// first, as it is nearer the name, and then the pointer. Read takes them from the end: the pointer
// goes on int, then the array on that, which gives an array of 3 pointers to int.
class DeclaratorReader {
public:
    DeclaratorReader(ParseState& state, Naming naming)
        : state_(state), lexer_(state.lexer), naming_(naming) {}

    Declarator Read(TypeBlock type) {
        result_.place = lexer_.Peek().place;
        read_declarator();
        // The base type may bring derivations of its own, through a typedef, and they end up in
        // the same type.
        if (count_ + count_derivations(type) > kMaxDerivations) refuse_type();
        while (count_ > 0) {
            const Derivation& outer = derivations_[--count_].derivation;
            // At this point type is what the array would have as its element.
            if (outer.kind == Derived::Array && type.IsFunction()) checker_error(Message::ArrayOfFunctions);
            if (outer.kind == Derived::Array && type.IsOpenArray()) checker_error(Message::NullDimension);
            type = state_.types.push_derivation(type, outer);
        }
        // Modifiers that no array or function has taken belong to the object, as in "char far x".
        // Qualifiers go into the type itself.
        type.object_modifiers |= loose_modifiers_ & ~modifier::kQualifiers;
        result_.type = state_.types.Qualified(type, loose_modifiers_ & modifier::kQualifiers);
        return result_;
    }

private:
    // {modifier} * {qualifier} declarator | {modifier} direct {suffix}
    void read_declarator() {
        // Both '*' and '(' lead to a recursive call, so the guard bounds the depth.
        const NestingGuard guard(state_, Message::TypeTooComplex);
        Modifiers modifiers = read_modifiers();
        if (lexer_.Accept(Star)) {
            while (state_.PeekKind() == Const || state_.PeekKind() == Volatile)
                add_modifier(modifiers, lexer_.Next().kind);
            // The inner declarator is nearer the name, so it has to append its derivations before
            // this pointer is appended.
            read_declarator();
            return append({.modifiers = modifiers});
        }
        // When this is true the '(' is already consumed, and read_parameters can start right after
        // it.
        const bool in_parameter_list = read_direct();
        // Joined after read_direct, so that suffixes inside parentheses cannot take them: in "int
        // cdecl (*f)(void)" cdecl waits for the parameter list outside.
        loose_modifiers_ |= modifiers;
        if (in_parameter_list) read_parameters();
        while (!result_.failed) {
            if (lexer_.Accept(LeftBracket))
                read_dimension();
            else if (lexer_.Accept(LeftParen))
                read_parameters();
            else
                break;
        }
    }

    Modifiers read_modifiers() {
        Modifiers modifiers = 0;
        while (is_keyword(state_.PeekKind())) {
            if (lexer_.Accept(Based))
                skip_based_operand(state_);
            else if (modifier_keyword(state_.PeekKind()).word)
                add_modifier(modifiers, lexer_.Next().kind);
            else if (!lexer_.Accept(Inline))  // the compilers that have it take it among these words too
                break;
        }
        return modifiers;
    }

    // name | ( declarator ) | nothing. True when a '(' has turned out to open a parameter list.
    bool read_direct() {
        // With Naming::None a name is left unread, for the caller to deal with.
        if (state_.PeekKind() == Name && naming_ != Naming::None) {
            const Token& token = lexer_.Next();
            result_.name = token.name;
            result_.place = token.place;
        } else if (lexer_.Accept(LeftParen)) {
            // Where a name is required, '(' can only group, as in "int (x)". Elsewhere it may open
            // the parameter list of an unnamed function, as in "int (char)".
            if (naming_ != Naming::Required && starts_parameters()) return true;
            read_declarator();
            if (!result_.failed) state_.Expect(RightParen, Message::MissingRightParen);
        } else if (naming_ == Naming::Required) {
            declaration_syntax_error(state_);
            result_.failed = true;
        }
        return false;
    }

    bool starts_parameters() {
        const TokenKind kind = state_.PeekKind();
        // These words can stand before a '*', as in "int (far *p)", so the '(' opens a nested
        // declarator.
        if (kind == Near || kind == Far || kind == Huge || kind == Based) return false;
        return kind == RightParen || kind == Ellipsis || starts_specifiers(lexer_.Peek());
    }

    // After the '[': [constant] ]
    void read_dimension() {
        constexpr Modifiers kOnlyOfFunctions = modifier::kExport | modifier::kLoadds | modifier::kConvention;
        Derivation array{.kind = Derived::Array, .is_open = lexer_.Accept(RightBracket)};
        if (!array.is_open) {
            // A negative dimension becomes 0, the same as one that could not be evaluated.
            array.count = std::max(parse_constant_expression(state_), 0);
            state_.Expect(RightBracket, Message::MissingRightBracket);
        }
        array.modifiers = take_loose_modifiers() & ~kOnlyOfFunctions;
        // Parameter lists count too, but the limit is tested just here. With 18 items already
        // read, a further dimension is reported and left out of the type.
        if (++items_ > kMostItems) return checker_error(Message::TooManyDimensions);
        append(array);
    }

    void read_parameters() {
        Derivation function{.kind = Derived::Function, .modifiers = take_loose_modifiers()};
        if (!lexer_.Accept(RightParen)) {
            ParameterListReader reader(state_);
            const ParamList* const list = reader.Read();
            result_.failed = !list;
            // Old-style names are kept when this function is the derivation nearest the name, as
            // in "f(a, b)". In "(*f)(a, b)" the pointer has been appended already, so they are
            // dropped.
            if (!reader.HasOnlyNames())
                function.params = list;
            else if (count_ == 0)
                result_.parameter_names = list;
        }
        ++items_;
        append(function);
    }

    // Hands the modifiers to the first array or function that asks, and clears them: in "int far
    // a[2][3]" the first dimension gets far and the second nothing. Qualifiers stay behind for
    // Read.
    Modifiers take_loose_modifiers() {
        const Modifiers taken = loose_modifiers_ & ~modifier::kQualifiers;
        loose_modifiers_ &= modifier::kQualifiers;
        return taken;
    }

    void append(const Derivation& derivation) {
        // Tested before the write, as there is no slot at that index. refuse_type does not come
        // back.
        if (count_ == kMaxDerivations) refuse_type();
        derivations_[count_++].derivation = derivation;
    }

    [[noreturn]] void refuse_type() {
        checker_internal_error(Message::TypeTooComplex);
        state_.module.Abandon();
    }

    ParseState& state_;
    Lexer& lexer_;
    const Naming naming_;
    Declarator result_;
    Modifiers loose_modifiers_ = 0;  // for the next array or function; without one, for the object itself
    int count_ = 0;
    int items_ = 0;
    // Left unset until appended: most declarators have one derivation or two, and clearing every slot for
    // each of them was a large part of reading a header full of prototypes.
    union Slot {
        // Slots from count_ upwards hold nothing and must not be read. The union has no destructor
        // of its own, so Derivation has to remain trivially destructible.
        Slot() {}
        Derivation derivation;
    };
    std::array<Slot, kMaxDerivations> derivations_;
};

}  // namespace

Declarator parse_declarator(ParseState& state, const TypeBlock& base, Naming naming) {
    return DeclaratorReader(state, naming).Read(base);
}

Declarator parse_named_declarator(ParseState& state, const TypeBlock& base) {
    const Declarator declarator = parse_declarator(state, base, Naming::Required);
    // Only a bare name before a '*' is taken for a type; a declarator that already has a
    // derivation is kept as it is.
    if (declarator.failed || declarator.type.derivation || state.PeekKind() != Star) return declarator;
    return parse_declarator(state, assume_type_name(state, declarator), Naming::Required);
}

bool starts_type_name(ParseState& state) {
    return starts_specifiers(state.lexer.Peek());
}

TypeBlock parse_type_name(ParseState& state) {
    const Specifiers specifiers = parse_decl_specifiers(state).value_or(Specifiers{});
    // A storage class in a cast or sizeof is reported, and the type is used all the same.
    if (specifiers.storage != Storage::None) checker_error(Message::ConflictingStorageClasses);
    return parse_declarator(state, specifiers.type, Naming::None).type;
}

// A void type needs a declarator with a name, as the message quotes it. A tag without members
// gives no more than a warning here.
void check_object_type(const Declarator& declarator) {
    const TypeBlock& type = declarator.type;
    if (type.IsVoid()) {
        checker_error(Message::IllegalVoidType, declarator.name->text);
    } else if (type.IsStructOrUnion() && type.tag->members.Count() == 0) {
        checker_warning(Message::TagUsedBeforeDefinition, type.Is(BaseType::Struct) ? "struct" : "union",
                        type.tag->symbol->name);
    } else if (type.IsEnum() && type.tag->members.Count() == 0) {
        checker_warning(Message::EnumWithoutEnumerators, type.tag->symbol->name);
    }
}

}  // namespace checker
