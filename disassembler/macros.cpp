// DIS_C5X macro instructions: STATUS flag operations, shifts with a cleared
// carry, page calls and jumps, conditional skips, jumps, increments and decrements,
// NEG and TEST, recognised from one to three instruction words.
#include "dis.h"

namespace dis {

namespace {

enum class Macro {
    FLAG_OP,      // one word: CLRD, CLRZ, SETC, SETD, SETZ
    CARRY_SHIFT,  // BCF 3,0 then RRF or RLF: SR, SL; alone: CLRC
    PAGE_CALL,    // BCF/BSF 3,5, [BCF/BSF 3,6,] CALL or GOTO: PAGECALL, PAGEJUMP
    SKIP_CLEAR,   // BTFSC 3,b then INCF, DECF or GOTO; alone: SKIP
    SKIP_SET,     // BTFSS 3,b then GOTO; alone: SKIP
    NEGATE,       // COMF f,1 then INCF f: NEG
    TEST_REG,     // MOVF f,1: TEST
};

// entry: decode entry of the first word; mask, value: the first word;
// code: mnemonic code of the statement; param: flag bit b, or the page bit PA0
struct MacroRow {
    int entry;
    uint16_t mask;
    uint16_t value;
    Macro kind;
    int code;
    int param;
};
static const MacroRow MACRO_TABLE[] = {
    {4, 0xFFFF, 0x0403, Macro::CARRY_SHIFT, 80, 0},  // BCF 3,0
    {4, 0xFFFF, 0x0423, Macro::FLAG_OP, 81, 0},      // BCF 3,1: CLRD
    {4, 0xFFFF, 0x0443, Macro::FLAG_OP, 82, 0},      // BCF 3,2: CLRZ
    {4, 0xFFFF, 0x04A3, Macro::PAGE_CALL, 67, 0},    // BCF 3,5
    {5, 0xFFFF, 0x0503, Macro::FLAG_OP, 83, 0},      // BSF 3,0: SETC
    {5, 0xFFFF, 0x0523, Macro::FLAG_OP, 84, 0},      // BSF 3,1: SETD
    {5, 0xFFFF, 0x0543, Macro::FLAG_OP, 85, 0},      // BSF 3,2: SETZ
    {5, 0xFFFF, 0x05A3, Macro::PAGE_CALL, 67, 1},    // BSF 3,5
    {6, 0xFFFF, 0x0603, Macro::SKIP_CLEAR, 64, 0},   // BTFSC 3,0
    {6, 0xFFFF, 0x0623, Macro::SKIP_CLEAR, 64, 1},   // BTFSC 3,1
    {6, 0xFFFF, 0x0643, Macro::SKIP_CLEAR, 64, 2},   // BTFSC 3,2
    {7, 0xFFFF, 0x0703, Macro::SKIP_SET, 64, 0},     // BTFSS 3,0
    {7, 0xFFFF, 0x0723, Macro::SKIP_SET, 64, 1},     // BTFSS 3,1
    {7, 0xFFFF, 0x0743, Macro::SKIP_SET, 64, 2},     // BTFSS 3,2
    {12, 0xFFC0, 0x0240, Macro::NEGATE, 65, 0},      // COMF f,d
    {20, 0x0FE0, 0x0220, Macro::TEST_REG, 66, 0},    // MOVF f,1
};
static_assert(sizeof(MACRO_TABLE) / sizeof(MACRO_TABLE[0]) == 16, "16 first words start a macro");

const MacroRow *find_row(int entry, int w) {
    for (const MacroRow &row : MACRO_TABLE)
        if (row.entry == entry && (w & row.mask) == row.value) return &row;
    return nullptr;
}

// Tests on a following word v.
bool is_incf(int v) { return (v & 0xFFC0) == 0x0280; }
bool is_decf(int v) { return (v & 0xFFC0) == 0x00C0; }
bool is_rrf(int v) { return (v & 0xFFC0) == 0x0300; }
bool is_rlf(int v) { return (v & 0xFFC0) == 0x0340; }
bool is_goto(int v) { return (v & 0xFE00) == 0x0A00; }
bool is_call(int v) { return (v & 0xFF00) == 0x0900; }
constexpr int BCF_3_6 = 0x04C3;
constexpr int BSF_3_6 = 0x05C3;

std::string_view condition_set(int b) { return REG_NAME(b + 52); }
std::string_view condition_clear(int b) { return REG_NAME(b + 48); }

// The register of the word just read, and W behind it when its d bit is 0.
void register_operands() {
    int v = CURRENT_WORD();
    S.OPERAND_1 = FILE_REG(v & 31);
    if ((v & 0x20) == 0) S.OPERAND_2 = REG_NAME(128);
}

// The target of the CALL (bits 7..0) or GOTO (bits 8..0) just read, on a page.
void page_target(int page, bool jump) {
    const int low = jump ? CURRENT_WORD() & 0x1FF : S.LO;
    uint32_t value = static_cast<uint32_t>(page) * PAGE_WORDS() + static_cast<uint32_t>(low);
    USE_SYMBOL(value, 11, FLAG_TARGET, 0);
    S.OPERAND_1 = S.LABEL;
}

// A label names the word at addr (a jump or call leads there, or the names
// file names it): a macro statement never takes it in, the label stands on
// a statement of its own. In pass 1 only the targets met so far are known.
bool labelled(uint32_t addr) {
    std::string name;
    return HAS_TARGET_AT(addr) || LABEL_NAME(addr, name);
}

// Reads the word behind unless a label names it (false: nothing read).
bool look_ahead_unlabelled() {
    if (labelled(S.ADDR)) return false;
    LOOK_AHEAD();
    return true;
}

// The first word of a page selection: BCF or BSF of STATUS bit 5 (PA0).
constexpr int BCF_3_5 = 0x04A3;
constexpr int BSF_3_5 = 0x05A3;

}  // namespace

bool PAGE_SELECTED_IN_FRONT(uint32_t addr, int &page) {
    // as PAGECALL and PAGEJUMP read it: PA0 alone on a part of two pages
    // named by its name, PA0 and PA1 from four pages on and on the PIC16C54
    // to 57 answered by number; a part of one page has none
    const bool named = S.PART != nullptr;
    if (named && S.PART->pages < 2) return false;
    const bool both_bits = !named || S.PART->pages >= 4;
    const uint32_t words = both_bits ? 2 : 1;
    int pa0 = 0, pa1 = 0;
    if (addr < S.START_ADDR + words || HOLE_AT(addr - words) || !WORD_AT(addr - words, pa0)) return false;
    if (pa0 != BCF_3_5 && pa0 != BSF_3_5) return false;
    if (both_bits && (HOLE_AT(addr - 1) || !WORD_AT(addr - 1, pa1) || (pa1 != BCF_3_6 && pa1 != BSF_3_6)))
        return false;
    page = (pa0 == BSF_3_5 ? 1 : 0) + (both_bits && pa1 == BSF_3_6 ? 2 : 0);
    return true;
}

bool DECODE_MACRO(int entry) {
    const MacroRow *row = find_row(entry, CURRENT_WORD());
    if (!row) return false;

    switch (row->kind) {
    case Macro::FLAG_OP:
        S.MNEMONIC = MNEMONIC_OF(row->code);
        return true;

    case Macro::CARRY_SHIFT:
        if (!look_ahead_unlabelled()) {
            S.MNEMONIC = MNEMONIC_OF(row->code);
            return true;
        }
        if (is_rrf(CURRENT_WORD()) || is_rlf(CURRENT_WORD())) {
            S.MNEMONIC = MNEMONIC_OF(is_rrf(CURRENT_WORD()) ? 76 : 77);
            SET_SUFFIX(0);
            register_operands();
            return true;
        }
        GO_BACK();
        S.MNEMONIC = MNEMONIC_OF(row->code);
        return true;

    case Macro::PAGE_CALL: {
        // the page select VASK_C5X writes for PAGECALL and PAGEJUMP: PA0
        // alone on a part of two pages named by its name, PA0 and PA1 from
        // four pages on and on the PIC16C54 to 57 answered by number; a part
        // of one page has none. The PIC16C54 to 57 answered by number have
        // PAGECALL only: a GOTO keeps its plain statements there.
        const bool named = S.PART != nullptr;
        if (named && S.PART->pages < 2) return false;
        const bool both_bits = !named || S.PART->pages >= 4;
        int page = row->param;
        if (!look_ahead_unlabelled()) return false;
        if (both_bits) {
            const int w2 = CURRENT_WORD();
            if (w2 != BCF_3_6 && w2 != BSF_3_6) {
                GO_BACK();
                return false;
            }
            page += w2 == BSF_3_6 ? 2 : 0;
            if (labelled(S.ADDR)) {
                GO_BACK();
                return false;
            }
            READ_WORD();
        }
        const int branch = CURRENT_WORD();
        if (!is_call(branch) && !(named && is_goto(branch))) {
            GO_BACK();
            return false;
        }
        S.MNEMONIC = MNEMONIC_OF(is_goto(branch) ? 68 : row->code);
        page_target(page, is_goto(branch));
        // a PAGEJUMP goes on nowhere else: the end marker behind it
        if (is_goto(branch)) USE_SYMBOL(S.ADDR, 11, FLAG_END, 0);
        return true;
    }

    case Macro::SKIP_CLEAR:
    case Macro::SKIP_SET: {
        // BTFSC skips when the flag is clear: its conditions are swapped
        bool clear_test = row->kind == Macro::SKIP_CLEAR;
        int b = row->param;
        if (!look_ahead_unlabelled()) {
            S.MNEMONIC = MNEMONIC_OF(row->code);
            S.CONDITION = clear_test ? condition_clear(b) : condition_set(b);
            return true;
        }
        int w2 = CURRENT_WORD();
        if (clear_test && (is_incf(w2) || is_decf(w2))) {
            S.MNEMONIC = MNEMONIC_OF(is_incf(w2) ? 10 : 3);
            SET_SUFFIX(0);
            S.CONDITION = condition_set(b);
            register_operands();
            return true;
        }
        if (is_goto(w2)) {
            // a conditional jump makes no end marker
            S.MNEMONIC = MNEMONIC_OF(40);
            S.CONDITION = clear_test ? condition_set(b) : condition_clear(b);
            S.OPERAND_1 = JUMP_TARGET(true);
            return true;
        }
        GO_BACK();
        S.MNEMONIC = MNEMONIC_OF(row->code);
        S.CONDITION = clear_test ? condition_clear(b) : condition_set(b);
        return true;
    }

    case Macro::NEGATE: {
        // NEG stands for COMF f,1 then INCF f,d: only that pair is one, a
        // COMF into W or an INCF of another register keeps its own statement
        int comf = CURRENT_WORD();
        if (!look_ahead_unlabelled()) return false;
        int w2 = CURRENT_WORD();
        if (is_incf(w2) && (comf & 0x20) != 0 && (w2 & 31) == (comf & 31)) {
            S.MNEMONIC = MNEMONIC_OF(row->code);
            SET_SUFFIX(0);
            register_operands();
            return true;
        }
        GO_BACK();
        return false;
    }

    case Macro::TEST_REG:
        S.MNEMONIC = MNEMONIC_OF(row->code);
        SET_SUFFIX(0);
        S.OPERAND_1 = FILE_REG(CURRENT_WORD() & 31);
        return true;
    }
    return false;
}

}  // namespace dis
