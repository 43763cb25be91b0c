// Precedence climbing: one loop reads all the binary operators, and calls itself for a right operand.
#include "checker/parser/expressions.h"

#include <array>
#include <utility>

#include "checker/analysis/tree_analysis.h"
#include "checker/parser/declarations.h"
#include "checker/parser/declarators.h"
#include "checker/parser/operands.h"
#include "checker/parser/operators.h"

namespace checker {
namespace {

using enum TokenKind;

// From loosest to tightest, in steps of one, because parse_binary adds 1 to read a right operand.
// kNoOperator lies below each priority that parse_binary is asked for, so a token without an entry
// ends the expression. is_easily_misread needs kLogicalOr to kAnd to stay together.
enum Priority : std::uint8_t {
    kNoOperator,
    kComma,
    kAssignment,
    kConditional,
    kLogicalOr,
    kLogicalAnd,
    kOr,
    kXor,
    kAnd,
    kEquality,
    kRelation,
    kShift,
    kSum,
    kProduct,
    kBase,  // so that casts make its operands: "(unsigned short)seg :> (void near *)ofs"
};

// What a token does where an operator is expected. The tokens that can only begin an operand act as a '+'
// that was left out.
constexpr std::array<Priority, 256> kPriorities = [] {
    std::array<Priority, 256> priorities{};
    // Fills a run of token kinds, so the entries below depend on the order of TokenKind: a kind
    // inserted between PlusAssign and Assign would become an assignment.
    const auto set = [&](TokenKind first, TokenKind last, Priority priority) {
        for (auto kind = static_cast<std::size_t>(first); kind <= static_cast<std::size_t>(last); ++kind)
            priorities[kind] = priority;
    };
    set(Comma, Comma, kComma);
    set(PlusAssign, Assign, kAssignment);
    set(Question, Question, kConditional);
    set(LogicalOr, LogicalOr, kLogicalOr);
    set(LogicalAnd, LogicalAnd, kLogicalAnd);
    set(Bar, Bar, kOr);
    set(Caret, Caret, kXor);
    set(Ampersand, Ampersand, kAnd);
    set(Equal, NotEqual, kEquality);
    set(LessEqual, Greater, kRelation);
    set(ShiftRight, ShiftLeft, kShift);
    set(Plus, Minus, kSum);
    set(Star, Percent, kProduct);
    set(BaseOperator, BaseOperator, kBase);
    set(Name, Long, kSum);
    set(Sizeof, Sizeof, kSum);
    set(Not, LastKeyword, kSum);
    return priorities;
}();

constexpr int kMostPendingOperators = 62;

bool is_easily_misread(Priority priority) {
    return priority >= kLogicalOr && priority <= kAnd;
}

// Ends the expression after its message has been posted.
struct SyntaxError {};

// Builds the tree from the bottom up, as the reduce functions turn finished operands into nodes.
// After most errors it posts a message and goes on with a made-up operand or operator. Where that
// makes no sense, fail throws SyntaxError through all the recursion to parse_expression.
class ExpressionParser {
public:
    ExpressionParser(ParseState& state, ExpressionMode mode)
        : state_(state),
          lexer_(state.lexer),
          nodes_(state.nodes),
          mode_(mode),
          in_directive_(state.module.messages.InDirective()) {}

    // Outside Full mode a ',' ends the expression and is left to the caller.
    Node* Parse() { return parse_binary(mode_ == ExpressionMode::Full ? kComma : kAssignment); }

private:
    // Counts an operator that waits for its operand within the innermost bracket, or a bracket that waits
    // for its end.
    class Pending {
    public:
        explicit Pending(ExpressionParser& parser) : Pending(parser, parser.pending_) {}
        Pending(ExpressionParser& parser, int& count)
            : count_(count), nesting_(parser.state_, Message::ExpressionTooComplex) {
            // 62 may wait at once; the next one gives up the module.
            if (++count_ <= kMostPendingOperators) return;
            checker_internal_error(Message::ExpressionTooComplex);
            parser.state_.module.Abandon();
        }
        // Runs during a SyntaxError too, so the counts come out right.
        ~Pending() { --count_; }

    private:
        int& count_;
        NestingGuard nesting_;
    };

    TokenKind peek() { return lexer_.Peek().kind; }
    Priority peek_priority() { return kPriorities[static_cast<std::size_t>(peek())]; }

    [[noreturn]] static void fail(Message message) {
        checker_error(message);
        throw SyntaxError{};
    }

