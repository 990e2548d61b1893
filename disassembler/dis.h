// DIS_C5X: the routines of the disassembler, grouped by the file that holds them.
// They all work on the one state S (dis_state.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dis_state.h"

namespace dis {

// ---- runs of one word --------------------------------------------------------
constexpr uint32_t CODE_FILL_RUN = 16;  // so many equal words in a row are a fill, no code nor table
constexpr uint32_t DATA_FILL_RUN = 8;   // so many equal data words are a fill (/G: a FILL line)

// ---- diagnostics.cpp: fatal errors and notes ---------------------------------
constexpr int FATAL_STATUS = 4;    // a run ended by FATAL fails
constexpr int USAGE_STATUS = 1;    // a wrong command line
constexpr int NO_FILE_STATUS = 3;  // nothing written: a named file cannot be opened or created
extern const char *const BANNER;
// The file a standard-error line names: the image, the file in FILE_NAME
// (the name as built, for a file that cannot be opened or created), or none
// (the program's name stands there).
enum DiagnosticFile { IMAGE_FILE, FILE_NAME_FILE, NO_FILE };
struct Diagnostic {
    int code;
    const char *console;  // behind "FATAL: "; nullptr: the code in decimal
    bool with_file_name;  // FILE_NAME follows the console text
    DiagnosticFile file;
    const char *message;  // on standard error
    const char *cause;
    int status;  // the exit status of the run it ends
};
extern const Diagnostic DIAGNOSTICS[];
extern const int DIAGNOSTIC_COUNT;
const Diagnostic *FIND_DIAGNOSTIC(int code);
// What the console shows behind "FATAL: ".
std::string FATAL_CONSOLE_TEXT(int code);
// "FATAL: " and the message on the console, FILE: error N: message on
// standard error, the output discarded (an earlier file stays as it was), the
// files closed, the exit status of the entry.
[[noreturn]] void FATAL(int code);
[[noreturn]] void FATAL(int code, const std::string &detail);  // the detail follows the message
// A fatal error found at a line of a text file the run reads: "FATAL: " and
// the text on the console, FILE:LINE: error N: text on standard error (no
// ":LINE" when line is 0), the files closed, exit status 4.
[[noreturn]] void FATAL_IN_FILE(int code, const std::string &file, int line, const std::string &text);
// "FILE:LINE: KIND: text" on standard error (no ":LINE" when line is 0);
// KIND is "note" or "warning".
void REPORT_NOTE_AT(const std::string &file, int line, std::string_view text, std::string_view kind = "note");
// The same for the image, without a line.
void REPORT_NOTE(std::string_view text, std::string_view kind = "note");

// ---- shell.cpp: command line, dialogue --------------------------------------
void CLOSE_FILES();
// The next /C: entry as the answer (true), or a line typed (false).
bool ASK_ANSWER();
// Reports on standard error that the /C: entry just used is no valid answer.
void REPORT_ENTRY();
// Reports on standard error why a start address was refused.
void REPORT_ADDRESS(const std::string &answer, const std::string &why);
void READ_HEX_ADDRESS(uint32_t &address);
void ASK_QUESTIONS();
int RUN_PROGRAM(const std::vector<std::string> &params);

// ---- notes.cpp ---------------------------------------------------------------
enum NoteNumber {
    NOTE_READ_AS_HEX = 1,
    NOTE_HOLES,
    NOTE_CONFIG_WORD,
    NOTE_ID_LOCATIONS,
    NOTE_BEYOND_MEMORY,
    NOTE_LONGER_THAN_MEMORY,
    NOTE_IN_FRONT_OF_START,
    NOTE_NAMES_READ,
    NOTE_HEADER_NAME,
    NOTE_WIDE_WORDS,
    NOTE_COUNT = NOTE_WIDE_WORDS
};
// One console line: "Note: " or "Warning: ", the text of the note and the detail.
void NOTE(int number, const std::string &detail);

// ---- command_line.cpp --------------------------------------------------------
// Opens the image, creates the output and takes the switches and /C: entries.
// False after a command-line error (reported on standard error) or --help and
// --version; status is then the exit status.
bool READ_COMMAND_LINE(const std::vector<std::string> &params, int &status);
// The usage lines on standard error.
void WRITE_USAGE();

// ---- image_reader.cpp ------------------------------------------------------
// Reads the opened file into memory; a file read as Intel HEX keeps its words
// until PLACE_IMAGE lays them out. A faulty Intel HEX file named .HEX is fatal.
void LOAD_IMAGE();
// The word at a word address of the image; false outside the image. A hole
// reads as the erased value 16'FFF that a chip holds there.
bool WORD_AT(uint32_t addr, int &word);
// An address inside the image where the Intel HEX file gives no word.
bool HOLE_AT(uint32_t addr);
void READ_BYTE();
void READ_WORD();
// Reads the next word, remembering where it stood (GO_BACK returns there).
// A hole reads as 16'FFF, which no macro instruction takes as its next word:
// a statement never spans a hole.
void LOOK_AHEAD();
// At a hole: moves the reading position behind it (true).
bool SKIP_HOLES();
void GO_BACK();
bool IMAGE_AT_END();
void START_PASS_READING();
void START_STATEMENT();
void REOPEN_IMAGE();

// ---- part.cpp: the memory map of the chosen processor -------------------------
uint32_t PROGRAM_MEMORY_WORDS();
// Where the part starts code that no jump names: the reset vector, and the
// interrupt vector of the enhanced core (false where the part has none).
uint32_t RESET_VECTOR();
bool INTERRUPT_VECTOR(uint32_t &addr);
uint32_t CONFIG_WORD_ADDRESS();
uint32_t ID_ADDRESS();  // the first ID location
uint32_t ID_COUNT();
// The last program word of a part whose factory calibration MOVLW stands there.
bool CALIBRATION_AT(uint32_t addr);
std::string PROCESSOR_NAME();  // "PIC16C57", "PIC12F508"

// ---- image_layout.cpp ----------------------------------------------------------
// After the questions: the words of an Intel HEX file placed from the start
// address on, the words beyond program memory set aside, notes on the console.
void PLACE_IMAGE();
// The ID locations as one value (.IDLOCS, __IDLOCS): four words of one digit each.
bool IDLOCS_VALUE(uint32_t &value);
// The header lines of the words set aside: .CONFIG, .IDLOCS, data words.
void WRITE_BEYOND();
// The part's data EEPROM or flash data memory: its words in the image, and
// the bytes they hold, each run at the address gpasm's ORG gives it there
// (on the 12-bit core the address counts bytes: two to a word of the image).
bool IN_DATA_MEMORY(uint32_t addr);
struct ByteRun {
    uint32_t address;
    std::vector<int> bytes;
};
std::vector<ByteRun> DATA_MEMORY_RUNS();
// The DB (or DE, a byte to a word) lines of a run, 16 bytes each.
std::vector<std::string> DATA_MEMORY_LINES(const ByteRun &run);

// ---- symbols.cpp -------------------------------------------------------------
void CREATE_SYMBOL_TABLES();
// Before pass 1: the directory of table 0 made as large as the image's
// addresses and the one behind them at once, not grown step by step.
void SIZE_SYMBOL_DIRECTORY();
void USE_SYMBOL(uint32_t value, int width, uint8_t flags, int table);
void MAKE_LABEL(int table);
// The label the run makes of a record of a table (leaves the digits in HEX),
// without the names of the names file.
std::string GENERATED_LABEL(int table, const SymbolRecord &rec);
void HEX_OF(uint32_t value, int n);
// "16'" and the value in hexadecimal without leading zeros (through HEX).
std::string HEX_TEXT(uint32_t value);
SymbolRecord &CUR_RECORD();
bool HAS_TARGET_AT(uint32_t addr);

// ---- decoder.cpp -------------------------------------------------------------
void DECODE_INSTR();
void CLEAR_STATEMENT();
// The names, the mnemonic and the labels below stand until the next label is made.
std::string_view REG_NAME(int code);
// The PIC16C55 and PIC16C57 have port C (register 7).
bool HAS_PORT_C();
// A register name or condition word of VASK (W, F, FSR, PORTA, ZS ...).
bool IS_VASK_WORD(const std::string &name);
std::string_view MNEMONIC_OF(int code);
std::string_view FILE_REG(int f);
std::string_view JUMP_TARGET(bool with_bit_8);
void SET_SUFFIX(int type);
// Is the word an instruction (and not a data word)?
// How an instruction word leads on, as the page flow and the code between
// code read it (first fit of one table of masks).
enum class FlowKind {
    FALL,    // on to the next word
    SKIP,    // BTFSC, BTFSS, DECFSZ, INCFSZ: the next, or the one behind it
    GOTO,    // to its target, nowhere else
    CALL,    // to its target, and back
    RETLW,   // leaves; two in a row make a table
    LEAVES,  // RETURN, RETFIE of the enhanced core
    ERASED,  // 16'FFF: never written
    SLEEP,   // a wake-up is a reset: nothing follows
};
FlowKind FLOW_OF(int w);
bool IS_INSTRUCTION(int w);
// An instruction of the chosen part: also the words the enhanced core adds.
bool IS_PART_INSTRUCTION(int w);
int CURRENT_WORD();
// The chosen part has the enhanced 12-bit core (MOVLB, RETURN, RETFIE).
bool ENHANCED_CORE();
// The name the part's data sheet gives the register at file address f.
bool PART_REGISTER_NAME(uint32_t f, std::string &name);
// The name of bit b of the part's register at f (not in one pass, and not
// where the name is a VASK word); pass 2 keeps it for the symbol list.
bool PART_BIT_NAME(uint32_t f, int b, std::string &name);
// The bit names used, as assignments of the symbol list.
void WRITE_PART_BITS();

// ---- macros.cpp --------------------------------------------------------------
// True when the word just read (and maybe the words behind it) made a macro statement.
bool DECODE_MACRO(int entry);
// The page that the words in front of addr select, as PAGECALL and PAGEJUMP
// read them (BSF STATUS,PA0 ...); false where they select none.
bool PAGE_SELECTED_IN_FRONT(uint32_t addr, int &page);

// ---- areas.cpp ---------------------------------------------------------------
void FIND_PROGRAM_AREAS();
void MERGE_AREAS();
// Does the word write PCL (a computed jump)?
bool WRITES_PCL(int w);
// Where code goes behind each computed jump of the image, by the address of
// the instruction that makes it (a write to PCL, or a MOVLW of an address
// that is moved into PCL elsewhere).
std::map<uint32_t, std::vector<uint32_t>> COMPUTED_JUMPS();

// ---- tables.cpp --------------------------------------------------------------
// After the areas: each run of RETLW words that no instruction goes on or
// skips into becomes a table area with a label on its first word, and the
// computed jumps into it are noted.
void FIND_TABLES();
// A literal a table writes as a character constant ("A").
bool IS_TABLE_LETTER(int k);
// Whether the RETLW words from start to end (not included) are text: letters,
// digits or blanks, three at least and half of them at least.
bool IS_TEXT_TABLE(uint32_t start, uint32_t end);
// The comment of a computed jump that leads into a table: false for none.
bool TABLE_JUMP_NOTE(uint32_t address, std::string &note);

// ---- data_words.cpp ------------------------------------------------------------
// After the tables: each data area cut into runs of erased words, fills and
// words no path reaches (a part named by its name).
void DESCRIBE_DATA();
// The comment line in front of a data area: false for none.
bool DATA_NOTE(const AreaRecord &area, bool mchip, std::string &note);

// ---- code_gaps.cpp -----------------------------------------------------------
// The stretches of code found (sorted, not overlapping) joined with the words
// between them that nothing reaches but that read as code; the number of
// such stretches taken.
size_t TAKE_CODE_GAPS(std::vector<AreaRecord> &code);

// ---- page_flow.cpp -----------------------------------------------------------
// The pages of program memory (512 words each) of the chosen processor.
uint32_t PAGE_COUNT();
// The words of a page: a GOTO reaches one page, the page bits pick it.
uint32_t PAGE_WORDS();
// Follows the code with its page bits (before pass 1): sets S.pages.
void FOLLOW_PAGES();
// What the page flow knows at an address.
PageAt PAGE_AT(uint32_t address);

// ---- passes.cpp --------------------------------------------------------------
void WRITE_HEADER();
// A blank line, .LOC and the address, a blank line: the words go on from there.
void LOC_LINE(uint32_t address);
void RUN_PASSES();
void EMIT_LABEL(bool in_program);
// The label at ADDR of pass 2 (a target, or a name of the names file), for a
// writer that puts it on its statement's line; false where none stands.
bool LABEL_HERE(std::string &label);
void DATA_LINE();
void BUILD_STATEMENT_LINE();
void WRITE_LINE(std::string_view text);  // INDENT is the caller's
void WRITE_INDENTED(std::string_view text);  // behind INDENT

// ---- mchip_writer.cpp: Microchip source for gpasm (/G) --------------------------
// The statement at ADDR of pass 2: decoded (program area) or read as a data
// word, then written in Microchip notation.
void MCHIP_STATEMENT(bool in_program);
// A line (a comment of the names file) among the statements.
void MCHIP_LINE(std::string_view text);
// After pass 2: the header (part, configuration word, ID locations, words
// outside program memory), the names the statements use, the statements, END.
void MCHIP_FINISH();

// ---- symbol_list.cpp ---------------------------------------------------------
void SYMBOL_LIST();

}  // namespace dis
