#include "mchip_lines.h"

#include <string>

#include "scanner.h"

namespace c5x_vask {

using platform::upcase;

// A quote without a partner counts as a plain character, so a ";" behind it still ends the
// statement. From pos 1, "NOP ;x" gives 5; without a comment the result is one past the text.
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

namespace {

// Calls visit(first, name) for each symbol of text, name in upper case,
// passing over quoted parts and numbers (a number keeps its letters); stops
// and returns true when visit does.
template <typename Visit>
bool visit_symbols(std::string_view text, Visit visit) {
    size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        if (is_quote(c)) {
            p = behind_quoted(text, p);
        } else if (c >= '0' && c <= '9') {
            while (p < text.size() && is_symbol_char(upcase(text[p]))) ++p;
        } else if (is_symbol_start(upcase(c))) {
            const size_t first = p;
            std::string name;
            while (p < text.size() && is_symbol_char(upcase(text[p]))) name += upcase(text[p++]);
            if (visit(first, name)) return true;
        } else {
            ++p;
        }
    }
    return false;
}

}  // namespace

void UPCASE_SYMBOLS(std::string &text, const std::unordered_set<std::string> *only) {
    // The scan reads this copy while text changes; a name and its upper-case form are equally
    // long, so first fits both.
    const std::string written = text;
    visit_symbols(written, [&text, only](size_t first, const std::string &name) {
        if (!only || only->count(name)) text.replace(first, name.size(), name);
        return false;
    });
}

// The lookup uses the upper-cased name, so names must hold upper-case spellings.
bool FOREIGN_SMALL_NAME(std::string_view text, const std::unordered_set<std::string> &names) {
    return visit_symbols(text, [text, &names](size_t first, const std::string &name) {
        const std::string_view written = text.substr(first, name.size());
        const bool small = written != name;
        const size_t behind = first + name.size();
        const bool quoted_number = behind < text.size() && is_quote(text[behind]);  // h'0ffb'
        return small && !quoted_number && names.count(name) == 0;
    });
}

namespace {

// The statement from start to its end (the blanks in front of its comment
// left out), its letters as letters says; CUR goes behind it.
std::string kept_text(State &S, int start, int letters) {
    int end = STATEMENT_END(S, start);
    while (end > start && is_blank(S.LINE.at(end - 1))) --end;  // the blanks before the comment stay
    std::string text = S.LINE.copy(start, end - start);
    size_t word = 0;  // the directive word is upper-cased in any case
    while (word < text.size() && !is_blank(text[word])) ++word;
    std::string head = text.substr(0, word), operands = text.substr(word);
    UPCASE_SYMBOLS(head);
    if (letters != LETTERS_WORD_ONLY) UPCASE_SYMBOLS(operands, letters == LETTERS_OWN_NAMES ? &S.NAMES : nullptr);
    S.CUR = end;
    return head + operands;
}

}  // namespace

void KEEP_AS_MCHIP(State &S, int start, bool check_it, int letters) {
    std::string written = ".MCHIP";
    written += TAB;
    written = (start == 1 ? std::string(1, TAB) : std::string()) + written + kept_text(S, start, letters);
    if (check_it) written += CHECK_COMMENT;
    PUT_BACK(S, start, written);
}

void KEEP_IN_COLUMN_1(State &S, int letters) {
    PUT_BACK(S, 1, "\\" + kept_text(S, 1, letters));
}

}  // namespace c5x_vask