    // unary {operator unary}, for operators of at least that priority. `waiting` is that of the operator
    // whose right operand this is.
    Node* parse_binary(Priority lowest, Priority waiting = kNoOperator) {
        Node* left = parse_unary();
        // The loop stops at the first operator looser than lowest and leaves it for the caller. In
        // "a * b + c" the right operand of '*' is read with kBase as lowest, so it ends at '+',
        // and the loop outside carries on from there.
        for (Priority priority; (priority = peek_priority()) >= lowest;) {
            if (priority == kConditional) {
                left = parse_conditional(left);
                continue;
            }
            const Op op = read_binary_operator();
            const Pending pending(*this);
            // The operator is tested and not the priority, as "a + = b" arrives here with the
            // priority of a sum. Reading the right side from kAssignment upwards, without adding
            // 1, groups "a = b = c" from the right.
            if (is_assignment(op)) {
                left = reduce_assignment(state_, op, left, parse_binary(kAssignment));
                continue;
            }
            // One level higher groups from the left: in "a - b - c" the right operand is b alone,
            // as the second '-' is below kProduct.
            Node* const right = parse_binary(static_cast<Priority>(priority + 1), priority);
            // Comes after the right operand is read, so that the next token is the operator that
            // follows it.
            if (is_easily_misread(priority)) check_ambiguity(priority, waiting);
            left = reduce_binary(state_, op, left, right);
        }
        return left;
    }

    Op read_binary_operator() {
        const TokenKind kind = peek();
        // From Plus to Assign, a TokenKind and its Op have the same number, which the cast below
        // relies on. Comma lies outside that run and is handled by itself.
        if (kind < Plus || kind > Assign)
            return kind == Comma ? (lexer_.Next(), Op::Comma) : make_up_operator(kind);
        lexer_.Next();
        const auto op = static_cast<Op>(kind);
        // Early C allowed a blank inside "+=".
        return is_arithmetic(op) && lexer_.Accept(Assign) ? compound_operator(op) : op;
    }

    // Nothing is consumed for a missing operator, so in "a b" the b becomes the right operand of
    // the made-up '+'. A '!' or '~' is taken, and "a ! b" goes on as "a + b". Keywords, typedef
    // names and Single mode end the expression instead.
    Op make_up_operator(TokenKind kind) {
        if (kind == Sizeof) fail(Message::SizeofMisuse);
        if (kind == Not || kind == Tilde) {
            checker_error(Message::NotABinaryOperator, kind == Not ? '!' : '~');
            lexer_.Next();
        } else if (mode_ == ExpressionMode::Single || is_keyword(kind) || is_typedef_name(lexer_.Peek())) {
            fail(Message::ExpressionSyntax);
        } else {
            checker_error(Message::MissingOperator);
        }
        return Op::Plus;
    }

    // Looks at the operators on both sides of the one being reduced. "a & b | c" warns because '|'
    // follows, and "a | b & c" because '|' is waiting when "b & c" is reduced. "a | (b & c)" is
    // quiet, as the last operand ended in a parenthesis.
    void check_ambiguity(Priority reduced, Priority waiting) {
        const auto clashes = [&](Priority other) { return is_easily_misread(other) && other != reduced; };
        if (!after_parenthesis_ && (clashes(peek_priority()) || clashes(waiting)))
            checker_warning(Message::AmbiguousOperators);
    }

    // ? expression : conditional
    Node* parse_conditional(Node* condition) {
        lexer_.Next();
        Node* const when_true = parse_bracketed(kComma);
        // Without the ':' both operands are kept under a comma, so parsing can go on.
        if (!state_.Expect(Colon, Message::ConditionalWithoutColon))
            return reduce_binary(state_, Op::Comma, condition, when_true);
        // parse_binary does not count a '?' as pending, so the guard bounds long chains. Reading
        // from kConditional upwards makes "a ? b : c ? d : e" group from the right.
        const NestingGuard guard(state_, Message::ExpressionTooComplex);
        return reduce_conditional(state_, condition, when_true, parse_binary(kConditional));
    }

    // Brackets and the operators inside each one count apart, as C promises 32 levels of parentheses in any
    // expression.
    Node* parse_bracketed(Priority lowest) {
        const Pending bracket(*this, brackets_);
        const Restore operators_outside(pending_);
        // The waiting operator is not passed on, so one outside the brackets has no part in the
        // ambiguity check inside.
        return parse_binary(lowest);
    }

    // Starts a count afresh, and brings the old one back at the end.
    class Restore {
    public:
        explicit Restore(int& count) : count_(count), kept_(std::exchange(count, 0)) {}
        Restore(const Restore&) = delete;
        ~Restore() { count_ = kept_; }

