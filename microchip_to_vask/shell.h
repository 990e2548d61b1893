// The frame of the program: banner, command line and file names, the run,
// the summary and the exit status.
#pragma once

#include <string>
#include <vector>

#include "state.h"

namespace c5x_vask {

// Ends an open row of progress stars with a line break.
void END_PROGRESS_ROW(State &S);
// Sets the options from the parameters and gives the names. False after a
// command-line error (reported on standard error) or --help and --version;
// status is then the exit status.
bool READ_COMMAND_LINE(State &S, const std::vector<std::string> &params, std::vector<std::string> &names,
                       int &status);
// Opens both files, asking for names where needed, or sets ABORT_RUN (and ABORT_STATUS).
void OPEN_FILES(State &S, const std::vector<std::string> &names);
// The whole program; the result is the exit status.
int RUN_PROGRAM(State &S, const std::vector<std::string> &params);

}  // namespace c5x_vask
