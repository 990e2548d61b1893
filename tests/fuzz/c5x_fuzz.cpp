// Fuzz target of C5X_VASK: a command line, typed answers, a source and an
// earlier output.
#include "sandbox.h"
#include "shell.h"

static c5x_vask::State g_state;

fuzz::Program fuzz::program() {
    fuzz::Program p;
    p.file_names = {"p.asm", "sub/A.INP", "Q.VSK"};
    p.statuses = {0, 1, 2, 3};
    p.failing = {1, 3};
    p.run = [](const std::vector<std::string> &params) { return c5x_vask::RUN_PROGRAM(g_state, params); };
    p.reset = [] {
        g_state.OUTPUT.discard();
        g_state.INPUT.close();
    };
    p.read_files = [] { return std::vector<std::string>{g_state.INPUT_NAME.str()}; };
    p.is_output = [](const std::string &, const std::string &text) { return fuzz::begins_with(text, "\t.PROC\t"); };
    return p;
}
