// Output files that appear whole or not at all.
//
// An output is written to a temporary file in the folder of its target and
// renamed over the target when the program has finished it. A run that fails
// or is interrupted (SIGINT, SIGTERM, SIGHUP) removes its temporary files and
// leaves an earlier file of the target's name as it was. A target that is no
// regular file (a device such as /dev/null, a pipe) is written directly.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Once, at the start of a program: the signals that end a run remove its
// temporary files first; a closed pipe or a file-size limit makes a write fail
// (and so end the run with a message) instead of killing the program silently.
void start_file_handling();

// The file an output of this name replaces: an existing file whose name
// differs only in letter case (through links), else the name as given with
// its folders found letter case blind. Empty for an empty name.
std::string output_target(const std::string &name);

// Whether two names mean the same file, existing or still to be created.
bool same_output(const std::string &a, const std::string &b);

// Opens the file that will become name. nullptr when it cannot be created.
// temp receives the temporary file (empty when the target is written directly)
// and target the file it will replace.
std::FILE *create_output(const std::string &name, std::string &target, std::string &temp);
// Puts a finished temporary file in the place of its target. False when that
// fails; commit_failure() then says why, in the system's words.
bool commit_output(const std::string &target, const std::string &temp);
std::string commit_failure();
// Removes a temporary file that will never be finished.
void discard_output(const std::string &temp);
// Removes every temporary file not yet committed (also from a signal handler).
void remove_pending_outputs();

}  // namespace platform
