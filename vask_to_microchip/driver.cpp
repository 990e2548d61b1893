// The statement driver: reads every source line, tells what it is, writes
// labels and assignments itself, hands instructions and pseudo-instructions
// to their translators and finishes each output line with its comment.
#include "vask.h"

namespace vask {

namespace {

const char *const HEADER = ";\tVASK_C5X   1.0   20-XII-1993";
// With /G: numbers without prefix are decimal, as VASK reads them, whatever
// radix the Microchip assembler starts with.
const char *const GPASM_RADIX = "\tLIST\tR=D";

bool source_line_available() {
    if (!ST.SOURCE_FILE.eof()) return true;
    return ST.INSERT_OPEN && !ST.INSERT_FILE.eof();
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
    if (ST.OPT_GPASM) NOTE_DEFINITION(ST.SYMBOL.view(), CONSTANT_VALUE(ST.OPERAND));
    OUT(ST.OPERAND.view());
    return true;
}

// Whether the cursor stands on the pseudo-instruction .LOC.
bool at_loc() {
    if (LINE_AT(ST.CUR) != '.') return false;
    const char *name = "LOC";
    for (int i = 0; i < 3; ++i)
        if (platform::upcase(LINE_AT(ST.CUR + 1 + i)) != name[i]) return false;
    return !IS_SYMBOL_CHAR(platform::upcase(LINE_AT(ST.CUR + 4))) && LINE_AT(ST.CUR + 4) != '$';
}

void translate_statement() {
    bool pseudo_allowed = true;
    String32 label;  // with /G
    bool label_on_loc = false;
    // A label in a .LOC block of registers names the register's address.
    const int reserve_at = ST.RESERVE_AT;
    const bool reserving = ST.RESERVING;
    GET_SYMBOL();
    if (!ST.SYMBOL.empty() && ACCEPT(':')) {
        // An ordinary label opens a new scope of local symbols.
        if (LINE_AT(ST.CUR - 2) != '$') ST.LOCAL_COUNT = 0;
        OUT(ST.SYMBOL.view());
        if (ST.OPT_GPASM) label = ST.SYMBOL;
        ST.LABEL_BEFORE = true;
        SKIP_BLANKS();
        if (AT_END()) {
            ST.SYMBOL.clear();
        } else {
            // A label on .LOC names the address behind it, as the Microchip
            // assemblers give a label on an ORG line, and a label on a
            // section directive names the section: it stays on that line.
            label_on_loc = at_loc();
            if (!label_on_loc && !AT_SECTION_MCHIP()) OUT_LN();
            GET_SYMBOL();
        }
    } else if (!ST.SYMBOL.empty()) {
        if (translate_assignment()) {
            ST.SYMBOL.clear();
            pseudo_allowed = false;
        }
    }
    if (!ST.SYMBOL.empty()) {
        ST.RESERVING = false;
        TRANSLATE_INSTR();
    } else if (pseudo_allowed && ACCEPT('.')) {
        GET_SYMBOL();
        TRANSLATE_PSEUDO();
    }
    if (!label.empty()) {
        if (label_on_loc)
            NOTE_DEFINITION(label.view(), ST.RESERVING ? ST.RESERVE_AT : -1);
        else
            NOTE_DEFINITION(label.view(), reserving ? reserve_at : -1);
    }
    FINISH_LINE();
}

// A line behind .END belongs to no program: it is kept as a comment.
void keep_as_comment() {
    OUT(";");
    OUT(REST_OF_LINE(1));
    OUT_LN();
}

}  // namespace

// Text waits until the output file is open; then what waited goes first.
void OUT_HELD(std::string_view text) {
    if (ST.HOLD_OUTPUT) {
        HOLD_TEXT(text);
        return;
    }
    if (!ST.OUTPUT_FILE.is_open()) {
        ST.OUT_TEXT.append(text);
        return;
    }
    OUT_PENDING();
    ST.OUTPUT_FILE.write(text);
}

std::string_view REST_OF_LINE(int pos) {
    if (pos < 1 || pos >= LINE_END()) return std::string_view();
    return ST.LINE.view().substr(static_cast<size_t>(pos - 1), static_cast<size_t>(LINE_END() - pos));
}

void OUT_SAME_DESTINATION() {
    if (ST.OPT_GPASM) OUT(",F");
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
            else  // the blanks passed over, all inside the line
                OUT(ST.LINE.view().substr(static_cast<size_t>(s - 1), static_cast<size_t>(ST.CUR - s)));
        }
        OUT(REST_OF_LINE(ST.CUR));
    }
    if (!AT_END()) REPORT_ERROR(46);
    OUT_LN();
}

void TRANSLATE_LINE() {
    // a byte-order mark in front of the source stays in front of the output
    if (ST.SOURCE_FILE.skip_byte_order_mark()) OUT(platform::UTF8_BYTE_ORDER_MARK);
    OUT(HEADER);
    OUT_LN();
    if (ST.OPT_GPASM) {
        OUT(GPASM_RADIX);
        OUT_LN();
    }
    while (source_line_available()) {
        READ_LINE();
        SKIP_BLANKS();
        if (ST.LINE.at(1) == '\\') {
            // Pass-through text: everything behind the backslash, unchanged.
            ST.RESERVING = false;
            NOTE_MCHIP_BLOCK(REST_OF_LINE(2));
            NOTE_MICROCHIP_TEXT(REST_OF_LINE(2));
            OUT(REST_OF_LINE(2));
            OUT_LN();
        } else if (LINE_AT(ST.CUR) == '^') {
            // an ignored line writes nothing
        } else if (AT_END()) {
            FINISH_LINE();
        } else if (ST.END_WRITTEN) {
            keep_as_comment();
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
    WRITE_HELD();
}

}  // namespace vask
