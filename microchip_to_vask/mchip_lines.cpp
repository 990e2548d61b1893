#include "mchip_lines.h"

#include <string>

#include "scanner.h"

namespace c5x_vask {

using platform::upcase;

namespace {

bool is_quote(char c) { return c == '\'' || c == '"'; }

// Behind the quoted part that opens at pos (a text, a character constant, the
// digits of B'0101'), or behind the end when it is not closed.
size_t behind_quoted(std::string_view text, size_t pos) {
    const char q = text[pos];
    size_t p = pos + 1;
    while (p < text.size() && text[p] != q) ++p;
    return p < text.size() ? p + 1 : p;
}

}  // namespace

int STATEMENT_END(const State &S, int pos) {
    const std::string_view text = LINE_TEXT(S);
    size_t p = static_cast<size_t>(pos - 1);
    while (p < text.size() && text[p] != ';') {
        if (is_quote(text[p]) && text.find(text[p], p + 1) != std::string_view::npos)
            p = behind_quoted(text, p);
        else
            ++p;
    }
    return static_cast<int>(p) + 1;
}

void UPCASE_SYMBOLS(std::string &text, size_t from) {
    size_t p = from;
    while (p < text.size()) {
        const char c = text[p];
        if (is_quote(c)) {
            p = behind_quoted(text, p);
        } else if (c >= '0' && c <= '9') {  // a number keeps its letters
            while (p < text.size() && is_symbol_char(upcase(text[p]))) ++p;
        } else if (is_symbol_start(upcase(c))) {
            while (p < text.size() && is_symbol_char(upcase(text[p]))) {
                text[p] = upcase(text[p]);
                ++p;
            }
        } else {
            ++p;
        }
    }
}

void KEEP_AS_MCHIP(State &S, int start, bool check_it, bool keep_case) {
    int end = STATEMENT_END(S, start);
    while (end > start && is_blank(S.LINE.at(end - 1))) --end;  // the blanks before the comment stay
    std::string text = S.LINE.copy(start, end - start);
    if (keep_case) {
        // the directive word only
        size_t word = 0;
        while (word < text.size() && !is_blank(text[word])) ++word;
        std::string head = text.substr(0, word);
        UPCASE_SYMBOLS(head);
        text = head + text.substr(word);
    } else {
        UPCASE_SYMBOLS(text);
    }
    std::string written = ".MCHIP";
    written += TAB;
    written = (start == 1 ? std::string(1, TAB) : std::string()) + written + text;
    if (check_it) written += CHECK_COMMENT;
    LINE_REPLACE(S, start, end - start, written);
    S.CUR = start + static_cast<int>(written.size());
}

}  // namespace c5x_vask
