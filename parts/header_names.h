// Every name a part's own include file defines (W, F, the registers, their
// bits, _CONFIG, _IDLOC0 ..., the configuration settings) and its value: what
// a source that includes that header may not define again with another value.
#pragma once

#include <string_view>
#include <vector>

#include "parts.h"

namespace parts {

// Whether header_value knows every name of the part's header: a part of the
// 12-bit core with a header of its own.
bool has_header_names(const Part &part);

// A name of a header and its value.
struct HeaderName {
    const char *name;
    unsigned value;
};

// Every name of the part's header with its value (a bit name that two
// registers share, twice); empty unless has_header_names.
std::vector<HeaderName> header_names(const Part &part);

// Whether the part's header (part.header) defines name, letter case true as
// gpasm reads it, and with what value. False for a part without a header of
// its own, and for a 14-bit part (its configuration names are not in the
// table).
bool header_value(const Part &part, std::string_view name, unsigned &value);

// Whether a source for the part has name without defining it itself, and with
// what value: header_value for a part with a header; for a part without one,
// the table's W, F, registers and bits (which a writer then defines at the
// top).
bool source_value(const Part &part, std::string_view name, unsigned &value);

}  // namespace parts
