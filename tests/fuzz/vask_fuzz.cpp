// Fuzz target of VASK_C5X: a command line, typed answers, a source, an
// insert file and an earlier output.
#include "sandbox.h"
#include "vask.h"

fuzz::Program fuzz::program() {
    fuzz::Program p;
    p.file_names = {"PROG.ASM", "DEFS.ASM", "sub/X.INP", "OUT.OUT"};
    p.statuses = {0, 1, 2, 3, 4};
    p.failing = {1, 3, 4};
    p.run = [](const std::vector<std::string> &params) { return vask::RUN_VASK_C5X(params); };
    p.reset = [] {
        vask::ST.OUTPUT_FILE.discard();
        vask::ST.SOURCE_FILE.close();
        vask::ST.INSERT_FILE.close();
    };
    p.read_files = [] { return std::vector<std::string>{vask::ST.SOURCE_PATH}; };
    p.is_output = [](const std::string &, const std::string &text) {
        return fuzz::begins_with(text, ";\tVASK_C5X");
    };
    return p;
}
