// A statement that VASK cannot say with the same words goes out as
// ".MCHIP" and the Microchip text, which VASK_C5X gives back unchanged (a
// label that must stay in column 1, behind a backslash instead). The
// symbols in it are upper-cased as everywhere in the output; file names,
// quoted texts, character constants and the comment keep their letters.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "state.h"

namespace c5x_vask {

constexpr const char *CHECK_COMMENT = " ; *** check it ***";

// Which letters of a .MCHIP line are upper-cased.
enum Letters {
    LETTERS_SYMBOLS = 0,     // every symbol
    LETTERS_WORD_ONLY,       // the directive word only: a file name follows
    LETTERS_OWN_NAMES,       // the names the source defines; names of an include file keep theirs
};

// Position of the end of the statement that goes on at pos: the ";" of the
// comment or the end-of-line mark (quoted texts are passed over).
int STATEMENT_END(const State &S, int pos);
// The statement from start (its first word) to its end becomes a .MCHIP line,
// its letters as letters says. CUR goes behind it.
void KEEP_AS_MCHIP(State &S, int start, bool check_it, int letters = LETTERS_SYMBOLS);
// The statement in column 1 becomes a line that VASK_C5X writes as it stands
// from column 1 on (a backslash in front), its letters as letters says: for
// a label VASK cannot write, which the Microchip assemblers read in column 1
// only (NAME#v(i)). CUR goes behind it.
void KEEP_IN_COLUMN_1(State &S, int letters);
// Upper-cases the symbols of text, passing over quoted parts and numbers;
// with only, just the symbols whose upper-case form it holds.
void UPCASE_SYMBOLS(std::string &text, const std::unordered_set<std::string> *only = nullptr);
// Whether text uses a name with small letters that is not one of names (a
// name of an include file, such as _IntRC_OSC).
bool FOREIGN_SMALL_NAME(std::string_view text, const std::unordered_set<std::string> &names);

}  // namespace c5x_vask
