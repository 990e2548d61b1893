#include "expressions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "scanner.h"

namespace c5x_vask {

namespace {

// Operators written with special characters, two-character ones first.
struct Operator {
    std::string_view mchip;  // Microchip operator
    std::string_view vask;   // VASK operator
};
static const Operator OPERATORS[] = {
    //  Microchip  VASK
    {"<<", ".SL."},  {">>", ".SR."}, {"==", ".EQ."},  {"!=", ".NE."}, {"<=", ".LE."},
    {">=", ".GE."},  {"||", ".LOR."}, {"&&", ".LAND."}, {"%", ".MOD."}, {"!", ".LNOT."},
    {"|", ".OR."},   {"&", ".AND."}, {"^", ".XOR."},  {"$", "APC"},   {"~", ".NOT."},
};
static_assert(std::size(OPERATORS) == 15, "15 Microchip operators");

// Numbers written as a radix letter and digits between quotes: B'0101', Q'17', H'1F', D'25'.
struct QuotedRadix {
    char letter;         // the letter in front of the quote
    int radix;           // its digits
    const char *prefix;  // VASK radix prefix, without the "'"
};
static const QuotedRadix QUOTED_RADIXES[] = {
    // letter radix prefix
    {'B', 2, "2"},
    {'O', 8, "8"},
    {'Q', 8, "8"},
    {'H', 16, "16"},
    {'D', 10, "10"},
};
static_assert(std::size(QUOTED_RADIXES) == 5, "five radix letters");

bool is_digit(char c, int radix) {
    switch (radix) {
        case 2: return c == '0' || c == '1';
        case 8: return c >= '0' && c <= '7';
        case 10: return c >= '0' && c <= '9';
        default: return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    }
}

bool printable(char c) { return static_cast<unsigned char>(c) >= 32; }

// The smallest radix of 2, 8, 10 and 16 that holds the digit.
int digit_class(char c) {
    if (c == '0' || c == '1') return 2;
    if (c >= '2' && c <= '7') return 8;
    if (c == '8' || c == '9') return 10;
    return 16;
}

// The text with a position i that runs through it, s the start of the token,
// and the radix of numbers without a radix in force.
struct ExprScan {
    Line &text;
    int i;
    int s;
    int radix;

