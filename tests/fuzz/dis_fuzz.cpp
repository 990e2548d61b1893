// Fuzz target of DIS_C5X: a command line, typed answers, an image, an image
// in a folder and an earlier output.
#include "dis.h"
#include "names.h"
#include "sandbox.h"

static bool ends_with_case_blind(const std::string &name, const std::string &tail) {
    return name.size() >= tail.size() && platform::same_letters(name.substr(name.size() - tail.size()), tail);
}

fuzz::Program fuzz::program() {
    fuzz::Program p;
    p.file_names = {"PROG.BIN", "sub/P.BIN", "PROG.ASM"};
    p.statuses = {0, 1, 3, 4};
    p.failing = {1, 3, 4};
    p.run = [](const std::vector<std::string> &params) { return dis::RUN_PROGRAM(params); };
    p.reset = [] {
        dis::S.output.discard();
        dis::S.output_open = false;
        dis::CLOSE_FILES();
    };
    // the image and the names file read (of /N:, or name.NAM beside the image)
    p.read_files = [] { return std::vector<std::string>{dis::S.image.path(), dis::S.names.file}; };
    p.is_output = [](const std::string &name, const std::string &text) {
        bool kind = ends_with_case_blind(name, ".ASM") || ends_with_case_blind(name, ".LST") ||
                    (!name.empty() && name.back() == ':');
        return kind && (text.rfind("; PIC16C54/55/56/57", 0) == 0 || text.rfind("\t\t\t; PIC16C54/55/56/57", 0) == 0);
    };
    // /W:file names the names file the run writes beside its output; a switch given
    // twice counts the first time
    p.named_files = [](const std::vector<std::string> &params) {
        for (const std::string &param : params)
            if (param.size() >= 3 && platform::same_letters(param.substr(0, 3), "/W:"))
                return param.size() > 3 ? std::vector<std::string>{param.substr(3)} : std::vector<std::string>();
        return std::vector<std::string>();
    };
    p.is_named_file = [](const std::string &text) { return text.rfind("; names of ", 0) == 0; };
    return p;
}
