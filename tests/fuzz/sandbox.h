// The frame of the fuzz targets: one input of the fuzzer becomes a command
// line, the typed answers and the files of a fresh folder; the program runs
// in that folder, inside this process, and what it did is checked:
//
// - the exit status is one the program documents;
// - the files the program read are byte for byte as they were;
// - a run that fails (status 1, 3 or 4) leaves every file as it was;
// - a finished run writes, in the folder, at most one output file of the
//   program's kind, and besides it only the files the command line names for
//   writing (DIS_C5X's names file of /W:), each of its kind;
// - no temporary file stays behind.
//
// A violation aborts, which the fuzzer reports with the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fuzz {

struct Program {
    std::vector<std::string> file_names;  // the files the input may fill, in order
    std::set<int> statuses;               // the documented exit statuses
    std::set<int> failing;                // statuses of a run that writes nothing
    // Runs the program on the parameters in the current folder; the result is the exit status.
    std::function<int(const std::vector<std::string> &)> run;
    // Closes what a run ended by exit left open, without keeping an output.
    std::function<void()> reset;
    // The names of the files the program read (any letter case).
    std::function<std::vector<std::string>()> read_files;
    // Whether a file the run wrote has the name and text of the program's output.
    std::function<bool(const std::string &name, const std::string &text)> is_output;
    // The files other than the output that the parameters name for writing (none by default).
    std::function<std::vector<std::string>(const std::vector<std::string> &)> named_files =
        [](const std::vector<std::string> &) { return std::vector<std::string>(); };
    // Whether a written file named so has the text of its kind.
    std::function<bool(const std::string &text)> is_named_file = [](const std::string &) { return false; };
};

// The program under test; each fuzz target defines it.
Program program();

}  // namespace fuzz
