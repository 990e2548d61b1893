// The errors (and notes) of C5X_VASK, from one table: number, message,
// cause. The console shows only the number of an error under its caret; the
// standard-error line FILE:LINE: error N: message, and the table of doc/errors.md,
// give the message too.
#pragma once

#include <string>
#include <string_view>

#include "state.h"

namespace c5x_vask {

struct Diagnostic {
    int number;
    const char *message;
    const char *cause;
};
extern const Diagnostic DIAGNOSTICS[];
extern const int DIAGNOSTIC_COUNT;

// The entry of a number, or nullptr.
const Diagnostic *FIND_DIAGNOSTIC(int number);
// The message of a number, or the number in decimal.
std::string DIAGNOSTIC_MESSAGE(int number);

// "FILE:LINE: error N: message" on standard error, for the line being translated.
void ERROR_LINE_TO_STDERR(const State &S, int number);
// The numbers of the notes: what the translation wants the user to know about
// a line it did translate (nothing is lost; the exit status stays 0).
enum Note {
    NOTE_KEPT = 1,       // no VASK form: a .MCHIP line
    NOTE_CHECK_DEST,     // a destination of unknown value: a .MCHIP line to check
    NOTE_TEXT_DEFINE,    // a #define text, put in where it is used
    NOTE_RELOCATABLE,    // relocatable code
    NOTE_UNKNOWN_WORD,   // no mnemonic, directive or macro of this file
    NOTE_INCLUDE_PATH,   // an include file from the assembler's own folders
    NOTE_REGISTER_NAME,  // a register spelt like a VASK register of another address
    NOTE_OTHER_PROCESSOR,  // LIST P= of a processor this run does not translate for
    NOTE_LETTER_CASE,    // a name told from another only by letter case: a VASK name of its own
    NOTE_NAME_CHARACTER, // a name with a character VASK has not: a VASK name of its own
    NOTE_DEFINE_KEPT,    // a #define the assembler's conditions need: also a .MCHIP line
    NOTE_CONDITIONAL_TEXT,  // a line naming a #define text made in a conditional block
    NOTE_PROCESSOR_SKIPPED,  // a processor line in a block gpasm skips: a .MCHIP line
    NOTE_PROCESSOR_NOT_KNOWN,  // a processor line under a condition not known ahead: a .MCHIP line
    NOTE_VASK_WORD,      // a macro VASK reads as one of its mnemonics: a VASK name of its own
    NOTE_NAME_BUILDER,   // a name built with #v(): Microchip text, in column 1 where it stood there
};
// Shows a note for the line being translated: on the console
// "Line L: note N: text", on standard error "FILE:LINE: note: text"; a
// detail (which name) follows the text behind ": ".
void REPORT_NOTE(State &S, int number, std::string_view detail = {});

}  // namespace c5x_vask
