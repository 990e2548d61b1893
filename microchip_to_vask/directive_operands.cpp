// Operands of the directives: DATA texts and lists, the dot of END, the LIST
// options that become VASK header lines, and the forms that leave the rest.
#include <cctype>
#include <iterator>
#include <string>

#include "diagnostics.h"
#include "expressions.h"
#include "mchip_lines.h"
#include "operand_forms.h"
#include "processor.h"
#include "scanner.h"

namespace c5x_vask {

namespace {

// Radix letters of the LIST option R=.
struct ListRadix {
    char letter;  // first letter of the value (OCT, DEC, HEX)
    int radix;
};
static const ListRadix LIST_RADIXES[] = {
    // letter radix
    {'O', 8},
    {'D', 10},
    {'H', 16},
};
static_assert(std::size(LIST_RADIXES) == 3, "three radixes");

void write_header_line(State &S, const std::string &text) { S.OUTPUT.writeln(text); }

// A DATA list of expressions, each translated where it stands.
void data_list(State &S) {
    do EXPR_OPERAND(S, {});
    while (SKIP_COMMA(S));
}

// The header line that one LIST option stands for, if any.
void list_option(State &S, Line option) {
    if (option.length() < 3 || option.at(2) != '=') return;
    switch (option.at(1)) {
        case 'N':
            option.erase(1, 2);
            write_header_line(S, std::string(1, TAB) + ".LAYOUT" + TAB + "LENGTH " + option.str());
            return;
        case 'P': {
            option.erase(1, 2);
            const parts::Part *part = TAKEN_PART(S, option.view());
            if (!part || (S.OPT_PART && part != S.OPT_PART)) {  // the line is a comment: say so
                REPORT_NOTE(S, NOTE_OTHER_PROCESSOR);
                return;
            }
            S.PART = part;
            write_header_line(S, std::string(1, TAB) + ".PROCSET " + PROCSET_OPERAND(*part));
            return;
        }
        case 'R': {
            const int radix = LIST_RADIX_OF(option.at(3));
            if (radix == 0) return;
            S.RADIX = radix;
            write_header_line(S, std::string(1, TAB) + ".BASE" + TAB + "10'" + std::to_string(radix));
            return;
        }
        default:
            return;
    }
}

}  // namespace

int LIST_RADIX_OF(char letter) {
    for (const ListRadix &r : LIST_RADIXES)
        if (r.letter == letter) return r.radix;
    return 0;
}

namespace {

// gpasm and MPASM pack a text in double quotes into words, two characters to a
// word; no VASK text says that, so such a line goes out as it stands.
bool has_packed_text(const State &S) {
    const std::string_view text = LINE_TEXT(S);
    const size_t end = static_cast<size_t>(STATEMENT_END(S, S.CUR) - 1);
    for (size_t p = static_cast<size_t>(S.CUR - 1); p < end && p < text.size(); ++p) {
        const size_t escaped = text[p] == '\'' ? ESCAPED_CHAR(text.substr(0, end), p).length : 0;
        if (escaped != 0) {
            p += escaped - 1;  // a character constant with an escape, '\"' among them
        } else if (text[p] == '\'' && p + 2 < end && text[p + 2] == '\'') {
            p += 2;  // a character constant, '"' among them
        } else if (text[p] == '"') {
            const size_t close = behind_quoted(text.substr(0, end), p) - 1;
            if (close >= end || text[close] != '"') return true;              // not closed
            if (close + 1 < end && text[close + 1] == '"') return true;       // a doubled quote inside
            // a quoted number (H"1F") is one word; a text of one character ("a") is
            // packed too: gpasm puts it in the high byte (0x6100, cut to the word)
            const bool number = p > 0 && std::isalpha(static_cast<unsigned char>(text[p - 1]));
            if (!number) return true;
            p = close;
        }
    }
    return false;
}

}  // namespace

void DATA_OPERANDS(State &S, std::string_view) {
    if (has_packed_text(S)) {
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    data_list(S);
}

void DOT_PREFIX(State &S, std::string_view) {
    LINE_INSERT(S, S.SYM_START, ".");
    ++S.CUR;
}

void LIST_OPTIONS(State &S, std::string_view) {
    if (HELD_PROCESSOR_LINE(S)) return;
    do {
        GETOPERAND(S);  // the options stay in the line as written
        Line option;
        for (char c : S.OPERAND.view())
            if (!is_blank(c)) option.append(c);
        list_option(S, option);
    } while (SKIP_COMMA(S));
}

void REST_AS_WRITTEN(State &S, std::string_view) { SKIP_TO_END(S); }

void QUOTED_TEXT(State &S, std::string_view) {
    if (is_quote(CUR_CHAR(S))) {
        UNQUOTE(S);
        return;
    }
    // a text without quotes (TITLE ELECTRONIC DICE) is all of the statement
    int end = STATEMENT_END(S, S.CUR);
    while (end > S.CUR && is_blank(S.LINE.at(end - 1))) --end;
    S.CUR = end;
}

}  // namespace c5x_vask
