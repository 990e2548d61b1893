// VASK_C5X: the VASK to Microchip translator.
//
// The program is one module of plain procedures over one state record, ST.
// Every routine reads and writes ST; INIT_STATE gives every field its
// starting value, so a run (or a test) can start again from scratch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "io.h"
#include "parts.h"
#include "line_string.h"
#include "short_string.h"

namespace vask {

using platform::String255;
using Line = platform::LineString;  // a text of any length
using platform::String32;

// The end-of-line mark that stands behind the last significant character
// of the line being scanned.
constexpr char EOL_MARK = '\r';
// Local symbols one scope can hold.
constexpr int LOCAL_TABLE_SIZE = 20;

struct LocalEntry {
    String32 name;
    int number = 0;
};

// The number a header name stands for ("3", "0x1F"): a register address or a
// bit number, six characters at most.
class NameNumber {
public:
    NameNumber(std::string_view number) : length_(static_cast<uint8_t>(number.size() < 6 ? number.size() : 6)) {  // NOLINT
        number.copy(text_, length_);
    }
    std::string_view view() const { return std::string_view(text_, length_); }

private:
    char text_[6];
    uint8_t length_;
};

// A header name in the held output (a name of 32 characters at most) and its
// number: 16 bytes, as a large output holds many.
struct NameSpot {
    size_t at;
    uint8_t length;
    NameNumber number;
};

// An operand that REPLACE_REG gave a header name: its text, where OUT will
// find it again (the operand's own characters), and its number.
struct NamedOperand {
    const char *text;
    size_t length;
    NameNumber number;
};

struct VaskState {
    // files and options (shell)
    platform::TextFile SOURCE_FILE;
    platform::TextFile OUTPUT_FILE;
    platform::TextFile INSERT_FILE;
    bool OPT_INSERT = false;
    bool OPT_DEBUG = false;
    bool OPT_GPASM = false;  // /G: output that gpasm and MPASM assemble as it stands
    const parts::Part *OPT_PART = nullptr;  // -p PART: the part of the output, whatever .PROCSET says
    bool ABORT_RUN = false;
    int ABORT_STATUS = 0;     // exit status of an abandoned run: 3 when a named file failed
    std::string SOURCE_PATH;  // the files as opened, for the checks of .INS
    std::string OUTPUT_PATH;
    bool PROGRESS_ROW_OPEN = false;

    // line and scanner
    Line LINE;
    int LINE_LENGTH = 0;
    int CUR = 1;
    char CUR_CHAR = EOL_MARK;
    String32 SYMBOL;
    Line OPERAND;
    Line SAVED_OPERAND;
    int SOURCE_LINES = 0;
    int PROGRESS_COUNT = 0;
    bool INSERT_OPEN = false;

    // errors
    bool LINE_HAS_ERROR = false;
    int ERR_COUNT = 0;
    Line ERR_TEXT;
    Line ERR_CARET;

    // local symbols
    LocalEntry LOCAL_TABLE[LOCAL_TABLE_SIZE];
    int LOCAL_COUNT = 0;
    int LABEL_NUMBER = 0;

    // expressions
    int DEFAULT_RADIX = 10;

    // pseudo-instructions and the end of the source
    int IF_DEPTH = 0;
    // Blocks of the Microchip conditions kept as .MCHIP or pass-through lines
    // (IFDEF, #ifdef ...) still open.
    int MCHIP_IF_DEPTH = 0;
    int LIST_DEPTH = 0;
    Line START_LABEL;
    bool END_WRITTEN = false;
    // The processor the output has named (LIST P=), empty before the first.
    std::string PROCESSOR;
    // The part a .PROCSET named by its name (12F508 ...): its registers are
    // the register names; nullptr for the processors VASK always knew.
    const parts::Part *PART = nullptr;
    // Only labels, assignments, reservations and comments since a .LOC to
    // a register address: a .BLK here reserves registers, not program words.
    bool RESERVING = false;
    // A label stands in front of the next statement: a reservation with a
    // name (a register has one).
    bool LABEL_BEFORE = false;

