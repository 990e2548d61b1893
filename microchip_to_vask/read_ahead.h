// The source read once before it is translated, following its conditional
// blocks as gpasm will: the part it names, the names that get VASK names of
// their own, the #define names its conditions ask for, and the processor
// lines that stand in blocks gpasm skips or decides only on assembly.
#pragma once

#include "state.h"

namespace c5x_vask {

// Reads INPUT ahead and sets PART (PART_BY_HEADER, PART_NOT_KNOWN,
// HELD_PROCESSOR_LINES), OWN_NAMES, ASKED_NAMES, UNDEFINED_NAMES and
// CONDITIONAL_TEXTS. A PART set before (the part given on the command line)
// stays. INPUT is read again from its start behind it.
void READ_AHEAD(State &S);

}  // namespace c5x_vask
