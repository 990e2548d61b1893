#include "scanner.h"

#include <iterator>

#include "diagnostics.h"
#include "shell.h"

namespace c5x_vask {

using platform::upcase;

namespace {

// The escapes gpasm reads behind a backslash, beside octal digits and x with
// two hex digits.
struct Escape {
    char letter;
    int value;
};
static const Escape ESCAPES[] = {
    // letter value
    {'a', 7},    {'b', 8},    {'f', 12},  {'n', 10}, {'r', 13}, {'t', 9},
    {'v', 11},   {'\\', 92}, {'\'', 39}, {'"', 34}, {'?', 63},
};
static_assert(std::size(ESCAPES) == 11, "eleven escape letters");

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = upcase(c);
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

}  // namespace

EscapedChar ESCAPED_CHAR(std::string_view text, size_t pos) {
    const auto at = [text](size_t k) { return k < text.size() ? text[k] : EOL_MARK; };
    const char q = at(pos);
    if (!is_quote(q) || at(pos + 1) != '\\') return {0, 0};
    size_t p = pos + 2;
    int value = -1;
    const char c = at(p);
    if (c >= '0' && c <= '7') {  // up to three octal digits
        value = 0;
        for (int n = 0; n < 3 && at(p) >= '0' && at(p) <= '7'; ++n) value = value * 8 + (at(p++) - '0');
    } else if ((c == 'x' || c == 'X') && hex_digit(at(p + 1)) >= 0 && hex_digit(at(p + 2)) >= 0) {
        value = hex_digit(at(p + 1)) * 16 + hex_digit(at(p + 2));
        p += 3;
    } else {
        for (const Escape &e : ESCAPES)
            if (e.letter == c) value = e.value;
        ++p;
    }
    if (value < 0 || value > 255 || at(p) != q) return {0, 0};
    return {p + 1 - pos, value};
}

size_t behind_quoted(std::string_view text, size_t pos) {
    // gpasm reads a backslash and the character behind it as one ("a\"b")
    const char q = text[pos];
    size_t p = pos + 1;
    while (p < text.size() && text[p] != q) p += text[p] == '\\' ? 2 : 1;
    return p < text.size() ? p + 1 : text.size();
}

namespace {

bool printable(char c) { return static_cast<unsigned char>(c) >= 32; }

// Position of the end-of-line mark.
int mark_pos(const State &S) { return S.LINE.length(); }

// Numbers written as a radix letter and digits between two quotes of one kind:
// B'0101', O'17', Q'17', H'1F', D'25'.
struct QuotedNumberRadix {
    char letter;  // radix letter in front of the opening quote
    int radix;    // the digits between the quotes
};
static const QuotedNumberRadix QUOTED_NUMBER_RADIXES[] = {
    // letter radix
    {'B', 2},
    {'O', 8},
    {'Q', 8},
    {'H', 16},
    {'D', 10},
};
static_assert(std::size(QUOTED_NUMBER_RADIXES) == 5, "five radix letters");

// The radix of a number that the letter opens, 0 for any other character.
int quoted_number_radix(char letter) {
    for (const QuotedNumberRadix &row : QUOTED_NUMBER_RADIXES)
        if (row.letter == upcase(letter)) return row.radix;
    return 0;
}

bool is_radix_digit(char c, int radix) {
    c = upcase(c);
    if (radix == 16 && c >= 'A' && c <= 'F') return true;
    return c >= '0' && c < '0' + (radix < 10 ? radix : 10);
}

// Length of the quoted number (radix letter, quote, digits, the same quote)
// that begins at pos in text, 0 when none begins there. The text from first
// on is the operand: a letter behind a letter, digit, "?" or "_" of the
// operand goes on with that symbol and opens no number. Passed as one unit,
// the closing quote of the number cannot open a character constant.
int quoted_number_length(const Line &text, int first, int pos) {
    const char q = text.at(pos + 1);
    if (!is_quote(q)) return 0;  // the common case, tested first
    if (pos > first && is_symbol_char(upcase(text.at(pos - 1)))) return 0;
    const int radix = quoted_number_radix(text.at(pos));
    if (radix == 0) return 0;
    int end = pos + 2;
    while (is_radix_digit(text.at(end), radix)) ++end;
    return text.at(end) == q ? end - pos + 1 : 0;
}

}  // namespace

// ---- the line buffer -------------------------------------------------------

void LOAD_LINE(State &S, std::string_view text) {
    S.LINE = text;
    S.LINE.append(EOL_MARK);
    S.CUR = 1;
}

void READ_LINE(State &S) {
    S.INPUT.read_line(S.LINE);  // the line in place, so it is copied once
    if (S.OPT_DEBUG) platform::con_writeln(S.LINE.view());
    S.LINE.append(EOL_MARK);
    S.CUR = 1;
}

std::string_view LINE_TEXT(const State &S) { return S.LINE.view().substr(0, mark_pos(S) - 1); }

void LINE_INSERT(State &S, int pos, std::string_view text) {
    if (pos > mark_pos(S)) pos = mark_pos(S);
    S.LINE.insert(pos, text);
}

void LINE_DELETE(State &S, int pos, int count) {
    if (pos < 1 || pos >= mark_pos(S)) return;
    if (count > mark_pos(S) - pos) count = mark_pos(S) - pos;
    S.LINE.erase(pos, count);
}

void LINE_REPLACE(State &S, int pos, int count, std::string_view text) {
    if (pos >= 1 && pos < mark_pos(S) && count > 0) {  // one edit does both
        if (count > mark_pos(S) - pos) count = mark_pos(S) - pos;
        S.LINE.replace(pos, count, text);
        return;
    }
    LINE_DELETE(S, pos, count);
    LINE_INSERT(S, pos, text);
}

// ---- tests and skips ---------------------------------------------------------

void SKIP_TO_END(State &S) {
    while (!AT_END(S)) ++S.CUR;
}

bool SKIP_COMMA(State &S) {
    int start = S.CUR;
    SKIP_BLANKS(S);
    if (AT_COMMA(S)) {
        ++S.CUR;
        SKIP_BLANKS(S);
        return true;
    }
    S.CUR = start;
    return false;
}

void EXPECT_COMMA(State &S) {
    SKIP_BLANKS(S);
    if (AT_COMMA(S)) {
        ++S.CUR;
        SKIP_BLANKS(S);
    } else {
        REPORT_ERROR(S, ERR_COMMA_EXPECTED);
    }
}

void CHECK_END(State &S) {
    SKIP_BLANKS(S);
    if (!AT_END(S) && !AT_SEMICOLON(S)) REPORT_ERROR(S, ERR_END_EXPECTED);
}

// ---- symbols and operands ----------------------------------------------------

void GET_SYMBOL(State &S) {
    // the line held apart from the state, which the symbol's characters are
    // written into; the end-of-line mark stands behind the last character
    const std::string_view line = S.LINE.view();
    const int last = static_cast<int>(line.size()) - 1;
    const int start = S.CUR;
    int cur = start;
    String32 &symbol = S.SYMBOL;
    symbol.clear();
    if (cur >= 1 && cur <= last && is_symbol_start(upcase(line[static_cast<size_t>(cur - 1)])))
        for (char c; cur <= last && is_symbol_char(c = upcase(line[static_cast<size_t>(cur - 1)])); ++cur)
            symbol.append(c);  // a longer name is cut to 32
    S.SYM_START = start;
    S.CUR = cur;
    S.SYM_END = cur;
}

void GETOPERAND(State &S) {
    const int start = S.CUR;
    // the characters of the line, the end-of-line mark behind them
    const std::string_view line = S.LINE.view();
    const size_t size = line.empty() ? 0 : line.size() - 1;
    const auto at = [line, size](size_t k) { return k < size ? line[k] : EOL_MARK; };
    // up to the comma, the comment or the end; a character constant is one
    // unit, and so is a quoted number
    const size_t first = start >= 1 ? static_cast<size_t>(start - 1) : size;  // 0-based
    size_t p = first;
    bool lower = false;  // a lower-case letter may be read (within quotes: may be)
    while (p < size) {
        const char q = line[p];
        if (q == EOL_MARK || q == ',' || q == ';') break;
        const char next = at(p + 1);
        int number = 0;
        size_t escaped = 0;
        if (is_quote(next) && (number = quoted_number_length(S.LINE, start, static_cast<int>(p) + 1)) != 0) {
            p += static_cast<size_t>(number);
            lower = true;
        } else if (next == '\\' && (escaped = ESCAPED_CHAR(line.substr(0, size), p).length) != 0) {
            p += escaped;
            lower = true;
        } else if (is_quote(q) && printable(next) && at(p + 2) == q) {
            p += at(p + 3) == q ? 4 : 3;
            lower = true;
        } else {
            lower = lower || (q >= 'a' && q <= 'z');
            ++p;
        }
    }
    // step back over the blanks in front of a comment
    size_t behind = p;
    while (behind > first + 1 && is_blank(line[behind - 1])) --behind;
    if (behind > first) S.CUR = static_cast<int>(behind) + 1;

    // the text read, without blanks at either end
    std::string_view text = behind > first ? line.substr(first, behind - first) : std::string_view();
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    Line &op = S.OPERAND;
    op.clear();
    op.append(text);  // cheaper than a whole assignment

    // upper case, except the character of a one-character constant; a quoted
    // number is converted whole, so that its closing quote opens no constant
    // (nothing to do where no lower-case letter was read)
    int i = lower ? 1 : op.length() + 1;
    const int length = op.length();
    while (i <= length) {
        const char q = op[i];
        const char next = op.at(i + 1);
        int number = 0;
        size_t escaped = 0;
        if (is_quote(next) && (number = quoted_number_length(op, 1, i)) != 0) {
            for (int end = i + number; i < end; ++i) op[i] = upcase(op[i]);
        } else if (next == '\\' && (escaped = ESCAPED_CHAR(op.view(), static_cast<size_t>(i - 1)).length) != 0) {
            i += static_cast<int>(escaped);
        } else if (is_quote(q) && op.at(i + 2) == q && printable(next)) {
            i += op.at(i + 3) == q ? 4 : 3;
        } else {
            op[i] = upcase(q);
            ++i;
        }
    }
    if (S.OPT_DEBUG) platform::con_writeln("GETOPERAND: " + op.str());
}

void REPLACE_WORD(State &S, int count, std::string_view text) {
    LINE_REPLACE(S, S.SYM_START, count, text);
    S.CUR = S.CUR - count + static_cast<int>(text.size());
}

void PUT_BACK(State &S, int start, std::string_view text) {
    LINE_REPLACE(S, start, S.CUR - start, text);
    S.CUR = start + static_cast<int>(text.size());
}

void COMMENT_OUT(State &S, int start) {
    LINE_INSERT(S, start, "; ");
    SKIP_TO_END(S);
}

void UNQUOTE(State &S) {
    const char q = CUR_CHAR(S);
    if (!is_quote(q)) return;
    const int open = S.CUR;
    ++S.CUR;
    while (CUR_CHAR(S) != q && !AT_END(S)) ++S.CUR;
    if (AT_END(S)) return;  // not closed: leave the text as it is
    LINE_DELETE(S, S.CUR, 1);
    LINE_DELETE(S, open, 1);
    --S.CUR;
}

// ---- errors ------------------------------------------------------------------

std::string CARET_LINE(std::string_view line, int mark, int number) {
    std::string caret;
    for (int pos = 1; pos < mark; ++pos) {
        char c = pos <= static_cast<int>(line.size()) ? line[pos - 1] : ' ';
        caret += is_blank(c) ? c : ' ';
    }
    return caret + "^ " + std::to_string(number);
}

void REPORT_ERROR(State &S, int number) {
    if (S.ERR_MARK != 0) return;  // only the first error of a line counts
    S.ERR_LINE = LINE_TEXT(S);
    S.ERR_MARK = S.CUR;
    ++S.ERR_COUNT;
    S.ERR_NUMBER = number;
    END_PROGRESS_ROW(S);
    platform::con_writeln(S.ERR_LINE);
    platform::con_writeln(CARET_LINE(S.ERR_LINE, S.CUR, number));
    ERROR_LINE_TO_STDERR(S, number);
}

}  // namespace c5x_vask
