// The program shell: banner, command line and file-name questions, the run
// summary, and the small routines that keep the console tidy and close files.
#include <string>

#include "vask.h"

namespace vask {

namespace {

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

// Removes the first occurrence of a switch from the command text; tells
// whether it was there.
bool take_switch(String255 &text, const char *sw) {
    int at = text.find(sw);
    if (at == 0) return false;
    text.erase(at, 2);
    return true;
}

// Upper case, and the default extension when the name has no "." at all.
void complete_name(String255 &name, const char *extension) {
    UPPER_CASE(name);
    if (name.find('.') == 0) name.append(extension);
}

// Opens the source; gives the final input name (empty after an empty answer).
String255 open_input(String255 name) {
    bool use_given = !name.empty();
    for (;;) {
        if (!use_given) {
            platform::con_write("Input filename (.INP):  ");
            name = platform::con_readln();
        }
        use_given = false;
        if (name.empty()) {
            ST.ABORT_RUN = true;
            return name;
        }
        complete_name(name, ".INP");
        if (ST.SOURCE_FILE.open_read(name.str())) break;
        platform::con_writeln("Cannot open " + name.str());
    }
    return name;
}

void create_output(String255 name, const String255 &input_name) {
    bool use_given = !name.empty();
    for (;;) {
        if (!use_given) {
            platform::con_write("Output filename (.OUT): ");
            name = platform::con_readln();
        }
        use_given = false;
        if (name.empty()) {
            ST.SOURCE_FILE.close();
            ST.ABORT_RUN = true;
            return;
        }
        complete_name(name, ".OUT");
        // The input file is never overwritten, whatever the name looks like.
        if (name == input_name || platform::same_file(name.str(), input_name.str())) {
            platform::con_writeln("Cannot create " + name.str());
            continue;
        }
        if (ST.OUTPUT_FILE.create(name.str())) break;
        platform::con_writeln("Cannot create " + name.str());
    }
    platform::con_writeln("Input filename:  " + input_name.str());
    platform::con_writeln("Output filename: " + name.str());
}

}  // namespace

void TRIM_BLANKS(String255 &s) {
    while (!s.empty() && (is_blank_char(s.at(1)) || is_blank_char(s.at(s.length())))) {
        if (is_blank_char(s.at(1))) s.erase(1, 1);
        if (!s.empty() && is_blank_char(s.at(s.length()))) s.erase(s.length(), 1);
    }
}

void UPPER_CASE(String255 &s) { platform::upper_case(s); }

void END_PROGRESS_ROW() {
    if (ST.PROGRESS_ROW_OPEN) platform::con_writeln("");
    ST.PROGRESS_ROW_OPEN = false;
}

void CLOSE_INSERT() {
    ST.INSERT_OPEN = false;
    if (!ST.INSERT_FILE.close()) platform::con_writeln("Cannot close insert");
}

void CLOSE_FILES() {
    if (!ST.SOURCE_FILE.close()) platform::con_writeln("Cannot close input");
    if (ST.OUTPUT_FILE.is_open()) OUT_PENDING();
    if (!ST.OUTPUT_FILE.close()) platform::con_writeln("Cannot close output");
    if (ST.INSERT_OPEN) CLOSE_INSERT();
}

void READ_COMMAND_LINE(const std::vector<std::string> &params) {
    INIT_STATE();

    // One text of all parameters, upper case, a blank behind each and one more.
    std::string joined;
    for (const std::string &p : params) joined += p + " ";
    String255 text(joined);
    UPPER_CASE(text);
    text.append(' ');

    // Switches count wherever they stand, even inside a name.
    ST.OPT_DEBUG = take_switch(text, "/D");
    ST.OPT_INSERT = take_switch(text, "/I");
    TRIM_BLANKS(text);

    String255 input_name;
    String255 output_name;
    int blank = text.find(' ');
    if (blank != 0) {
        input_name = text.copy(1, blank - 1);
        output_name = text.copy(blank + 1, text.length());
        TRIM_BLANKS(output_name);
    } else {
        input_name = text;
        output_name = text;
        int dot = output_name.find('.');
        if (dot != 0) output_name.set_length(dot - 1);
    }

    String255 final_input = open_input(input_name);
    if (ST.ABORT_RUN) return;
    create_output(output_name, final_input);
}

int RUN_VASK_C5X(const std::vector<std::string> &params) {
    for (const char *line : BANNER) platform::con_writeln(line);
    READ_COMMAND_LINE(params);
    if (ST.ABORT_RUN) return 0;
    TRANSLATE_LINE();
    END_PROGRESS_ROW();
    platform::con_writeln("Source lines: " + std::to_string(ST.SOURCE_LINES) +
                          "   Errors: " + std::to_string(ST.ERR_COUNT));
    CLOSE_FILES();
    return ST.ERR_COUNT != 0 ? 2 : 0;
}

}  // namespace vask
