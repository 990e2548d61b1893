// DIS_C5X names file: the user's names for addresses, registers, bits and
// literals, the ranges that are code or data, and comments, so that a
// disassembly can be worked on again and again.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dis {

struct NamedLiteral {
    uint32_t value;
    uint32_t from, to;  // the instruction addresses where the name holds
    std::string name;
    bool used;
};

struct NamedBit {
    std::string name;
    bool used;
};

struct AddressRange {
    uint32_t from, to;  // both included
    int line;
};

struct Names {
    std::string file;                                   // empty: no names file
    std::map<uint32_t, std::string> labels;             // program address: name
    std::map<uint32_t, bool> label_written;             // a label line or definition stands for a named address
    std::map<uint32_t, std::string> registers;          // register number: name
    std::map<std::pair<int, int>, NamedBit> bits;       // (register, bit): name
    std::vector<NamedLiteral> literals;
    std::vector<AddressRange> code, data;
    std::vector<AddressRange> tables;                   // TABLE ranges: tables the detection may not find
    std::vector<std::pair<uint32_t, std::string>> comments;  // address, text; by address, then line
    size_t next_comment = 0;                            // the first comment not written yet
    std::map<uint32_t, int> address_lines;              // address: line that names it, for the check
    std::string write_file;                             // a names file to write, empty: none
    std::set<std::pair<int, int>> bits_seen;            // (register, bit) used in pass 2
    bool bit_seen[32][8] = {};                          // the same for registers 0 to 31, looked up without a search
};

// Reads the names file (from /N:file, or name.NAM beside the image when it
// exists); a faulty line ends the run with the file name and line number.
void READ_NAMES_FILE(const std::string &file, bool given);
// After the image is placed: every address must lie in the image.
void CHECK_NAMES();

// Lookups while decoding and writing; each gives false when no name applies.
bool REGISTER_NAME(int f);
bool BIT_NAME(int f, int b, std::string &name);
bool LITERAL_NAME(int k, std::string &name);
bool LABEL_NAME(uint32_t addr, std::string &name);
bool NAMED_ADDRESS(uint32_t addr);  // a label or a comment of the names file stands there
// A label line or definition stands for addr: a label of the names file there
// needs none of its own.
void LABEL_WRITTEN(uint32_t addr);
// The comment lines due in front of the statement at addr.
void WRITE_COMMENTS(uint32_t addr);
// The definitions of the symbol list for named bits, literals and labels.
void WRITE_NAMED_BITS();
void WRITE_NAMED_LITERALS();
void WRITE_NAMED_LABELS();
// The areas the names file forces, laid over the areas found (its CODE
// ranges are also where the detection starts).
void APPLY_NAMED_RANGES();
// The name a written names file gives a bit no name was read for.
std::string GENERATED_BIT_NAME(int reg, int bit);
// Writes the names file of what the run generated (switch /W:file).
void WRITE_NAMES_FILE();

}  // namespace dis
