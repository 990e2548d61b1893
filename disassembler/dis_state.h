// DIS_C5X: the whole state of one run of the disassembler, in one place.
// INIT_STATE sets every starting value, so a run (or a test) can start over
// inside one process.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "io.h"
#include "names_file.h"
#include "parts.h"
#include "short_string.h"

namespace dis {

using platform::ShortString;
using platform::String15;
using platform::String255;
using platform::String60;

// ---- symbol table ----------------------------------------------------------

constexpr int SYMBOL_TABLES = 5;  // 0 addresses and variables, 1 bits, 2 unused, 3 literals, 4 unused

// flags of a symbol record
constexpr uint8_t FLAG_TARGET = 2;    // a CALL, GOTO or PAGECALL target
constexpr uint8_t FLAG_VARIABLE = 4;  // a register operand
constexpr uint8_t FLAG_END = 8;       // an end marker behind a jump or the image
// marks of a symbol record
constexpr uint8_t MARK_TARGET_USED = 2;  // a target referenced in pass 2
constexpr uint8_t MARK_USED = 8;         // referenced in pass 2
constexpr uint8_t MARK_TAKEN = 16;       // chosen by the area detection
constexpr uint8_t MARK_LABEL_LINE = 32;  // its label line stands in front of a statement of pass 2

struct SymbolRecord {
    uint32_t addr = 0;
    uint8_t width = 0;
    uint8_t flags = 0;
    uint8_t marks = 0;
    uint32_t ref = 0;  // INSTR_ADDR when the record was created
    int next = -1;     // the next record of its group, -1 for none (kept for the values of the directory)
};

// One table: the record numbers of each address, in table order. Records of
// one address keep the order the sorted list of the old program gave them.
using SymbolGroups = std::map<uint32_t, std::vector<int>>;

constexpr int SCRATCH_SYMBOL = -1;  // CUR_SYMBOL in one-pass mode

// The first record of each value of one table, found without a search.
// Values below DIRECTORY_LIMIT are dense (addresses of the image, registers,
// bits, literals): front[value] is the first record of the value's group, -1
// for none (also behind the end of front), and each record names the next
// one of its group. A larger value is looked up in the table itself.
constexpr uint32_t DIRECTORY_LIMIT = 1u << 23;
struct SymbolDirectory {
    std::vector<int32_t> front;
};

// Where EMIT_LABEL stands in table 0; it only moves forward.
struct LabelCursor {
    bool at_head = true;             // on the head record (address 0, never a symbol)
    SymbolGroups::const_iterator group;
    int record = 0;                  // record number under the cursor
};

// ---- areas -----------------------------------------------------------------

// What the words of a data area are (on a part named by its name).
enum class DataKind { NONE, ERASED, FILL, UNREACHED };

struct AreaRecord {
    uint32_t start = 0;
    uint32_t end = 0;  // behind the last word
    bool is_program = false;
    bool is_table = false;  // a table of RETLW words (a program area)
    bool is_text = false;   // ... whose entries are text
    DataKind data_kind = DataKind::NONE;
};

// How the literal of a RETLW is written: by its I_ label, or in a table directly.
enum class TableForm { NONE, NUMBERS, TEXT };

// A saved position of the area detection: where to come back to, and the area.
struct SavedPosition {
    uint32_t addr;
    size_t area;
};

// ---- page flow ---------------------------------------------------------------

// What the page flow found at an address.
struct PageAt {
    bool reached = false;  // the code was followed to it
    bool known = false;    // every path to it selects one page
    uint8_t page = 0;      // that page
};

// ---- image reader ----------------------------------------------------------

constexpr int STATEMENT_BYTES = 6;

struct ReadingState {
    uint64_t position = 0;
    int byte_count = 0;
    uint32_t addr = 0;
    bool odd_byte = false;
    int hi = 0, lo = 0;
};

// ---- the statement for the Microchip writer -------------------------------------

// The operands of a Microchip instruction (what follows its mnemonic).
enum class McOperands {
    NONE,       // CLRW, NOP, OPTION, RETURN ...
    FILE_DEST,  // ADDWF f,d
    FILE,       // CLRF f, MOVWF f
    FILE_BIT,   // BSF f,b
    LITERAL,    // MOVLW k
    TARGET,     // CALL, GOTO: the label of the target
    TRIS,       // TRIS f (f = 5 to 7)
    BANK,       // MOVLB k (the enhanced core)
    DATA,       // no instruction: the word as DW
};

// One instruction word as the decoder found it, for the Microchip writer
// (which writes each word as its own instruction: it asks for no macros).
struct Statement {
    const char *mnemonic = nullptr;  // Microchip: "ADDWF"; nullptr for a data word
    McOperands operands = McOperands::NONE;
    int word = 0;
    String60 target;                 // TARGET: the label of the target (the names file's name wins)
    uint32_t target_address = 0;     // ... and its address
    bool page_not_known = false;     // ... on page 0, as paths that select different pages meet here
};

// What the Microchip writer holds while pass 2 goes on.
enum class McRun { NONE, TABLE, DATA };  // RETLW words for a DT line, data words for DW lines
struct McWriter {
    const parts::Part *part = nullptr;  // the part the source names (the PIC16C54 to 57 for 54 to 57)
    std::string body;              // the lines behind the header, written whole at the end
    bool placed = false;           // a line has given the address of the next word
    uint32_t next = 0;             // ... that address
    std::vector<std::pair<std::string, uint32_t>> defines;  // names the source defines (V_1F EQU 0x1F)
    std::set<std::string> defined;                          // ... once each
    McRun run = McRun::NONE;       // words waiting to be written as one statement
    uint32_t run_start = 0;        // ... the address of the first
    std::vector<int> run_words;    // ... the literals or words
    std::string run_label;         // ... the label in front of them
    TableForm run_form = TableForm::NONE;  // ... the form of the table the areas found (NONE: none)
};

// A word of an Intel HEX file, by word address.
using HexWords = std::map<uint32_t, uint16_t>;

struct DisState {
    // shell
    String255 LINE;
    String255 FILE_NAME;
    String15 ENTRIES[11];  // 1 to 10
    int ENTRY_INDEX = 0;
    bool OPT_LISTING = false;
    bool OPT_DEBUG = false;
    bool OPT_MCHIP = false;  // /G: Microchip source for gpasm in place of VASK source
    int PROC_NUMBER = 57;
    const parts::Part *PART = nullptr;  // the part answered by its name; nullptr for 54 to 57
    String60 PROC_NAME;
    String60 PROC_SET;
    bool DATA_SIZE = true;
    bool MAC_INSTR = true;
    uint32_t START_ADDR = 0;
    bool ONE_PASS = false;
    bool NO_AREAS = true;
    platform::BinaryFile image;
    platform::TextFile output;
    platform::TextFile names_output;  // the names file of /W:, created with the output
    bool image_open = false;
    bool output_open = false;

