#include "mnemonics.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "mchip_lines.h"
#include "diagnostics.h"
#include "operand_forms.h"
#include "scanner.h"
#include "word_index.h"

namespace c5x_vask {

namespace {

// When a row takes part in the search.
enum class Condition {
    ALWAYS,
    C71_OR_84,  // "/7" or "/8"
    INTERRUPT,  // "/7", "/8" or a part of the enhanced 12-bit core (16F527 ...)
    ENHANCED,   // a part of the enhanced 12-bit core
    PSEUDO,     // special mnemonics wanted (no "/P")
};

// Which data-size suffix stands behind the VASK word.
enum class Size {
    NONE,
    DATA,    // SIZE_DATA
    OPTION,  // SIZE_OPTION
};

// A row of the correspondence tables. The VASK text is word + size + tail;
// an empty word leaves the word to the operand form.
struct Mnemonic {
    const char *mchip;
    Condition condition;
    std::string_view word;
    Size size;
    std::string_view tail;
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
    {"RETFIE", C::INTERRUPT, "RETI", Z::NONE, "", nullptr, ""},
    {"RETURN", C::ALWAYS, "RET", Z::NONE, "", nullptr, ""},  // RETLW 0 on the 12-bit parts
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

// The instructions the enhanced 12-bit core adds (RETURN and RETFIE are above).
static const Mnemonic ENHANCED_INSTRUCTIONS[] = {
    // Microchip condition  word size      tail operand form arg
    {"MOVLB", C::ENHANCED, "", Z::NONE, "", KEEP_MCHIP, ""},  // no VASK word selects a bank
};
static_assert(std::size(ENHANCED_INSTRUCTIONS) == 1, "one instruction of the enhanced core without a VASK word");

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
    {"LCALL", C::PSEUDO, "PAGECALL", Z::NONE, "", PAGE_OPERAND, ""},
    {"LGOTO", C::PSEUDO, "PAGEJUMP", Z::NONE, "", PAGE_OPERAND, ""},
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
static_assert(std::size(SPECIAL_MNEMONICS) == 28, "28 special mnemonics");

static const Mnemonic DIRECTIVES[] = {
    // Microchip condition  word           size      tail operand form       arg
    {"DATA", C::ALWAYS, ".16", Z::NONE, "", DATA_OPERANDS, ""},
    {"ELSE", C::ALWAYS, "", Z::NONE, "", BLOCK_ELSE, ""},
    {"END", C::ALWAYS, "", Z::NONE, "", DOT_PREFIX, ""},
    {"ENDIF", C::ALWAYS, "", Z::NONE, "", BLOCK_END, ""},
    {"ENDM", C::ALWAYS, ".ENDMACRO", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"EXITM", C::ALWAYS, ".EXITMACRO", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"IF", C::ALWAYS, ".IF", Z::NONE, "", BLOCK_IF, ""},
    {"INCLUDE", C::ALWAYS, "", Z::NONE, "", INCLUDE_FILE, ""},
    {"LIST", C::ALWAYS, "; LIST", Z::NONE, "", LIST_OPTIONS, ""},
    {"LOCAL", C::ALWAYS, ".LOCALMACRO", Z::NONE, "", SYMBOLS_UPCASED, ""},
    {"ORG", C::ALWAYS, ".LOC", Z::NONE, "", EXPR_OPERAND, ""},
    {"PAGE", C::ALWAYS, ".PAGE", Z::NONE, "", REST_AS_WRITTEN, ""},
    {"RES", C::ALWAYS, ".BLK.16", Z::NONE, "", EXPR_OPERAND, ""},
    {"SUBTITL", C::ALWAYS, ".CHAP", Z::NONE, "", QUOTED_TEXT, ""},
    {"TITLE", C::ALWAYS, ".TITLE", Z::NONE, "", QUOTED_TEXT, ""},
    {"ZERO", C::ALWAYS, ".FILL.16", Z::NONE, "", EXPR_OPERAND, "0"},
};
static_assert(std::size(DIRECTIVES) == 16, "16 directives");

// The directives of the later Microchip assemblers.
static const Mnemonic LATER_DIRECTIVES[] = {
    // Microchip    condition  word       size      tail operand form      arg
    {"#DEFINE", C::ALWAYS, "", Z::NONE, "", DEFINE_NAME, ""},
    {"#UNDEFINE", C::ALWAYS, "", Z::NONE, "", UNDEFINE_NAME, ""},
    {"#INCLUDE", C::ALWAYS, "", Z::NONE, "", INCLUDE_FILE, ""},
    {"#IF", C::ALWAYS, "", Z::NONE, "", BLOCK_KEPT, ""},
    {"#IFDEF", C::ALWAYS, "", Z::NONE, "", BLOCK_KEPT, ""},
    {"#IFNDEF", C::ALWAYS, "", Z::NONE, "", BLOCK_KEPT, ""},
    {"#ELSE", C::ALWAYS, "", Z::NONE, "", BLOCK_ELSE, ""},
    {"#ENDIF", C::ALWAYS, "", Z::NONE, "", BLOCK_END, ""},
    {"IFDEF", C::ALWAYS, "", Z::NONE, "", BLOCK_KEPT, ""},
    {"IFNDEF", C::ALWAYS, "", Z::NONE, "", BLOCK_KEPT, ""},
    {"__CONFIG", C::ALWAYS, ".CONFIG", Z::NONE, "", CONFIG_OPERAND, ""},
    {"__FUSES", C::ALWAYS, ".CONFIG", Z::NONE, "", CONFIG_OPERAND, ""},
    {"__IDLOCS", C::ALWAYS, ".IDLOCS", Z::NONE, "", CONFIG_OPERAND, ""},
    {"CONFIG", C::ALWAYS, "", Z::NONE, "", CONFIG_SETTING, ""},
    {"CBLOCK", C::ALWAYS, "", Z::NONE, "", CBLOCK_START, ""},
    {"ENDC", C::ALWAYS, "", Z::NONE, "", CBLOCK_END, ""},
    {"CONSTANT", C::ALWAYS, "", Z::NONE, "", ASSIGN_NAME, "="},
    {"VARIABLE", C::ALWAYS, "", Z::NONE, "", ASSIGN_NAME, "=="},
    {"PROCESSOR", C::ALWAYS, "", Z::NONE, "", PROCESSOR_NAME, ""},
    {"RADIX", C::ALWAYS, "", Z::NONE, "", RADIX_NAME, ""},
    {"DW", C::ALWAYS, ".16", Z::NONE, "", DATA_OPERANDS, ""},
    {"SUBTITLE", C::ALWAYS, ".CHAP", Z::NONE, "", QUOTED_TEXT, ""},
    // no VASK form: kept for VASK_C5X as they stand
    {"ERRORLEVEL", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"MESSG", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"ERROR", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"NOLIST", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP_ALONE, ""},
    {"SPACE", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"EXPAND", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP_ALONE, ""},
    {"NOEXPAND", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP_ALONE, ""},
    {"BANKSEL", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"BANKISEL", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"PAGESEL", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"PAGESELW", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"DT", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"DA", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"DE", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},  // EEPROM data, its texts quoted
    {"DB", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},  // bytes packed into words, its texts quoted
    {"FILL", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"WHILE", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"ENDW", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP_ALONE, ""},
    {"__MAXRAM", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    {"__BADRAM", C::ALWAYS, "", Z::NONE, "", KEEP_MCHIP, ""},
    // relocatable code
    {"CODE", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"CODE_PACK", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"UDATA", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"UDATA_SHR", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"UDATA_OVR", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"IDATA", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"UDATA_ACS", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"IDATA_ACS", C::ALWAYS, "", Z::NONE, "", SECTION, ""},
    {"EXTERN", C::ALWAYS, "", Z::NONE, "", RELOCATABLE, ""},
    {"GLOBAL", C::ALWAYS, "", Z::NONE, "", RELOCATABLE, ""},
};

struct Table {
    const Mnemonic *rows;
    size_t count;
};
// Searched in this order.
static const Table TABLES[] = {
    {MACHINE_INSTRUCTIONS, std::size(MACHINE_INSTRUCTIONS)},
    {ENHANCED_INSTRUCTIONS, std::size(ENHANCED_INSTRUCTIONS)},
    {SPECIAL_MNEMONICS, std::size(SPECIAL_MNEMONICS)},
    {DIRECTIVES, std::size(DIRECTIVES)},
    {LATER_DIRECTIVES, std::size(LATER_DIRECTIVES)},
};

bool enhanced(const State &S) { return S.PART && S.PART->core == parts::Core::ENHANCED; }

bool condition_holds(const State &S, Condition c) {
    switch (c) {
        case Condition::ALWAYS: return true;
        case Condition::C71_OR_84: return S.OPT_71 || S.OPT_84;
        case Condition::INTERRUPT: return S.OPT_71 || S.OPT_84 || enhanced(S);
        case Condition::ENHANCED: return enhanced(S);
        case Condition::PSEUDO: return S.OPT_PSEUDO;
    }
    return false;
}

// The rows of all tables in search order.
const std::vector<const Mnemonic *> &all_rows() {
    static const std::vector<const Mnemonic *> rows = [] {
        std::vector<const Mnemonic *> list;
        for (const Table &table : TABLES)
            for (size_t n = 0; n < table.count; ++n) list.push_back(&table.rows[n]);
        return list;
    }();
    return rows;
}

const Mnemonic *find_mnemonic(const State &S, const String32 &word) {
    const std::vector<const Mnemonic *> &rows = all_rows();
    static const platform::WordIndex index(rows.size(), [&rows](size_t n) { return rows[n]->mchip; });
    for (int n = index.find(word.view()); n != platform::WordIndex::NONE; n = index.next(n)) {
        const Mnemonic &row = *rows[static_cast<size_t>(n)];
        if (condition_holds(S, row.condition)) return &row;
    }
    return nullptr;
}

// The forms that need no operand (as a row without a form).
static const OperandForm FORMS_WITHOUT_OPERANDS[] = {
    REST_AS_WRITTEN, DOT_PREFIX, BLOCK_ELSE, BLOCK_END, CBLOCK_END, KEEP_MCHIP_ALONE, SECTION,
};

bool reads_operands(const Mnemonic &row) {
    return row.form && std::find(std::begin(FORMS_WITHOUT_OPERANDS), std::end(FORMS_WITHOUT_OPERANDS), row.form) ==
                           std::end(FORMS_WITHOUT_OPERANDS);
}

// Whether the operands of a row go into program words: an instruction, or
// DATA and DW.
bool gives_words(const Mnemonic &row) {
    const auto within = [&row](const Mnemonic *rows, size_t count) { return &row >= rows && &row < rows + count; };
    return within(MACHINE_INSTRUCTIONS, std::size(MACHINE_INSTRUCTIONS)) ||
           within(ENHANCED_INSTRUCTIONS, std::size(ENHANCED_INSTRUCTIONS)) ||
           within(SPECIAL_MNEMONICS, std::size(SPECIAL_MNEMONICS)) || row.form == DATA_OPERANDS;
}

// The VASK word of a row, with its data size and tail, put together in a
// buffer of its own (the longest, MOVE.6<TAB>W,OPTION, has 15 characters).
struct VaskWord {
    char text[32];
    size_t length = 0;
    void append(std::string_view piece) {
        for (const char c : piece)
            if (length < sizeof text) text[length++] = c;
    }
    std::string_view view() const { return std::string_view(text, length); }
};

std::string_view vask_word(const State &S, const Mnemonic &row, VaskWord &word) {
    word.append(row.word);
    if (row.size == Size::DATA) word.append(S.SIZE_DATA.view());
    if (row.size == Size::OPTION) word.append(S.SIZE_OPTION.view());
    word.append(row.tail);
    return word.view();
}

}  // namespace

bool NAMES_HEADER_SPELLING(const State &S) {
    const std::string_view text = LINE_TEXT(S);
    const size_t from = static_cast<size_t>(S.CUR - 1);
    if (from >= text.size() || text.find('_', from) == std::string_view::npos) return false;  // most lines
    const size_t end = static_cast<size_t>(STATEMENT_END(S, S.CUR) - 1);
    for (size_t p = from; p < end;) {
        if (is_quote(text[p])) {
            p = behind_quoted(text.substr(0, end), p);
            continue;
        }
        // (behind the parenthesis of a name built with #v(), "_" goes on that name)
        const bool starts = text[p] == '_' && (p == 0 || (!is_symbol_char(platform::upcase(text[p - 1])) && text[p - 1] != ')'));
        if (!starts) {
            ++p;
            continue;
        }
        std::string name;
        bool small = false;
        for (; p < end && is_symbol_char(platform::upcase(text[p])); ++p) {
            small = small || (text[p] >= 'a' && text[p] <= 'z');
            name += platform::upcase(text[p]);
        }
        if (small && !S.SOURCE_NAMES.count(name)) return true;
    }
    return false;
}

bool KNOWN_WORD(const State &S, const String32 &word, bool &takes_operands) {
    const Mnemonic *row = find_mnemonic(S, word);
    takes_operands = row && reads_operands(*row);
    return row != nullptr;
}

bool TRANSLATE_MNEMONIC(State &S) {
    SKIP_BLANKS(S);  // CUR on the first operand character
    const int n = S.SYMBOL.length();
    const Mnemonic *row = find_mnemonic(S, S.SYMBOL);
    if (!row) return false;
    // kept to go out as a .MCHIP line when the form finds no VASK words for it
    // (in a buffer kept from call to call, which the copy reuses)
    static Line line;
    line = S.LINE;
    const int start = S.SYM_START;
    const int cur = S.CUR;
    S.MCHIP_NOTE = 0;
    S.CHECK_IT = false;
    S.MCHIP_LETTERS = LETTERS_SYMBOLS;
    S.BYTE_OPERATOR = false;
    if (S.USES_GPASM_TEXT && row->form != DEFINE_NAME && row->form != UNDEFINE_NAME) {
        S.MCHIP_NOTE = NOTE_CONDITIONAL_TEXT;  // the assembler puts the text in
    } else if (gives_words(*row) && NAMES_HEADER_SPELLING(S)) {
        // a name of an include file in small letters (_IntRC_OSC) is no VASK
        // symbol, which is upper case: the line stays as written
        S.MCHIP_NOTE = NOTE_KEPT;
        S.MCHIP_LETTERS = LETTERS_OWN_NAMES;
    } else {
        if (!row->word.empty()) {
            VaskWord word;
            REPLACE_WORD(S, n, vask_word(S, *row, word));
        }
        if (row->form) row->form(S, row->arg);
    }
    // In a program assembled as an object the linker gives the byte of an
    // address; gpasm hands it HIGH, LOW and UPPER, not VASK's shift and mask.
    if (S.MCHIP_NOTE == 0 && S.RELOCATABLE && S.BYTE_OPERATOR && gives_words(*row)) S.MCHIP_NOTE = NOTE_RELOCATABLE;
    if (S.MCHIP_NOTE != 0) {
        S.LINE = line;
        S.CUR = cur;
        KEEP_AS_MCHIP(S, start, S.CHECK_IT, S.MCHIP_LETTERS);
        REPORT_NOTE(S, S.MCHIP_NOTE);
        S.MCHIP_NOTE = 0;
    }
    return true;
}

}  // namespace c5x_vask