    private:
        int& count_;
        const int kept_;
    };

    // For the operand of a prefix operator or cast, which recurses without passing through
    // parse_binary; a long row of them is counted here.
    Node* parse_operand() {
        const Pending pending(*this);
        return parse_unary();
    }

    // {prefix-operator | cast} primary {postfix-operator}
    Node* parse_unary() {
        const Token& token = lexer_.Next();
        // Set again by parse_group or parse_call if the operand ends in their ')'.
        after_parenthesis_ = false;
        switch (token.kind) {
        case Name: return parse_postfix(parse_name(*token.name, token.place));
        case Integer:
        case Long: return parse_postfix(make_integer(token));
        case Double:
        case LongDouble: return parse_postfix(make_real(token));
        case String: return parse_postfix(parse_string(token.is_wide));
        // A cast does not go through parse_postfix, as its operand takes the suffixes first:
        // "(T)a[1]" casts a[1].
        case LeftParen: return starts_type_name(state_) ? parse_cast() : parse_postfix(parse_group());
        case Minus: return reduce_unary(state_, Op::Negate, parse_operand());
        case Star: return reduce_unary(state_, Op::Indirect, parse_operand());
        case Ampersand: return reduce_unary(state_, Op::Address, parse_operand());
        case Not: return reduce_unary(state_, Op::Not, parse_operand());
        case Tilde: return reduce_unary(state_, Op::Complement, parse_operand());
        // Unary plus leaves no node in the tree.
        case Plus: return parse_operand();
        case Increment: return make_step(Op::PreIncrement, parse_operand());
        case Decrement: return make_step(Op::PreDecrement, parse_operand());
        case Sizeof: return parse_sizeof();
        default: return make_up_operand(token.kind);
        }
    }

    Node* make_up_operand(TokenKind kind) {
        // An ellipsis is accepted as an operand without a message, with type void *.
        if (kind == Ellipsis) return nodes_.new_node(Op::Integer, state_.types.PointerTo({BaseType::Void}));
        if (is_keyword(kind)) fail(Message::ExpressionSyntax);
        // A stray closing bracket is skipped and the operand sought after it. Going through
        // parse_operand counts a long row of them as pending.
        if (kind == RightParen || kind == RightBracket) {
            checker_error(Message::UnexpectedCharacter, kind == RightParen ? ')' : ']');
            return parse_operand();
        }
        checker_error(Message::MissingOperand);
        // The token is put back because it may end the expression: "a + ;" becomes "a + 0", and
        // the ';' is still there for the caller.
        lexer_.PushBack();
        return parse_postfix(nodes_.new_int_constant(0));
    }

    Node* make_integer(const Token& token) {
        const BaseType signed_base = token.kind == Long ? BaseType::Long : BaseType::Int;
        const BaseType unsigned_base = token.kind == Long ? BaseType::UnsignedLong : BaseType::UnsignedInt;
        // The bits are kept in a signed 32-bit value and the type says how to read them:
        // 4294967295 as an unsigned long is stored as -1.
        return nodes_.new_int_constant(static_cast<std::int32_t>(token.value),
                                       token.is_unsigned ? unsigned_base : signed_base);
    }

    Node* make_real(const Token& token) {
        if (in_directive_) return refuse_in_directive(Message::FloatInDirective);
        Node* const node =
            nodes_.new_node(Op::Real, {token.kind == Double ? BaseType::Double : BaseType::LongDouble});
        node->real = token.real;
        return node;
    }

    Node* refuse_in_directive(Message message) {
        checker_error(message);
        return nodes_.new_int_constant(0);
    }

    Node* parse_string(bool is_wide) {
        // Read before the test for a directive, so that the literal is consumed even when it is
        // refused.
        const std::string_view text = lexer_.ReadStringLiteral();
        if (in_directive_) return refuse_in_directive(Message::StringInDirective);
        // One more than the text, for the terminating null: "abc" makes an array of 4.
        const Derivation array{.kind = Derived::Array, .count = static_cast<std::int32_t>(text.size() + 1)};
        const TypeBlock element{is_wide ? BaseType::UnsignedShort : BaseType::Char};
        Node* const node = nodes_.new_node(Op::String, state_.types.push_derivation(element, array));
        // The node holds only the pointer, so the text must live as long as the tree. Its length
        // is in the type.
        node->text = text.data();
        return node;
    }

