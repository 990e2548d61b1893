// Notes: what the translation wants the user to know about a line that it
// did translate (nothing is lost, the exit status stays 0). All of them go
// out through REPORT_NOTE, with their text from one table.
#pragma once

#include "state.h"

namespace c5x_vask {

enum Note {
    NOTE_KEPT = 1,         // no VASK form: a .MCHIP line
    NOTE_CHECK_DEST,       // a destination of unknown value: a .MCHIP line to check
    NOTE_TEXT_DEFINE,      // a #define text, put in where it is used
    NOTE_RELOCATABLE,      // relocatable code
    NOTE_UNKNOWN_WORD,     // no mnemonic, directive or macro of this file
    NOTE_INCLUDE_PATH,     // an include file from the assembler's own folders
    NOTE_REGISTER_NAME,    // a register spelt like a VASK register of another address
};

// The text of a note.
const char *NOTE_TEXT(int number);
// Shows the note for the current source line on the console.
void REPORT_NOTE(State &S, int number);

}  // namespace c5x_vask
