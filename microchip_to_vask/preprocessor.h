// The #define texts, put into each line before it is translated.
#pragma once

#include "state.h"

namespace c5x_vask {

// Replaces every name of a #define text in LINE (outside quotes and the
// comment) by its text; the lines that name them (#define, #ifdef ...) stay.
void PUT_IN_DEFINES(State &S);

}  // namespace c5x_vask
