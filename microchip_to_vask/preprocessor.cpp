// #define and #undefine, the conditional blocks and the include files of the
// later Microchip assemblers.
#include <iterator>
#include <string>
#include <vector>

#include "expressions.h"
#include "names.h"
#include "mchip_lines.h"
#include "conditions.h"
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
        const size_t escaped = ESCAPED_CHAR(text, p).length;
        if (escaped != 0) {  // '\r'
            p += escaped;
        } else if (is_quote(text[p])) {
            const size_t close = text.find(text[p], p + 1);
            if (close == std::string::npos) return false;
            const bool number = p > 0 && is_symbol_char(upcase(text[p - 1]));  // H'1F'
            if (!number && close - p > 2 && text.compare(p, 4, "''''") != 0) return false;  // "SCEE": a text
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

// Lines whose names are not replaced by the #define texts: #define,
// #undefine and the blocks on a name defined (IFDEF, #ifndef ...).
bool names_define(const std::string &word) {
    const BlockWord block = BLOCK_WORD(word);
    return word == "#DEFINE" || word == "#UNDEFINE" || block == BlockWord::IFDEF || block == BlockWord::IFNDEF;
}

}  // namespace

namespace {

// Puts the character at p into the argument being read: a quoted text whole
// (p goes to its last character), a blank not at all.
void put_in_argument(std::string_view text, size_t &p, std::string &arg) {
    if (is_quote(text[p])) {
        const size_t behind = behind_quoted(text, p);
        arg.append(text.substr(p, behind - p));
        p = behind - 1;
    } else if (!is_blank(text[p])) {
        arg += text[p];
    }
}

// The arguments of a call NAME(a,b) whose "(" stands at open in text: each
// without its blanks; end goes behind the ")". False when it is not closed.
bool call_arguments(std::string_view text, size_t open, std::vector<std::string> &args, size_t &end) {
    int depth = 0;
    std::string arg;
    for (size_t p = open; p < text.size(); ++p) {
        const char c = text[p];
        if (!is_quote(c)) {
            if (c == '(' && depth++ == 0) continue;
            if (c == ')' && --depth == 0) {
                args.push_back(arg);
                end = p + 1;
                return true;
            }
            if (c == ',' && depth == 1) {
                args.push_back(arg);
                arg.clear();
                continue;
            }
        }
        put_in_argument(text, p, arg);
    }
    return false;
}

// The arguments of NAME a, b (a call without parentheses, as gpasm takes one
// at the head of a statement) from pos to the comment, each without its
// blanks; end goes to the comment. False when there is none.
bool plain_arguments(std::string_view text, size_t pos, std::vector<std::string> &args, size_t &end) {
    std::string arg;
    int depth = 0;
    size_t p = pos;
    for (; p < text.size() && text[p] != ';'; ++p) {
        const char c = text[p];
        if (!is_quote(c)) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (c == ',' && depth == 0) {
                args.push_back(arg);
                arg.clear();
                continue;
            }
        }
        put_in_argument(text, p, arg);
    }
    if (args.empty() && arg.empty()) return false;
    args.push_back(arg);
    while (p > pos && is_blank(text[p - 1])) --p;  // the blanks before the comment stay
    end = p;
    return true;
}

// Whether pos is the head of the statement of text: only blanks, or a label
// in column 1 and blanks, in front of it.
bool statement_head(std::string_view text, size_t pos) {
    size_t p = pos;
    while (p > 0 && is_blank(text[p - 1])) --p;
    if (p == 0) return true;
    if (p == pos || is_blank(text[0])) return false;
    for (size_t i = 0; i < p; ++i)
        if (is_blank(text[i])) return false;
    return true;
}

// The text of a #define with its parameters put in by the arguments.
std::string with_arguments(const std::string &text, const std::vector<std::string> &params,
                           const std::vector<std::string> &args) {
    std::string out;
    size_t p = 0;
    while (p < text.size()) {
        if (is_quote(text[p])) {
            const size_t behind = behind_quoted(text, p);
            out.append(text, p, behind - p);
            p = behind;
        } else if (is_symbol_start(upcase(text[p])) && (p == 0 || !is_symbol_char(upcase(text[p - 1])))) {
            std::string name;
            const size_t first = p;
            while (p < text.size() && is_symbol_char(upcase(text[p]))) name += upcase(text[p++]);
            size_t n = 0;
            while (n < params.size() && params[n] != name) ++n;
            out += n < params.size() && n < args.size() ? args[n] : text.substr(first, p - first);
        } else {
            out += text[p++];
        }
    }
    return out;
}

// Texts put in within texts put in: a name whose text names itself ends it.
constexpr int MOST_NESTED_TEXTS = 16;