    Node* parse_name(Identifier& name, const FilePlace& place) {
        // In a directive a name that is left over counts as 0, as C has it for #if. Inside sizeof
        // the name is looked up, since its type is wanted.
        if (in_directive_ && sizeof_depth_ == 0) return nodes_.new_int_constant(0);
        Symbol& symbol = name.symbol ? *name.symbol : declare_undeclared(name);
        if (symbol.kind == SymbolKind::Typedef) fail(Message::ExpressionSyntax);
        Node* const node =
            nodes_.new_node(symbol.kind == SymbolKind::Enumerator ? Op::Integer : Op::Name, symbol.type);
        if (node->op == Op::Integer) node->value = symbol.value;
        // A block's extern leads to the file's symbol, so uses in different blocks are noted on
        // one symbol. The node's type is still that of the block's own declaration.
        node->symbol = symbol.linked ? symbol.linked : &symbol;
        note_mention(*node->symbol, place);
        return node;
    }

    // Whether a variable is read or assigned is for the analysis of the finished tree to say.
    void note_mention(Symbol& symbol, const FilePlace& place) const {
        // An enumerator has become an Integer node, so its use is noted here and not left to the
        // analysis.
        if (symbol.kind == SymbolKind::Enumerator)
            symbol.flags |= symbol_flag::kRead;
        else if (symbol.HasLinkage() && !symbol.IsRead() && !symbol.IsDefined())
            symbol.first_use = place;
    }

    Symbol& declare_undeclared(Identifier& name) {
        const FilePlace place = state_.module.Here();
        // The name itself is consumed, so a '(' here means a call. C declares such a function
        // implicitly; another unknown name is an error.
        return peek() == LeftParen ? declare_implicit_function(state_, name, place)
                                   : declare_undefined_name(state_, name, place);
    }

    // After the '(': expression )
    Node* parse_group() {
        Node* const inner = parse_bracketed(kComma);
        // Set after the inner expression, whose operands have changed the flag meanwhile.
        after_parenthesis_ = state_.Expect(RightParen, Message::MissingRightParen);
        return inner;
    }

    // After the '(': type-name )
    TypeBlock parse_parenthesized_type() {
        const TypeBlock type = parse_type_name(state_);
        state_.Expect(RightParen, Message::MissingRightParen);
        return type;
    }

    void check_cast_is_allowed() const {
        // The message does not stop the parsing; the cast or sizeof is read as usual.
        if (in_directive_ && !state_.module.SizeofInIf()) checker_error(Message::CastInDirective);
    }

    Node* parse_cast() {
        check_cast_is_allowed();
        // Read in a statement of its own, as the type must come before the operand and C++ does
        // not fix the order in which arguments are evaluated.
        const TypeBlock type = parse_parenthesized_type();
        return reduce_cast(state_, type, parse_operand());
    }

    // ( type-name ) | unary
    Node* parse_sizeof() {
        check_cast_is_allowed();
        // A count and not a flag, because a sizeof can stand within another. A SyntaxError skips
        // the decrement, but it ends this parser as well.
        ++sizeof_depth_;
        const bool parenthesized = lexer_.Accept(LeftParen);
        // A '(' that does not begin a type is an ordinary group, and suffixes may follow it:
        // "sizeof (a)[0]" measures a[0].
        const TypeBlock type =
            parenthesized && starts_type_name(state_)
                ? parse_parenthesized_type()
                : measured_type(*(parenthesized ? parse_postfix(parse_group()) : parse_operand()));
        --sizeof_depth_;
        return nodes_.new_int_constant(static_cast<std::int32_t>(state_.types.type_size(type)),
                                       BaseType::UnsignedInt);
    }

    // The operand is counted but not analysed, as it is not evaluated. Arithmetic on small integers keeps its
    // small type everywhere else, for the sake of the warnings.
    TypeBlock measured_type(Node& operand) {
        const std::size_t mark = state_.walker.Mark();
        state_.walker.walk_expression(operand, state_.module.Here());
        state_.walker.ReportSince(mark);
        const bool is_promoted = is_arithmetic(operand.op) || operand.op == Op::Conditional ||
                                 operand.op == Op::Negate || operand.op == Op::Complement;
        // With "char c", "sizeof c" measures the char, while "sizeof -c" measures the int that it
        // is promoted to, which TypeBlock{} stands for.
        return is_promoted && conversion_rank(operand.type) < Rank::Int ? TypeBlock{} : operand.type;
    }

    Node* make_step(Op op, Node* operand) {
        // A step is an assignment operator whose right operand is the constant 1.
        return reduce_assignment(state_, op, operand, nodes_.new_int_constant(1));
    }

