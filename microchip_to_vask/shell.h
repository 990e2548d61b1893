// The frame of the program: banner, command line and file names, the run,
// the summary and the exit status.
#pragma once

#include <string>
#include <vector>

#include "state.h"

namespace c5x_vask {

// Ends an open row of progress stars with a line break.
void END_PROGRESS_ROW(State &S);
// Sets the options from the parameters and opens both files, or sets ABORT_RUN.
void READ_COMMAND_LINE(State &S, const std::vector<std::string> &params);
// The whole program; the result is the exit status.
int RUN_PROGRAM(State &S, const std::vector<std::string> &params);

}  // namespace c5x_vask
