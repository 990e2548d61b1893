/*
 * Looks up a note's text by its number and reports the note twice, as a console line and as a
 * diagnostic with the input path.
 */
#include "notes.h"

#include <string>

#include "diagnostic.h"
#include "diagnostics.h"
#include "shell.h"

namespace c5x_vask {

const char *NOTE_TEXT(int number) {
    const Diagnostic *entry = FIND_DIAGNOSTIC(number);
    // An unknown number gives an empty text, not null, which REPORT_NOTE can append.
    return entry != nullptr ? entry->message : "";
}

void REPORT_NOTE(State &S, int number) {
    END_PROGRESS_ROW(S);
    platform::con_writeln("Line " + std::to_string(S.SOURCE_LINES) + ": note " + std::to_string(number) + ": " +
                          NOTE_TEXT(number));
    platform::diagnostic(S.INPUT.path(), S.SOURCE_LINES, "note", NOTE_TEXT(number));
}

}  // namespace c5x_vask
