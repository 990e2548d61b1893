// Register and destination operands of the byte instructions: register
// addresses become register names, the destinations 0 and 1 become W and SAME.
#pragma once

#include "state.h"

namespace c5x_vask {

void TRANSLATE_REG(State &S, Line &operand);
// W or SAME for a destination of the value 0 or 1; any other is left as it is.
void TRANSLATE_DEST(State &S, Line &operand);

}  // namespace c5x_vask