    // With /G, from the .PROCSET of a part that has a header of its own
    // (header_names.cpp): the output behind the LIST P= line is held in
    // OUT_TEXT, the special registers and STATUS bits written by the header's
    // names, and it goes out at the end with them, or with the numbers where
    // the source rules the names out.
    bool HOLD_OUTPUT = false;
    std::vector<std::string> HELD_PIECES;  // the held output in front of OUT_TEXT
    size_t HELD_SIZE = 0;                  // ... and its length
    std::unordered_map<std::string_view, unsigned> HEADER_NAMES;  // the names of the part's header
    std::vector<NameSpot> NAME_SPOTS;
    std::vector<NamedOperand> NAMED;  // operands named since the last GETOPERAND
    // Names the source defined before the part was named, and their values
    // (-1: a value that is not known here).
    std::vector<std::pair<std::string, int>> EARLY_DEFINITIONS;
    bool NAMES_RULED_OUT = false;  // a name of the header defined with another value, an unread .INS ...
    bool MCHIP_NAMES = false;      // a .MCHIP or pass-through line spells a name of the header
    const parts::Part *HEADER_INCLUDED = nullptr;  // the part whose header the source includes
    int RESERVE_AT = -1;           // the address a label of a .LOC block names, -1 when not known

    // the output line being built, or the output held; OUT_LN writes it whole
    std::string OUT_TEXT;
    // the data sizes behind a data pseudo-instruction
    std::vector<int> DATA_SIZES;
};

extern VaskState ST;

// ---- state (vask_state.cpp) ----------------------------------------------
// Sets every piece of state to its starting value (closing no file).
void INIT_STATE();

// ---- shell (shell.cpp) ---------------------------------------------------
// The whole program: banner, names, translation, summary. Returns the exit status.
int RUN_VASK_C5X(const std::vector<std::string> &params);
// Sets the starting values and the options and gives the names. False after
// a command-line error (reported on standard error) or --help and --version;
// status is then the exit status.
bool READ_COMMAND_LINE(const std::vector<std::string> &params, std::vector<std::string> &names, int &status);
// Opens the source and creates the output, asking for names where needed;
// sets ABORT_RUN (and ABORT_STATUS) when the user gives up.
void OPEN_FILES(const std::vector<std::string> &names);
void END_PROGRESS_ROW();
void CLOSE_INSERT();
void CLOSE_FILES();
// Closes every file after a fatal error; the output file is not kept.
void ABANDON_FILES();
void TRIM_BLANKS(Line &s);

// ---- scanner (scanner.cpp; the small tests here, read for every character) --
// Position of the end-of-line mark.
inline int LINE_END() { return ST.LINE_LENGTH + 1; }
// The character at a 1-based position of the line, the end-of-line mark at
// and behind the end of the significant text.
inline char LINE_AT(int pos) {
    if (pos >= 1 && pos < LINE_END()) return ST.LINE[pos];
    return EOL_MARK;
}
inline bool IS_BLANK() {
    ST.CUR_CHAR = LINE_AT(ST.CUR);
    if (ST.CUR > ST.LINE_LENGTH) return false;
    return ST.CUR_CHAR == ' ' || ST.CUR_CHAR == '\t';
}
inline bool AT_END() {
    ST.CUR_CHAR = LINE_AT(ST.CUR);
    if (ST.CUR > ST.LINE_LENGTH) return true;
    return ST.CUR_CHAR == ';' || ST.CUR_CHAR == EOL_MARK;
}
inline bool AT_COMMA() {
    if (ST.CUR > ST.LINE_LENGTH) {
        ST.CUR_CHAR = EOL_MARK;
        return false;
    }
    return LINE_AT(ST.CUR) == ',';
}
inline bool IS_SYMBOL_START(char c) { return c == '?' || c == '_' || (c >= 'A' && c <= 'Z'); }
inline bool IS_SYMBOL_CHAR(char c) { return IS_SYMBOL_START(c) || (c >= '0' && c <= '9'); }
inline bool AT_COMMENT() {
    if (ST.CUR > ST.LINE_LENGTH) {
        ST.CUR_CHAR = EOL_MARK;
        return false;
    }
    return LINE_AT(ST.CUR) == ';';
}
inline void SKIP_BLANKS() {
    int cur = ST.CUR;
    char c = LINE_AT(cur);
    while (cur <= ST.LINE_LENGTH && (c == ' ' || c == '\t')) c = LINE_AT(++cur);
    ST.CUR = cur;
    ST.CUR_CHAR = c;
}
inline bool ACCEPT(char c) {
    if (LINE_AT(ST.CUR) != c) return false;
    ++ST.CUR;
    return true;
}
void READ_LINE();
void SKIP_TO_END();
bool SKIP_COMMA();
void EXPECT_COMMA();
void EXPECT_SEPARATOR();
void GET_SYMBOL();
void GETOPERAND(bool check);

// ---- errors (errors.cpp, error_table.cpp) --------------------------------
// An error ends the line's translation report; a fatal error ends the run
// (numbers above 100).
enum DiagnosticKind { ERROR_KIND, FATAL_KIND };
struct Diagnostic {
    int number;
    DiagnosticKind kind;
    const char *message;
    const char *cause;
};
extern const Diagnostic DIAGNOSTICS[];
extern const int DIAGNOSTIC_COUNT;
// The entry of a number, or nullptr.
const Diagnostic *FIND_DIAGNOSTIC(int number);

void REPORT_ERROR(int number);
// The message of an error number, or the number in decimal.
std::string ERROR_MESSAGE(int number);
// The file being read (the insert file while one is open) and the number of
// its line last read, as the standard-error lines name them.
const std::string &READING_FILE();
int READING_LINE();

// ---- local symbols (local_symbols.cpp) -----------------------------------
void LOCAL_SYMBOL(String32 &name);

// ---- expressions (expressions.cpp) ---------------------------------------
void REPLACE_EXPR(Line &text);
// A character as a Microchip character constant.
std::string CHAR_CONSTANT(char c);
// A number as the output writes it, in the radix in force; error_pos is the
// position of the first character that is no digit of it (0: none). A value
// beyond 16 bits is cut to them, and sets *too_big when given.
void EVAL_NUMBER(const Line &text, int &value, int &error_pos, bool *too_big = nullptr);

// ---- statement driver and output (driver.cpp) ----------------------------
void TRANSLATE_LINE();
void FINISH_LINE();
void OUT_PENDING();               // writes the open output line as far as it goes, without its end
// OUT when the output file is not open yet, or text waits from before.
void OUT_HELD(std::string_view text);
// Text on the open output line: straight into the output file once it is
// open; until then it waits, and so does the output held (never empty then).
inline void OUT(std::string_view text) {
    if (ST.OUT_TEXT.empty() && ST.OUTPUT_FILE.is_open())
        ST.OUTPUT_FILE.write(text);
    else
        OUT_HELD(text);
}
// Ends the output line.
inline void OUT_LN() {
    if (!ST.OUT_TEXT.empty()) {
        if (ST.HOLD_OUTPUT) {
            ST.OUT_TEXT.append("\r\n");
            return;
        }
        OUT_PENDING();
    }
    ST.OUTPUT_FILE.writeln();
}
// The characters from pos to the end of the significant text, unchanged.
std::string_view REST_OF_LINE(int pos);
// With /G, ",F" behind a register that receives the result, so that gpasm
// takes no default destination (its Message 305); without /G nothing.
void OUT_SAME_DESTINATION();

// ---- the part's header names in the /G output (header_names.cpp) --------
// On the LIST P= line of the first .PROCSET, for its end: holds the output
// from that line end on when the part has a header of its own, else ends
// the line; a second processor rules the names out.
void START_NAMES(bool first_processor);
// Text into the held output: a named operand is noted where it lands.
void HOLD_TEXT(std::string_view text);
// The held output, with the header's names (and its #include where the source
// has none) or with numbers; at the end of the translation.
void WRITE_HELD();
// A register operand when NAMES_ON: the header's name of the part's register
// at address, else number.
void NAME_REGISTER(Line &op, unsigned address, std::string_view number);
// A register of the part found by its name: its name when NAMES_ON, else number.
void NAME_PART_REGISTER(Line &op, const parts::Register &reg, std::string_view number);
// Whether the registers and bits are written by the header's names: held
// output that nothing has ruled them out of so far (from then on, numbers).
inline bool NAMES_ON() { return ST.HOLD_OUTPUT && !ST.NAMES_RULED_OUT; }
// "3,bit": register 3 and a bit (a digit), by the header's names when NAMES_ON.
void NAME_STATUS_BIT(std::string_view bit);
inline void OUT_STATUS_BIT(std::string_view bit) {
    if (NAMES_ON()) {
        NAME_STATUS_BIT(bit);
        return;
    }
    OUT("3,");
    OUT(bit);
}
// A name the source defines (label, assignment, macro and its parameters),
// its value -1 when it is not a number known here.
void NOTE_DEFINITION(std::string_view name, int value);
// A .MCHIP, .LOCALMACRO or pass-through text: its names, its includes and
// conditional blocks.
void NOTE_MICROCHIP_TEXT(std::string_view text);
// Counts the conditional block that Microchip text (from its first word on)
// opens or closes.
void NOTE_MCHIP_BLOCK(std::string_view text);
// An .INS that the output includes (not read in place).
void NOTE_INCLUDE(std::string_view file_name);
// The value of an assignment's translated operand: -1 unless a number.
int CONSTANT_VALUE(const Line &text);

// ---- pseudo-instructions (pseudo.cpp, data_pseudo.cpp) -------------------
void TRANSLATE_PSEUDO();
void ONE_OPERAND();
int GET_DATA_SIZE();
void DATA_LIST();
void STRING_DATA(int kind);
void BLK_PSEUDO();
void FILL_PSEUDO();
// Whether the cursor stands on a .MCHIP line of a directive that names a
// section with the label in front of it (CODE, UDATA ...): the label stays
// on that line.
bool AT_SECTION_MCHIP();

// ---- operands (operands.cpp) ---------------------------------------------
void REPLACE_REG(Line &op);
void REPLACE_BIT(Line &op);
void REPLACE_ADDR(Line &op);
void REPLACE_LIT(Line &op);
bool IS_LITERAL(const Line &op);  // "#" and at least one more character
// A bit operand register:#bit in OPERAND: the register part goes into
// SAVED_OPERAND, the bit part stays in OPERAND. False when there is no ":#".
bool SPLIT_BIT_OPERAND();
// Writes a tab, the bit instruction, a tab and register,bit from the split
// bit operand, both parts translated.
void BIT_INSTRUCTION(const char *mnemonic);

// ---- instructions (dispatcher.cpp, register_forms.cpp, branch_forms.cpp) --
void TRANSLATE_INSTR();

void ARITH_FORM(const char *name);
void SINGLE_REG_FORM(const char *unused);
void NEGATE_FORM(const char *unused);
void SHIFT_FORM(const char *mnemonic);
void TEST_FORM(const char *unused);
void CLEAR_FORM(const char *unused);
void SET_FORM(const char *unused);
void MOVE_FORM(const char *unused);
void RETMOVE_FORM(const char *unused);

void JUMP_CALL_FORM(const char *mnemonic);
void SKIP_FORM(const char *unused);
void BIT_TEST_FORM(const char *unused);
void SKIP_ON_ZERO_FORM(const char *unused);
void INC_DEC_FORM(const char *mnemonic);
// PAGECALL and PAGEJUMP: the page-select lines, then CALL or GOTO (branch).
void PAGE_SELECT_FORM(const char *branch);

}  // namespace vask
