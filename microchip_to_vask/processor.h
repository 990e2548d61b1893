// The processor of the source: the part that LIST P=, PROCESSOR or a header
// of one part (#include <p12f508.inc>) names, how VASK names it in .PROCSET,
// and the registers it has.
#pragma once

#include <string>
#include <string_view>

#include "parts.h"
#include "state.h"

namespace c5x_vask {

// The part a processor name names ("16C54", "PIC12F508", "p16f54"),
// when this run translates for it: the 12-bit parts without "/7" and "/8",
// the 14-bit parts with them. nullptr otherwise.
const parts::Part *TAKEN_PART(const State &S, std::string_view name);
// The .PROCSET operand of a part: C54 to C57, C71 and C84 as ever, the
// name Microchip writes behind "PIC" for every other part.
std::string PROCSET_OPERAND(const parts::Part &part);
// Whether the registers are those of a part of the table (a part named by its
// name) rather than the registers VASK always knew (C54 to C57, C71, C84).
bool PART_REGISTERS(const State &S);

// What a source line says of the processor: a LIST P= or PROCESSOR names
// one (part: the part when this run translates for it), an include names a
// file (header: the part whose header it is); a RADIX or LIST R= sets the
// radix of the numbers behind it (radix, 0 if none).
struct ProcessorStatement {
    bool names = false;
    const parts::Part *part = nullptr;
    bool includes = false;
    const parts::Part *header = nullptr;
    int radix = 0;
};
ProcessorStatement PROCESSOR_STATEMENT(const State &S, std::string_view line);

// Whether the line being translated is a processor line that the read-ahead
// found in a block gpasm skips or decides only on assembly: it goes out as a
// .MCHIP line as written, with a note, and names no part for the translation.
bool HELD_PROCESSOR_LINE(State &S);

// A register address on the part as VASK names it, or "" when the part has
// no register there.
std::string PART_REGISTER_NAME(const State &S, long address);
// The address of a register name on the part, -1 when it is no register of
// the part.
long PART_REGISTER_ADDRESS(const State &S, std::string_view name);

}  // namespace c5x_vask
