// VASK_C5X: the VASK to Microchip translator.
//
// The program is one module of plain procedures over one state record, ST.
// Every routine reads and writes ST; INIT_STATE gives every field its
// starting value, so a run (or a test) can start again from scratch.
#pragma once

#include <string>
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
    // Blocks of the Microchip conditions kept as .MCHIP lines (IFDEF,
    // #ifdef ...) still open.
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

    // the output line being built; OUT_LN writes it whole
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
void EVAL_NUMBER(const Line &text, int &value, int &error_pos);

// ---- statement driver and output (driver.cpp) ----------------------------
void TRANSLATE_LINE();
void FINISH_LINE();
void OUT_PENDING();               // writes the open output line as far as it goes, without its end
// OUT when the output file is not open yet, or text waits from before.
void OUT_HELD(std::string_view text);
// Text on the open output line: straight into the output file once it is
// open; until then it waits.
inline void OUT(std::string_view text) {
    if (ST.OUT_TEXT.empty() && ST.OUTPUT_FILE.is_open())
        ST.OUTPUT_FILE.write(text);
    else
        OUT_HELD(text);
}
// Ends the output line.
inline void OUT_LN() {
    if (!ST.OUT_TEXT.empty()) OUT_PENDING();
    ST.OUTPUT_FILE.writeln();
}
// The characters from pos to the end of the significant text, unchanged.
std::string_view REST_OF_LINE(int pos);
// With /G, ",F" behind a register that receives the result, so that gpasm
// takes no default destination (its Message 305); without /G nothing.
void OUT_SAME_DESTINATION();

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
