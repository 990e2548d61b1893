// The names the parts' include files give the settings of the configuration
// word (_WDT_OFF, _CP_ON, _OSC_IntRC ...), and the names that make a given
// word. Facts of gputils' headers, held against them by a test.
#pragma once

#include <cstddef>
#include <string>

#include "parts.h"

namespace parts {

// A name of a setting: its value (the word with the setting's bits as the
// name chooses them, every other bit 1) and the setting it belongs to (the
// names of one setting stand together in the header, one group each).
struct ConfigName {
    const char *name;
    unsigned value;
    unsigned setting;
};

// The names of a part's configuration word in the header's order; nullptr
// (count 0) for a part without a header of its own.
const ConfigName *config_names(const Part &part, std::size_t &count);

// One name of each setting, joined by " & ", whose AND is the word exactly;
// empty where no such names make it (a bit that no setting covers, or a
// setting's bits that no name gives).
std::string config_expression(const Part &part, unsigned word);

}  // namespace parts
