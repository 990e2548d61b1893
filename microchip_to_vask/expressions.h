// Microchip expressions rewritten in the VASK notation, in place: numbers get
// a radix prefix, character constants go between double quotes, operators
// written with special characters become dotted operators, "$" becomes APC.
#pragma once

#include "state.h"

namespace c5x_vask {

// text: an operand as GETOPERAND delivers it (upper case, no outer blanks).
void REPLACE_EXPR(State &S, Line &text);
// HIGH, LOW and UPPER with their operand, in or without parentheses, become
// a shift and a mask: HIGH X gives (((X)>>8)&0xFF), the shift count written so
// that the radix in force reads it right (>>D'8' in octal). Part of REPLACE_EXPR.
// Whether it put any.
bool EXPAND_BYTE_OPERATORS(Line &text, int radix);

}  // namespace c5x_vask