// Puts the #define texts into text (up to a comment); the texts put in are
// read again for names of texts, MOST_NESTED_TEXTS levels deep at most.
void put_in_texts(State &S, std::string &text, int depth) {
    size_t pos = 0;
    while (pos < text.size() && text[pos] != ';') {
        const char c = text[pos];
        if (is_quote(c)) {
            pos = behind_quoted(text, pos);
        } else if (is_symbol_start(upcase(c)) && (pos == 0 || !is_symbol_char(upcase(text[pos - 1])))) {
            size_t end = pos;
            std::string name;
            while (end < text.size() && is_symbol_char(upcase(text[end]))) name += upcase(text[end++]);
            auto found = S.TEXTS.find(name);
            if (S.GPASM_TEXTS.count(name)) S.USES_GPASM_TEXT = true;
            if (found == S.TEXTS.end() || depth >= MOST_NESTED_TEXTS) {
                pos = end;
                continue;
            }
            std::string put = found->second;
            auto params = S.TEXT_PARAMETERS.find(name);
            if (params != S.TEXT_PARAMETERS.end()) {  // NAME(a,b): the arguments go in
                size_t open = end;
                while (open < text.size() && is_blank(text[open])) ++open;
                std::vector<std::string> args;
                size_t behind = 0;
                const bool called = open < text.size() && text[open] == '(' && call_arguments(text, open, args, behind);
                if (!called && !(statement_head(text, pos) && plain_arguments(text, open, args, behind))) {
                    pos = end;
                    continue;
                }
                put = with_arguments(put, params->second, args);
                end = behind;
            }
            put_in_texts(S, put, depth + 1);
            text.replace(pos, end - pos, put);
            pos += put.size();
        } else {
            ++pos;
        }
    }
}

}  // namespace

void PUT_IN_DEFINES(State &S) {
    S.USES_GPASM_TEXT = false;
    if (S.TEXTS.empty() && S.GPASM_TEXTS.empty()) return;
    const std::string word = first_word(S);
    if (names_define(word)) return;
    std::string text(LINE_TEXT(S));
    const size_t length = text.size();
    put_in_texts(S, text, 0);
    if (text.size() != length || text != LINE_TEXT(S)) LINE_REPLACE(S, 1, static_cast<int>(length), text);
}

void DEFINE_NAME(State &S, std::string_view) {
    const int start = S.SYM_START;
    GET_SYMBOL(S);
    const std::string name = S.LINE.copy(S.SYM_START, S.SYM_END - S.SYM_START);
    const std::string key = S.SYMBOL.str();
    // NAME(a,b) without a blank in front of "(": a text with parameters
    std::vector<std::string> params;
    size_t params_end = 0;
    const bool with_params = CUR_CHAR(S) == '(' && !key.empty() &&
                             call_arguments(LINE_TEXT(S), static_cast<size_t>(S.CUR - 1), params, params_end);
    if (with_params) {
        for (std::string &p : params) p = platform::upper_cased(p);
        S.CUR = static_cast<int>(params_end) + 1;
    }
    SKIP_BLANKS(S);
    int end = 0;
    std::string text = rest_of_statement(S, end);
    if (key.empty() || text.empty()) {  // a name without a text: only #ifdef asks for it
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    if (!with_params) put_in_texts(S, text, 0);  // a text naming another text: the chain
    // an #undefine takes it back: a text, which an assignment could not be
    // (and gpasm puts it in for a name it builds with #v(): a text too)
    if (!with_params && one_value(text) && !S.UNDEFINED_NAMES.count(key) && !S.BUILT_NAMES.count(key)) {  // an assignment
        S.TEXTS.erase(key);
        Line value(text);
        // upper case, but a character constant keeps its letter ('a')
        for (int i = 1; i <= value.length(); ++i) {
            if (is_quote(value[i]) && !(i > 1 && is_symbol_char(upcase(value[i - 1]))))  // not the quote of H'1F'
                i = static_cast<int>(behind_quoted(value.view(), static_cast<size_t>(i - 1)));
            else
                value[i] = upcase(value[i]);
        }
        REPLACE_EXPR(S, value);
        DEFINE_VALUE(S, key, value.view());
        const std::string assignment = name + " = " + value.str();
        S.CUR = end;
        PUT_BACK(S, start, assignment);
        return;
    }
    S.NAMES.insert(key);
    if (S.CONDITIONAL_TEXTS.count(key)) {  // gpasm puts in the text its condition chose
        S.GPASM_TEXTS.insert(key);
        S.TEXTS.erase(key);
        S.TEXT_PARAMETERS.erase(key);
        S.MCHIP_NOTE = NOTE_DEFINE_KEPT;
        return;
    }
    S.TEXTS[key] = text;
    if (with_params)
        S.TEXT_PARAMETERS[key] = params;
    else
        S.TEXT_PARAMETERS.erase(key);
    if (S.ASKED_NAMES.count(key)) {  // an #ifdef or #undefine of gpasm's asks for it, or a #v() name
        S.MCHIP_NOTE = NOTE_DEFINE_KEPT;
        return;
    }
    COMMENT_OUT(S, start);
    REPORT_NOTE(S, NOTE_TEXT_DEFINE);
}

void UNDEFINE_NAME(State &S, std::string_view) {
    const int start = S.SYM_START;
    GET_SYMBOL(S);
    S.TEXT_PARAMETERS.erase(S.SYMBOL.str());
    const bool text = S.TEXTS.erase(S.SYMBOL.str()) + S.GPASM_TEXTS.erase(S.SYMBOL.str()) != 0;
    // the #define went out as a .MCHIP line too when the file was read ahead
    if (!text || S.UNDEFINED_NAMES.count(S.SYMBOL.str())) {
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
