#include "shell.h"

#include <iterator>
#include <string>

#include "driver.h"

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

// The command-line switches, taken in this order.
struct Switch {
    const char *text;    // slash and letter
    bool State::*flag;   // the option it sets
    bool value;          // the value it gives the option
};
static const Switch SWITCHES[] = {
    // switch flag                  value
    {"/D", &State::OPT_DEBUG, true},
    {"/7", &State::OPT_71, true},
    {"/8", &State::OPT_84, true},
    {"/N", &State::OPT_NODATASIZE, true},
    {"/P", &State::OPT_PSEUDO, false},
};
static_assert(std::size(SWITCHES) == 5, "five switches");

// Takes a switch out of the command line (its first occurrence, with a blank
// behind or in front of it); the blanks stay. True when it was there.
bool take_switch(String255 &text, const std::string &sw) {
    int at = text.find(sw + " ");
    if (at == 0) {
        at = text.find(" " + sw);
        if (at != 0) ++at;
    }
    if (at == 0) return false;
    text.erase(at, static_cast<int>(sw.size()));
    return true;
}

// Asks for a file until it opens, or until the answer is empty (false).
// given: the name from the command line, tried first. open: opens a name,
// and refuses it with message when it cannot.
template <typename Open>
bool ask_file(String80 &given, const char *question, const char *extension, const char *message, Open open,
              String80 &name) {
    for (;;) {
        String80 answer;
        if (!given.empty()) {
            answer = given;
            given.clear();  // a retry asks
        } else {
            con_write(question);
            answer = con_readln();
        }
        if (answer.empty()) return false;
        if (answer.find('.') == 0) answer.append(extension);
        if (open(answer.str())) {
            name = answer;
            return true;
        }
        con_writeln(message + answer.str());
    }
}

}  // namespace

void END_PROGRESS_ROW(State &S) {
    if (!S.PROGRESS_ROW_OPEN) return;
    con_writeln("");
    S.PROGRESS_ROW_OPEN = false;
}

void READ_COMMAND_LINE(State &S, const std::vector<std::string> &params) {
    S.PROGRESS_COUNT = 0;
    S.SOURCE_LINES = 0;
    S.ERR_COUNT = 0;
    S.ABORT_RUN = false;
    S.PROGRESS_ROW_OPEN = false;

    String255 &text = S.COMMAND_LINE;
    text.clear();
    for (const std::string &p : params) {
        text.append(p);
        text.append(' ');
    }
    platform::upper_case(text);
    text.append(' ');

    for (const Switch &sw : SWITCHES)
        if (take_switch(text, sw.text)) S.*sw.flag = sw.value;

    // blanks (not tabs) off both ends
    while (!text.empty()) {
        if (text.at(1) == ' ')
            text.erase(1, 1);
        else if (text.at(text.length()) == ' ')
            text.set_length(text.length() - 1);
        else
            break;
    }

    String80 input_name, output_name;
    const int blank = text.find(' ');
    if (blank != 0) {
        input_name = text.copy(1, blank - 1);
        int rest = blank;
        while (text.at(rest) == ' ') ++rest;
        output_name = text.copy(rest, text.length());
    } else {
        input_name = text;
    }

    auto open_input = [&S](const std::string &name) { return S.INPUT.open_read(name); };
    if (!ask_file(input_name, "Input filename (.INP):  ", ".INP", "Cannot open ", open_input, S.INPUT_NAME)) {
        S.ABORT_RUN = true;
        return;
    }
    // the output may never be the input itself: that would destroy the source
    auto create_output = [&S](const std::string &name) {
        return !platform::same_file(name, S.INPUT_NAME.str()) && S.OUTPUT.create(name);
    };
    if (!ask_file(output_name, "Output filename (.OUT): ", ".OUT", "Cannot create ", create_output, S.OUTPUT_NAME)) {
        S.INPUT.close();
        S.ABORT_RUN = true;
        return;
    }
    con_writeln("Input filename:  " + S.INPUT_NAME.str());
    con_writeln("Output filename: " + S.OUTPUT_NAME.str());
}

int RUN_PROGRAM(State &S, const std::vector<std::string> &params) {
    INIT_STATE(S);
    for (const char *line : BANNER) con_writeln(line);
    READ_COMMAND_LINE(S, params);
    if (S.ABORT_RUN) return 0;

    TRANSLATE_LINE(S);
    con_writeln("");
    con_writeln("Source lines: " + std::to_string(S.SOURCE_LINES) + "   Errors: " + std::to_string(S.ERR_COUNT));
    if (!S.INPUT.close()) con_writeln("Cannot close input");
    if (!S.OUTPUT.close()) con_writeln("Cannot close output");
    return S.ERR_COUNT != 0 ? 2 : 0;
}

}  // namespace c5x_vask