    Node* parse_postfix(Node* operand) {
        while (true) {
            switch (lexer_.Next().kind) {
            // Goes on without clearing after_parenthesis_, as a call ends in ')'. The other
            // suffixes clear it below, and with no suffix at all it stays as the operand left it.
            case LeftParen: operand = parse_call(operand); continue;
            case LeftBracket: operand = parse_subscript(operand); break;
            case Dot: operand = parse_member(operand, false); break;
            case Arrow: operand = parse_member(operand, true); break;
            case Increment: operand = make_step(Op::PostIncrement, operand); break;
            case Decrement: operand = make_step(Op::PostDecrement, operand); break;
            default: lexer_.PushBack(); return operand;
            }
            after_parenthesis_ = false;
        }
    }

    Node* parse_subscript(Node* array) {
        Node* const index = parse_bracketed(kComma);
        state_.Expect(RightBracket, Message::MissingRightBracket);
        // "a[i]" is built as "*(a + i)", which is how C defines it.
        return reduce_unary(state_, Op::Indirect, reduce_binary(state_, Op::Plus, array, index));
    }

    Node* parse_member(Node* object, bool through_pointer) {
        if (peek() == Name) return reduce_member(state_, object, through_pointer, *lexer_.Next().name);
        checker_error(Message::MemberNameExpected, through_pointer ? "->" : ".");
        // A constant in the place of the name, as in "p->3", is skipped, or it would be met again
        // as an operand with its operator missing. The made-up node has type int.
        if (peek() >= Integer && peek() <= Long) lexer_.Next();
        return nodes_.new_node(Op::Indirect, {}, object);
    }

    // After the '(': [assignment {, assignment}] )
    Node* parse_call(Node* callee) {
        // One vector serves as a stack for nested calls. In "f(a, g(b, c))" it holds a, b, c when
        // g ends; g takes those from index 1, cuts the vector back to a, and then its own node is
        // pushed as f's second argument.
        std::vector<Node*>& arguments = state_.arguments;
        const std::size_t first = arguments.size();
        if (peek() != RightParen) {
            do {
                // Reads from kAssignment upwards, so that a ',' separates arguments.
                Node* const argument = value_of(state_, parse_bracketed(kAssignment));
                if (argument->type.IsStructOrUnion() && state_.IsOn(Switch::StructValues))
                    checker_warning(Message::StructPassedByValue);
                arguments.push_back(argument);
            } while (lexer_.Accept(Comma));
        }
        after_parenthesis_ = state_.Expect(RightParen, Message::MissingRightParenInCall);
        // The span is good until the vector next changes, so reduce_call must not keep it.
        Node* const call = reduce_call(state_, callee, std::span(arguments).subspan(first));
        arguments.resize(first);
        return call;
    }

    ParseState& state_;
    Lexer& lexer_;
    NodePool& nodes_;
    const ExpressionMode mode_;
    const bool in_directive_;
    bool after_parenthesis_ = false;  // the last operand ended in one
    int pending_ = 0;                 // operators, in the innermost bracket
    int brackets_ = 0;                // open ones
    int sizeof_depth_ = 0;
};

}  // namespace

Node* parse_expression(ParseState& state, ExpressionMode mode) {
    // Not necessarily 0, as an array dimension inside a sizeof can be parsed while a call outside
    // is still gathering arguments.
    const std::size_t outer_arguments = state.arguments.size();
    try {
        return ExpressionParser(state, mode).Parse();
    } catch (const SyntaxError&) {
        // Drops the arguments of calls that the exception cut short and keeps those of the calls
        // outside.
        state.arguments.resize(outer_arguments);
        skip_to_recovery_token(state);
        // Null tells the caller that the message is posted and the tokens are skipped.
        return nullptr;
    }
}

std::int32_t parse_constant_expression(ParseState& state) {
    // The nodes belong to this scope, so nothing but the value may leave the function.
    const NodePool::Scope scope(state.nodes);
    Node* const root = parse_expression(state, ExpressionMode::Single);
    // 0 stands for a failure as well as for a real zero; the message has been posted by then.
    if (!root) return 0;
    if (state.module.messages.InDirective())
        analyse_tree(state.module, *root, Evaluation::WhileCompiling);
    else
        finish_expression(state, *root, Evaluation::WhileCompiling);
    // An expression counts as constant when its root is an Integer node after the analysis.
    if (root->op == Op::Integer) return root->value;
    checker_error(Message::ConstantRequired);
    return 0;
}

void finish_expression(ParseState& state, Node& root, Evaluation evaluation) {
    analyse_tree(state.module, root, evaluation);
    // Comes second, so that the walk sees the tree as the analysis left it.
    state.walker.walk_expression(root, state.module.Here());
}

}  // namespace checker
