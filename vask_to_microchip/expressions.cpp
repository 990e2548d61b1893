// Expression translation: VASK numbers, character constants, local symbols,
// APC and dot operators rewritten token by token into Microchip notation;
// and the value of a single translated constant.
#include <cstdint>
#include <cstring>
#include <string>

#include "vask.h"

namespace vask {

namespace {

// Dot operators: VASK word between two dots, Microchip text.
struct DotOperator {
    const char *word;
    const char *microchip;
};

const DotOperator DOT_OPERATORS[] = {
    {"OR", "|"},   {"EQ", "=="},  {"NE", "!="},  {"LT", "<"},     {"LE", "<="},
    {"GT", ">"},   {"GE", ">="},  {"SR", ">>"},  {"SL", "<<"},    {"RR", ".RR."},
    {"RL", ".RL."}, {"NOT", "~"}, {"DIV", "/"},  {"MOD", "%"},    {"AND", "&"},
    {"XOR", "^"},  {"LOR", "||"}, {"LAND", "&&"}, {"LNOT", "!"},
};
static_assert(sizeof(DOT_OPERATORS) / sizeof(DOT_OPERATORS[0]) == 19, "nineteen dot operators");
// The longest word of a dot operator.
constexpr size_t LONGEST_DOT_WORD = 4;

// Microchip number forms: radix, written before the digits, written after them.
struct NumberForm {
    int radix;
    const char *before;
    const char *after;
};

const NumberForm NUMBER_FORMS[] = {
    {2, "B'", "'"},
    {8, "Q'", "'"},
    {10, ".", ""},
    {16, "0x", ""},
};

// Letter radix prefixes: the letter before the apostrophe, its radix.
struct LetterPrefix {
    char letter;
    int radix;
};

const LetterPrefix LETTER_PREFIXES[] = {
    {'B', 2}, {'D', 10}, {'H', 16}, {'O', 8}, {'Q', 8}, {'X', 16},
};

const NumberForm &number_form(int radix) {
    for (const NumberForm &form : NUMBER_FORMS)
        if (form.radix == radix) return form;
    return NUMBER_FORMS[2];
}

int letter_radix(char letter) {
    for (const LetterPrefix &prefix : LETTER_PREFIXES)
        if (prefix.letter == letter) return prefix.radix;
    return 0;
}

const char *dot_operator(const std::string &word) {
    for (const DotOperator &op : DOT_OPERATORS)
        if (word == op.word) return op.microchip;
    return nullptr;
}

// The value of a digit, or -1 when c is none.
int digit_value(char c) {
    c = platform::upcase(c);
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_digit_of(char c, int radix) {
    int v = digit_value(c);
    return v >= 0 && v < radix;
}

bool is_decimal(char c) { return c >= '0' && c <= '9'; }

bool is_letter(char c) { return c >= 'A' && c <= 'Z'; }

// The work copy of the expression: its characters, then the end-of-line mark.
struct WorkText {
    const Line &text;
    char operator()(int pos) const { return pos >= 1 && pos <= text.length() ? text[pos] : EOL_MARK; }
};

}  // namespace

void REPLACE_EXPR(Line &text) {
    if (text.empty()) return;
    // the text as written, in a buffer that keeps its memory from call to
    // call (this routine does not call itself); it trades places with the
    // text as read at the end
    static Line result;
    result.clear();
    WorkText w{text};
    const int n = text.length();

    int k = 1;
    while (k <= n) {
        const char c = w(k);
        const char d = w(k + 1);
        const int s = k;

        int radix = 0;
        int digits_at = s;
        bool write_prefix = false;
        if (d == '\'' && letter_radix(c) != 0) {
            radix = letter_radix(c);
            digits_at = s + 2;
            write_prefix = true;
        }
        if (radix != 0 || is_decimal(c)) {
            if (radix == 0) {
                radix = ST.DEFAULT_RADIX;
                if (d == '\'') {
                    if (c == '2' && is_digit_of(w(s + 2), 2)) radix = 2, digits_at = s + 2, write_prefix = true;
                    else if (c == '8' && is_digit_of(w(s + 2), 8)) radix = 8, digits_at = s + 2, write_prefix = true;
                } else if (c == '1' && w(s + 2) == '\'') {
                    if (d == '0' && is_decimal(w(s + 3))) radix = 10, digits_at = s + 3, write_prefix = true;
                    else if (d == '6' && is_digit_of(w(s + 3), 16)) radix = 16, digits_at = s + 3, write_prefix = true;
                }
            }
            if (radix != ST.DEFAULT_RADIX) write_prefix = true;
            k = digits_at;
            if (!write_prefix && !is_digit_of(w(k), radix)) {
                // A decimal digit that is no digit of the default radix: keep it as it is.
                result.append(c);
                k = s + 1;
                continue;
            }
            const NumberForm &form = number_form(radix);
            if (write_prefix) result.append(form.before);
            while (is_digit_of(w(k), radix)) result.append(w(k++));
            if (write_prefix) result.append(form.after);
            continue;
        }

        if (c == '"') {
            if (w(s + 2) == '"') {
                result.append(CHAR_CONSTANT(d));
                k = d == '"' ? s + 4 : s + 3;
            } else {
                k = s + 1;  // a quote that opens no character constant is dropped
            }
            continue;
        }

        if (IS_SYMBOL_START(c)) {
            String32 symbol;
            while (IS_SYMBOL_CHAR(w(k))) symbol.append(w(k++));
            if (w(k) == '$') {
                LOCAL_SYMBOL(symbol);
                ++k;
            } else if (symbol == "APC") {
                symbol = "$";
            }
            result.append(symbol);
            continue;
        }

        if (c == '.') {
            std::string word;
            int p = s + 1;
            while (word.size() < LONGEST_DOT_WORD && is_letter(w(p))) word += w(p++);
            if (word.size() == LONGEST_DOT_WORD && (w(p) != '.' || dot_operator(word) == nullptr)) {
                // Only the logical operators have four letters; any other
                // word is read as far as three letters.
                word.pop_back();
                --p;
            }
            if (word.empty() || w(p) != '.') {
                result.append('.');
                k = s + 1;
                continue;
            }
            k = p + 1;
            const char *microchip = word.size() >= 2 ? dot_operator(word) : nullptr;
            if (microchip != nullptr) {
                result.append(microchip);
            } else {
                // Unknown words, one-letter ones included, stay as written.
                result.append('.');
                result.append(word);
                result.append('.');
            }
            continue;
        }

        if (c == '*' && d == '*') {
            result.append("**");
            k = s + 2;
            continue;
        }

        result.append(c);
        k = s + 1;
    }
    text.swap(result);
}

std::string CHAR_CONSTANT(char c) {
    if (ST.OPT_GPASM) {
        // The Microchip assemblers read C escapes between apostrophes.
        if (c == '\'' || c == '"' || c == '\\') return std::string("'\\") + c + "'";
        return std::string("'") + c + "'";
    }
    // The apostrophe itself is written as four apostrophes.
    if (c == '\'') return "''''";
    return std::string("'") + c + "'";
}

void EVAL_NUMBER(const Line &text, int &value, int &error_pos, bool *too_big) {
    value = 0;
    error_pos = 0;
    if (too_big != nullptr) *too_big = false;
    if (text.empty()) return;

    std::string t = text.str();
    const size_t len = t.size();
    auto up = [&](size_t i) { return i < len ? platform::upcase(t[i]) : '\0'; };
    int radix = ST.DEFAULT_RADIX;
    if (up(0) == '0' && up(1) == 'X' && len >= 3 && is_digit_of(up(2), 16)) {
        radix = 16;
        t = t.substr(2);
    } else if (up(0) == 'B' && up(1) == '\'' && (up(2) == '0' || up(2) == '1') && len >= 4 && t[len - 1] == '\'') {
        radix = 2;
        t = t.substr(2, len - 3);
    } else if (up(0) == '.' && is_decimal(up(1)) && len >= 2) {
        radix = 10;
        t = t.substr(1);
    } else if (up(0) == 'Q' && up(1) == '\'' && is_digit_of(up(2), 8) && len >= 4 && t[len - 1] == '\'') {
        radix = 8;
        t = t.substr(2, len - 3);
    }

    int16_t v = 0;
    uint32_t whole = 0;  // the value as far as it goes beyond 16 bits
    for (size_t i = 0; i < t.size(); ++i) {
        int digit = digit_value(t[i]);
        if (digit < 0 || digit >= radix) {
            value = 0;
            error_pos = static_cast<int>(i) + 1;
            return;
        }
        v = static_cast<int16_t>(static_cast<uint16_t>(v) * static_cast<uint16_t>(radix) + static_cast<uint16_t>(digit));
        if (whole <= 0xFFFF) whole = whole * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit);
    }
    if (too_big != nullptr && whole > 0xFFFF) *too_big = true;
    value = v;
}

}  // namespace vask
