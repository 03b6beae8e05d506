#pragma once
// A language's rule for its plural forms, as a catalogue's Plural-Forms header gives it:
// "nplurals=3; plural=n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;".
// The expression is gettext's small C: n, decimal literals, ! * / % + - < <= > >= == != && ||
// ?: and parentheses, computed in unsigned long as gettext computes it. Read from untrusted
// text, so it is read with bounded depth and never fails when computed: a division or
// remainder by zero gives 0.
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

class PluralRule {
public:
    // English's: two forms, the second for every n but 1.
    PluralRule();
    // The rule of a Plural-Forms header's value, or none where it cannot be read.
    static std::optional<PluralRule> read(std::string_view header);

    std::size_t forms() const { return forms_; }
    // The form n takes, from 0; the first where the expression gives one beyond the forms, as
    // gettext takes it.
    std::size_t formOf(unsigned long n) const;
    // What the expression gives for n.
    unsigned long value(unsigned long n) const;

    enum class Op : unsigned char { number, n, negation, times, divided, remainder, plus, minus, less, lessOrEqual,
                                    greater, greaterOrEqual, equal, unequal, both, either, choice };
    struct Node {
        Op op;
        unsigned long number; // a literal's
        std::size_t operands[3]; // indices of earlier nodes
    };

private:
    PluralRule(std::size_t forms, std::vector<Node> nodes) : forms_(forms), nodes_(std::move(nodes)) {}
    unsigned long valueAt(std::size_t node, unsigned long n) const;

    std::size_t forms_;
    std::vector<Node> nodes_; // each operand before its operator, the whole expression last
};

} // namespace tk
