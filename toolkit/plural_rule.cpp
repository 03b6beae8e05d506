/*
 * Turns a Plural-Forms header into a flat list of nodes and computes that list for a count.
 * PluralRule::read drives a Reader over the text; the Reader appends each operator after its
 * operands, so the last node is the root where valueAt starts. A failed step gives up the whole
 * read, so half-built nodes never reach a PluralRule. The Reader bounds both nesting and height,
 * which lets valueAt recurse without a check of its own.
 */
#include "toolkit/plural_rule.h"

#include <algorithm>
#include <array>
#include <climits>

namespace tk {

namespace {

using Op = PluralRule::Op;
using Node = PluralRule::Node;

// Deeper than any language's rule (Arabic's is six choices deep), and shallow enough that
// reading and computing one stay within a few pages of stack whatever the text.
constexpr int deepestNesting = 64;
// Nesting alone does not bound the tree: n+1+1+... is read in a loop at one depth, yet grows a
// level taller with each operator. 255 of them reach 256, and the next is refused.
constexpr int tallestExpression = 256;

struct Operator {
    std::string_view token;
    Op op;
};
// The binary operators from the loosest to the tightest, as C binds them; within a level the
// longer token first, so that "<=" is not read as "<".
constexpr std::array<std::array<Operator, 4>, 6> binaryLevels{{
    {{{"||", Op::either}}},
    {{{"&&", Op::both}}},
    {{{"==", Op::equal}, {"!=", Op::unequal}}},
    {{{"<=", Op::lessOrEqual}, {">=", Op::greaterOrEqual}, {"<", Op::less}, {">", Op::greater}}},
    {{{"+", Op::plus}, {"-", Op::minus}}},
    {{{"*", Op::times}, {"/", Op::divided}, {"%", Op::remainder}}},
}};

// Reads an expression by recursive descent into nodes, each operand before its operator.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::vector<Node> nodes;

    void skipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Moves past the token only on a match, so alternatives can be tried in turn; spaces before it
    // are skipped either way. at_ never passes the end, so substr cannot throw.
    bool take(std::string_view token)
    {
        skipSpace();
        if (text_.substr(at_, token.size()) != token)
            return false;
        at_ += token.size();
        return true;
    }
    bool atEnd()
    {
        skipSpace();
        return at_ == text_.size();
    }
    std::optional<unsigned long> number()
    {
        skipSpace();
        if (at_ == text_.size() || text_[at_] < '0' || text_[at_] > '9')
            return std::nullopt;
        unsigned long value = 0;
        for (; at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; ++at_) {
            const auto digit = static_cast<unsigned long>(text_[at_] - '0');
            // Tested before multiplying, as unsigned overflow would wrap silently. Where ULONG_MAX
            // is 18446744073709551615, the prefix 1844674407370955161 accepts a last digit of 5
            // and refuses 6.
            if (value > (ULONG_MAX - digit) / 10)
                return std::nullopt;
            value = value * 10 + digit;
        }
        return value;
    }

