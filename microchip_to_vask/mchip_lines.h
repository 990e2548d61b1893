// A statement that VASK cannot say with the same words goes out as
// ".MCHIP" and the Microchip text, which VASK_C5X gives back unchanged. The
// symbols in it are upper-cased as everywhere in the output; file names,
// quoted texts, character constants and the comment keep their letters.
#pragma once

#include "state.h"

namespace c5x_vask {

constexpr const char *CHECK_COMMENT = " ; *** check it ***";

// Position of the end of the statement that goes on at pos: the ";" of the
// comment or the end-of-line mark (quoted texts are passed over).
int STATEMENT_END(const State &S, int pos);
// The statement from start (its first word) to its end becomes a .MCHIP line;
// keep_case leaves the operands as written (a file name). CUR goes behind it.
void KEEP_AS_MCHIP(State &S, int start, bool check_it, bool keep_case);
// Upper-cases the symbols of text[from..], passing over quoted parts and
// numbers.
void UPCASE_SYMBOLS(std::string &text, size_t from = 0);

}  // namespace c5x_vask
