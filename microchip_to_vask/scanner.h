// The line being edited and its cursor: tests and skips, symbols, operands,
// in-place replacement, quotes, and the error report with a caret under the
// place where the error was found.
#pragma once

#include <string>
#include <string_view>

#include "state.h"

namespace c5x_vask {

// Error numbers of this program (only the number is shown on the console;
// diagnostics.cpp holds their messages).
constexpr int ERR_COMMA_EXPECTED = 42;
constexpr int ERR_OPERAND_EXPECTED = 44;
constexpr int ERR_END_EXPECTED = 46;

// Character classes; letters are expected in upper case.
inline bool is_blank(char c) { return c == ' ' || c == TAB; }
inline bool is_symbol_start(char c) { return (c >= 'A' && c <= 'Z') || c == '?' || c == '_'; }
inline bool is_symbol_char(char c) { return is_symbol_start(c) || (c >= '0' && c <= '9'); }
inline bool is_quote(char c) { return c == '\'' || c == '"'; }
// Behind the quoted part that opens at pos (a text, a character constant, the
// digits of B'0101'), or behind the end when it is not closed; a backslash
// takes the character behind it along ('\'', "a\"b").
size_t behind_quoted(std::string_view text, size_t pos);
// A character constant with a backslash escape that opens at pos, as gpasm
// reads it: '\r', "\n", '\'', '\\', '\x41', '\0', '\101'. Its length, quotes
// included, and its value; length 0 where none opens at pos.
struct EscapedChar {
    size_t length;
    int value;
};
EscapedChar ESCAPED_CHAR(std::string_view text, size_t pos);

// Puts text (a source line, whole) into LINE with the end-of-line mark
// behind it. CUR goes to 1.
void LOAD_LINE(State &S, std::string_view text);
// Reads the next source line, whatever its length, into LINE with the
// end-of-line mark behind it (shown first under "/D"). CUR goes to 1.
void READ_LINE(State &S);
// LINE without its end-of-line mark.
std::string_view LINE_TEXT(const State &S);

// Edits of LINE, always in front of the end-of-line mark.
void LINE_INSERT(State &S, int pos, std::string_view text);
void LINE_DELETE(State &S, int pos, int count);
void LINE_REPLACE(State &S, int pos, int count, std::string_view text);

// The character at CUR; the end-of-line mark at and behind the end.
inline char CUR_CHAR(const State &S) {
    const int length = S.LINE.length();  // the end-of-line mark stands last
    return S.CUR >= 1 && S.CUR < length ? S.LINE[S.CUR] : EOL_MARK;
}
inline bool AT_BLANK(const State &S) { return is_blank(CUR_CHAR(S)); }
inline bool AT_END(const State &S) { return CUR_CHAR(S) == EOL_MARK; }
inline bool AT_SEMICOLON(const State &S) { return CUR_CHAR(S) == ';'; }
inline bool AT_COMMA(const State &S) { return CUR_CHAR(S) == ','; }

inline void SKIP_BLANKS(State &S) {
    while (AT_BLANK(S)) ++S.CUR;
}
void SKIP_TO_END(State &S);
bool SKIP_COMMA(State &S);
void EXPECT_COMMA(State &S);
void CHECK_END(State &S);

void GET_SYMBOL(State &S);
void GETOPERAND(State &S);
void REPLACE_WORD(State &S, int count, std::string_view text);
// Puts text in place of what was read since start and moves CUR behind it.
void PUT_BACK(State &S, int start, std::string_view text);
// The statement from start on becomes a comment; CUR goes to the end.
void COMMENT_OUT(State &S, int start);
void UNQUOTE(State &S);

void REPORT_ERROR(State &S, int number);
// The blanks and tabs of line up to mark - 1, then "^ " and the number.
std::string CARET_LINE(std::string_view line, int mark, int number);

}  // namespace c5x_vask
