#include "mnemonics.h"

#include <iterator>
#include <string>

#include "operand_forms.h"
#include "scanner.h"
#include "word_index.h"

namespace c5x_vask {

namespace {

// When a row takes part in the search.
enum class Condition {
    ALWAYS,
    C71_OR_84,  // "/7" or "/8"
    PSEUDO,     // special mnemonics wanted (no "/P")
};

// Which data-size suffix stands behind the VASK word.
enum class Size {
    NONE,
    DATA,    // SIZE_DATA
    OPTION,  // SIZE_OPTION
};

// A row of the correspondence tables. The VASK text is word + size + tail;
// a null word means that a "." goes in front of the word instead.
struct Mnemonic {
    const char *mchip;
    Condition condition;
    const char *word;
    Size size;
    const char *tail;
    OperandForm form;  // null: no operand is read
    const char *arg;   // the text argument of the form
};

using C = Condition;
using Z = Size;

static const Mnemonic MACHINE_INSTRUCTIONS[] = {
    // Microchip condition     word        size      tail          operand form           arg
    {"ADDLW", C::C71_OR_84, "ADD", Z::DATA, "", LITERAL_OPERAND, "W"},
    {"ADDWF", C::ALWAYS, "ADD", Z::DATA, "", ARITH_OPERANDS, ""},
    {"ANDLW", C::ALWAYS, "AND", Z::DATA, "", LITERAL_OPERAND, "W"},
    {"ANDWF", C::ALWAYS, "AND", Z::DATA, "", ARITH_OPERANDS, ""},
    {"BCF", C::ALWAYS, "CLR", Z::DATA, "", BIT_OPERANDS, ""},
    {"BSF", C::ALWAYS, "SET", Z::DATA, "", BIT_OPERANDS, ""},
    {"BTFSC", C::ALWAYS, "TESTSKIP", Z::DATA, ",BC", BIT_OPERANDS, ""},
    {"BTFSS", C::ALWAYS, "TESTSKIP", Z::DATA, ",BS", BIT_OPERANDS, ""},
    {"CALL", C::ALWAYS, "CALL", Z::NONE, "", EXPR_OPERAND, ""},
    {"CLRF", C::ALWAYS, "CLR", Z::DATA, "", REG_OPERAND, ""},
    {"CLRW", C::ALWAYS, "CLR", Z::DATA, "\tW", nullptr, ""},
    {"CLRWDT", C::ALWAYS, "CLRWDT", Z::NONE, "", nullptr, ""},
    {"COMF", C::ALWAYS, "NOT", Z::DATA, "", REG_DEST_OPERANDS, ""},
    {"DECF", C::ALWAYS, "DEC", Z::DATA, "", REG_DEST_OPERANDS, ""},
    {"DECFSZ", C::ALWAYS, "DECSKIP", Z::DATA, ",ZS", REG_DEST_OPERANDS, ""},
    {"GOTO", C::ALWAYS, "JUMP", Z::NONE, "", EXPR_OPERAND, ""},
    {"INCF", C::ALWAYS, "INC", Z::DATA, "", REG_DEST_OPERANDS, ""},
    {"INCFSZ", C::ALWAYS, "INCSKIP", Z::DATA, ",ZS", REG_DEST_OPERANDS, ""},
    {"IORLW", C::ALWAYS, "OR", Z::DATA, "", LITERAL_OPERAND, "W"},
    {"IORWF", C::ALWAYS, "OR", Z::DATA, "", ARITH_OPERANDS, ""},
    {"MOVF", C::ALWAYS, "MOVE", Z::DATA, "", MOVE_OPERANDS, ""},
    {"MOVLW", C::ALWAYS, "MOVE", Z::DATA, "", LITERAL_OPERAND, "W"},
    {"MOVWF", C::ALWAYS, "MOVE", Z::DATA, "", PREFIX_REG_OPERAND, "W"},
    {"NOP", C::ALWAYS, "NOP", Z::NONE, "", nullptr, ""},
    {"OPTION", C::ALWAYS, "MOVE", Z::OPTION, "\tW,OPTION", nullptr, ""},
    {"RETFIE", C::C71_OR_84, "RETI", Z::NONE, "", nullptr, ""},
    {"RETURN", C::C71_OR_84, "RET", Z::NONE, "", nullptr, ""},
    {"RETLW", C::ALWAYS, "RETMOVE", Z::DATA, "", LITERAL_OPERAND, "W"},
    {"RLF", C::ALWAYS, "RLC", Z::DATA, "", REG_DEST_OPERANDS, ""},
    {"RRF", C::ALWAYS, "RRC", Z::DATA, "", REG_DEST_OPERANDS, ""},
    {"SLEEP", C::ALWAYS, "SLEEP", Z::NONE, "", nullptr, ""},
    {"SUBLW", C::C71_OR_84, "SUB", Z::DATA, "", LITERAL_OPERAND, "W"},
    {"SUBWF", C::ALWAYS, "SUB", Z::DATA, "", ARITH_OPERANDS, ""},
    {"SWAPF", C::ALWAYS, "SWAP", Z::DATA, "", REG_DEST_OPERANDS, ""},
    {"TRIS", C::ALWAYS, "MOVE", Z::DATA, "", TRIS_OPERAND, "W"},  // port 5: SIZE_TRISA
    {"XORLW", C::ALWAYS, "XOR", Z::DATA, "", LITERAL_OPERAND, "W"},
    {"XORWF", C::ALWAYS, "XOR", Z::DATA, "", ARITH_OPERANDS, ""},
};
static_assert(std::size(MACHINE_INSTRUCTIONS) == 37, "37 machine instructions");

static const Mnemonic SPECIAL_MNEMONICS[] = {
    // Microchip condition  word        size      tail   operand form         arg
    {"ADDCF", C::PSEUDO, "INC", Z::DATA, ",CS", REG_DEST_OPERANDS, ""},
    {"ADDDCF", C::PSEUDO, "INC", Z::DATA, ",DS", REG_DEST_OPERANDS, ""},
    {"BC", C::PSEUDO, "JUMP,CS", Z::NONE, "", EXPR_OPERAND, ""},
    {"BDC", C::PSEUDO, "JUMP,DS", Z::NONE, "", EXPR_OPERAND, ""},
    {"B", C::PSEUDO, "JUMP", Z::NONE, "", EXPR_OPERAND, ""},
    {"BNC", C::PSEUDO, "JUMP,CC", Z::NONE, "", EXPR_OPERAND, ""},
    {"BNDC", C::PSEUDO, "JUMP,DC", Z::NONE, "", EXPR_OPERAND, ""},
    {"BNZ", C::PSEUDO, "JUMP,ZC", Z::NONE, "", EXPR_OPERAND, ""},
    {"BZ", C::PSEUDO, "JUMP,ZS", Z::NONE, "", EXPR_OPERAND, ""},
    {"CLRC", C::PSEUDO, "CLRC", Z::NONE, "", nullptr, ""},
    {"CLRDC", C::PSEUDO, "CLRD", Z::NONE, "", nullptr, ""},
    {"CLRZ", C::PSEUDO, "CLRZ", Z::NONE, "", nullptr, ""},
    {"LCALL", C::PSEUDO, "PAGECALL", Z::NONE, "", EXPR_OPERAND, ""},
    {"MOVFW", C::PSEUDO, "MOVE", Z::DATA, "", REG_OPERAND, "W"},
    {"NEGF", C::PSEUDO, "NEG", Z::DATA, "", REG_DEST_OPERANDS, ""},
    {"SETC", C::PSEUDO, "SETC", Z::NONE, "", nullptr, ""},
    {"SETDC", C::PSEUDO, "SETD", Z::NONE, "", nullptr, ""},
    {"SETZ", C::PSEUDO, "SETZ", Z::NONE, "", nullptr, ""},
    {"SKPC", C::PSEUDO, "SKIP,CS", Z::NONE, "", nullptr, ""},
    {"SKPDC", C::PSEUDO, "SKIP,DS", Z::NONE, "", nullptr, ""},
    {"SKPNC", C::PSEUDO, "SKIP,CC", Z::NONE, "", nullptr, ""},
    {"SKPNDC", C::PSEUDO, "SKIP,DC", Z::NONE, "", nullptr, ""},
    {"SKPNZ", C::PSEUDO, "SKIP,ZC", Z::NONE, "", nullptr, ""},
    {"SKPZ", C::PSEUDO, "SKIP,ZS", Z::NONE, "", nullptr, ""},
    {"SUBCF", C::PSEUDO, "DEC", Z::DATA, ",CS", REG_DEST_OPERANDS, ""},
    {"SUBDCF", C::PSEUDO, "DEC", Z::DATA, ",DS", REG_DEST_OPERANDS, ""},
    {"TSTF", C::PSEUDO, "TEST", Z::DATA, "", REG_OPERAND, ""},
};
static_assert(std::size(SPECIAL_MNEMONICS) == 27, "27 special mnemonics");

static const Mnemonic DIRECTIVES[] = {
    // Microchip condition  word           size      tail operand form       arg
    {"DATA", C::ALWAYS, ".16", Z::NONE, "", DATA_OPERANDS, ""},
    {"ELSE", C::ALWAYS, ".ELSE", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"END", C::ALWAYS, nullptr, Z::NONE, "", DOT_PREFIX, ""},
    {"ENDIF", C::ALWAYS, ".ENDIF", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"ENDM", C::ALWAYS, ".ENDMACRO", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"EXITM", C::ALWAYS, ".EXITMACRO", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"IF", C::ALWAYS, ".IF", Z::NONE, "", EXPR_OPERAND, ""},
    {"INCLUDE", C::ALWAYS, ".INS", Z::NONE, "", QUOTED_TEXT, ""},
    {"LIST", C::ALWAYS, "; LIST", Z::NONE, "", LIST_OPTIONS, ""},
    {"LOCAL", C::ALWAYS, ".LOCALMACRO", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"ORG", C::ALWAYS, ".LOC", Z::NONE, "", EXPR_OPERAND, ""},
    {"PAGE", C::ALWAYS, ".PAGE", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"RES", C::ALWAYS, ".BLK.16", Z::NONE, "", EXPR_OPERAND, ""},
    {"SUBTITL", C::ALWAYS, ".CHAP", Z::NONE, "", QUOTED_TEXT, ""},
    {"TITLE", C::ALWAYS, ".TITLE", Z::NONE, "", QUOTED_TEXT, ""},
    {"ZERO", C::ALWAYS, ".FILL.16", Z::NONE, "", EXPR_OPERAND, "0"},
};
static_assert(std::size(DIRECTIVES) == 16, "16 directives");

struct Table {
    const Mnemonic *rows;
    size_t count;
};
// Searched in this order.
static const Table TABLES[] = {
    {MACHINE_INSTRUCTIONS, std::size(MACHINE_INSTRUCTIONS)},
    {SPECIAL_MNEMONICS, std::size(SPECIAL_MNEMONICS)},
    {DIRECTIVES, std::size(DIRECTIVES)},
};

bool condition_holds(const State &S, Condition c) {
    switch (c) {
        case Condition::ALWAYS: return true;
        case Condition::C71_OR_84: return S.OPT_71 || S.OPT_84;
        case Condition::PSEUDO: return S.OPT_PSEUDO;
    }
    return false;
}

// The rows of all tables in search order.
const Mnemonic &row_at(size_t n) {
    for (const Table &table : TABLES) {
        if (n < table.count) return table.rows[n];
        n -= table.count;
    }
    return TABLES[0].rows[0];  // not reached: n counts the rows
}

size_t row_count() {
    size_t n = 0;
    for (const Table &table : TABLES) n += table.count;
    return n;
}

const Mnemonic *find_mnemonic(const State &S) {
    static const platform::WordIndex index(row_count(), [](size_t n) { return row_at(n).mchip; });
    for (int n = index.find(S.SYMBOL.view()); n != platform::WordIndex::NONE; n = index.next(n)) {
        const Mnemonic &row = row_at(static_cast<size_t>(n));
        if (condition_holds(S, row.condition)) return &row;
    }
    return nullptr;
}

std::string vask_word(const State &S, const Mnemonic &row) {
    std::string word = row.word;
    if (row.size == Size::DATA) word += S.SIZE_DATA.str();
    if (row.size == Size::OPTION) word += S.SIZE_OPTION.str();
    return word + row.tail;
}

}  // namespace

bool TRANSLATE_MNEMONIC(State &S) {
    SKIP_BLANKS(S);  // CUR on the first operand character
    const int n = S.SYMBOL.length();
    const Mnemonic *row = find_mnemonic(S);
    if (!row) return false;
    if (row->word) REPLACE_WORD(S, n, vask_word(S, *row));
    if (row->form) row->form(S, row->arg);
    return true;
}

}  // namespace c5x_vask
