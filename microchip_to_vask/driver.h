// The translation run: the VASK header, then every source line edited in
// place and written, with a caret line behind a faulty one.
#pragma once

#include "state.h"

namespace c5x_vask {

// The four header lines, into the output file.
void WRITE_HEADER(State &S);
// SIZE_DATA, SIZE_OPTION and SIZE_TRISA by the options.
void SET_DATA_SIZES(State &S);
// Reads the word at CUR into SYMBOL: a symbol, or "#" and the symbol behind
// it (SYM_START on the "#").
void READ_WORD(State &S);
// Translates the statement in LINE in place (CUR at 1, ERR_MARK 0).
void TRANSLATE_STATEMENT(State &S);
// Reads the input file to its end and writes the output file.
void TRANSLATE_LINE(State &S);

}  // namespace c5x_vask
