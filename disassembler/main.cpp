// DIS_C5X: PIC16C5X program image (.BIN) to VASK source or listing.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "command_line.h"
#include "dis.h"
#include "output_file.h"

namespace {

// Memory for symbols and areas ran out: one line and a failed run.
void out_of_memory() {
    std::fflush(stdout);  // what the console holds goes out in front of the line
    platform::remove_pending_outputs();
    std::fputs("DIS_C5X: out of memory\n", stderr);
    std::_Exit(dis::FATAL_STATUS);
}

}  // namespace

int main(int argc, char **argv) {
    platform::start_file_handling();
    std::set_new_handler(out_of_memory);
    std::vector<std::string> params = platform::program_parameters(argc, argv);
    return dis::RUN_PROGRAM(params);
}
