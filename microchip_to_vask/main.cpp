// C5X_VASK: translates a PIC16C5X source in the Microchip notation into the
// VASK notation.
#include <string>
#include <vector>

#include "command_line.h"
#include "output_file.h"
#include "shell.h"

int main(int argc, char **argv) {
    platform::start_file_handling();
    static c5x_vask::State state;
    std::vector<std::string> params = platform::program_parameters(argc, argv);
    return c5x_vask::RUN_PROGRAM(state, params);
}
