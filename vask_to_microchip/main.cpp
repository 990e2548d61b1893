// VASK_C5X: translates a PIC16C5X VASK source into a Microchip source.
#include <string>
#include <vector>

#include "command_line.h"
#include "output_file.h"
#include "vask.h"

int main(int argc, char **argv) {
    platform::start_file_handling();
    std::vector<std::string> params = platform::program_parameters(argc, argv);
    return vask::RUN_VASK_C5X(params);
}
