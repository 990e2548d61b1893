// #define and #undefine, the conditional blocks and the include files of the
// later Microchip assemblers.
#include <iterator>
#include <string>

#include "expressions.h"
#include "mchip_lines.h"
#include "diagnostics.h"
#include "operand_forms.h"
#include "preprocessor.h"
#include "processor.h"
#include "scanner.h"
#include "values.h"

namespace c5x_vask {

using platform::upcase;

namespace {

// Characters that join the parts of an expression.
bool joins(char c) {
    static const std::string_view JOINING = " \t,+-*/&|^~!<>=%$";
    return JOINING.find(c) != std::string_view::npos;
}

// Whether the #define text stands for one value wherever it is put in: a
// single number, symbol or character constant (a minus sign in front of it
// allowed), or an expression in parentheses. Anything else is a text.
bool one_value(const std::string &text) {
    if (text.empty()) return false;
    if (text.front() == '(' && text.back() == ')') {
        int depth = 0;
        for (size_t p = 0; p < text.size(); ++p) {
            depth += text[p] == '(' ? 1 : text[p] == ')' ? -1 : 0;
            if (depth == 0 && p + 1 < text.size()) return false;  // (A)+(B)
        }
        return true;
    }
    size_t p = text.front() == '-' ? 1 : 0;
    if (p == text.size()) return false;
    while (p < text.size()) {
        if (is_quote(text[p])) {
            const size_t close = text.find(text[p], p + 1);
            if (close == std::string::npos) return false;
            p = close + 1;
        } else if (joins(text[p])) {
            return false;
        } else {
            ++p;
        }
    }
    return true;
}

// The statement text from CUR to the comment, without its blanks at the end.
std::string rest_of_statement(State &S, int &end) {
    end = STATEMENT_END(S, S.CUR);
    while (end > S.CUR && is_blank(S.LINE.at(end - 1))) --end;
    return S.LINE.copy(S.CUR, end - S.CUR);
}

// The first word of the line, upper case, with its "#".
std::string first_word(const State &S) {
    const std::string_view text = LINE_TEXT(S);
    size_t p = 0;
    while (p < text.size() && is_blank(text[p])) ++p;
    std::string word;
    if (p < text.size() && text[p] == '#') word += text[p++];
    while (p < text.size() && is_symbol_char(upcase(text[p]))) word += upcase(text[p++]);
    return word;
}

// Lines whose names are not replaced by the #define texts.
static const char *const NAMING_WORDS[] = {"#DEFINE", "#UNDEFINE", "#IFDEF", "#IFNDEF", "IFDEF", "IFNDEF"};

}  // namespace

void PUT_IN_DEFINES(State &S) {
    if (S.TEXTS.empty()) return;
    const std::string word = first_word(S);
    for (const char *naming : NAMING_WORDS)
        if (word == naming) return;
    int pos = 1;
    while (pos < S.LINE.length() && S.LINE.at(pos) != ';') {
        const char c = S.LINE.at(pos);
        if (is_quote(c)) {
            int close = pos + 1;
            while (close < S.LINE.length() && S.LINE.at(close) != c) ++close;
            pos = close < S.LINE.length() ? close + 1 : close;
        } else if (is_symbol_start(upcase(c)) && (pos == 1 || !is_symbol_char(upcase(S.LINE.at(pos - 1))))) {
            int end = pos;
            std::string name;
            while (is_symbol_char(upcase(S.LINE.at(end)))) name += upcase(S.LINE.at(end++));
            auto text = S.TEXTS.find(name);
            if (text != S.TEXTS.end()) {
                LINE_REPLACE(S, pos, end - pos, text->second);
                end = pos + static_cast<int>(text->second.size());
            }
            pos = end;
        } else {
            ++pos;
        }
    }
}

void DEFINE_NAME(State &S, std::string_view) {
    const int start = S.SYM_START;
    GET_SYMBOL(S);
    const std::string name = S.LINE.copy(S.SYM_START, S.SYM_END - S.SYM_START);
    const std::string key = S.SYMBOL.str();
    SKIP_BLANKS(S);
    int end = 0;
    const std::string text = rest_of_statement(S, end);
    if (key.empty() || text.empty()) {  // a name without a text: only #ifdef asks for it
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    if (one_value(text)) {  // an assignment
        S.TEXTS.erase(key);
        String255 value(text);
        platform::upper_case(value);
        REPLACE_EXPR(S, value);
        DEFINE_VALUE(S, key, value.view());
        const std::string assignment = name + " = " + value.str();
        S.CUR = end;
        PUT_BACK(S, start, assignment);
        return;
    }
    S.TEXTS[key] = text;
    S.NAMES.insert(key);
    COMMENT_OUT(S, start);
    REPORT_NOTE(S, NOTE_TEXT_DEFINE);
}

void UNDEFINE_NAME(State &S, std::string_view) {
    const int start = S.SYM_START;
    GET_SYMBOL(S);
    if (S.TEXTS.erase(S.SYMBOL.str()) == 0) {
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    COMMENT_OUT(S, start);
}

// The header of one part that names the processor of the source (no LIST P=
// or PROCESSOR does): the .PROCSET of that part goes in front of its include.
void part_of_include(State &S) {
    if (!S.PART_BY_HEADER || S.PART_PROCSET_WRITTEN) return;
    const std::string_view text = LINE_TEXT(S).substr(static_cast<size_t>(S.CUR - 1));
    const char open = text.empty() ? ' ' : text.front();
    const bool marked = open == '<' || open == '"' || open == '\'';
    const size_t first = marked ? 1 : 0;
    size_t end = first;
    while (end < text.size() && (marked ? text[end] != (open == '<' ? '>' : open) : !is_blank(text[end]) && text[end] != ';'))
        ++end;
    if (parts::part_of_header(text.substr(first, end - first)) != S.PART) return;
    S.OUTPUT.writeln(std::string(1, TAB) + ".PROCSET " + PROCSET_OPERAND(*S.PART));
    S.PART_PROCSET_WRITTEN = true;
}

void INCLUDE_FILE(State &S, std::string_view) {
    part_of_include(S);
    if (CUR_CHAR(S) == '<') {  // from the assembler's own folders
        S.MCHIP_NOTE = NOTE_INCLUDE_PATH;
        S.MCHIP_LETTERS = LETTERS_WORD_ONLY;
        return;
    }
    REPLACE_WORD(S, S.SYMBOL.length(), ".INS");
    if (CUR_CHAR(S) == '"' || CUR_CHAR(S) == '\'')
        UNQUOTE(S);
    else  // a name without quotes
        while (!AT_END(S) && !AT_BLANK(S) && !AT_SEMICOLON(S)) ++S.CUR;
}

void BLOCK_IF(State &S, std::string_view x) {
    S.KEPT_BLOCKS.push_back(false);
    EXPR_OPERAND(S, x);
}

void BLOCK_KEPT(State &S, std::string_view) {
    S.KEPT_BLOCKS.push_back(true);
    S.MCHIP_NOTE = NOTE_KEPT;
}

void BLOCK_ELSE(State &S, std::string_view) {
    if (!S.KEPT_BLOCKS.empty() && S.KEPT_BLOCKS.back()) {
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    REPLACE_WORD(S, S.SYMBOL.length(), ".ELSE");
    SKIP_TO_END(S);
}

void BLOCK_END(State &S, std::string_view) {
    const bool kept = !S.KEPT_BLOCKS.empty() && S.KEPT_BLOCKS.back();
    if (!S.KEPT_BLOCKS.empty()) S.KEPT_BLOCKS.pop_back();
    if (kept) {
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    REPLACE_WORD(S, S.SYMBOL.length(), ".ENDIF");
    SKIP_TO_END(S);
}

}  // namespace c5x_vask
