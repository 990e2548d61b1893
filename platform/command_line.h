// The command-line reader shared by the three programs.
//
// Each parameter is one name or one switch, as the shell gives it: a name may
// hold blanks, folders and dots. A switch is known from the program's table
// of switches, letter case aside, and counts only in the forms the table
// allows for it:
//
//   whole    the whole parameter ("/I", "/d")
//   glued    also at the end of a name ("PROG/L", "SUB/OUT/O", "PROG/D/L")
//   value    the switch and a value behind it ("/C:57,N", "/N:names.txt");
//            a glued value also behind a name ("PROG/C:57,N")
//   next     the switch, and its value as the next parameter ("-p 12f510",
//            as gpasm takes it)
//
// A parameter made of known whole switches only ("/7/8") is those switches.
// A parameter that looks like a switch ("/X", "/Q:1", "--all") but is none
// of the table is an error; a parameter with a folder in it ("/dev/null",
// "src/Io/prog.asm") is a name. "--help", "-h" and "--version" are asked for
// by themselves.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

enum class SwitchForm {
    WHOLE,        // only as a parameter of its own
    GLUED,        // as a parameter of its own or at the end of a name
    VALUE,        // a value behind it, as a parameter of its own
    GLUED_VALUE,  // a value behind it, as a parameter of its own or behind a name
    NEXT_VALUE,   // a parameter of its own, its value the next parameter ("-p 12f510")
};

struct Switch {
    const char *text;  // slash and letter, and the colon of a value switch: "/C:"
    SwitchForm form;
    int id;            // the program's number for it
};

// One switch as it was found.
struct SwitchUse {
    int id = 0;
    std::string value;  // the text behind a value switch, as typed
    std::string name;   // the name it was glued to; empty for a parameter of its own
};

struct CommandLine {
    std::vector<std::string> names;     // in the order given (an empty parameter is an empty name)
    std::vector<SwitchUse> switches;    // in the order given
    bool help = false;                  // --help or -h
    bool version = false;               // --version
    std::string unknown;                // the first parameter that is no known switch
    bool no_value = false;              // ... or a switch whose value is missing ("-p" last)
};

// The parameters of the program's command line, in UTF-8 (on Windows from the
// wide-character command line, so that no letter of a name is lost).
std::vector<std::string> program_parameters(int argc, char **argv);

// Sorts the parameters into names and switches. False when a parameter is an
// unknown switch (its text is in unknown).
bool read_command_line(const std::vector<std::string> &params, const Switch *table, size_t count,
                       CommandLine &line);

template <size_t N>
bool read_command_line(const std::vector<std::string> &params, const Switch (&table)[N], CommandLine &line) {
    return read_command_line(params, table, N, line);
}

// What is wrong with a command line that read_command_line refused.
std::string switch_error(const CommandLine &line);

// The first use of the switch id, or nullptr.
const SwitchUse *find_switch(const CommandLine &line, int id);

// A program's own texts for its command line: its name, its usage lines, the
// help behind them and its version line.
struct ProgramTexts {
    const char *name;
    const char *const *usage;
    size_t usage_lines;
    const char *const *help;
    size_t help_lines;
    const char *version;
};

template <size_t U, size_t H>
ProgramTexts program_texts(const char *name, const char *const (&usage)[U], const char *const (&help)[H],
                           const char *version) {
    return {name, usage, U, help, H, version};
}

// "NAME: message" and the usage lines on standard error.
void write_usage_error(const ProgramTexts &texts, const std::string &message);
// --version (the version line) and --help (the usage and the help) on the
// console; true when either was asked for, and the run ends there.
bool answer_help_or_version(const CommandLine &line, const ProgramTexts &texts);

// The message for the first name too long to take a four-letter extension
// (".ASM"), or an empty text when every name fits.
std::string name_too_long(const CommandLine &line);

}  // namespace platform
