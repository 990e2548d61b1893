// The whole state of one C5X_VASK run: options, counters, files, the line
// being edited with its cursor, the last symbol and operand, and the error of
// the current line. INIT_STATE gives every field its starting value, so the
// routines can run again and again in one process.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "io.h"
#include "parts.h"
#include "line_string.h"
#include "short_string.h"

namespace c5x_vask {

using platform::String15;
using platform::String255;
using Line = platform::LineString;  // a text of any length
using platform::String32;
using platform::String80;
using String2 = platform::ShortString<2>;

// A spelling of the source that VASK would not tell from another, or could
// not hold: the VASK name it gets, the note that says so, and whether that
// note is shown yet.
struct OwnName {
    std::string vask;
    int note;
    bool noted;
};

// The end-of-line mark that stands behind the last character of LINE.
constexpr char EOL_MARK = '\r';
constexpr char TAB = '\t';
struct State {
    // options, set once from the command line
    bool OPT_DEBUG;       // "/D": echo lines, trace the operand routines, no stars
    bool OPT_71;          // "/7": PIC16C71
    bool OPT_84;          // "/8": PIC16C84
    bool OPT_NODATASIZE;  // "/N": no data-size suffixes
    bool OPT_PSEUDO;      // cleared by "/P": no special mnemonics
    const parts::Part *OPT_PART;  // "-p PART": the part, whatever the source's LIST P= says

    // run counters
    int SOURCE_LINES;  // wider than 16 bits, so long sources count right
    int ERR_COUNT;
    int PROGRESS_COUNT;
    bool PROGRESS_ROW_OPEN;
    bool ABORT_RUN;
    int ABORT_STATUS;  // exit status of an abandoned run: 3 when a named file failed

    // command line and files
    String255 INPUT_NAME;  // the names as shown
    String255 OUTPUT_NAME;
    platform::TextFile INPUT;
    platform::TextFile OUTPUT;

    // data-size suffixes written behind the VASK mnemonics
    String2 SIZE_DATA;
    String2 SIZE_OPTION;
    String2 SIZE_TRISA;

    // line scanner
    Line LINE;  // the current line, the end-of-line mark last
    int CUR;         // 1-based cursor into LINE
    String32 SYMBOL;
    int SYM_START;
    int SYM_END;
    Line OPERAND;

    // the first error of the current line
    int ERR_MARK;  // cursor at that error, 0: none
    Line ERR_LINE;
    int ERR_NUMBER;

    // what the source has said so far
    const parts::Part *PART;     // the processor the source names, as far as this run takes it
    bool PART_BY_HEADER;         // ... named by the include of its header alone
    bool PART_PROCSET_WRITTEN;   // the .PROCSET in front of that include is written
    // The LIST P= and PROCESSOR lines that stand in a conditional block gpasm
    // skips (false) or decides only on assembly (true), by line number: they
    // go out as .MCHIP lines, and the header names no part on their word.
    std::map<int, bool> HELD_PROCESSOR_LINES;
    bool PART_NOT_KNOWN;  // a held line may name the part, and no other line names it
    int RADIX;  // of numbers without a radix: 16 until RADIX or LIST R= changes it
    std::map<std::string, long, std::less<>> VALUES;  // symbols whose value is known
    std::map<std::string, std::string> TEXTS;  // #define NAME text, put in where NAME is used
    // #define NAME(a,b) text: the parameters of NAME, upper case, put in by the arguments
    std::map<std::string, std::vector<std::string>> TEXT_PARAMETERS;
    std::set<std::string> MACROS;              // names of the macros defined so far
    std::unordered_set<std::string> NAMES;     // every name the source has defined so far
    std::unordered_set<std::string> SOURCE_NAMES;  // every name the source defines (read ahead), upper case
    std::map<std::string, OwnName, std::less<>> OWN_NAMES;  // spellings given VASK names of their own
    // Found by reading the source ahead: the names an #ifdef, #ifndef, IFDEF,
    // IFNDEF or #undefine asks for (and the #defines that the texts of those
    // and of the conditional ones name, through chains of any depth), those
    // an #undefine names, and those that get a #define text inside a
    // conditional block.
    std::set<std::string> ASKED_NAMES, UNDEFINED_NAMES, CONDITIONAL_TEXTS;
    // The #defines whose name a name built with #v() may give (LAB2 of
    // LAB#v(i)): gpasm puts their text in for the name it built, so each is
    // a text, kept as a .MCHIP line as well.
    std::set<std::string> BUILT_NAMES;
    // #define texts made inside a conditional block: gpasm puts them in, as
    // its condition chose; a line that names one goes out as a .MCHIP line.
    std::set<std::string> GPASM_TEXTS;
    bool USES_GPASM_TEXT;  // the statement names one of them
    std::vector<bool> KEPT_BLOCKS;  // open IF-like blocks: true when kept as .MCHIP lines
    bool IN_CBLOCK;                 // between CBLOCK and ENDC
    Line CBLOCK_NEXT;          // the next CBLOCK address, a VASK expression

    Line LINE_BEHIND;  // a line written behind the translated line (a label moved off an ORG)

    // A section directive, EXTERN or GLOBAL has been read: the program is
    // assembled as an object, and the linker gives the addresses.
    bool RELOCATABLE;
    // REPLACE_EXPR has put a shift and a mask for HIGH, LOW or UPPER (an
    // expression gpasm cannot hand to the linker) since it was last cleared.
    bool BYTE_OPERATOR;

    // set by an operand form: the statement goes out as a .MCHIP line with
    // this note (0: translated), with the check comment when CHECK_IT is set
    int MCHIP_NOTE;
    bool CHECK_IT;
    int MCHIP_LETTERS;  // ... and which of its letters are upper-cased (LETTERS_...)
};

// Sets every field to its starting value (files are closed).
void INIT_STATE(State &S);

}  // namespace c5x_vask