    // condition ? expression : expression, the last choice bound to the right as in C.
    std::optional<std::size_t> expression(int depth)
    {
        if (depth > deepestNesting)
            return std::nullopt;
        // Without a "?" the condition is the whole expression. Both branches go one deeper, so a
        // long chain of choices counts against deepestNesting too.
        const std::optional<std::size_t> condition = binary(0, depth);
        if (!condition || !take("?"))
            return condition;
        const std::optional<std::size_t> then = expression(depth + 1);
        if (!then || !take(":"))
            return std::nullopt;
        const std::optional<std::size_t> otherwise = expression(depth + 1);
        if (!otherwise)
            return std::nullopt;
        return add(Op::choice, 0, {*condition, *then, *otherwise});
    }

private:
    std::optional<std::size_t> binary(std::size_t level, int depth)
    {
        if (level == binaryLevels.size())
            return unary(depth);
        // Operands come from the next tighter level and the loop folds them to the left: 10-4-3 is
        // read as (10-4)-3, which gives 3.
        std::optional<std::size_t> left = binary(level + 1, depth);
        while (left) {
            // The search itself consumes the operator it finds. Levels with fewer than four
            // operators are padded with empty tokens; take would match one without moving, so they
            // are passed over.
            const auto found = std::find_if(binaryLevels[level].begin(), binaryLevels[level].end(),
                                            [&](const Operator& each) { return !each.token.empty() && take(each.token); });
            if (found == binaryLevels[level].end())
                break;
            const std::optional<std::size_t> right = binary(level + 1, depth);
            if (!right)
                return std::nullopt;
            left = add(found->op, 0, {*left, *right, 0});
        }
        return left;
    }
    std::optional<std::size_t> unary(int depth)
    {
        if (depth > deepestNesting)
            return std::nullopt;
        if (take("!")) {
            const std::optional<std::size_t> operand = unary(depth + 1);
            return operand ? add(Op::negation, 0, {*operand, 0, 0}) : std::nullopt;
        }
        if (take("(")) {
            const std::optional<std::size_t> inner = expression(depth + 1);
            return inner && take(")") ? inner : std::nullopt;
        }
        if (take("n"))
            return add(Op::n, 0, {0, 0, 0});
        const std::optional<unsigned long> literal = number();
        return literal ? add(Op::number, *literal, {0, 0, 0}) : std::nullopt;
    }
    // A node, unless it would make the expression taller than any rule needs.
    std::optional<std::size_t> add(Op op, unsigned long literal, std::array<std::size_t, 3> operands)
    {
        const int arity = op == Op::number || op == Op::n ? 0 : op == Op::negation ? 1 : op == Op::choice ? 3 : 2;
        int height = 1;
        for (int i = 0; i < arity; ++i)
            height = std::max(height, heights_[operands[static_cast<std::size_t>(i)]] + 1);
        if (height > tallestExpression)
            return std::nullopt;
        nodes.push_back({op, literal, {operands[0], operands[1], operands[2]}});
        heights_.push_back(height);
        return nodes.size() - 1;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<int> heights_;
};

} // namespace

// The nodes of n != 1: n at index 0, the literal 1 at index 1, and the root at 2 comparing them. A
// count of 1 gives 0, a count of 5 gives 1.
PluralRule::PluralRule()
    : forms_(2), nodes_{{Op::n, 0, {0, 0, 0}}, {Op::number, 1, {0, 0, 0}}, {Op::unequal, 0, {0, 1, 0}}}
{
}

std::optional<PluralRule> PluralRule::read(std::string_view header)
{
    Reader reader(header);
    if (!reader.take("nplurals") || !reader.take("="))
        return std::nullopt;
    const std::optional<unsigned long> forms = reader.number();
    // At least one form is required, so the 0 that formOf falls back to is always a form that
    // exists.
    if (!forms || *forms == 0 || !reader.take(";") || !reader.take("plural") || !reader.take("="))
        return std::nullopt;
    const std::optional<std::size_t> whole = reader.expression(0);
    if (!whole)
        return std::nullopt;
    reader.take(";");
    if (!reader.atEnd())
        return std::nullopt;
    return PluralRule(static_cast<std::size_t>(*forms), std::move(reader.nodes));
}

std::size_t PluralRule::formOf(unsigned long n) const
{
    const unsigned long form = value(n);
    return form < forms_ ? static_cast<std::size_t>(form) : 0;
}

unsigned long PluralRule::value(unsigned long n) const { return valueAt(nodes_.size() - 1, n); }

// The recursion ends because operands have lower indices than their operator. With the class
// comment's example rule, 22 fails n==1, then 22%10 is 2 and 22%100 is 22, so the result is 1; 12
// fails both tests on n%100 and gets 2.
unsigned long PluralRule::valueAt(std::size_t node, unsigned long n) const
{
    const Node& each = nodes_[node];
    // Computes an operand only when called, so both, either and choice skip a side they do not
    // need, as C does.
    const auto operand = [&](std::size_t i) { return valueAt(each.operands[i], n); };
    switch (each.op) {
    case Op::number: return each.number;
    case Op::n: return n;
    case Op::negation: return !operand(0);
    case Op::times: return operand(0) * operand(1);
    case Op::divided: {
        const unsigned long divisor = operand(1);
        return divisor == 0 ? 0 : operand(0) / divisor;
    }
    case Op::remainder: {
        const unsigned long divisor = operand(1);
        return divisor == 0 ? 0 : operand(0) % divisor;
    }
    case Op::plus: return operand(0) + operand(1);
    // Wraps below zero: with n at 0, n-1 is ULONG_MAX, which formOf then maps to form 0.
    case Op::minus: return operand(0) - operand(1);
    case Op::less: return operand(0) < operand(1);
    case Op::lessOrEqual: return operand(0) <= operand(1);
    case Op::greater: return operand(0) > operand(1);
    case Op::greaterOrEqual: return operand(0) >= operand(1);
    case Op::equal: return operand(0) == operand(1);
    case Op::unequal: return operand(0) != operand(1);
    case Op::both: return operand(0) && operand(1);
    case Op::either: return operand(0) || operand(1);
    case Op::choice: return operand(0) ? operand(1) : operand(2);
    }
    return 0;
}

} // namespace tk
