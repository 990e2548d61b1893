#include "notes.h"

#include <iterator>
#include <string>

#include "shell.h"

namespace c5x_vask {

namespace {

struct NoteText {
    int number;
    const char *text;
};
static const NoteText NOTES[] = {
    // number                 text
    {NOTE_KEPT, "no VASK form: kept as a .MCHIP line"},
    {NOTE_CHECK_DEST, "destination of unknown value: kept as a .MCHIP line, *** check it ***"},
    {NOTE_TEXT_DEFINE, "#define text put in where the name is used; the line stays as a comment"},
    {NOTE_RELOCATABLE, "relocatable code: kept as a .MCHIP line, to be assembled as an object"},
    {NOTE_UNKNOWN_WORD, "no mnemonic, directive or macro of this file: passed on as a macro call"},
    {NOTE_INCLUDE_PATH, "include file from the assembler's folders: kept as a .MCHIP line"},
    {NOTE_REGISTER_NAME, "register named like a VASK register of another address: kept as a .MCHIP line"},
};
static_assert(std::size(NOTES) == 7, "seven notes");

}  // namespace

const char *NOTE_TEXT(int number) {
    for (const NoteText &note : NOTES)
        if (note.number == number) return note.text;
    return "";
}

void REPORT_NOTE(State &S, int number) {
    END_PROGRESS_ROW(S);
    platform::con_writeln("Line " + std::to_string(S.SOURCE_LINES) + ": note " + std::to_string(number) + ": " +
                          NOTE_TEXT(number));
}

}  // namespace c5x_vask
