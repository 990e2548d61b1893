// Helpers that run the translator's routines on text in one process.
#pragma once

#include <string>

namespace vask_test {

// Starting state, then text as the current source line, cursor on column 1.
void set_line(const std::string &text);

// The result of translating a whole source.
struct Translation {
    std::string output;   // the output file between header and trailer, line ends as "\n"
    std::string trailer;  // the last output line
    std::string console;  // what the console showed
    int errors = 0;
};

// Translates source (lines separated by "\n") from the starting state; with
// gpasm as with the switch /G (the radix line it writes first is left out).
Translation translate(const std::string &source, bool gpasm = false);

// A scratch folder, made fresh for each call; the caller removes it.
std::string scratch_folder();

}  // namespace vask_test
