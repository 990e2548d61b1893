/*
 * Takes one run from the parameters to the exit status. RUN_PROGRAM resets the state, reads the
 * switches, opens both files, hands over to TRANSLATE_LINE and prints the summary. The steps share
 * State and can end the run in two ways: READ_COMMAND_LINE returns false with a status, while
 * OPEN_FILES sets ABORT_RUN and ABORT_STATUS, which the caller has to test. The reset must come
 * first, because a switch overwrites only its own option and the others keep their defaults.
 */
#include "shell.h"

#include <iterator>
#include <string>

#include "command_line.h"
#include "driver.h"
#include "diagnostic.h"
#include "names.h"
#include "processor.h"

namespace c5x_vask {

using platform::con_readln;
using platform::con_write;
using platform::con_writeln;

namespace {

static const char *const BANNER[] = {
    "C5X_VASK   1.0   18-XII-1993",
    "Translates a PIC16C5X Microchip source to a PIC16C5X VASK source.",
    "Supported processors: PIC16C54, PIC16C55, PIC16C56, PIC16C57,",
    "                      PIC16C71, PIC16C84. (/E) ",
    "Command line option: /7 = support PIC16C71.",
    "                     /8 = support PIC16C84.",
    "                     /N = generate No data size like \".8\".",
    "                     /P = translate no Pseudo-operations like \"TSTF\".",
    "C5X_VASK input_file output_file [/7] [/8] [/N] [/P]",
};
static_assert(std::size(BANNER) == 9, "nine banner lines");

// The command-line switches: text, form, option, the value it gives the option.
struct SwitchFlag {
    // The id inside ties a row to the parsed command line, so it must differ from the other rows
    // and from the 5 of PART_SWITCH.
    platform::Switch sw;
    // A pointer to member lets one loop set whichever option the row names.
    bool State::*flag;
    // Not true in each row: OPT_PSEUDO starts as true, so "/P" has to give false.
    bool value;
};
static const SwitchFlag SWITCH_FLAGS[] = {
    {{"/D", platform::SwitchForm::WHOLE, 0}, &State::OPT_DEBUG, true},
    {{"/7", platform::SwitchForm::WHOLE, 1}, &State::OPT_71, true},
    {{"/8", platform::SwitchForm::WHOLE, 2}, &State::OPT_84, true},
    {{"/N", platform::SwitchForm::WHOLE, 3}, &State::OPT_NODATASIZE, true},
    {{"/P", platform::SwitchForm::WHOLE, 4}, &State::OPT_PSEUDO, false},
};
static_assert(std::size(SWITCH_FLAGS) == 5, "five switches");
// -p PART, as gpasm's: the part of a source that leaves it to the project
static const platform::Switch PART_SWITCH = {"-p", platform::SwitchForm::NEXT_VALUE, 5};

static const char *const USAGE[] = {
    "Usage: C5X_VASK input_file output_file [/7] [/8] [/N] [/P] [/D] [-p PART]",
    "       C5X_VASK --help | -h | --version",
};

static const char *const HELP[] = {
    "Translates a PIC16C5X Microchip source into a VASK source.",
    "",
    "  input_file   the Microchip source; .INP is appended to a name without a \".\"",
    "  output_file  the VASK source; .OUT is appended to a name without a \".\"",
    "  /7           PIC16C71 (wins over /8)",
    "  /8           PIC16C84",
    "  /N           no data-size suffixes such as .8",
    "  /P           no translation of pseudo-operations such as TSTF",
    "  /D           echo every line and trace the operand translation",
    "  -p PART      the part, as gpasm -p takes it (12f510, p12f510), for a source",
    "               that leaves it to the project: the header names it",
    "  -h, --help   this text;  --version: the version",
    "",
    "Switches count as parameters of their own, anywhere, in either letter case.",
    "Questions: a name that is missing or cannot be opened or created is asked",
    "for, \"Input filename (.INP):\" and \"Output filename (.OUT):\"; an empty",
    "answer ends the run. The output is never the input; it replaces an earlier",
    "file only when the run has finished.",
    "",
    "Exit status:",
    "  0  translated without errors, or an empty answer typed to a question",
    "  1  a wrong command line, or a failed read or write",
    "  2  translated, errors reported",
    "  3  nothing written: a named file could not be opened or created",
};

platform::ProgramTexts texts() { return platform::program_texts("C5X_VASK", USAGE, HELP, BANNER[0]); }

void write_usage_error(const std::string &message) { platform::write_usage_error(texts(), message); }

// Asks for a file until it opens, or until the answer is empty (false, with
// ABORT_RUN and its status). given: the name from the command line, tried
// first and shown in upper case; typed answers are shown as typed. open:
// opens a file, and refuses it with message when it cannot.
template <typename Open>
bool ask_file(State &S, std::string given, const char *question, const char *extension, const char *message,
              Open open, String255 &name) {
    // Decides the status of an empty answer: 0 when nothing was tried before it, 3 after a
    // refusal. The end of the console input gives 3 in both cases.
    bool failed = false;  // a name was tried and refused
    for (;;) {
        std::string typed;
        std::string shown;
        bool at_end = false;
        if (!given.empty()) {
            typed = given;
            shown = platform::upper_cased(given);
            given.clear();  // a retry asks
        } else {
            con_write(question);
            typed = con_readln(&at_end);
            shown = typed;
        }
        if (typed.empty()) {
            S.ABORT_RUN = true;
            S.ABORT_STATUS = at_end || failed ? 3 : 0;
            return false;
        }
        // Set before the attempt because success returns at once; the flag is read only on a later
        // pass.
        failed = true;
        std::string file = typed;
        // "prog" is shown as "prog.INP" and opened with the extension that extension_for picks;
        // "prog.asm" and device names stay as they are.
        if (typed.find('.') == std::string::npos && !platform::names_device(typed)) {
            file += platform::extension_for(typed, extension);
            shown += extension;
        }
        // Measured with the extension added, so a name that fitted when typed can still be refused
        // here.
        if (file.size() > platform::MAX_NAME_LENGTH) {
            con_writeln("Name too long");
            continue;
        }
        if (open(file)) {
            // Holds the text for display, which can differ in letter case from the name that was
            // opened.
            name = shown;
            return true;
        }
        con_writeln(message + shown);
    }
}

}  // namespace

void END_PROGRESS_ROW(State &S) {
    // Callable at any time: without an open row nothing is written. REPORT_ERROR relies on this to
    // start its text on a fresh line.
    if (!S.PROGRESS_ROW_OPEN) return;
    con_writeln("");
    S.PROGRESS_ROW_OPEN = false;
}

bool READ_COMMAND_LINE(State &S, const std::vector<std::string> &params, std::vector<std::string> &names,
                       int &status) {
    // Counters and abort fields only; the options keep what INIT_STATE gave them until a switch
    // below changes one.
    S.PROGRESS_COUNT = 0;
    S.SOURCE_LINES = 0;
    S.ERR_COUNT = 0;
    S.ABORT_RUN = false;
    S.ABORT_STATUS = 0;
    S.PROGRESS_ROW_OPEN = false;
    status = 0;

    // The parser takes a single table, so "-p" goes behind the flag rows: 5 + 1 = 6 entries. It
    // grows with SWITCH_FLAGS.
    platform::Switch table[std::size(SWITCH_FLAGS) + 1];
    for (size_t i = 0; i < std::size(SWITCH_FLAGS); ++i) table[i] = SWITCH_FLAGS[i].sw;
    table[std::size(SWITCH_FLAGS)] = PART_SWITCH;
    platform::CommandLine line;
    if (!platform::read_command_line(params, table, line)) {
        write_usage_error(platform::switch_error(line));
        status = 1;
        return false;
    }
    // The status is still 0 here, so an answered --help or --version ends the run as a success.
    if (platform::answer_help_or_version(line, texts())) return false;
    // Fewer than two names are no error, as OPEN_FILES asks for what is missing.
    if (line.names.size() > 2) {
        write_usage_error("one input and one output name, not " + std::to_string(line.names.size()) + " names");
        status = 1;
        return false;
    }
    if (const std::string too_long = platform::name_too_long(line); !too_long.empty()) {
        write_usage_error(too_long);
        status = 1;
        return false;
    }
    for (const SwitchFlag &sf : SWITCH_FLAGS)
        if (platform::find_switch(line, sf.sw.id)) S.*sf.flag = sf.value;
    if (const platform::SwitchUse *part = platform::find_switch(line, PART_SWITCH.id)) {
        // Set before the source is read ahead, which leaves a part given here in place. Null means
        // the text names no part that is taken, and the run ends before any file is opened.
        S.OPT_PART = S.PART = TAKEN_PART(S, part->value);  // "PIC" or "P" in front is taken too
        if (!S.PART) {
            write_usage_error("-p " + part->value + ": no part this run translates for");
            status = 1;
            return false;
        }
    }
    names = line.names;
    return true;
}

void OPEN_FILES(State &S, const std::vector<std::string> &names) {
    std::string input_file;
    auto open_input = [&S, &input_file](const std::string &name) {
        // Kept apart from INPUT_NAME, which holds the shown text: the comparison with the output
        // needs the name as opened. Each retry overwrites it, so the last one is the file in use.
        input_file = name;
        return S.INPUT.open_read(name);
    };
    if (!ask_file(S, !names.empty() ? names[0] : std::string(), "Input filename (.INP):  ", ".INP", "Cannot open ",
                  open_input, S.INPUT_NAME))
        return;
    // the output may never be the input itself: that would destroy the source
    auto create_output = [&S, &input_file](const std::string &name) {
        // The comparison must stand first: && then skips create for the input file. The refusal
        // reads "Cannot create" and the question is asked again.
        return !platform::same_file(name, input_file) && S.OUTPUT.create(name);
    };
    if (!ask_file(S, names.size() >= 2 ? names[1] : std::string(), "Output filename (.OUT): ", ".OUT",
                  "Cannot create ", create_output, S.OUTPUT_NAME)) {
        // The input is already open at this point, so giving up on the output has to close it.
        S.INPUT.close();
        return;
    }
    con_writeln("Input filename:  " + S.INPUT_NAME.str());
    con_writeln("Output filename: " + S.OUTPUT_NAME.str());
}

int RUN_PROGRAM(State &S, const std::vector<std::string> &params) {
    INIT_STATE(S);
    int status = 0;
    std::vector<std::string> names;
    if (!READ_COMMAND_LINE(S, params, names, status)) return status;
    // Printed only now, so that help, version and usage errors appear without the banner.
    for (const char *line : BANNER) con_writeln(line);
    OPEN_FILES(S, names);
    if (S.ABORT_RUN) return S.ABORT_STATUS;

    TRANSLATE_LINE(S);
    con_writeln("");
    con_writeln("Source lines: " + std::to_string(S.SOURCE_LINES) + "   Errors: " + std::to_string(S.ERR_COUNT));
    if (!S.INPUT.close()) con_writeln("Cannot close input");
    if (!S.OUTPUT.close()) con_writeln("Cannot close output");
    // Tells whether errors were reported, not how many: 1 and 300 both give 2.
    return S.ERR_COUNT != 0 ? 2 : 0;
}

}  // namespace c5x_vask
