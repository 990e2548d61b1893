// The instruction dispatcher: the correspondence of the 41 VASK mnemonics
// with their Microchip forms, and the data-size suffix they may carry.
#include <iterator>

#include "vask.h"
#include "word_index.h"

namespace vask {

namespace {

// A form handler; its argument is the handler's Microchip mnemonic or name.
using FormHandler = void (*)(const char *);

// Writes the fixed line itself (the begun text is the whole line).
void FIXED_FORM(const char *) {}

// The begun bit instruction on a STATUS bit.
void STATUS_BIT_FORM(const char *bit) {
    OUT("\t");
    OUT_STATUS_BIT(bit);
}

// One row per VASK mnemonic:
//   vask     - the mnemonic as read
//   begun    - what the dispatcher writes before the handler runs (or the
//              whole line of a fixed form), nullptr for nothing
//   handler  - the operand form
//   argument - the mnemonic or name the handler writes
struct Mnemonic {
    const char *vask;
    const char *begun;
    FormHandler handler;
    const char *argument;
};

const Mnemonic MNEMONICS[] = {
    {"DS", "\tDECFSZ", SKIP_ON_ZERO_FORM, nullptr},
    {"IS", "\tINCFSZ", SKIP_ON_ZERO_FORM, nullptr},
    {"OR", nullptr, ARITH_FORM, "IOR"},
    {"SL", nullptr, SHIFT_FORM, "RLF"},
    {"SR", nullptr, SHIFT_FORM, "RRF"},
    {"TS", nullptr, BIT_TEST_FORM, nullptr},
    {"ADD", nullptr, ARITH_FORM, "ADD"},
    {"AND", nullptr, ARITH_FORM, "AND"},
    {"CLR", nullptr, CLEAR_FORM, nullptr},
    {"DEC", nullptr, INC_DEC_FORM, "DECF"},
    {"INC", nullptr, INC_DEC_FORM, "INCF"},
    {"NEG", "\tCOMF", NEGATE_FORM, nullptr},
    {"NOP", "\tNOP", FIXED_FORM, nullptr},
    {"NOT", "\tCOMF", SINGLE_REG_FORM, nullptr},
    {"RET", "\tRETURN", FIXED_FORM, nullptr},
    {"RLC", "\tRLF", SINGLE_REG_FORM, nullptr},
    {"RRC", "\tRRF", SINGLE_REG_FORM, nullptr},
    {"SET", nullptr, SET_FORM, nullptr},
    {"SUB", nullptr, ARITH_FORM, "SUB"},
    {"XOR", nullptr, ARITH_FORM, "XOR"},
    {"CALL", nullptr, JUMP_CALL_FORM, "CALL"},
    {"CLRC", "\tBCF", STATUS_BIT_FORM, "0"},
    {"CLRD", "\tBCF", STATUS_BIT_FORM, "1"},
    {"CLRZ", "\tBCF", STATUS_BIT_FORM, "2"},
    {"JUMP", nullptr, JUMP_CALL_FORM, "GOTO"},
    {"MOVE", nullptr, MOVE_FORM, nullptr},
    {"RETI", "\tRETFIE", FIXED_FORM, nullptr},
    {"SETC", "\tBSF", STATUS_BIT_FORM, "0"},
    {"SETD", "\tBSF", STATUS_BIT_FORM, "1"},
    {"SETZ", "\tBSF", STATUS_BIT_FORM, "2"},
    {"SKIP", nullptr, SKIP_FORM, nullptr},
    {"SWAP", "\tSWAPF", SINGLE_REG_FORM, nullptr},
    {"TEST", "\tMOVF", TEST_FORM, nullptr},
    {"SLEEP", "\tSLEEP", FIXED_FORM, nullptr},
    {"CLRWDT", "\tCLRWDT", FIXED_FORM, nullptr},
    {"DECSKIP", "\tDECFSZ", SKIP_ON_ZERO_FORM, nullptr},
    {"INCSKIP", "\tINCFSZ", SKIP_ON_ZERO_FORM, nullptr},
    {"RETMOVE", "\tRETLW", RETMOVE_FORM, nullptr},
    {"PAGECALL", nullptr, PAGE_SELECT_FORM, "CALL"},
    {"PAGEJUMP", nullptr, PAGE_SELECT_FORM, "GOTO"},
    {"TESTSKIP", nullptr, BIT_TEST_FORM, nullptr},
};
static_assert(sizeof(MNEMONICS) / sizeof(MNEMONICS[0]) == 41, "41 VASK mnemonics");

const Mnemonic *find_mnemonic(const String32 &name) {
    static const platform::WordIndex index(std::size(MNEMONICS), [](size_t i) { return MNEMONICS[i].vask; });
    const int row = index.find(name.view());
    return row == platform::WordIndex::NONE ? nullptr : &MNEMONICS[row];
}

// An optional data-size suffix (.8, .4 or .6): read and dropped.
void skip_size_suffix() {
    if (!ACCEPT('.')) return;
    if (!ACCEPT('8') && !ACCEPT('4') && !ACCEPT('6')) return;
    if (AT_END()) return;
    int before = ST.CUR;
    SKIP_BLANKS();
    if (AT_COMMA()) return;
    ST.CUR = before;
    if (!IS_BLANK()) REPORT_ERROR(45);
}

// A mnemonic of no row, a macro call for instance: passed on as it stands,
// with its operands translated.
void pass_on(const String32 &name) {
    OUT("\t");
    OUT(name.view());
    int before = ST.CUR;
    SKIP_BLANKS();
    bool has_operands = !AT_END();
    ST.CUR = before;
    if (!has_operands) return;
    OUT("\t");
    bool first = true;
    do {
        GETOPERAND(first);
        REPLACE_EXPR(ST.OPERAND);
        if (!first) OUT(",");
        OUT(ST.OPERAND.view());
        first = false;
    } while (SKIP_COMMA());
}

}  // namespace

void TRANSLATE_INSTR() {
    const String32 &name = ST.SYMBOL;  // read before the handler reads another symbol
    skip_size_suffix();
    const Mnemonic *m = find_mnemonic(name);
    if (m == nullptr) {
        pass_on(name);
        return;
    }
    if (m->begun != nullptr) OUT(m->begun);
    m->handler(m->argument);
}

}  // namespace vask