    // image: the bytes the passes read, from the .BIN file or placed from Intel HEX
    std::vector<uint8_t> image_bytes;
    uint64_t image_pos = 0;
    String60 IMAGE_NAME;          // the name of the image file, kept for the notes
    bool is_hex = false;          // the file was read as Intel HEX
    bool hex_typed = false;       // the name was typed with .HEX
    HexWords hex_words;           // the words of an Intel HEX file
    std::map<uint32_t, int> hex_half_words;  // ... of which the file gives one byte: 0 the low, 1 the high
    std::vector<bool> holes;      // by word from the start address: no word there (Intel HEX leaves it out)
    std::vector<std::pair<uint32_t, uint16_t>> beyond;  // words not disassembled as program, by address

    // image reader
    uint32_t ADDR = 0;
    bool odd_byte = false;
    int BYTE_VALUE = 0;
    int BYTE_COUNT = 0;
    uint8_t BYTES[STATEMENT_BYTES + 1] = {};  // 1 to 6
    int LO = 0, HI = 0;
    uint32_t INSTR_ADDR = 0;
    ReadingState remembered;

    // statement fields
    String60 MNEMONIC, SIZE_SUFFIX, CONDITION, OPERAND_1, OPERAND_2;

    // the last instruction word decoded, for the Microchip writer
    Statement statement;
    McWriter mchip;

    // the bit names of the part used in pass 2, with their numbers
    std::map<std::string, int> part_bits;

    // symbol table
    std::vector<SymbolRecord> records;
    SymbolGroups tables[SYMBOL_TABLES];
    SymbolDirectory directories[SYMBOL_TABLES];
    SymbolRecord scratch;
    int SYMBOL_COUNT = 0;
    int CUR_SYMBOL = SCRATCH_SYMBOL;
    String60 LABEL;
    String60 HEX;

    // areas
    std::vector<AreaRecord> areas;  // after the detection: the area list in address order
    size_t CUR_AREA = 0;
    size_t noted_area = SIZE_MAX;  // the data area whose comment pass 2 wrote last
    uint32_t current_address = 0;
    std::vector<SavedPosition> stack;  // positions to come back to, the last one on top
    std::map<uint32_t, uint32_t> table_jumps;  // a computed jump in code: the table it leads into
    TableForm table_form = TableForm::NONE;    // the statement of pass 2 lies in a table
    std::string statement_note;                // a comment behind the statement (the table of a jump)

    // the page flow: by address from START_ADDR; empty when not followed
    std::vector<PageAt> pages;
    bool page_not_known = false;  // the statement jumps where the page is not known

    // the names file
    Names names;

    // passes
    bool PASS_2 = true;
    long LINE_COUNT = 0;
    int countdown = 100;
    ShortString<7> INDENT;
    LabelCursor cursor;
    uint32_t END_ADDR = 0;
};

extern DisState S;

// Sets every starting value and closes files left open by an earlier run.
void INIT_STATE();

}  // namespace dis
