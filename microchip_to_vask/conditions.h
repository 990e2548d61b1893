// The conditional blocks of a source as gpasm follows them, read ahead:
// IF, IFDEF, IFNDEF, ELSE, ENDIF and their #if, #ifdef, #ifndef, #else,
// #endif, each branch taken, skipped, or left to the assembler where its
// condition cannot be known before assembly (a name defined later, a label,
// the processor symbol __12F508 of a part not named yet).
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "state.h"

namespace c5x_vask {

enum class Branch { TAKEN, SKIPPED, UNKNOWN };

struct Blocks {
    struct Frame {
        Branch branch;        // the branch the lines are in now, as its condition says
        bool taken_before;    // a branch of the block before (or this one) is taken
        bool unknown_before;  // ... or not known ahead
    };
    std::vector<Frame> open;
    // names defined so far (as spelt), and those that may be defined or not
    // (defined in a block not known ahead, taken back by #undefine)
    std::unordered_set<std::string> defined, maybe_defined;
    // an include file that is no part's header was read: it may define any name
    bool other_include = false;

    // Whether the lines read now are assembled.
    Branch state() const;
};

// The word of text from pos on (blanks skipped, a "#" in front kept), as
// spelt; pos goes behind it.
std::string_view WORD_AT(std::string_view text, size_t &pos);
// Whether a first word opens, turns or closes a conditional block (IF, #ifdef, ELSE ...).
bool IS_BLOCK_WORD(std::string_view word);
// What a word as spelt (with or without its "#") does to the blocks.
enum class BlockWord { NONE, IF, IFDEF, IFNDEF, ELIF, ELSE, ENDIF };
BlockWord BLOCK_WORD(std::string_view word);
// Whether a word as spelt is the upper-case word, letter case aside.
bool SAME_WORD(std::string_view spelt, std::string_view upper);

// Reads the first word of a statement (comment taken off): true when it
// opens, turns or closes a conditional block, which the blocks then follow
// (conditions on S.VALUES, the names defined, and S.PART's processor symbol).
bool FOLLOW_BLOCK(State &S, Blocks &blocks, std::string_view statement);

// The value of a Microchip expression from the values known (S.VALUES, in
// S.RADIX); false where a part of it is not known.
bool MCHIP_VALUE(State &S, std::string_view expression, long &value);

}  // namespace c5x_vask
