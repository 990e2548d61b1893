#include "values.h"

#include <array>
#include <iterator>
#include <limits>
#include <string>

#include "scanner.h"

namespace c5x_vask {

namespace {

// Arithmetic that cannot overflow: a result that does not fit leaves the value unknown.
long checked_sum(long a, long b, bool &ok) {
    long r = 0;
    if (__builtin_add_overflow(a, b, &r)) ok = false;
    return r;
}
long checked_difference(long a, long b, bool &ok) {
    long r = 0;
    if (__builtin_sub_overflow(a, b, &r)) ok = false;
    return r;
}
long checked_product(long a, long b, bool &ok) {
    long r = 0;
    if (__builtin_mul_overflow(a, b, &r)) ok = false;
    return r;
}
long checked_quotient(long a, long b, bool &ok, bool remainder) {
    // Besides zero, the smallest long divided by -1 is refused, as its quotient does not fit; C++
    // leaves the remainder undefined in that case too. Otherwise division truncates toward zero:
    // -7 / 2 is -3, remainder -1.
    if (b == 0 || (b == -1 && a == std::numeric_limits<long>::min())) {
        ok = false;
        return 0;
    }
    return remainder ? a % b : a / b;
}

// Binary operators, the loosest binding first; the words of one level bind
// alike and are taken from left to right (as the Microchip assemblers do).
struct BinaryOperator {
    std::string_view word;
    int level;
    long (*apply)(long a, long b, bool &ok);
};
static const BinaryOperator BINARY_OPERATORS[] = {
    // word    level  apply
    {".LOR.", 0, [](long a, long b, bool &) -> long { return a || b; }},
    {".LAND.", 1, [](long a, long b, bool &) -> long { return a && b; }},
    {".AND.", 2, [](long a, long b, bool &) { return a & b; }},
    {".OR.", 3, [](long a, long b, bool &) { return a | b; }},
    {".XOR.", 4, [](long a, long b, bool &) { return a ^ b; }},
    {".EQ.", 5, [](long a, long b, bool &) -> long { return a == b; }},
    {".NE.", 5, [](long a, long b, bool &) -> long { return a != b; }},
    {".LE.", 5, [](long a, long b, bool &) -> long { return a <= b; }},
    {".GE.", 5, [](long a, long b, bool &) -> long { return a >= b; }},
    {".LT.", 5, [](long a, long b, bool &) -> long { return a < b; }},
    {".GT.", 5, [](long a, long b, bool &) -> long { return a > b; }},
    {"<", 5, [](long a, long b, bool &) -> long { return a < b; }},
    {">", 5, [](long a, long b, bool &) -> long { return a > b; }},
    {".SL.", 6, [](long a, long b, bool &ok) { return checked_product(a, 1L << (b & 31), ok); }},
    {".SR.", 6, [](long a, long b, bool &) { return a >> (b & 31); }},
    {"+", 7, checked_sum},
    {"-", 7, checked_difference},
    {"*", 8, checked_product},
    {"/", 8, [](long a, long b, bool &ok) { return checked_quotient(a, b, ok, false); }},
    {".DIV.", 8, [](long a, long b, bool &ok) { return checked_quotient(a, b, ok, false); }},
    {".MOD.", 8, [](long a, long b, bool &ok) { return checked_quotient(a, b, ok, true); }},
};
static_assert(std::size(BINARY_OPERATORS) == 21, "21 binary operators");

struct UnaryOperator {
    std::string_view word;
    long (*apply)(long a, bool &ok);
};
// These bind tighter than the binary operators: .NOT.0+1 is (-1) + 1 = 0.
static const UnaryOperator UNARY_OPERATORS[] = {
    // word    apply
    {"-", [](long a, bool &ok) { return checked_difference(0, a, ok); }},
    {"+", [](long a, bool &) { return a; }},
    {".NOT.", [](long a, bool &) { return ~a; }},
    {".LNOT.", [](long a, bool &) -> long { return !a; }},
};
static_assert(std::size(UNARY_OPERATORS) == 4, "four unary operators");

// Names the Microchip assemblers know without a definition in the source.
struct BuiltinName {
    const char *name;
    long value;
};
static const BuiltinName BUILTIN_NAMES[] = {
    // name value
    {"W", 0},
    {"F", 1},
};
static_assert(std::size(BUILTIN_NAMES) == 2, "two names of the assemblers");

// The comparison is exact, so a lower-case w is not found. primary asks here only after S.VALUES,
// which lets a definition in the source win.
bool builtin_value(std::string_view name, long &value) {
    for (const BuiltinName &b : BUILTIN_NAMES) {
        if (name == b.name) {
            value = b.value;
            return true;
        }
    }
    return false;
}

// The radix prefixes of VASK numbers (10'25, 16'1F ...).
struct RadixPrefix {
    std::string_view digits;  // in front of the apostrophe
    int radix;
};
static const RadixPrefix RADIX_PREFIXES[] = {
    // digits radix
    {"2", 2},
    {"8", 8},
    {"10", 10},
    {"16", 16},
};
static_assert(std::size(RADIX_PREFIXES) == 4, "four radix prefixes");

int digit_value(char c) {
    c = platform::upcase(c);
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 lies above the radixes in the table below, so one comparison with the radix also stops at
    // characters that are no digits.
    return 99;
}

struct Evaluation {
    const State &S;
    std::string_view text;
    size_t pos;
    bool ok;

