// Register, move and literal instruction forms: arithmetic and logic, single
// register operations, negation, shifts, test, clear and set, move, and the
// return with a literal.
#include <string>

#include "vask.h"

namespace vask {

namespace {

bool is_w(const Line &op) { return op == "W"; }

// ",destination" when the source names one; else the register stays the destination.
void optional_destination() {
    if (!SKIP_COMMA()) {
        OUT_SAME_DESTINATION();
        return;
    }
    GETOPERAND(false);
    REPLACE_REG(ST.OPERAND);
    OUT(",");
    OUT(ST.OPERAND.view());
}

// Source into SAVED_OPERAND, then the comma, then the destination into OPERAND.
void source_and_destination() {
    GETOPERAND(true);
    ST.SAVED_OPERAND = ST.OPERAND;
    EXPECT_COMMA();
    GETOPERAND(false);
}

// A destination that no form of the instruction takes: reported, and kept in
// the line so that nothing is lost without a word.
void keep_other_destination() {
    if (is_w(ST.OPERAND) || ST.OPERAND.empty()) return;  // a missing one is reported as 42
    REPORT_ERROR(41);
    REPLACE_REG(ST.OPERAND);
    OUT(",");
    OUT(ST.OPERAND.view());
}

// TRIS destinations of MOVE: the name and its port number.
struct TrisPort {
    const char *name;
    const char *port;
};

const TrisPort TRIS_PORTS[] = {{"TRISA", "5"}, {"TRISB", "6"}, {"TRISC", "7"}};

}  // namespace

void ARITH_FORM(const char *name) {
    source_and_destination();
    const std::string op = name;
    if (is_w(ST.SAVED_OPERAND)) {
        REPLACE_REG(ST.OPERAND);
        OUT("\t" + op + "WF\t");
        OUT(ST.OPERAND.view());
        OUT_SAME_DESTINATION();
    } else if (IS_LITERAL(ST.SAVED_OPERAND)) {
        REPLACE_LIT(ST.SAVED_OPERAND);
        OUT("\t" + op + "LW\t");
        OUT(ST.SAVED_OPERAND.view());
        keep_other_destination();
    } else {
        REPLACE_REG(ST.SAVED_OPERAND);
        OUT("\t" + op + "WF\t");
        OUT(ST.SAVED_OPERAND.view());
        if (is_w(ST.OPERAND) || ST.OPERAND.empty())
            OUT(",W");
        else
            keep_other_destination();
    }
}

void SINGLE_REG_FORM(const char *) {
    GETOPERAND(true);
    REPLACE_REG(ST.OPERAND);
    OUT("\t");
    OUT(ST.OPERAND.view());
    optional_destination();
}

void NEGATE_FORM(const char *) {
    GETOPERAND(true);
    REPLACE_REG(ST.OPERAND);
    OUT("\t");
    OUT(ST.OPERAND.view());
    OUT_SAME_DESTINATION();
    OUT_LN();
    OUT("\tINCF\t");
    OUT(ST.OPERAND.view());  // (a named register is noted at each place)
    optional_destination();
}

void SHIFT_FORM(const char *mnemonic) {
    GETOPERAND(true);
    OUT("\tBCF\t");  // a zero comes in: clear the carry first
    OUT_STATUS_BIT("0");
    OUT_LN();
    OUT("\t");
    OUT(mnemonic);
    REPLACE_REG(ST.OPERAND);
    OUT("\t");
    OUT(ST.OPERAND.view());
    optional_destination();
}

void TEST_FORM(const char *) {
    GETOPERAND(true);
    REPLACE_REG(ST.OPERAND);
    OUT("\t");
    OUT(ST.OPERAND.view());
    OUT(",1");
}

void CLEAR_FORM(const char *) {
    GETOPERAND(true);
    if (SPLIT_BIT_OPERAND()) {
        BIT_INSTRUCTION("BCF");
        return;
    }
    REPLACE_REG(ST.OPERAND);
    if (is_w(ST.OPERAND)) {
        OUT("\tCLRW");
    } else {
        OUT("\tCLRF\t");
        OUT(ST.OPERAND.view());
    }
}

void SET_FORM(const char *) {
    GETOPERAND(true);
    if (SPLIT_BIT_OPERAND()) {
        BIT_INSTRUCTION("BSF");
        return;
    }
    // No Microchip instruction sets a whole register: mark the line.
    REPLACE_REG(ST.OPERAND);
    OUT("\t???\t");
    OUT(ST.OPERAND.view());
}

void MOVE_FORM(const char *) {
    source_and_destination();
    Line &source = ST.SAVED_OPERAND;
    Line &destination = ST.OPERAND;

    if (is_w(destination)) {
        if (IS_LITERAL(source)) {
            REPLACE_LIT(source);
            OUT("\tMOVLW\t");
            OUT(source.view());
        } else {
            REPLACE_REG(source);
            OUT("\tMOVF\t");
            OUT(source.view());
            OUT(",W");
        }
        return;
    }

    if (is_w(source)) {
        if (destination == "OPTION") {
            OUT("\tOPTION");
            return;
        }
        for (const TrisPort &tris : TRIS_PORTS) {
            if (destination == tris.name) {
                OUT("\tTRIS\t");
                OUT(tris.port);
                return;
            }
        }
        if (destination.copy(1, 5) == "TRIS^") {
            destination.erase(1, 5);
            REPLACE_EXPR(destination);
            OUT("\tTRIS\t");
            OUT(destination.view());
            return;
        }
        REPLACE_REG(destination);
        OUT("\tMOVWF\t");
        OUT(destination.view());
        return;
    }

    REPLACE_REG(source);
    REPLACE_REG(destination);
    OUT("\tMOVF\t");
    OUT(source.view());
    if (source == destination) {
        OUT(",1");  // the register onto itself: a test
    } else {
        // No single instruction moves one register into another: reported,
        // and the destination stays in the line.
        OUT(",");
        OUT(destination.empty() ? std::string_view("W") : destination.view());  // none: reported as 42
        REPORT_ERROR(41);
    }
}

void RETMOVE_FORM(const char *) {
    source_and_destination();
    if (is_w(ST.OPERAND) && IS_LITERAL(ST.SAVED_OPERAND)) {
        REPLACE_LIT(ST.SAVED_OPERAND);
        OUT("\t");
        OUT(ST.SAVED_OPERAND.view());
    } else {
        // Kept as written, so that nothing is lost without a word.
        REPORT_ERROR(41);
        if (IS_LITERAL(ST.SAVED_OPERAND))
            REPLACE_LIT(ST.SAVED_OPERAND);
        else
            REPLACE_REG(ST.SAVED_OPERAND);
        OUT("\t");
        OUT(ST.SAVED_OPERAND.view());
        if (ST.OPERAND.empty()) return;
        REPLACE_REG(ST.OPERAND);
        OUT(",");
        OUT(ST.OPERAND.view());
    }
}

}  // namespace vask
