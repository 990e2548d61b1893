// Skip, jump, call and conditional instruction forms: a VASK condition word
// becomes a bit test and skip on the status register (register 3).
#include <iterator>
#include <string>

#include "vask.h"
#include "word_index.h"

namespace vask {

namespace {

// The mark written where a condition word is refused.
const char *const UNKNOWN_MARK = "?????";

// Condition words and what each form writes for them (nullptr: refused).
//   word     - the condition word behind the comma
//   jump     - skip line of JUMP and CALL (jumps over them when false)
//   skip     - skip line of SKIP (skips the next instruction when true)
//   bit      - status bit tested by JUMP, CALL, SKIP, INC and DEC
//   inc_dec  - whether INC and DEC take the word (they always test with BTFSC)
//   on_zero  - whether DECSKIP, INCSKIP, DS and IS take the word
//   bit_test - the mnemonic of TESTSKIP and TS
struct Condition {
    const char *word;
    const char *jump;
    const char *skip;
    const char *bit;
    bool inc_dec;
    bool on_zero;
    const char *bit_test;
};

const Condition CONDITIONS[] = {
    {"CC", "BTFSS", "BTFSC", "0", false, false, nullptr},
    {"CS", "BTFSC", "BTFSS", "0", true, false, nullptr},
    {"DC", "BTFSS", "BTFSC", "1", false, false, nullptr},
    {"DS", "BTFSC", "BTFSS", "1", true, false, nullptr},
    {"ZC", "BTFSS", "BTFSC", "2", false, false, nullptr},
    {"ZS", "BTFSC", "BTFSS", "2", true, true, nullptr},
    {"EQ", nullptr, nullptr, nullptr, false, true, nullptr},
    {"BC", nullptr, nullptr, nullptr, false, false, "BTFSC"},
    {"BS", nullptr, nullptr, nullptr, false, false, "BTFSS"},
};
static_assert(sizeof(CONDITIONS) / sizeof(CONDITIONS[0]) == 9, "nine condition words");

const Condition *find_condition(const String32 &word) {
    static const platform::WordIndex index(std::size(CONDITIONS), [](size_t i) { return CONDITIONS[i].word; });
    const int row = index.find(word.view());
    return row == platform::WordIndex::NONE ? nullptr : &CONDITIONS[row];
}

// The skip line for the condition word in SYMBOL, as JUMP, CALL (jump true)
// or SKIP (jump false) want it; a refused word gives the mark and error 41.
void write_status_skip(bool jump) {
    const Condition *c = find_condition(ST.SYMBOL);
    const char *mnemonic = c == nullptr ? nullptr : (jump ? c->jump : c->skip);
    std::string bit;
    if (mnemonic == nullptr) {
        REPORT_ERROR(41);
        mnemonic = UNKNOWN_MARK;
        bit = ST.SYMBOL.str();
    } else {
        bit = c->bit;
    }
    OUT("\t");
    OUT(mnemonic);
    OUT("\t");
    OUT_STATUS_BIT(bit);
}

// Register operand with an optional ",destination": "\tREG[,DEST]".
void register_and_destination() {
    REPLACE_REG(ST.OPERAND);
    OUT("\t");
    OUT(ST.OPERAND.view());
    if (SKIP_COMMA()) {
        GETOPERAND(false);
        REPLACE_REG(ST.OPERAND);
        OUT(",");
        OUT(ST.OPERAND.view());
    } else {
        OUT_SAME_DESTINATION();
    }
}

}  // namespace

void JUMP_CALL_FORM(const char *mnemonic) {
    if (SKIP_COMMA()) {
        GET_SYMBOL();
        write_status_skip(true);
        OUT_LN();
        GETOPERAND(true);
    } else {
        GETOPERAND(false);
    }
    REPLACE_ADDR(ST.OPERAND);
    OUT("\t");
    OUT(mnemonic);
    OUT("\t");
    OUT(ST.OPERAND.view());
}

void SKIP_FORM(const char *) {
    EXPECT_COMMA();
    GET_SYMBOL();
    write_status_skip(false);
}

void BIT_TEST_FORM(const char *) {
    if (!SKIP_COMMA()) {
        REPORT_ERROR(42);
        return;
    }
    GET_SYMBOL();
    GETOPERAND(true);
    const Condition *c = find_condition(ST.SYMBOL);
    const char *mnemonic = c == nullptr ? nullptr : c->bit_test;
    if (mnemonic == nullptr) {
        REPORT_ERROR(41);
        mnemonic = UNKNOWN_MARK;
    }
    if (!SPLIT_BIT_OPERAND()) {
        REPORT_ERROR(41);  // no bit: the whole operand stands as the bit
        ST.SAVED_OPERAND.clear();
    }
    BIT_INSTRUCTION(mnemonic);
}

void SKIP_ON_ZERO_FORM(const char *) {
    EXPECT_COMMA();
    GET_SYMBOL();
    const Condition *c = find_condition(ST.SYMBOL);
    if (c == nullptr || !c->on_zero) REPORT_ERROR(41);
    GETOPERAND(true);
    register_and_destination();
}

void INC_DEC_FORM(const char *mnemonic) {
    if (SKIP_COMMA()) {
        GET_SYMBOL();
        const Condition *c = find_condition(ST.SYMBOL);
        std::string bit;
        if (c != nullptr && c->inc_dec) {
            bit = c->bit;
        } else {
            REPORT_ERROR(41);
            bit = ST.SYMBOL.str();
        }
        OUT("\tBTFSC\t");
        OUT_STATUS_BIT(bit);
        OUT_LN();
        GETOPERAND(true);
    } else {
        GETOPERAND(false);
    }
    OUT("\t");
    OUT(mnemonic);
    register_and_destination();
}

namespace {

// Page-select lines: mnemonic, operand ("%" stands for the target), the
// STATUS bit that is the operand instead.
struct PageLine {
    const char *mnemonic;
    const char *operand;
    const char *status_bit;
};

const PageLine PAGE_SELECT[] = {
    {"IF", "((%)&0x200)==0", nullptr},
    {"BCF", nullptr, "5"},
    {"ELSE", nullptr, nullptr},
    {"BSF", nullptr, "5"},
    {"ENDIF", nullptr, nullptr},
    {"IF", "((%)&0x400)==0", nullptr},
    {"BCF", nullptr, "6"},
    {"ELSE", nullptr, nullptr},
    {"BSF", nullptr, "6"},
    {"ENDIF", nullptr, nullptr},
    {nullptr, "%", nullptr},  // the CALL or GOTO of the handler
};
static_assert(sizeof(PAGE_SELECT) / sizeof(PAGE_SELECT[0]) == 11, "ten page-select lines and the call or jump");
const size_t PA0_LINES = 5;   // the first five lines set PA0, the next five PA1

// Whether a page-select line is written: a part named by its name has the page
// bits of its pages only (PA0 from two pages on, PA1 from four), as gpasm's
// LCALL sets them; the PIC16C54 to 57 take both, as they always did.
bool page_line_written(size_t index) {
    if (ST.PART == nullptr || index >= 2 * PA0_LINES) return true;
    return ST.PART->pages >= (index < PA0_LINES ? 2u : 4u);
}

}  // namespace

void PAGE_SELECT_FORM(const char *branch) {
    GETOPERAND(true);
    REPLACE_ADDR(ST.OPERAND);
    const std::string_view target = ST.OPERAND.view();
    bool first = true;
    for (size_t index = 0; index < sizeof(PAGE_SELECT) / sizeof(PAGE_SELECT[0]); ++index) {
        if (!page_line_written(index)) continue;
        const PageLine &line = PAGE_SELECT[index];
        if (!first) OUT_LN();
        first = false;
        OUT("\t");
        OUT(line.mnemonic != nullptr ? line.mnemonic : branch);
        if (line.status_bit != nullptr) {
            OUT("\t");
            OUT_STATUS_BIT(line.status_bit);
        }
        if (line.operand == nullptr) continue;
        // the target stands where the operand has its "%"
        const std::string_view operand = line.operand;
        const size_t at = operand.find('%');
        OUT("\t");
        if (at == std::string_view::npos) {
            OUT(operand);
        } else {
            OUT(operand.substr(0, at));
            OUT(target);
            OUT(operand.substr(at + 1));
        }
    }
}

}  // namespace vask
