#include "driver.h"

#include <iterator>
#include <string>

#include "expressions.h"
#include "mnemonics.h"
#include "scanner.h"

namespace c5x_vask {

namespace {

constexpr int PROGRESS_STEP = 100;  // source lines per progress star

// The data-size suffixes by the options.
struct DataSize {
    String2 State::*suffix;
    const char *c5x;         // without "/7" and "/8"
    const char *c71_or_c84;  // with "/7" or "/8"
    // with "/N" every suffix is empty
};
static const DataSize DATA_SIZES[] = {
    // suffix             C5X    /7 /8
    {&State::SIZE_DATA, ".8", ".8"},
    {&State::SIZE_OPTION, ".6", ".8"},
    {&State::SIZE_TRISA, ".4", ".8"},
};
static_assert(std::size(DATA_SIZES) == 3, "three data-size suffixes");

// NAME EQU value, NAME SET value: the word becomes "=" or "==", the value
// is translated where it stands.
void assignment(State &S, const char *vask) {
    REPLACE_WORD(S, 3, vask);
    SKIP_BLANKS(S);
    const int start = S.CUR;
    GETOPERAND(S);
    REPLACE_EXPR(S, S.OPERAND);
    LINE_REPLACE(S, start, S.CUR - start, S.OPERAND);
    S.CUR = start + S.OPERAND.length();
}

// NAME MACRO params: the name moves behind ".MACRO ".
void macro_header(State &S, const String32 &name, int name_start, int name_end) {
    REPLACE_WORD(S, 5, ".MACRO ");
    SKIP_BLANKS(S);
    String32 text = name;
    if (!AT_END(S)) text.append(CHECK_MARK);  // parameters: a human looks at them
    LINE_INSERT(S, S.CUR, text);
    // all of the name goes, also the part behind its 32 kept characters
    LINE_DELETE(S, name_start, name_end - name_start);
    SKIP_TO_END(S);
}

}  // namespace

void WRITE_HEADER(State &S) {
    const std::string tab(1, TAB);
    const bool c71_or_84 = S.OPT_71 || S.OPT_84;
    S.OUTPUT.writeln(tab + ".PROC" + tab + (c71_or_84 ? "PIC16C84" : "PIC16C5X"));
    std::string options = S.OPT_71 ? "OPTTRIS,C71" : S.OPT_84 ? "OPTTRIS,C84" : "C57";
    options += S.OPT_PSEUDO ? ",MACINSTR" : ",NOMACINSTR";
    options += S.OPT_NODATASIZE ? ",NODATASIZE" : ",DATASIZE";
    S.OUTPUT.writeln(tab + ".PROCSET " + options);
    S.OUTPUT.writeln(tab + ".BASE" + tab + "10'16");
    S.OUTPUT.writeln(tab + ".LAYOUT" + tab + "LENGTH 0");
}

void SET_DATA_SIZES(State &S) {
    for (const DataSize &size : DATA_SIZES)
        S.*size.suffix = S.OPT_NODATASIZE ? "" : (S.OPT_71 || S.OPT_84) ? size.c71_or_c84 : size.c5x;
}

void TRANSLATE_STATEMENT(State &S) {
    SKIP_BLANKS(S);
    if (AT_END(S)) return;  // an empty line stays as it is
    GET_SYMBOL(S);
    if (!S.SYMBOL.empty() && !TRANSLATE_MNEMONIC(S)) {
        // the first word is a name: a label, an assignment or a macro header
        SKIP_BLANKS(S);
        const String32 name = S.SYMBOL;
        const int name_start = S.SYM_START;
        const int name_end = S.SYM_END;
        GET_SYMBOL(S);
        if (S.SYMBOL == "EQU" || S.SYMBOL == "SET") {
            assignment(S, S.SYMBOL == "EQU" ? "=" : "==");
            S.SYMBOL.clear();
        } else if (S.SYMBOL == "MACRO") {
            macro_header(S, name, name_start, name_end);
            S.SYMBOL.clear();
        } else {
            LINE_INSERT(S, name_end, ":");
            ++S.CUR;
            ++S.SYM_START;
            ++S.SYM_END;
            if (!S.SYMBOL.empty()) TRANSLATE_MNEMONIC(S);
        }
    }
    CHECK_END(S);
}

void TRANSLATE_LINE(State &S) {
    WRITE_HEADER(S);
    SET_DATA_SIZES(S);
    while (!S.INPUT.eof()) {
        String255 text;
        S.INPUT.read_line(text);
        if (S.OPT_DEBUG) platform::con_writeln(text.view());
        LOAD_LINE(S, text.view());  // a line of 255 characters loses its last one

        ++S.SOURCE_LINES;
        ++S.PROGRESS_COUNT;
        S.ERR_MARK = 0;
        if (S.PROGRESS_COUNT >= PROGRESS_STEP) {
            if (!S.OPT_DEBUG) {
                platform::con_write("*");
                S.PROGRESS_ROW_OPEN = true;
            }
            S.PROGRESS_COUNT = 0;
        }

        TRANSLATE_STATEMENT(S);

        S.OUTPUT.writeln(LINE_TEXT(S));
        if (S.ERR_MARK != 0) S.OUTPUT.writeln(CARET_LINE(S.ERR_LINE, S.ERR_MARK, S.ERR_NUMBER));
    }
}

}  // namespace c5x_vask
