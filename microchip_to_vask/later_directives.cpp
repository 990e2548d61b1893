// Directives of the later Microchip assemblers that VASK can say with words
// of its own (configuration, processor, radix, CBLOCK names, constants), the
// ones kept as .MCHIP lines, and the arguments of macro calls.
#include <cstdio>
#include <iterator>
#include <string>

#include "expressions.h"
#include "mchip_lines.h"
#include "diagnostics.h"
#include "operand_forms.h"
#include "processor.h"
#include "scanner.h"
#include "values.h"

namespace c5x_vask {

namespace {

struct RadixName {
    const char *name;
    int radix;
};
static const RadixName RADIX_NAMES[] = {
    // name          radix
    {"DEC", 10},  {"DECIMAL", 10},     {"D", 10},
    {"HEX", 16},  {"HEXADECIMAL", 16}, {"H", 16},
    {"OCT", 8},   {"OCTAL", 8},        {"O", 8},
};
static_assert(std::size(RADIX_NAMES) == 9, "nine radix names");

// A known value as a VASK number, otherwise the expression itself.
std::string value_text(const State &S, const std::string &vask) {
    long value = 0;
    if (!EVALUATE(S, vask, value) || value < 0) return vask;
    char digits[24];
    std::snprintf(digits, sizeof digits, "16'%02lX", static_cast<unsigned long>(value));
    return digits;
}

}  // namespace

void CONFIG_OPERAND(State &S, std::string_view) {
    const int start = S.CUR;
    GETOPERAND(S);
    if (SKIP_COMMA(S)) {  // the form with an address in front: no VASK form
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    // a name of an include file in small letters (_IntRC_OSC) is no VASK
    // symbol, which is upper case: the line stays as written
    if (FOREIGN_SMALL_NAME(S.LINE.copy(start, S.CUR - start), S.NAMES)) {
        S.MCHIP_NOTE = NOTE_KEPT;
        S.MCHIP_LETTERS = LETTERS_OWN_NAMES;
        return;
    }
    S.CUR = start;
    EXPR_OPERAND(S, {});
}

// CONFIG WDTE=OFF names a setting of the part's configuration word; VASK says
// the word only as a number, so the line goes out as it stands, the names of
// the part in their letters.
void CONFIG_SETTING(State &S, std::string_view) {
    S.MCHIP_NOTE = NOTE_KEPT;
    S.MCHIP_LETTERS = LETTERS_OWN_NAMES;
}

void PROCESSOR_NAME(State &S, std::string_view) {
    if (HELD_PROCESSOR_LINE(S)) return;
    const int start = S.SYM_START;
    GETOPERAND(S);
    const parts::Part *part = TAKEN_PART(S, S.OPERAND.view());  // "PIC" or "P" in front is taken too
    if (!part) {
        S.MCHIP_NOTE = NOTE_KEPT;  // a processor this run does not translate for
        return;
    }
    if (S.OPT_PART && part != S.OPT_PART) {  // -p names the part, as gpasm takes it
        COMMENT_OUT(S, start);
        REPORT_NOTE(S, NOTE_OTHER_PROCESSOR);
        return;
    }
    S.PART = part;
    PUT_BACK(S, start, ".PROCSET " + PROCSET_OPERAND(*part));
}

void RADIX_NAME(State &S, std::string_view) {
    REPLACE_WORD(S, S.SYMBOL.length(), ".BASE");
    const int start = S.CUR;
    GETOPERAND(S);
    const int radix = RADIX_OF_NAME(S.OPERAND.view());
    if (radix == 0) {
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    PUT_BACK(S, start, "10'" + std::to_string(radix));
    S.RADIX = radix;
}

int RADIX_OF_NAME(std::string_view name) {
    for (const RadixName &r : RADIX_NAMES)
        if (name == r.name) return r.radix;
    return 0;
}

void ASSIGN_NAME(State &S, std::string_view x) {
    const int start = S.SYM_START;
    GET_SYMBOL(S);
    const std::string name = S.LINE.copy(S.SYM_START, S.SYM_END - S.SYM_START);
    const std::string key = S.SYMBOL.str();
    SKIP_BLANKS(S);
    if (key.empty() || CUR_CHAR(S) != '=') {  // no value: a declaration only
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    ++S.CUR;
    SKIP_BLANKS(S);
    GETOPERAND(S);
    if (SKIP_COMMA(S)) {  // several names in one line
        S.MCHIP_NOTE = NOTE_KEPT;
        return;
    }
    REPLACE_EXPR(S, S.OPERAND);
    DEFINE_VALUE(S, key, S.OPERAND.view());
    const std::string assignment = name + " " + std::string(x) + " " + S.OPERAND.str();
    PUT_BACK(S, start, assignment);
}

void KEEP_MCHIP(State &S, std::string_view) { S.MCHIP_NOTE = NOTE_KEPT; }

void KEEP_MCHIP_ALONE(State &S, std::string_view x) { KEEP_MCHIP(S, x); }

void RELOCATABLE(State &S, std::string_view) {
    S.MCHIP_NOTE = NOTE_RELOCATABLE;
    S.RELOCATABLE = true;
}

void SECTION(State &S, std::string_view x) { RELOCATABLE(S, x); }

void SYMBOLS_UPCASED(State &S, std::string_view) {
    int end = STATEMENT_END(S, S.CUR);
    std::string rest = S.LINE.copy(S.CUR, end - S.CUR);
    UPCASE_SYMBOLS(rest);
    LINE_REPLACE(S, S.CUR, end - S.CUR, rest);
    S.CUR = end;
}

void CBLOCK_START(State &S, std::string_view) {
    const int start = S.SYM_START;
    if (!AT_END(S) && !AT_SEMICOLON(S)) {  // without an address the names go on from the last block
        GETOPERAND(S);
        REPLACE_EXPR(S, S.OPERAND);
        S.CBLOCK_NEXT = value_text(S, S.OPERAND.str());
    }
    S.IN_CBLOCK = true;
    COMMENT_OUT(S, start);
}

void CBLOCK_END(State &S, std::string_view) {
    S.IN_CBLOCK = false;
    COMMENT_OUT(S, S.SYM_START);
}

void CBLOCK_NAMES(State &S) {
    // every name but the last goes on a line of its own in front
    const int start = S.CUR;
    int end = start;
    std::string assignment;
    for (;;) {
        GET_SYMBOL(S);
        if (S.SYMBOL.empty()) break;
        const std::string name = S.LINE.copy(S.SYM_START, S.SYM_END - S.SYM_START);
        std::string size = "1";
        end = S.CUR;
        SKIP_BLANKS(S);
        if (CUR_CHAR(S) == ':') {
            ++S.CUR;
            SKIP_BLANKS(S);
            GETOPERAND(S);
            REPLACE_EXPR(S, S.OPERAND);
            if (!S.OPERAND.empty()) size = S.OPERAND.str();
            end = S.CUR;
        } else {
            S.CUR = end;
        }
        const std::string address = S.CBLOCK_NEXT.str();
        DEFINE_VALUE(S, S.SYMBOL.str(), address);
        if (!assignment.empty()) S.OUTPUT.writeln(std::string(1, TAB) + assignment);
        assignment = name + " = " + address;
        S.CBLOCK_NEXT = value_text(S, "(" + address + ")+" + size);
        if (!SKIP_COMMA(S)) break;
    }
    if (assignment.empty()) return;
    S.CUR = end;
    PUT_BACK(S, start, assignment);
}

void MACRO_ARGUMENTS(State &S) {
    if (AT_END(S) || AT_SEMICOLON(S)) return;
    do EXPR_OPERAND(S, {});
    while (SKIP_COMMA(S));
}

}  // namespace c5x_vask
