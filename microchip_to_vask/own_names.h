// Names that gpasm tells apart and VASK would not: gpasm reads symbols letter
// case true (RELEASE and release, Reset and RESET, trisa beside the TRISA of
// the part's header) and takes ".", "#" and "@" inside a symbol (PLAY_D#2);
// VASK upper-cases every name, reads 32 characters of it, and has none of
// those characters. The source is read ahead for them; each spelling that
// would meet another in VASK, or holds such a character, gets a VASK name of
// its own, put in wherever the spelling stands before the line is translated.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "parts.h"
#include "state.h"

namespace c5x_vask {

// What reading the source ahead finds: the spellings the source defines
// (labels, EQU and SET names, CBLOCK names, #define names, macros and their
// parameters, LOCAL, CONSTANT and VARIABLE names), in their order, the
// spellings with a character VASK has not, in their order, the names used
// that hold a "_" as VASK reads them (every name given holds one), and the
// header names of the parts it includes.
struct NameSurvey {
    std::vector<std::string> defined;
    std::unordered_set<std::string> defined_set;
    std::vector<std::string> foreign;  // PLAY_D#2, A.B, @X
    std::unordered_set<std::string> foreign_set;
    std::unordered_set<std::string> taken;         // the names with "_", as VASK reads them
    std::unordered_set<std::string> header_names;  // of the parts of the headers included
    std::vector<const parts::Part *> parts;
    std::unordered_set<std::string> macros;  // as spelt: gpasm tells Mac from mac
    bool in_cblock = false;
};

// Reads one source line into the survey.
void SURVEY_LINE(const State &S, NameSurvey &survey, std::string_view line);
// Sets OWN_NAMES from the survey: the spellings that get VASK names of their own.
void GIVE_OWN_NAMES(State &S, NameSurvey &survey);
// Reads the source ahead (SURVEY_LINE, GIVE_OWN_NAMES). A device such as a
// pipe is not read twice: OWN_NAMES stays empty.
void FIND_OWN_NAMES(State &S);
// Puts the VASK names into LINE in place of the spellings they stand for (a
// note for each, where it is first put in). Lines whose operand names no
// symbol (INCLUDE, TITLE, LIST ...) stay as they are.
void PUT_IN_OWN_NAMES(State &S);

}  // namespace c5x_vask
