// DIS_C5X Intel HEX reader: the words of an INHX8M or INHX32 file, by word
// address (byte address / 2, low byte first).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dis {

struct HexResult {
    bool ok = false;
    int line = 0;           // the line of the first fault
    std::string fault;      // what is wrong with it
    std::map<uint32_t, uint16_t> words;
    std::map<uint32_t, int> half_words;  // a word of which one byte is given: 0 its low byte, 1 its high byte
};

// Reads the whole text. A word of which the file gives only one byte keeps
// the erased value 16'FFF in the other.
HexResult READ_INTEL_HEX(const std::vector<uint8_t> &text);
// The value of a hexadecimal digit in either letter case; -1 for another character.
int HEX_DIGIT(char c);

}  // namespace dis
