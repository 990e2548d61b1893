// Names that gpasm tells apart and VASK would not: gpasm reads symbols letter
// case true (RELEASE and release, Reset and RESET, trisa beside the TRISA of
// the part's header) and takes ".", "#" and "@" inside a symbol (PLAY_D#2);
// VASK upper-cases every name, reads 32 characters of it, and has none of
// those characters. The source is read ahead for them; each spelling that
// would meet another in VASK, or holds such a character, gets a VASK name of
// its own, put in wherever the spelling stands before the line is translated.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "parts.h"
#include "state.h"

namespace c5x_vask {

// What the tables make of a word: whether it is a word of the run (a
// mnemonic, a directive) and takes operands, whether it is a directive whose
// operands name no symbol (INCLUDE, TITLE, LIST ...), and what it does to
// the names as a directive (WORD_ROLES); and whether it holds "_" or a
// character VASK has not (noted: the survey reads the names of its line).
struct WordFacts {
    bool known = false, takes_operands = false, no_name = false, noted = false;
    bool ahead = false;  // a word the read-ahead follows (IF, ENDIF, LIST, EQU, #define, MACRO ...)
    unsigned roles = 0;
};
WordFacts FACTS_OF_WORD(const State &S, std::string_view word);

// The facts of the words a source uses, looked up once for each spelling of
// up to eight characters: a source uses the same few words again and again.
class WordFactsCache {
public:
    // (read in place, until the next call)
    const WordFacts &facts(const State &S, std::string_view word) {
        if (word.empty()) return none_;
        if (word.size() > sizeof(uint64_t)) return long_ = FACTS_OF_WORD(S, word);
        uint64_t key = 0;  // the spelling's characters, the first lowest
        for (size_t i = word.size(); i-- > 0;) key = key << 8 | static_cast<unsigned char>(word[i]);
        Slot &slot = slots_[(key * 0x9E3779B97F4A7C15u) >> 52];  // one of 4096
        if (slot.key != key) {
            slot.key = key;
            slot.facts = FACTS_OF_WORD(S, word);
        }
        return slot.facts;
    }

private:
    struct Slot {
        uint64_t key = 0;  // the spelling's characters, zero behind them
        WordFacts facts;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(4096);
    WordFacts none_, long_;  // of no word; of the last word longer than a key
};

// What reading the source ahead finds: the spellings the source defines
// (labels, EQU and SET names, CBLOCK names, #define names, macros and their
// parameters, LOCAL, CONSTANT and VARIABLE names), in their order, the
// spellings with a character VASK has not, in their order, the names used
// that hold a "_" as VASK reads them (every name given holds one), and the
// header names of the parts it includes.
struct NameSurvey {
    std::deque<std::string> defined;                   // a deque: its strings stay where they are
    std::unordered_set<std::string_view> defined_set;  // views of those strings
    std::vector<std::string> foreign;  // PLAY_D#2, A.B, @X
    std::unordered_set<std::string> foreign_set;
    std::unordered_set<std::string> taken;         // the names with "_", as VASK reads them
    std::unordered_set<std::string> header_names;  // of the parts of the headers included
    std::vector<const parts::Part *> parts;
    std::unordered_set<std::string> macros;  // as spelt: gpasm tells Mac from mac
    bool in_cblock = false;
    // the #define names (upper case) that an #ifdef, #ifndef, IFDEF, IFNDEF
    // or #undefine asks for, that an #undefine names, and that get a text
    // inside a conditional block
    std::set<std::string> asked, undefined, conditional_texts;
    int block_depth = 0;  // of the conditional blocks open
    WordFactsCache words;
};

// Reads one source line into the survey; true when its first words are
// ones the read-ahead follows (a block word, LIST, EQU, #define, MACRO, an
// assignment, a label's colon), false for a plain statement.
bool SURVEY_LINE(const State &S, NameSurvey &survey, std::string_view line);
// Sets OWN_NAMES from the survey: the spellings that get VASK names of their own.
void GIVE_OWN_NAMES(State &S, NameSurvey &survey);
// Puts the VASK names into LINE in place of the spellings they stand for (a
// note for each, where it is first put in). Lines whose operand names no
// symbol (INCLUDE, TITLE, LIST ...) stay as they are.
void PUT_IN_OWN_NAMES(State &S);

}  // namespace c5x_vask
