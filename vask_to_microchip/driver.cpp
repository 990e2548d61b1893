// The statement driver: reads every source line, tells what it is, writes
// labels and assignments itself, hands instructions and pseudo-instructions
// to their translators and finishes each output line with its comment.
#include "vask.h"

namespace vask {

namespace {

const char *const HEADER = ";\tVASK_C5X   1.0   20-XII-1993";

bool source_line_available() {
    if (!ST.SOURCE_FILE.eof()) return true;
    return ST.INSERT_OPEN && !ST.INSERT_FILE.eof();
}

// The characters from pos to the end of the significant text, unchanged.
std::string_view rest_of_line(int pos) {
    if (pos < 1 || pos >= LINE_END()) return std::string_view();
    return ST.LINE.view().substr(static_cast<size_t>(pos - 1), static_cast<size_t>(LINE_END() - pos));
}

// A symbol followed by "=" or "==": an assignment. Leaves CUR where it was
// when there is no "=".
bool translate_assignment() {
    int before = ST.CUR;
    SKIP_BLANKS();
    if (!ACCEPT('=')) {
        ST.CUR = before;
        return false;
    }
    OUT(ST.SYMBOL.view());
    OUT("\t");
    OUT(ACCEPT('=') ? "SET" : "EQU");
    OUT("\t");
    GETOPERAND(false);
    REPLACE_EXPR(ST.OPERAND);
    OUT(ST.OPERAND.view());
    return true;
}

void translate_statement() {
    bool pseudo_allowed = true;
    GET_SYMBOL();
    if (!ST.SYMBOL.empty() && ACCEPT(':')) {
        // An ordinary label opens a new scope of local symbols.
        if (LINE_AT(ST.CUR - 2) != '$') ST.LOCAL_COUNT = 0;
        OUT(ST.SYMBOL.view());
        SKIP_BLANKS();
        if (AT_END()) {
            ST.SYMBOL.clear();
        } else {
            OUT_LN();
            GET_SYMBOL();
        }
    } else if (!ST.SYMBOL.empty()) {
        if (translate_assignment()) {
            ST.SYMBOL.clear();
            pseudo_allowed = false;
        }
    }
    if (!ST.SYMBOL.empty()) {
        TRANSLATE_INSTR();
    } else if (pseudo_allowed && ACCEPT('.')) {
        GET_SYMBOL();
        TRANSLATE_PSEUDO();
    }
    FINISH_LINE();
}

}  // namespace

void OUT(std::string_view text) { ST.OUT_TEXT.append(text); }

void OUT_LN() {
    ST.OUTPUT_FILE.writeln(ST.OUT_TEXT);
    ST.OUT_TEXT.clear();
}

void OUT_PENDING() {
    if (ST.OUT_TEXT.empty()) return;
    ST.OUTPUT_FILE.write(ST.OUT_TEXT);
    ST.OUT_TEXT.clear();
}

void FINISH_LINE() {
    int s = ST.CUR;
    SKIP_BLANKS();
    if (AT_COMMENT()) {
        if (ST.CUR > 1) {
            if (s == ST.CUR)
                OUT("\t");
            else
                OUT(ST.LINE.copy(s, ST.CUR - s));
        }
        OUT(rest_of_line(ST.CUR));
    }
    if (!AT_END()) REPORT_ERROR(46);
    OUT_LN();
}

void TRANSLATE_LINE() {
    OUT(HEADER);
    OUT_LN();
    while (source_line_available()) {
        READ_LINE();
        SKIP_BLANKS();
        if (ST.LINE.at(1) == '\\') {
            // Pass-through text: everything behind the backslash, unchanged.
            OUT(rest_of_line(2));
            OUT_LN();
        } else if (LINE_AT(ST.CUR) == '^') {
            // an ignored line writes nothing
        } else if (AT_END()) {
            FINISH_LINE();
        } else {
            translate_statement();
        }
        if (ST.LINE_HAS_ERROR) {
            OUT(ST.ERR_TEXT.view());
            OUT_LN();
            OUT(ST.ERR_CARET.view());
            OUT_LN();
        }
    }

    // Blocks still open at the end; the console alone shows these.
    if (ST.IF_DEPTH != 0)
        REPORT_ERROR(14);
    else if (ST.LIST_DEPTH != 0)
        REPORT_ERROR(15);
    if (!ST.END_WRITTEN) {
        OUT("\tEND");
        if (!ST.START_LABEL.empty()) {
            OUT("\t; START: ");
            OUT(ST.START_LABEL.view());
        }
        OUT_LN();
    }
}

}  // namespace vask
