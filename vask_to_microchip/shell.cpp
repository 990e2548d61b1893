// The program shell: banner, command line and file-name questions, the run
// summary, and the small routines that keep the console tidy and close files.
#include <string>

#include "command_line.h"
#include "diagnostic.h"
#include "names.h"
#include "output_file.h"
#include "vask.h"

namespace vask {

namespace {

// The first row does double duty: texts() hands it to the platform as the version text, while
// RUN_VASK_C5X prints the whole array.
const char *const BANNER[] = {
    "VASK_C5X   1.0   20-XII-1993",
    "Translates a PIC16C5X VASK source to a PIC16C5X Microchip source.",
    "Supported processors: PIC16C54/55/56/57, and compatibles.",
    "                      PIC16C71, PIC16C84.",
    "No translation for lines starting with backslash (\"\\text\" -> \"text\").",
    "Options: /I - include and translate insert file (.INS).",
    "VASK_C5X input_file [output_file] [/I]",
};
static_assert(sizeof(BANNER) / sizeof(BANNER[0]) == 7, "the banner has seven lines");

bool is_blank_char(char c) { return c == ' ' || c == '\t'; }

// The switches: text and form, the option each sets.
struct SwitchFlag {
    platform::Switch sw;
    // Pointer to member, so READ_COMMAND_LINE can set the option in ST from a table row without a
    // case for each switch.
    bool VaskState::*flag;
};
// The last number of each switch is its id, by which find_switch looks up a use after parsing. The
// ids 0 to 2 here and 3 in PART_SWITCH must stay distinct.
const SwitchFlag SWITCH_FLAGS[] = {
    {{"/I", platform::SwitchForm::WHOLE, 0}, &VaskState::OPT_INSERT},
    {{"/D", platform::SwitchForm::WHOLE, 1}, &VaskState::OPT_DEBUG},
    {{"/G", platform::SwitchForm::WHOLE, 2}, &VaskState::OPT_GPASM},
};
constexpr size_t SWITCH_COUNT = sizeof(SWITCH_FLAGS) / sizeof(SWITCH_FLAGS[0]);
// -p PART, as gpasm's: the part of the output, whatever .PROCSET says
const platform::Switch PART_SWITCH = {"-p", platform::SwitchForm::NEXT_VALUE, 3};

const char *const USAGE[] = {
    "Usage: VASK_C5X input_file [output_file] [/I] [/G] [/D] [-p PART]",
    "       VASK_C5X --help | -h | --version",
};

const char *const HELP[] = {
    "Translates a PIC16C5X VASK source into a Microchip source.",
    "",
    "  input_file   the VASK source; .INP is appended to a name without a \".\"",
    "  output_file  the Microchip source; .OUT is appended to a name without a \".\";",
    "               without it: the input name up to its first \".\", and .OUT",
    "  /I           read the insert files named by .INS and translate them in place",
    "  /G           write the Microchip source for gpasm",
    "  /D           echo every source line instead of the progress stars",
    "  -p PART      the part, as gpasm -p takes it (12f510, p12f510): LIST P= names it",
    "  -h, --help   this text;  --version: the version",
    "",
    "Switches count as parameters of their own, in either letter case.",
    "Questions: a name that is missing or cannot be opened or created is asked",
    "for, \"Input filename (.INP):\" and \"Output filename (.OUT):\"; an empty",
    "answer ends the run. The output is never the input or an insert file; it",
    "replaces an earlier file only when the run has finished.",
    "",
    "Exit status:",
    "  0  translated without errors, or an empty answer typed to a question",
    "  1  a wrong command line, or a failed read or write",
    "  2  translated, errors reported",
    "  3  nothing written: a named file could not be opened or created",
    "  4  a fatal error (an insert file that cannot be opened, nested inserts)",
};

platform::ProgramTexts texts() { return platform::program_texts("VASK_C5X", USAGE, HELP, BANNER[0]); }

void write_usage_error(const std::string &message) { platform::write_usage_error(texts(), message); }

// A name as the program shows it: upper case, and the default extension when
// the name has no "." at all; file is the name of the file meant, in the
// letter case typed. A device such as /dev/null is taken as it is.
void complete_name(const std::string &typed, const char *extension, String255 &shown, std::string &file) {
    // The dot is looked for in the whole text typed. "prog" with ".INP" is shown as PROG.INP, and
    // file gets the extension that extension_for picks for the typed letters; "prog.src" stays as
    // it is in file and is shown as PROG.SRC.
    bool add = typed.find('.') == std::string::npos && !platform::names_device(typed);
    file = add ? typed + platform::extension_for(typed, extension) : typed;
    shown = platform::upper_cased(add ? typed + extension : typed);
}

// One answer to a file-name question: the given name once (it is then
// cleared), else a line typed. Sets ABORT_RUN (and its status) and returns
// false on an empty answer.
bool next_name(std::string &given, bool failed_before, const char *question, std::string &typed) {
    bool at_end = false;
    if (!given.empty()) {
        typed = given;
        // Clearing the name makes the caller's next pass ask a question; otherwise a name that
        // cannot be opened would be tried again without end.
        given.clear();
    } else {
        platform::con_write(question);
        typed = platform::con_readln(&at_end);
    }
    if (!typed.empty()) return true;
    ST.ABORT_RUN = true;
    // Status 0 is left for an empty line typed at a question before any name has failed. The end
    // of the console input, or an earlier failure, gives 3.
    ST.ABORT_STATUS = at_end || failed_before ? 3 : 0;
    return false;
}

// Opens the source; gives the name shown for it.
String255 open_input(std::string given, std::string &file) {
    // Remembers across passes that some name failed, so that giving up afterwards ends with status
    // 3 instead of 0.
    bool failed = false;
    String255 shown;
    for (;;) {
        std::string typed;
        // After giving up, the returned name may be empty or the last one that failed, so the
        // caller has to look at ABORT_RUN before using it.
        if (!next_name(given, failed, "Input filename (.INP):  ", typed)) return shown;
        complete_name(typed, ".INP", shown, file);
        // Measured after the extension is added, since that can push a name over the limit.
        if (file.size() > platform::MAX_NAME_LENGTH) {
            platform::con_writeln("Name too long");
        } else if (ST.SOURCE_FILE.open_read(file)) {
            ST.SOURCE_PATH = file;
            return shown;
        } else {
            platform::con_writeln("Cannot open " + shown.str());
        }
        failed = true;
    }
}

void create_output(std::string given, const String255 &input_shown, const std::string &input_file) {
    bool failed = false;
    String255 shown;
    std::string file;
    for (;;) {
        std::string typed;
        if (!next_name(given, failed, "Output filename (.OUT): ", typed)) {
            // The source is already open here, and RUN_VASK_C5X returns on ABORT_RUN without
            // calling CLOSE_FILES, so it is closed at this point.
            ST.SOURCE_FILE.close();
            return;
        }
        // Set before the checks, so that each way back to the top of the loop counts as a failure;
        // a successful create leaves the loop and never reads it.
        failed = true;
        complete_name(typed, ".OUT", shown, file);
        if (file.size() > platform::MAX_NAME_LENGTH) {
            platform::con_writeln("Name too long");
            continue;
        }
        // The input file is never overwritten, whatever the name looks like.
        if (shown == input_shown || platform::same_file(file, input_file)) {
            // The upper-case names are compared as well as the files, so "prog.txt" is refused
            // beside "PROG.TXT" even where the two would be different files.
            platform::con_writeln("Cannot create " + shown.str());
            continue;
        }
        if (ST.OUTPUT_FILE.create(file)) break;
        platform::con_writeln("Cannot create " + shown.str());
    }
    ST.OUTPUT_PATH = file;
    platform::con_writeln("Input filename:  " + input_shown.str());
    platform::con_writeln("Output filename: " + shown.str());
}

}  // namespace

void TRIM_BLANKS(Line &s) {
    // Each pass takes at most one blank from either end: "  A " becomes " A", then "A". A text of
    // blanks alone ends up empty.
    while (!s.empty() && (is_blank_char(s.at(1)) || is_blank_char(s.at(s.length())))) {
        if (is_blank_char(s.at(1))) s.erase(1, 1);
        // Tested for empty again because the line above may have removed the only character,
        // leaving no last position to read.
        if (!s.empty() && is_blank_char(s.at(s.length()))) s.erase(s.length(), 1);
    }
}

void END_PROGRESS_ROW() {
    // The flag is set by READ_LINE when it prints a star, so a call with no row open prints
    // nothing.
    if (ST.PROGRESS_ROW_OPEN) platform::con_writeln("");
    ST.PROGRESS_ROW_OPEN = false;
}

void CLOSE_INSERT() {
    // READ_LINE tests this flag again right after calling here, and so goes on with the source
    // file in the same call.
    ST.INSERT_OPEN = false;
    if (!ST.INSERT_FILE.close()) platform::con_writeln("Cannot close insert");
}

void ABANDON_FILES() {
    ST.OUTPUT_FILE.discard();
    ST.SOURCE_FILE.close();
    if (ST.INSERT_OPEN) CLOSE_INSERT();
}

void CLOSE_FILES() {
    if (!ST.SOURCE_FILE.close()) platform::con_writeln("Cannot close input");
    // Text of an unfinished last line has to be written before the file is closed.
    if (ST.OUTPUT_FILE.is_open()) OUT_PENDING();
    if (!ST.OUTPUT_FILE.close()) platform::con_writeln("Cannot close output");
    if (ST.INSERT_OPEN) CLOSE_INSERT();
}

bool READ_COMMAND_LINE(const std::vector<std::string> &params, std::vector<std::string> &names, int &status) {
    // Must come first: it resets ST, and would wipe the options set further down.
    INIT_STATE();
    status = 0;

    platform::Switch table[SWITCH_COUNT + 1];
    for (size_t i = 0; i < SWITCH_COUNT; ++i) table[i] = SWITCH_FLAGS[i].sw;
    table[SWITCH_COUNT] = PART_SWITCH;
    platform::CommandLine line;
    if (!platform::read_command_line(params, table, line)) {
        write_usage_error(platform::switch_error(line));
        status = 1;
        return false;
    }
    // Status is still 0 here, so a false return means success for help and version. Standing
    // before the count of names, this also answers when too many are given.
    if (platform::answer_help_or_version(line, texts())) return false;
    if (line.names.size() > 2) {
        write_usage_error("one input and one output name, not " + std::to_string(line.names.size()) + " names");
        status = 1;
        return false;
    }
    for (const SwitchFlag &sf : SWITCH_FLAGS)
        if (platform::find_switch(line, sf.sw.id)) ST.*sf.flag = true;
    if (const platform::SwitchUse *part = platform::find_switch(line, PART_SWITCH.id)) {
        // A null OPT_PART stands for no -p at all, so an unknown part has to end the run here.
        ST.OPT_PART = parts::find_part(part->value);
        if (!ST.OPT_PART) {
            write_usage_error("-p " + part->value + ": no part of the table of parts");
            status = 1;
            return false;
        }
    }
    if (const std::string too_long = platform::name_too_long(line); !too_long.empty()) {
        write_usage_error(too_long);
        status = 1;
        return false;
    }
    names = line.names;
    return true;
}

void OPEN_FILES(const std::vector<std::string> &names) {
    // With no names both strings are empty and both questions are asked. With "prog.v2.inp" alone
    // the output name is "prog", shown as PROG.OUT; an input name typed later at the question does
    // not change it.
    std::string input_name = !names.empty() ? names[0] : std::string();
    // with one name the output is named after it, up to its first "."
    std::string output_name = names.size() >= 2 ? names[1] : input_name.substr(0, input_name.find('.'));
    std::string input_file;
    String255 input_shown = open_input(input_name, input_file);
    if (!ST.ABORT_RUN) create_output(output_name, input_shown, input_file);
}

int RUN_VASK_C5X(const std::vector<std::string> &params) {
    int status = 0;
    std::vector<std::string> names;
    // Comes before the banner, so help, version and usage errors appear without it.
    if (!READ_COMMAND_LINE(params, names, status)) return status;
    for (const char *line : BANNER) platform::con_writeln(line);
    OPEN_FILES(names);
    if (ST.ABORT_RUN) return ST.ABORT_STATUS;
    // Called once for the whole source: the line and error totals are printed straight after it.
    TRANSLATE_LINE();
    END_PROGRESS_ROW();
    platform::con_writeln("Source lines: " + std::to_string(ST.SOURCE_LINES) +
                          "   Errors: " + std::to_string(ST.ERR_COUNT));
    CLOSE_FILES();
    // Only reported errors count here; an abandoned run has already returned its own status above.
    return ST.ERR_COUNT != 0 ? 2 : 0;
}

}  // namespace vask