    // The character at pos; an end marker behind the end.
    char at(int pos) const { return pos >= 1 && pos <= text.length() ? text.at(pos) : EOL_MARK; }
    // count characters from pos on, as far as there are
    std::string_view piece(int pos, int count) const {
        if (pos < 1 || pos > text.length()) return std::string_view();
        return text.view().substr(static_cast<size_t>(pos - 1), static_cast<size_t>(count));
    }
    void SKIP_DIGITS(int radix) {
        while (is_digit(at(i), radix)) ++i;
    }
};

// Each rule returns false when the text at s does not have its form; otherwise
// it rewrites the token and leaves i where the scan goes on.

// 0x1F: 16'1F
bool hex_with_0x(ExprScan &x) {
    const int s = x.s;
    if (x.at(s) != '0' || (x.at(s + 1) != 'X' && x.at(s + 1) != 'x') || !is_digit(x.at(s + 2), 16)) return false;
    x.i = s + 2;
    x.SKIP_DIGITS(16);
    const int end = x.i;
    x.text[s] = '1';
    x.text[s + 1] = '6';
    x.text.insert(s + 2, "'");
    x.i = end + 1;
    return true;
}

// 0101B, 17Q, 17O, 0FFH: the suffix becomes a prefix; a plain number stays.
bool number_with_suffix(ExprScan &x) {
    const int s = x.s;
    if (!is_digit(x.at(s), 10)) return false;
    int radix_class = 2;
    int end = s;
    // in radix 16 the letters B and D are digits; in the others they end a
    // binary or decimal number
    const bool suffix_b_d = x.radix != 16;
    while (is_digit(x.at(end), 16)) {
        char c = x.at(end);
        char next = x.at(end + 1);
        const bool last = !is_digit(next, 16) && next != 'H' && next != 'O' && next != 'Q';
        // a "B" behind base-2 digits is the suffix unless more digits follow
        if (suffix_b_d && c == 'B' && radix_class == 2 && last) break;
        if (suffix_b_d && c == 'D' && radix_class <= 10 && last) break;
        // every digit counts, so a number whose digits do not fit its
        // suffix is left unchanged
        radix_class = std::max(radix_class, digit_class(c));
        ++end;
    }
    const char e = x.at(end);
    if (suffix_b_d && e == 'D' && radix_class <= 10) {
        x.text.erase(end, 1);
        x.text.insert(s, "10'");
        x.i = end + 3;
    } else if (suffix_b_d && e == 'B' && radix_class == 2) {
        x.text.erase(end, 1);
        x.text.insert(s, "2'");
        x.i = end + 2;
    } else if ((e == 'O' || e == 'Q') && radix_class <= 8) {
        x.text.erase(end, 1);
        x.text.insert(s, "8'");
        x.i = end + 2;
    } else if (e == 'H') {
        x.text.erase(end, 1);
        x.text.insert(s, "16'");
        x.i = end + 3;
        if (x.at(s + 3) == '0' && end - s >= 2) {  // 0FFH: the leading zero goes
            x.text.erase(s + 3, 1);
            --x.i;
        }
    } else {
        x.i = end;
    }
    return true;
}

// The text from pos holds four quotes q.
bool four_quotes(const ExprScan &x, int pos, char q) {
    return x.at(pos) == q && x.at(pos + 1) == q && x.at(pos + 2) == q && x.at(pos + 3) == q;
}

// The character between the quotes at s and s + 2 goes between double quotes;
// the double quote itself becomes four double quotes, the one form of it that
// VASK reads (three would take the character behind them along).
void double_quote_constant(ExprScan &x) {
    const int s = x.s;
    x.text[s] = '"';
    x.text[s + 2] = '"';
    x.i = s + 3;
    if (x.at(s + 1) == '"') {
        x.text.insert(s + 3, "\"");
        x.i = s + 4;
    }
}

// The double quote between double quotes at s: three double quotes become
// four; four stay.
void four_double_quotes(ExprScan &x) {
    const int s = x.s;
    if (!four_quotes(x, s, '"')) x.text.insert(s + 3, "\"");
    x.i = s + 4;
}

// '\r', "\x41", '\'': the character between double quotes where VASK can
// write it, else its number.
bool escaped_char(ExprScan &x) {
    const EscapedChar escaped = ESCAPED_CHAR(x.text.view(), static_cast<size_t>(x.s - 1));
    if (escaped.length == 0) return false;
    const int c = escaped.value;
    const std::string vask = c == '"'               ? std::string("\"\"\"\"")
                             : c >= 32 && c < 127 ? std::string{'"', static_cast<char>(c), '"'}
                                                  : "10'" + std::to_string(c);
    x.text.replace(x.s, static_cast<int>(escaped.length), vask);
    x.i = x.s + static_cast<int>(vask.size());
    return true;
}

// A'x' and A'''': the character between double quotes.
bool ascii_single_quoted(ExprScan &x) {
    const int s = x.s;
    if (x.at(s) != 'A' || x.at(s + 1) != '\'' || x.at(s + 3) != '\'') return false;
    x.text.erase(s, 1);
    if (four_quotes(x, s, '\'')) x.text.erase(s, 1);
    double_quote_constant(x);
    return true;
}

// 'x' and '''': the character between double quotes.
bool char_single_quoted(ExprScan &x) {
    const int s = x.s;
    if (x.at(s) != '\'' || !printable(x.at(s + 1)) || x.at(s + 2) != '\'') return false;
    if (x.at(s + 1) == '\'' && x.at(s + 3) == '\'') x.text.erase(s, 1);
    double_quote_constant(x);
    return true;
}

// A"x" and A"""": the "A" goes.
bool ascii_double_quoted(ExprScan &x) {
    const int s = x.s;
    if (x.at(s) != 'A' || x.at(s + 1) != '"' || x.at(s + 3) != '"') return false;
    x.text.erase(s, 1);
    if (x.at(s + 1) == '"')
        four_double_quotes(x);
    else
        x.i = s + 3;
    return true;
}

// "x" and """": already the VASK form.
bool char_double_quoted(ExprScan &x) {
    const int s = x.s;
    if (x.at(s) != '"' || !printable(x.at(s + 1)) || x.at(s + 2) != '"') return false;
    if (x.at(s + 1) == '"')
        four_double_quotes(x);
    else
        x.i = s + 3;
    return true;
}

// B'0101', O'17', Q'17', H'1F', D'25' (or with double quotes): prefix, "'" and the digits.
bool quoted_radix_number(ExprScan &x) {
    const int s = x.s;
    const char q = x.at(s + 1);
    if (!is_quote(q)) return false;
    for (const QuotedRadix &row : QUOTED_RADIXES) {
        if (row.letter != x.at(s)) continue;
        x.i = s + 2;
        x.SKIP_DIGITS(row.radix);
        if (x.at(x.i) != q) {  // not closed behind the digits: no number
            x.i = s + 1;
            return true;
        }
        const std::string_view prefix = row.prefix;
        x.text.erase(x.i, 1);
        x.text.erase(s, 2);
        x.text.insert(s, std::string(prefix) + "'");
        x.i += static_cast<int>(prefix.size()) - 1;
        return true;
    }
    return false;
}

// .25: 10'25
bool decimal_with_dot(ExprScan &x) {
    const int s = x.s;
    if (x.at(s) != '.' || !is_digit(x.at(s + 1), 10)) return false;
    x.i = s + 1;
    x.SKIP_DIGITS(10);
    const int end = x.i;
    x.text[s] = '1';
    x.text.insert(s + 1, "0'");
    x.i = end + 2;
    return true;
}

// A backslash and octal digits: 8'17
bool octal_with_backslash(ExprScan &x) {
    const int s = x.s;
    if (x.at(s) != '\\' || !is_digit(x.at(s + 1), 8)) return false;
    x.i = s + 1;
    x.SKIP_DIGITS(8);
    const int end = x.i;
    x.text[s] = '8';
    x.text.insert(s + 1, "'");
    x.i = end + 1;
    return true;
}

// A symbol stays as it is.
bool symbol(ExprScan &x) {
    if (!is_symbol_start(x.at(x.s))) return false;
    x.i = x.s + 1;
    while (is_symbol_char(x.at(x.i))) ++x.i;
    return true;
}

bool operator_word(ExprScan &x) {
    // the first characters of the operators, so that most tokens are passed at one look
    static const std::array<bool, 256> first = [] {
        std::array<bool, 256> chars{};
        for (const Operator &op : OPERATORS) chars[static_cast<unsigned char>(op.mchip[0])] = true;
        return chars;
    }();
    if (!first[static_cast<unsigned char>(x.at(x.s))]) return false;
    for (const Operator &op : OPERATORS) {
        const std::string_view mchip = op.mchip;
        if (x.piece(x.s, static_cast<int>(mchip.size())) != mchip) continue;
        x.text.replace(x.s, static_cast<int>(mchip.size()), op.vask);
        x.i = x.s + static_cast<int>(std::string_view(op.vask).size());
        return true;
    }
    return false;
}

// Blanks and tabs are removed.
bool blank(ExprScan &x) {
    if (!is_blank(x.at(x.s))) return false;
    x.text.erase(x.s, 1);
    x.i = x.s;
    return true;
}

// Anything else stays.
bool other(ExprScan &x) {
    x.i = x.s + 1;
    return true;
}

// The forms tried at each token start, in this order, each with the
// characters its token can begin with (null: any), so that a token start
// is offered only to the rules that can take it.
using Rule = bool (*)(ExprScan &);
struct RuleRow {
    Rule rule;
    const char *first;  // the characters a token of the rule begins with
};
static const RuleRow RULES[] = {
    // rule              first characters
    {hex_with_0x, "0"},                                       // 0x1F
    {number_with_suffix, "0123456789"},                       // 0101B 17Q 0FFH 25
    {escaped_char, "'\""},                                    // '\r' "\n"
    {ascii_single_quoted, "A"},                               // A'x'
    {char_single_quoted, "'"},                                // 'x'
    {ascii_double_quoted, "A"},                               // A"x"
    {char_double_quoted, "\""},                               // "x"
    {quoted_radix_number, "BOQHD"},                           // B'0101' O'17' Q'17' H'1F' D'25'
    {decimal_with_dot, "."},                                  // .25
    {octal_with_backslash, "\\"},                             // \17
    {symbol, "ABCDEFGHIJKLMNOPQRSTUVWXYZ?_"},                 // NAME
    {operator_word, nullptr},                                 // << == && $ ...
    {blank, " \t"},                                           // blank or tab
    {other, nullptr},                                         // + - * / ( ) ...
};
static_assert(std::size(RULES) <= 16, "one bit for each rule");

// For each character, one bit for each rule whose token can begin with it.
const std::array<uint16_t, 256> &rules_for_chars() {
    static const std::array<uint16_t, 256> rules = [] {
        std::array<uint16_t, 256> bits{};
        for (size_t r = 0; r < std::size(RULES); ++r) {
            const uint16_t bit = static_cast<uint16_t>(1u << r);
            if (!RULES[r].first) {
                for (uint16_t &b : bits) b |= bit;
            } else {
                for (const char *c = RULES[r].first; *c; ++c) bits[static_cast<unsigned char>(*c)] |= bit;
            }
        }
        return bits;
    }();
    return rules;
}

// HIGH, LOW and UPPER take one byte of the value behind them; VASK says
// the same with a shift and a mask.
struct ByteOperator {
    std::string_view word;
    int shift;  // bits shifted right in front of the mask
};
static const ByteOperator BYTE_OPERATORS[] = {
    // word    shift
    {"HIGH", 8},
    {"LOW", 0},
    {"UPPER", 16},
};
static_assert(std::size(BYTE_OPERATORS) == 3, "three byte operators");

// The end of the operand of a unary operator that begins at p: signs, then
// a group in parentheses or one number, symbol or constant. p when there is none.
size_t operand_end(std::string_view t, size_t p) {
    while (p < t.size() && is_blank(t[p])) ++p;
    while (p < t.size() && (t[p] == '-' || t[p] == '+' || t[p] == '!' || t[p] == '~')) ++p;
    if (p >= t.size()) return p;
    if (t[p] == '(') {
        int depth = 0;
        for (size_t q = p; q < t.size(); ++q) {
            if (is_quote(t[q])) {
                q = behind_quoted(t, q) - 1;
                continue;
            }
            depth += t[q] == '(' ? 1 : t[q] == ')' ? -1 : 0;
            if (depth == 0) return q + 1;
        }
        return t.size();
    }
    if (is_quote(t[p])) return behind_quoted(t, p);
    const size_t first = p;
    if (t[p] == '$' || t[p] == '.' || t[p] == '\\') ++p;
    while (p < t.size() && (is_symbol_char(t[p]) || t[p] == 'x')) ++p;
    if (p < t.size() && is_quote(t[p]) && p > first) p = behind_quoted(t, p);  // H'1F'
    return p;
}

// The first letters of the words, so that most symbols are passed at one look.
const std::array<bool, 256> &byte_operator_letters() {
    static const std::array<bool, 256> first_letters = [] {
        std::array<bool, 256> chars{};
        for (const ByteOperator &row : BYTE_OPERATORS) chars[static_cast<unsigned char>(row.word[0])] = true;
        return chars;
    }();
    return first_letters;
}

// Where a word of the byte operators begins as a whole symbol in t, searched
// backwards from before; npos when none.
size_t last_byte_operator(std::string_view t, size_t before, const ByteOperator *&op) {
    const std::array<bool, 256> &first_letters = byte_operator_letters();
    size_t found = std::string_view::npos;
    size_t p = 0;
    while (p < before) {
        if (is_quote(t[p]) && !(p > 0 && is_symbol_char(t[p - 1]))) {
            p = behind_quoted(t, p);
        } else if (is_symbol_start(t[p]) || (t[p] >= '0' && t[p] <= '9')) {
            const size_t first = p;
            while (p < t.size() && is_symbol_char(t[p])) ++p;
            if (!first_letters[static_cast<unsigned char>(t[first])]) continue;
            for (const ByteOperator &row : BYTE_OPERATORS)
                if (t.substr(first, p - first) == row.word && first < before) found = first, op = &row;
        } else {
            ++p;
        }
    }
    return found;
}

}  // namespace

namespace {

// The shift of a byte operator in Microchip text read in radix: the plain
// count where its digits mean it in that radix, else the count as decimal
// (D'8'), so that HIGH under LIST R=OCT does not become a shift by "8".
std::string shift_text(int shift, int radix) {
    if (shift == 0) return "";
    const std::string digits = std::to_string(shift);
    if (radix == 10 || (radix > 10 && shift < 10)) return ">>" + digits;
    return ">>D'" + digits + "'";
}

}  // namespace

bool EXPAND_BYTE_OPERATORS(Line &text, int radix) {
    // most operands hold none of the letters the words begin with
    const std::array<bool, 256> &first_letters = byte_operator_letters();
    bool letters = false;
    for (const char c : text.view()) letters = letters || first_letters[static_cast<unsigned char>(c)];
    if (!letters) return false;
    const ByteOperator *op = nullptr;
    if (last_byte_operator(text.view(), text.view().size(), op) == std::string_view::npos) return false;  // none
    bool byte_operator = false;
    std::string t = text.str();
    size_t before = t.size();
    for (;;) {
        const size_t at = last_byte_operator(t, before, op);
        if (at == std::string::npos) break;
        const size_t first = at + std::string_view(op->word).size();
        const size_t end = operand_end(t, first);
        size_t value = first;
        while (value < end && is_blank(t[value])) ++value;
        if (value < end) {  // HIGH X becomes (((X)>>8)&0xFF)
            byte_operator = true;
            const std::string operand = t.substr(value, end - value);
            t.replace(at, end - at, "(((" + operand + ")" + shift_text(op->shift, radix) + ")&0xFF)");
        }
        before = at;
    }
    text = t;
    return byte_operator;
}

namespace {

// Whether the text is one symbol or one run of decimal digits, the commonest
// operands: no rule changes them (a byte operator alone takes no operand).
bool stays_as_it_is(std::string_view text) {
    bool digits = true;
    for (const char c : text) {
        if (!is_symbol_char(c)) return false;
        digits = digits && c >= '0' && c <= '9';
    }
    return digits || is_symbol_start(text[0]);
}

}  // namespace

void REPLACE_EXPR(State &S, Line &text) {
    if (text.empty()) return;
    if (S.OPT_DEBUG) platform::con_write("REPLACE_EXPR: in: " + text.str());
    if (stays_as_it_is(text.view())) {
        if (S.OPT_DEBUG) platform::con_writeln(" out: " + text.str());
        return;
    }
    if (EXPAND_BYTE_OPERATORS(text, S.RADIX)) S.BYTE_OPERATOR = true;
    ExprScan x{text, 1, 1, S.RADIX};
    while (x.i <= text.length()) {
        x.s = x.i;
        // a letter with no quote behind it opens no number and no constant:
        // only the symbol rule takes it
        if (is_symbol_start(x.at(x.s)) && !is_quote(x.at(x.s + 1))) {
            symbol(x);
            continue;
        }
        const uint16_t candidates = rules_for_chars()[static_cast<unsigned char>(x.at(x.s))];
        for (size_t r = 0; r < std::size(RULES); ++r)
            if ((candidates >> r & 1u) && RULES[r].rule(x)) break;
    }
    if (S.OPT_DEBUG) platform::con_writeln(" out: " + text.str());
}

}  // namespace c5x_vask