    // Reading past the end gives the end mark, so the parser can look ahead without checking
    // bounds.
    char at(size_t p) const { return p < text.size() ? text[p] : EOL_MARK; }
    bool starts(std::string_view word) const { return text.substr(pos, word.size()) == word; }

    // Digits of the radix from pos on; false when there is none.
    bool digits(int radix, long &value) {
        const size_t first = pos;
        value = 0;
        // For 1F in radix 16 the value goes 1, then 1 * 16 + 15 = 31. A digit too large for the
        // radix ends the number and stays unread.
        while (digit_value(at(pos)) < radix)
            value = checked_sum(checked_product(value, radix, ok), digit_value(at(pos++)), ok);
        return pos > first;
    }

    bool number(long &value) {
        // a radix prefix: the digits up to the apostrophe name the radix
        size_t p = pos;
        while (digit_value(at(p)) < 10) ++p;
        // In 16'1F the prefix is 16 and the digits start behind the apostrophe. With an unlisted
        // prefix, as in 3'12, only the 3 is read below, and the leftover apostrophe makes EVALUATE
        // fail.
        if (at(p) == '\'' && p > pos) {
            const std::string_view prefix = text.substr(pos, p - pos);
            for (const RadixPrefix &row : RADIX_PREFIXES) {
                if (prefix != row.digits) continue;
                pos = p + 1;
                return digits(row.radix, value);
            }
        }
        return digits(S.RADIX, value);
    }

    long primary() {
        long value = 0;
        const char c = at(pos);
        if (c == '(') {
            ++pos;
            value = expression(0);
            if (at(pos) != ')') ok = false;
            ++pos;
        } else if (c == '"' && at(pos + 2) == '"') {  // "x", and four double quotes for the quote
            // "A" gives 65 and takes three characters; four quotes in a row give 34 and take four.
            value = static_cast<unsigned char>(at(pos + 1));
            pos += at(pos + 1) == '"' ? 4 : 3;
        } else if (digit_value(c) < 10) {
            // A number has to begin with 0 to 9, whatever the radix: 0FF is a number, FF is looked
            // up as a name.
            if (!number(value)) ok = false;
        } else if (is_symbol_start(c)) {
            const size_t first = pos;
            while (is_symbol_char(at(pos))) ++pos;
            const std::string_view name = text.substr(first, pos - first);
            auto known = S.VALUES.find(name);
            if (known != S.VALUES.end())
                value = known->second;
            else if (!builtin_value(name, value))
                ok = false;
        } else {
            ok = false;
        }
        return value;
    }

    long unary() {
        for (const UnaryOperator &op : UNARY_OPERATORS) {
            if (starts(op.word)) {
                pos += std::string_view(op.word).size();
                // Calls itself for the operand, so signs may be stacked: --5 is 5.
                return op.apply(unary(), ok);
            }
        }
        return primary();
    }

    // The binary operator at pos that binds at least as tight as level, or none.
    const BinaryOperator *binary_at(int level) const {
        // the first characters of the operators, so that most places are passed at one look
        static const std::array<bool, 256> first = [] {
            std::array<bool, 256> chars{};
            for (const BinaryOperator &op : BINARY_OPERATORS) chars[static_cast<unsigned char>(op.word[0])] = true;
            return chars;
        }();
        if (!first[static_cast<unsigned char>(at(pos))]) return nullptr;
        for (const BinaryOperator &op : BINARY_OPERATORS)  // (no operator begins another)
            if (starts(op.word)) return op.level >= level ? &op : nullptr;
        return nullptr;
    }

    // The operands and operators from pos on that bind at least as tight as
    // level: each operator takes the operators tighter than its own into its
    // right operand, and those of its own level from left to right.
    long expression(int level) {
        long value = unary();
        while (ok) {
            const BinaryOperator *op = binary_at(level);
            if (!op) break;
            pos += std::string_view(op->word).size();
            value = op->apply(value, expression(op->level + 1), ok);
        }
        return value;
    }
};

}  // namespace

// value is overwritten even on failure, so callers must test the result first. Empty text starts
// with ok false, and unread text at the end also means failure.
bool EVALUATE(const State &S, std::string_view vask, long &value) {
    Evaluation e{S, vask, 0, !vask.empty()};
    value = e.expression(0);
    return e.ok && e.pos == vask.size();
}

void DEFINE_VALUE(State &S, const std::string &name, std::string_view vask) {
    // The name counts as defined even when its value cannot be computed.
    S.NAMES.insert(name);
    long value = 0;
    // Evaluated before the entry changes, so a name may build on its old value: with X at 4, X+1
    // stores 5. When evaluation fails, the old value is erased, or later expressions would use an
    // outdated one.
    if (EVALUATE(S, vask, value))
        S.VALUES[name] = value;
    else
        S.VALUES.erase(name);
}

}  // namespace c5x_vask
