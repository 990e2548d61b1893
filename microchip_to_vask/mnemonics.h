// Machine instructions, special mnemonics and directives of the Microchip
// notation, each replaced in LINE by its VASK word and operands.
#pragma once

#include "state.h"

namespace c5x_vask {

// SYMBOL holds the word just read (CUR behind it). True when it is known and
// was translated with its operands; false leaves LINE as it was.
bool TRANSLATE_MNEMONIC(State &S);

}  // namespace c5x_vask
