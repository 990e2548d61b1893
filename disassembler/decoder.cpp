// DIS_C5X instruction decoder: one instruction word becomes one VASK
// statement (mnemonic, size suffix, condition, operands), or a data word.
#include <array>

#include "dis.h"

namespace dis {

namespace {

// How the statement of a decode entry is built.
enum class Form {
    REG_DEST,     // register with destination: ADD.8 W,V_0A / ADD.8 V_0A,W
    LITERAL,      // MOVE.8 #I_3F,W
    BIT,          // CLR.8 PORTA:#B_03
    BIT_TEST,     // TESTSKIP.8,BS V_10:#B_07
    CALL,         // CALL A_23
    CLEAR_REG,    // CLR.8 V_0A
    CLEAR_W,      // CLR.8 W
    NO_OPERAND,   // NOP, CLRWDT, SLEEP
    REG_OPT_W,    // INC.8 V_0A / INC.8 V_0A,W
    REG_SKIP,     // DECSKIP.8,ZS V_0C
    JUMP,         // JUMP A_01FF and an end marker behind it
    MOVE_REG,     // MOVE.8 V_0A,W / MOVE.8 V_0A,V_0A
    W_TO_SPECIAL, // MOVE.6 W,OPTION / MOVE.4 W,TRISA
    DATA,         // .16 16'41 ; A
};

// Word fields (bit 11 on the left):
//   register with destination  |opcode 6    |d|f f f f f|
//   bit                        |op4    |b b b|f f f f f|
//   literal, CALL              |op4    |k k k k k k k k|
//   GOTO                       |op3  |k k k k k k k k k|
struct DecodeEntry {
    uint16_t mask;
    uint16_t value;
    Form form;
    int macro;     // decode entry number handed to the macro recognition, 0 for none
    int special;   // W_TO_SPECIAL: REG_NAME code of the register
    int suffix;    // W_TO_SPECIAL: size suffix type
    const char *microchip;  // the Microchip mnemonic (nullptr: a data word)
    McOperands operands;    // ... and its operands
};
//  mask    value   form                 macro special suffix Microchip operands
static const DecodeEntry DECODE_TABLE[] = {
    {0xFFC0, 0x01C0, Form::REG_DEST,     0,  0,   0, "ADDWF",  McOperands::FILE_DEST},  //  1 ADDWF   |000111|d|fffff|
    {0xFF00, 0x0E00, Form::LITERAL,      0,  0,   0, "ANDLW",  McOperands::LITERAL},    //  2 ANDLW   |1110|kkkkkkkk|
    {0xFFC0, 0x0140, Form::REG_DEST,     0,  0,   0, "ANDWF",  McOperands::FILE_DEST},  //  3 ANDWF   |000101|d|fffff|
    {0xFF00, 0x0400, Form::BIT,          4,  0,   0, "BCF",    McOperands::FILE_BIT},   //  4 BCF     |0100|bbb|fffff|
    {0xFF00, 0x0500, Form::BIT,          5,  0,   0, "BSF",    McOperands::FILE_BIT},   //  5 BSF     |0101|bbb|fffff|
    {0xFF00, 0x0600, Form::BIT_TEST,     6,  0,   0, "BTFSC",  McOperands::FILE_BIT},   //  6 BTFSC   |0110|bbb|fffff|
    {0xFF00, 0x0700, Form::BIT_TEST,     7,  0,   0, "BTFSS",  McOperands::FILE_BIT},   //  7 BTFSS   |0111|bbb|fffff|
    {0xFF00, 0x0900, Form::CALL,         0,  0,   0, "CALL",   McOperands::TARGET},     //  8 CALL    |1001|kkkkkkkk|
    {0xFFE0, 0x0060, Form::CLEAR_REG,    0,  0,   0, "CLRF",   McOperands::FILE},       //  9 CLRF    |000001|1|fffff|
    {0xFFFF, 0x0040, Form::CLEAR_W,      0,  0,   0, "CLRW",   McOperands::NONE},       // 10 CLRW    |000001000000|
    {0xFFFF, 0x0004, Form::NO_OPERAND,   0,  0,   0, "CLRWDT", McOperands::NONE},       // 11 CLRWDT  |000000000100|
    {0xFFC0, 0x0240, Form::REG_OPT_W,   12,  0,   0, "COMF",   McOperands::FILE_DEST},  // 12 COMF    |001001|d|fffff|
    {0xFFC0, 0x00C0, Form::REG_OPT_W,    0,  0,   0, "DECF",   McOperands::FILE_DEST},  // 13 DECF    |000011|d|fffff|
    {0xFFC0, 0x02C0, Form::REG_SKIP,     0,  0,   0, "DECFSZ", McOperands::FILE_DEST},  // 14 DECFSZ  |001011|d|fffff|
    {0xFE00, 0x0A00, Form::JUMP,         0,  0,   0, "GOTO",   McOperands::TARGET},     // 15 GOTO    |101|kkkkkkkkk|
    {0xFFC0, 0x0280, Form::REG_OPT_W,    0,  0,   0, "INCF",   McOperands::FILE_DEST},  // 16 INCF    |001010|d|fffff|
    {0xFFC0, 0x03C0, Form::REG_SKIP,     0,  0,   0, "INCFSZ", McOperands::FILE_DEST},  // 17 INCFSZ  |001111|d|fffff|
    {0xFF00, 0x0D00, Form::LITERAL,      0,  0,   0, "IORLW",  McOperands::LITERAL},    // 18 IORLW   |1101|kkkkkkkk|
    {0xFFC0, 0x0100, Form::REG_DEST,     0,  0,   0, "IORWF",  McOperands::FILE_DEST},  // 19 IORWF   |000100|d|fffff|
    {0x0FC0, 0x0200, Form::MOVE_REG,    20,  0,   0, "MOVF",   McOperands::FILE_DEST},  // 20 MOVF    |001000|d|fffff| (bits 15..12 free)
    {0xFF00, 0x0C00, Form::LITERAL,      0,  0,   0, "MOVLW",  McOperands::LITERAL},    // 21 MOVLW   |1100|kkkkkkkk|
    {0xFFE0, 0x0020, Form::REG_DEST,     0,  0,   0, "MOVWF",  McOperands::FILE},       // 22 MOVWF   |000000|1|fffff|
    {0xFFFF, 0x0000, Form::NO_OPERAND,   0,  0,   0, "NOP",    McOperands::NONE},       // 23 NOP     |000000000000|
    {0xFFFF, 0x0002, Form::W_TO_SPECIAL, 0, 98,   1, "OPTION", McOperands::NONE},       // 24 OPTION  |000000000010|
    {0xFF00, 0x0800, Form::LITERAL,      0,  0,   0, "RETLW",  McOperands::LITERAL},    // 25 RETLW   |1000|kkkkkkkk|
    {0xFFC0, 0x0340, Form::REG_OPT_W,    0,  0,   0, "RLF",    McOperands::FILE_DEST},  // 26 RLF     |001101|d|fffff|
    {0xFFC0, 0x0300, Form::REG_OPT_W,    0,  0,   0, "RRF",    McOperands::FILE_DEST},  // 27 RRF     |001100|d|fffff|
    {0xFFFF, 0x0003, Form::NO_OPERAND,   0,  0,   0, "SLEEP",  McOperands::NONE},       // 28 SLEEP   |000000000011|
    {0xFFC0, 0x0080, Form::REG_DEST,     0,  0,   0, "SUBWF",  McOperands::FILE_DEST},  // 29 SUBWF   |000010|d|fffff|
    {0xFFC0, 0x0380, Form::REG_OPT_W,    0,  0,   0, "SWAPF",  McOperands::FILE_DEST},  // 30 SWAPF   |001110|d|fffff|
    {0xFFFF, 0x0005, Form::W_TO_SPECIAL, 0, 101,  2, "TRIS",   McOperands::TRIS},       // 31 TRIS 5  |000000000101|
    {0xFFFF, 0x0006, Form::W_TO_SPECIAL, 0, 102,  0, "TRIS",   McOperands::TRIS},       // 32 TRIS 6  |000000000110|
    {0xFFFF, 0x0007, Form::W_TO_SPECIAL, 0, 103,  0, "TRIS",   McOperands::TRIS},       // 33 TRIS 7  |000000000111|
    {0xFF00, 0x0F00, Form::LITERAL,      0,  0,   0, "XORLW",  McOperands::LITERAL},    // 34 XORLW   |1111|kkkkkkkk|
    {0xFFC0, 0x0180, Form::REG_DEST,     0,  0,   0, "XORWF",  McOperands::FILE_DEST},  // 35 XORWF   |000110|d|fffff|
    {0x0000, 0x0000, Form::DATA,         0,  0,   0, nullptr,  McOperands::DATA},       // 36 anything else
};
constexpr int DECODE_ENTRIES = sizeof(DECODE_TABLE) / sizeof(DECODE_TABLE[0]);
static_assert(DECODE_ENTRIES == 36, "the decode table has 36 entries");

// Mnemonics: code, mnemonic. Register entries use op6 as the code, literal,
// bit, call and jump entries 4*op4, CLRWDT, NOP and SLEEP LO+96, the macros
// fixed codes; any other code is "O_?".
struct Mnemonic {
    int code;
    std::string_view text;
};
static const Mnemonic MNEMONICS[] = {
    {0, "MOVE"},      {2, "SUB"},       {3, "DEC"},      {4, "OR"},       {5, "AND"},
    {6, "XOR"},       {7, "ADD"},       {8, "MOVE"},     {9, "NOT"},      {10, "INC"},
    {11, "DECSKIP"},  {12, "RRC"},      {13, "RLC"},     {14, "SWAP"},    {15, "INCSKIP"},
    {16, "CLR"},      {20, "SET"},      {24, "TESTSKIP"}, {28, "TESTSKIP"}, {32, "RETMOVE"},
    {36, "CALL"},     {40, "JUMP"},     {44, "JUMP"},    {48, "MOVE"},    {52, "OR"},
    {56, "AND"},      {60, "XOR"},      {64, "SKIP"},    {65, "NEG"},     {66, "TEST"},
    {67, "PAGECALL"}, {68, "PAGEJUMP"}, {76, "SR"},       {77, "SL"},      {80, "CLRC"},    {81, "CLRD"},
    {82, "CLRZ"},     {83, "SETC"},     {84, "SETD"},    {85, "SETZ"},    {96, "NOP"},
    {99, "SLEEP"},    {100, "CLRWDT"},
};
static_assert(sizeof(MNEMONICS) / sizeof(MNEMONICS[0]) == 43, "43 mnemonic codes");

// Register names and condition words: code, name, whether the register
// exists only on the PIC16C55 and PIC16C57 (else "R_?"); any other code is "R_?".
// TRIS 7 is written as W to TRISC on every processor, so that it comes back as
// the same word; port C as a register operand stays "R_?" without port C.
struct RegName {
    int code;
    std::string_view text;
    bool port_c;
};
static const RegName REG_NAMES[] = {
    {0, "{FSR}", false}, {1, "RTCC", false},    {2, "PCL", false},     {3, "F", false},
    {4, "FSR", false},   {5, "PORTA", false},   {6, "PORTB", false},   {7, "PORTC", true},
    {24, "BC", false},   {28, "BS", false},     {32, "ZS", false},     {48, "CC", false},
    {49, "DC", false},   {50, "ZC", false},     {52, "CS", false},     {53, "DS", false},
    {54, "ZS", false},   {98, "OPTION", false}, {101, "TRISA", false}, {102, "TRISB", false},
    {103, "TRISC", false}, {128, "W", false},
};
static_assert(sizeof(REG_NAMES) / sizeof(REG_NAMES[0]) == 22, "22 register and condition names");

// The words the enhanced 12-bit core adds (PIC16F527, 16F570, 12F529T39A/T48A);
// on the other parts they stay data words. A VASK word where VASK has one,
// else a .MCHIP line with the Microchip text, so that both come back as the
// same word.
//  mask    value   VASK    Microchip       word
struct EnhancedEntry {
    uint16_t mask;
    uint16_t value;
    const char *vask;       // nullptr: no VASK word
    const char *microchip;  // the Microchip mnemonic, its operand the bits outside the mask
    McOperands operands;
};
static const EnhancedEntry ENHANCED_TABLE[] = {
    {0xFFF8, 0x0010, nullptr, "MOVLB",  McOperands::BANK},  // MOVLB k  |000000010kkk|
    {0xFFFF, 0x001E, "RET",   "RETURN", McOperands::NONE},  // RETURN   |000000011110|
    {0xFFFF, 0x001F, "RETI",  "RETFIE", McOperands::NONE},  // RETFIE   |000000011111|
};
static_assert(sizeof(ENHANCED_TABLE) / sizeof(ENHANCED_TABLE[0]) == 3, "three words the enhanced core adds");

const EnhancedEntry *find_enhanced(int w) {
    if (!ENHANCED_CORE()) return nullptr;
    for (const EnhancedEntry &e : ENHANCED_TABLE)
        if ((w & e.mask) == e.value) return &e;
    return nullptr;
}

// The first entry whose mask and value fit the word (the last entry fits any).
int search_entry(int w) {
    for (int number = 1; number < DECODE_ENTRIES; ++number) {
        const DecodeEntry &e = DECODE_TABLE[number - 1];
        if ((w & e.mask) == e.value) return number;
    }
    return DECODE_ENTRIES;
}

// The entry of a word of two bytes: searched once per word value, then looked up.
const DecodeEntry &find_entry(int w, int &number) {
    static uint8_t numbers[1 << 16] = {};  // 0: not searched yet
    static_assert(DECODE_ENTRIES < 256, "entry numbers fit a byte");
    const size_t at = static_cast<uint16_t>(w);
    if (at != static_cast<size_t>(w)) {
        number = search_entry(w);
    } else {
        if (numbers[at] == 0) numbers[at] = static_cast<uint8_t>(search_entry(w));
        number = numbers[at];
    }
    return DECODE_TABLE[number - 1];
}

// The position in a table of rows with a code below 256, by code (-1: none); the first row of a code counts.
template <typename Row, size_t N>
std::array<int16_t, 256> index_by_code(const Row (&rows)[N]) {
    std::array<int16_t, 256> index;
    index.fill(-1);
    for (size_t i = N; i-- > 0;)
        if (rows[i].code >= 0 && rows[i].code < 256) index[static_cast<size_t>(rows[i].code)] = static_cast<int16_t>(i);
    return index;
}

// The literal operand into OPERAND_1: #I_3F, or the name of the names file.
void literal_operand(int k) {
    std::string name;
    S.OPERAND_1 = "#";
    if (LITERAL_NAME(k, name)) {
        S.OPERAND_1 += name;
        return;
    }
    // a table's entries: the value itself, a letter of a text as "A"
    if (S.table_form == TableForm::TEXT && IS_TABLE_LETTER(k)) {
        S.OPERAND_1 += '"';
        S.OPERAND_1 += static_cast<char>(k);
        S.OPERAND_1 += '"';
        return;
    }
    if (S.table_form != TableForm::NONE) {
        S.OPERAND_1 += HEX_TEXT(static_cast<uint32_t>(k));
        return;
    }
    USE_SYMBOL(static_cast<uint32_t>(k), 8, 0, 3);
    S.OPERAND_1 += S.LABEL;
}

// The register and bit of a bit operation into OPERAND_1: PORTA:#B_03.
void bit_operand(int w) {
    S.OPERAND_1 = FILE_REG(w & 31);
    S.OPERAND_1 += ":#";
    std::string name;
    if (BIT_NAME(w & 31, (w >> 5) & 7, name) || PART_BIT_NAME(static_cast<uint32_t>(w & 31), (w >> 5) & 7, name)) {
        S.OPERAND_1 += name;
        return;
    }
    USE_SYMBOL(static_cast<uint32_t>((w >> 5) & 7), 3, 0, 1);
    S.OPERAND_1 += S.LABEL;
}

// Does the word in front of the statement skip (BTFSC, BTFSS, DECFSZ, INCFSZ)?
bool behind_skip() {
    int w = 0;
    if (S.INSTR_ADDR == S.START_ADDR || !WORD_AT(S.INSTR_ADDR - 1, w)) return false;
    int number = 0;
    const Form form = find_entry(w, number).form;
    return form == Form::BIT_TEST || form == Form::REG_SKIP;
}

// On a part named by its name, code not behind a skip ends at a computed
// jump (a write to PCL goes where W puts it, never on to the next word) and
// at a return (RETLW, and RETURN, RETFIE of the enhanced core) with an
// erased word behind it: the end marker, as behind a jump. The PIC16C54 to
// 57 answered by number go on behind both, as they always did.
void end_behind_leave(int w) {
    const FlowKind kind = FLOW_OF(w);
    int next = 0;
    if (S.PART == nullptr || behind_skip()) return;
    const bool erased_behind = !HOLE_AT(S.ADDR) && WORD_AT(S.ADDR, next) && FLOW_OF(next) == FlowKind::ERASED;
    if (WRITES_PCL(w) || ((kind == FlowKind::RETLW || kind == FlowKind::LEAVES) && erased_behind))
        USE_SYMBOL(S.ADDR, 11, FLAG_END, 0);
}

// The MOVLW in the last program word of a 10F/12F part: the value the
// factory measured for OSCCAL, which the reset vector loads into W.
constexpr int MOVLW_OP4 = 0xC;
constexpr const char *CALIBRATION_COMMENT = "\t; the factory oscillator calibration value (for OSCCAL)";

void DATA_WORD() {
    S.MNEMONIC = ".16";
    uint32_t v = static_cast<uint32_t>(CURRENT_WORD());
    HEX_OF(v, -2);
    S.OPERAND_1 = "16'";
    S.OPERAND_1 += S.HEX;
    if (v >= 0x20 && v <= 0x7E) {
        S.OPERAND_1 += "\t; ";
        S.OPERAND_1 += static_cast<char>(v);
    }
}

}  // namespace

int CURRENT_WORD() { return S.HI * 256 + S.LO; }


bool HAS_PORT_C() { return S.PROC_NUMBER == 55 || S.PROC_NUMBER == 57; }

std::string_view MNEMONIC_OF(int code) {
    static const std::array<int16_t, 256> index = index_by_code(MNEMONICS);
    if (code < 0 || code >= 256 || index[static_cast<size_t>(code)] < 0) return "O_?";
    return MNEMONICS[index[static_cast<size_t>(code)]].text;
}

std::string_view REG_NAME(int code) {
    static const std::array<int16_t, 256> index = index_by_code(REG_NAMES);
    if (code < 0 || code >= 256 || index[static_cast<size_t>(code)] < 0) return "R_?";
    const RegName &r = REG_NAMES[index[static_cast<size_t>(code)]];
    return r.port_c && !HAS_PORT_C() ? "R_?" : r.text;
}

bool IS_VASK_WORD(const std::string &name) {
    for (const RegName &r : REG_NAMES)
        if (name == r.text) return true;
    return false;
}

std::string_view FILE_REG(int f) {
    f %= 32;
    // a part answered by its name: the names of its data sheet, reserved in
    // the symbol list (MAKE_LABEL gives them); FSR, PCL, PORTB are VASK's own
    // names of the same address
    std::string name;
    // file 0 is the indirect access through FSR, VASK's {FSR} on every part:
    // no register to reserve at an address that is also program address 0
    if (S.PART != nullptr && !REGISTER_NAME(f) && f == 0) return REG_NAME(f);
    if (S.PART != nullptr && !REGISTER_NAME(f) && PART_REGISTER_NAME(static_cast<uint32_t>(f), name) &&
        name == REG_NAME(f))
        return REG_NAME(f);
    if (S.PART != nullptr) {
        USE_SYMBOL(static_cast<uint32_t>(f), 8, FLAG_VARIABLE, 0);
        return S.LABEL;
    }
    // a name of the names file wins over the built-in register names
    if (!REGISTER_NAME(f) && (f <= 6 || (f == 7 && HAS_PORT_C()))) return REG_NAME(f);
    USE_SYMBOL(static_cast<uint32_t>(f), 8, FLAG_VARIABLE, 0);
    return S.LABEL;
}

bool IS_INSTRUCTION(int w) {
    int number = 0;
    return find_entry(w, number).form != Form::DATA;
}

bool IS_PART_INSTRUCTION(int w) { return IS_INSTRUCTION(w) || find_enhanced(w) != nullptr; }

namespace {

//  mask    value   how the word leads on
struct FlowRow {
    uint16_t mask;
    uint16_t value;
    FlowKind flow;
};
const FlowRow FLOW_ROWS[] = {
    {0xFE00, 0x0A00, FlowKind::GOTO},    // GOTO    |101|kkkkkkkkk|
    {0xFF00, 0x0900, FlowKind::CALL},    // CALL    |1001|kkkkkkkk|
    {0xFF00, 0x0800, FlowKind::RETLW},   // RETLW   |1000|kkkkkkkk|
    {0xFFFF, 0x001E, FlowKind::LEAVES},  // RETURN  |000000011110| (enhanced core)
    {0xFFFF, 0x001F, FlowKind::LEAVES},  // RETFIE  |000000011111| (enhanced core)
    {0xFFFF, 0x0FFF, FlowKind::ERASED},  // erased  |111111111111|
    {0xFE00, 0x0600, FlowKind::SKIP},    // BTFSC, BTFSS  |011|sbbbfffff|
    {0xFFC0, 0x02C0, FlowKind::SKIP},    // DECFSZ  |001011|d|fffff|
    {0xFFC0, 0x03C0, FlowKind::SKIP},    // INCFSZ  |001111|d|fffff|
    {0xFFFF, 0x0003, FlowKind::SLEEP},   // SLEEP   |000000000011|
};

}  // namespace

FlowKind FLOW_OF(int w) {
    for (const FlowRow &row : FLOW_ROWS)
        if ((w & row.mask) == row.value) return row.flow;
    return FlowKind::FALL;
}

std::string_view JUMP_TARGET(bool with_bit_8) {
    int w = CURRENT_WORD();
    uint32_t value = static_cast<uint32_t>(w & 0xFF);
    if (with_bit_8 && (w & 0x100)) value += 256;
    // the page the page bits select where the code was followed to the word;
    // elsewhere the word's own bits
    // (the Microchip writer, which writes no PAGEJUMP, takes the page that
    // the words in front select, as PAGEJUMP does, where the flow does not know it)
    const PageAt at = PAGE_AT(S.ADDR - 1);
    int page = 0;
    if (at.reached && at.known)
        value += at.page * PAGE_WORDS();
    else if (S.OPT_MCHIP && PAGE_SELECTED_IN_FRONT(S.INSTR_ADDR, page))
        value += static_cast<uint32_t>(page) * PAGE_WORDS();
    else if (at.reached)
        S.page_not_known = true;
    USE_SYMBOL(value, 9, FLAG_TARGET, 0);
    if (S.OPT_MCHIP) {
        S.statement.page_not_known = S.page_not_known;
        S.statement.target = S.LABEL;
        S.statement.target_address = value;
    }
    return S.LABEL;
}

void SET_SUFFIX(int type) {
    static const char *const SUFFIXES[] = {".8", ".6", ".4"};
    if (S.DATA_SIZE) S.SIZE_SUFFIX = SUFFIXES[type];
}

void CLEAR_STATEMENT() {
    S.page_not_known = false;
    S.statement_note.clear();
    S.MNEMONIC.clear();
    S.SIZE_SUFFIX.clear();
    S.CONDITION.clear();
    S.OPERAND_1.clear();
    S.OPERAND_2.clear();
}

void DECODE_INSTR() {
    READ_WORD();
    int w = CURRENT_WORD();
    if (S.OPT_MCHIP) {  // the statement for the Microchip writer
        S.statement = Statement();
        S.statement.word = w;
    }
    if (const EnhancedEntry *e = find_enhanced(w)) {
        S.statement.mnemonic = e->microchip;
        S.statement.operands = e->operands;
        if (e->vask != nullptr) {
            S.MNEMONIC = e->vask;
        } else {
            S.MNEMONIC = ".MCHIP";
            HEX_OF(static_cast<uint32_t>(w & ~e->mask), -1);
            S.OPERAND_1 = std::string(e->microchip) + "\t0x" + S.HEX.str();
        }
        end_behind_leave(w);
        return;
    }
    int number = 0;
    const DecodeEntry &e = find_entry(w, number);
    S.statement.mnemonic = e.microchip;
    S.statement.operands = e.operands;
    if (S.MAC_INSTR && e.macro != 0 && DECODE_MACRO(e.macro)) return;
    w = CURRENT_WORD();  // the macro recognition went back to w

    int f = w & 31;
    bool d = (w & 0x20) != 0;
    int op6 = (w >> 6) & 0x3F;
    int op4 = (w >> 8) & 0x0F;
    switch (e.form) {
    case Form::REG_DEST:
        S.MNEMONIC = MNEMONIC_OF(op6);
        SET_SUFFIX(0);
        if (d) {
            S.OPERAND_1 = REG_NAME(128);
            S.OPERAND_2 = FILE_REG(f);
        } else {
            S.OPERAND_1 = FILE_REG(f);
            S.OPERAND_2 = REG_NAME(128);
        }
        break;
    case Form::LITERAL:
        S.MNEMONIC = MNEMONIC_OF(4 * op4);
        SET_SUFFIX(0);
        literal_operand(w & 0xFF);
        S.OPERAND_2 = REG_NAME(128);
        if (op4 == MOVLW_OP4 && CALIBRATION_AT(S.INSTR_ADDR)) S.OPERAND_2 += CALIBRATION_COMMENT;
        break;
    case Form::BIT:
        S.MNEMONIC = MNEMONIC_OF(4 * op4);
        SET_SUFFIX(0);
        bit_operand(w);
        break;
    case Form::BIT_TEST:
        S.MNEMONIC = MNEMONIC_OF(4 * op4);
        SET_SUFFIX(0);
        S.CONDITION = REG_NAME(4 * op4);
        bit_operand(w);
        break;
    case Form::CALL:
        S.MNEMONIC = MNEMONIC_OF(36);
        S.OPERAND_1 = JUMP_TARGET(false);
        break;
    case Form::CLEAR_REG:
        S.MNEMONIC = MNEMONIC_OF(16);
        SET_SUFFIX(0);
        S.OPERAND_1 = FILE_REG(f);
        break;
    case Form::CLEAR_W:
        S.MNEMONIC = MNEMONIC_OF(16);
        SET_SUFFIX(0);
        S.OPERAND_1 = REG_NAME(128);
        break;
    case Form::NO_OPERAND:
        S.MNEMONIC = MNEMONIC_OF(S.LO + 96);
        break;
    case Form::REG_OPT_W:
        S.MNEMONIC = MNEMONIC_OF(op6);
        SET_SUFFIX(0);
        S.OPERAND_1 = FILE_REG(f);
        if (!d) S.OPERAND_2 = REG_NAME(128);
        break;
    case Form::REG_SKIP:
        S.MNEMONIC = MNEMONIC_OF(op6);
        SET_SUFFIX(0);
        S.CONDITION = REG_NAME(32);
        S.OPERAND_1 = FILE_REG(f);
        if (!d) S.OPERAND_2 = REG_NAME(128);
        break;
    case Form::JUMP:
        S.MNEMONIC = MNEMONIC_OF(4 * op4);
        S.OPERAND_1 = JUMP_TARGET(true);
        // the end marker behind the jump; a jump behind a skip is conditional
        if (!behind_skip()) USE_SYMBOL(S.ADDR, 11, FLAG_END, 0);
        break;
    case Form::MOVE_REG:
        S.MNEMONIC = "MOVE";
        SET_SUFFIX(0);
        S.OPERAND_1 = FILE_REG(f);
        S.OPERAND_2 = d ? FILE_REG(f) : REG_NAME(128);
        break;
    case Form::W_TO_SPECIAL:
        S.MNEMONIC = "MOVE";
        SET_SUFFIX(e.suffix);
        S.OPERAND_1 = REG_NAME(128);
        S.OPERAND_2 = REG_NAME(e.special);
        break;
    case Form::DATA:
        DATA_WORD();
        break;
    }
    end_behind_leave(w);
}

}  // namespace dis
