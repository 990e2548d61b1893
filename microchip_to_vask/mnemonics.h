// Machine instructions, special mnemonics and directives of the Microchip
// notation, each replaced in LINE by its VASK word and operands.
#pragma once

#include "state.h"

namespace c5x_vask {

// SYMBOL holds the word just read (CUR behind it). True when it is known and
// was translated with its operands; false leaves LINE as it was.
// An operand form may find no VASK words for the statement: the statement
// then goes out as a .MCHIP line, with a note.
bool TRANSLATE_MNEMONIC(State &S);
// Whether word is a mnemonic or directive, and whether it reads operands.
bool KNOWN_WORD(const State &S, const String32 &word, bool &takes_operands);
// Whether the statement from CUR on names a setting of a part's header in its
// own mixed case (_IntRC_OSC, _ExtRC_OSC: "_", small letters), one the source
// does not define: gpasm needs that spelling.
bool NAMES_HEADER_SPELLING(const State &S);

}  // namespace c5x_vask
