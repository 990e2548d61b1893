// DIS_C5X shell: the command line, the six questions, the fatal errors and
// the order of a run.
#include <cstdio>
#include <cstdlib>

#include "dis.h"

namespace dis {

using platform::con_readln;
using platform::con_write;
using platform::con_writeln;

namespace {

const char *const BANNER = "PIC16C54/55/56/57 VASK DISASSEMBLER   1.0   24-XII-1993";

// Fatal messages: code, text behind "FATAL: ", whether FILE_NAME follows.
// A code without a message is written as its number.
struct FatalMessage {
    int code;
    const char *text;
    bool file_name;
};
static const FatalMessage FATAL_MESSAGES[] = {
    {1, "Unknown symbol table", false},
    {2, "Area tree truncated", false},
    {4, "Cannot open ", true},
    {5, "Error to create ", true},
    {7, "Cannot reset source", false},
    {9, "Empty command line", false},
    {10, "Intel HEX ", true},  // the line and what is wrong with it follow
    {11, "", false},            // the names file, its line and what is wrong follow
    {12, "Cannot open names file ", false},
};
static_assert(sizeof(FATAL_MESSAGES) / sizeof(FATAL_MESSAGES[0]) == 9, "nine fatal codes have a message");

const FatalMessage *fatal_message(int code) {
    for (const FatalMessage &m : FATAL_MESSAGES)
        if (m.code == code) return &m;
    return nullptr;
}

// The help lines written after the questions.
static const char *const HELP_LINES[] = {
    "Command line options:",
    "  /C:71,N,N,0,Y - command line entries: 71, N, N, 0, Y",
    "  name/L        - generate listing file name.LST (else name.ASM)",
    "  name/O        - other output file name.ASM",
};

bool is_name_char(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '#': case '$': case '-': case ':': case '@': case '\\': case '_':
        return true;
    default:
        return false;
    }
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The file name behind a switch such as "/N:", up to the next blank.
std::string switch_file(const char *option) {
    int at = S.LINE.find(option);
    if (!at) return "";
    int pos = at + 3;
    int start = pos;
    while (pos <= S.LINE.length() && !is_blank(S.LINE.at(pos)) && S.LINE.at(pos) != '\r') ++pos;
    return S.LINE.copy(start, pos - start);
}

// /N:file reads the names file; without it, name.NAM beside the image is read
// when it is there. /W:file writes the names of the run.
void read_names_switches() {
    S.names.write_file = switch_file("/W:");
    std::string names = switch_file("/N:");
    bool given = !names.empty();
    if (!given) names = S.IMAGE_NAME.copy(1, S.IMAGE_NAME.length() - 3) + "NAM";
    if (!S.names.write_file.empty() && platform::same_file(S.names.write_file, names)) {
        S.FILE_NAME = S.names.write_file;
        FATAL(5);  // the names file read is never written over
    }
    READ_NAMES_FILE(names, given);
}

// The name written in front of the option whose "/" stands at pos.
std::string name_in_front_of(int pos) {
    const String255 &line = S.LINE;
    // step over one-letter options written directly in front, such as "/D"
    while (line.at(pos) == '/' && pos > 2) {
        if (line.at(pos - 2) == '/') --pos;
        --pos;
    }
    int count = 0;
    while (pos >= 1 && !is_blank(line.at(pos))) {
        ++count;
        --pos;
    }
    return line.copy(pos + 1, count);
}

std::string with_extension(const std::string &name, const char *extension) {
    if (!name.empty() && name.back() == ':') return name;  // a device name stays as it is
    return name + extension;
}

void read_entries(int pos) {
    S.ENTRY_INDEX = 1;
    int number = 1;
    int start = pos;
    int length = 0;
    for (;;) {
        if (pos > S.LINE.length()) return;
        char c = S.LINE.at(pos);
        ++pos;
        if (c == ',') {
            S.ENTRIES[number] = S.LINE.copy(start, length);
            start = pos;
            length = 0;
            if (number < 10) ++number;
        } else if (c >= '!' && c <= '~') {
            ++length;
        } else {
            S.ENTRIES[number] = S.LINE.copy(start, length);
            return;
        }
    }
}

// Asks one question until the answer (or its default) passes the check.
// check returns false for an answer to ask again.
template <typename Check>
void ask(const char *question, const char *default_answer, Check check) {
    for (;;) {
        con_write(question);
        ASK_ANSWER();
        if (S.LINE.empty()) S.LINE = default_answer;
        if (check()) return;
    }
}

// Questions 2 and 3: the whole answer must be Y or N once its first character is upper case.
bool yes_no(bool &yes) {
    S.LINE[1] = platform::upcase(S.LINE[1]);
    if (S.LINE == "Y") {
        yes = true;
        return true;
    }
    if (S.LINE == "N") {
        yes = false;
        return true;
    }
    return false;
}

}  // namespace

void CLOSE_FILES() {
    if (S.image_open) {
        S.image_open = false;
        if (!S.image.close()) con_writeln("Error: I");
    }
    if (S.output_open) {
        S.output_open = false;
        if (!S.output.close()) con_writeln("Error: O");
    }
}

void FATAL(int code) { FATAL(code, ""); }

void FATAL(int code, const std::string &detail) {
    con_writeln("");
    const FatalMessage *m = fatal_message(code);
    std::string message = m ? m->text : std::to_string(code);
    if (m && m->file_name) message += S.FILE_NAME.str();
    con_writeln("FATAL: " + message + detail);
    CLOSE_FILES();
    std::exit(FATAL_STATUS);
}

void READ_COMMAND_LINE(const std::vector<std::string> &params) {
    S.ENTRY_INDEX = 0;
    S.image_open = false;
    S.output_open = false;
    S.FILE_NAME.clear();

    std::string text;
    for (const std::string &p : params) text += p + " ";
    S.LINE = " " + text + "\r\n";
    platform::upper_case(S.LINE);
    if (S.LINE.length() < 4) FATAL(9);

    // the image name: an extension typed by the user is ignored
    int pos = 1;
    while (is_blank(S.LINE.at(pos))) ++pos;
    int first = pos;
    while (is_name_char(S.LINE.at(pos))) ++pos;
    // a typed .HEX is kept: the file is read as Intel HEX
    const char *extension = ".BIN";
    if (S.LINE.copy(pos, 4) == ".HEX" && !is_name_char(S.LINE.at(pos + 4)) && S.LINE.at(pos + 4) != '.')
        extension = ".HEX";
    S.FILE_NAME = S.LINE.copy(first, pos - first) + extension;
    if (!S.image.open_read(S.FILE_NAME.str())) FATAL(4);
    S.image_open = true;
    LOAD_IMAGE();
    read_names_switches();

    std::string output_name;
    if (int at = S.LINE.find("/L")) {
        S.OPT_LISTING = true;
        output_name = with_extension(name_in_front_of(at), ".LST");
    } else if (int at_o = S.LINE.find("/O")) {
        S.OPT_LISTING = false;
        output_name = with_extension(name_in_front_of(at_o), ".ASM");
    } else {
        S.OPT_LISTING = false;
        output_name = S.FILE_NAME.copy(1, S.FILE_NAME.length() - 3) + "ASM";
    }
    S.FILE_NAME = output_name;
    if (!S.output.create(S.FILE_NAME.str())) FATAL(5);
    S.output_open = true;

    S.OPT_DEBUG = S.LINE.find("/D") != 0;

    for (int i = 1; i <= 10; ++i) S.ENTRIES[i].clear();
    if (int at_c = S.LINE.find("/C:")) read_entries(at_c + 3);

    if (S.OPT_DEBUG) {
        for (int i = 1; i <= 10; ++i) {
            char number[4];
            std::snprintf(number, sizeof number, "%2d", i);
            con_writeln(std::string(number) + ": " + S.ENTRIES[i].str());
        }
    }
}

void ASK_ANSWER() {
    if (S.ENTRY_INDEX != 0) {
        String15 entry;
        if (S.ENTRY_INDEX <= 10) entry = S.ENTRIES[S.ENTRY_INDEX];
        ++S.ENTRY_INDEX;
        if (!entry.empty()) {
            S.LINE = entry;
            con_writeln(entry);
            return;
        }
    }
    S.LINE = con_readln();
}

void READ_HEX_ADDRESS(uint32_t &address) {
    for (;;) {
        String255 before = S.LINE;
        ASK_ANSWER();
        String60 answer = S.LINE;
        S.LINE = before;

        address = 0;
        std::string digits = answer.str();
        if (digits.size() % 2 != 0) digits.insert(digits.begin(), '0');
        bool valid = true;
        if (digits.size() >= 2 && digits.size() <= 8) {
            // two characters (one byte) at a time, the last pair the lowest byte
            for (char c : digits) {
                c = platform::upcase(c);
                int digit = 0;
                if (c >= '0' && c <= '9') {
                    digit = c - '0';
                } else if (c >= 'A' && c <= 'F') {
                    digit = c - 'A' + 10;
                } else {
                    valid = false;
                }
                address = address * 16 + static_cast<uint32_t>(digit);
            }
        } else {
            address = 0;  // empty, or 9 characters and more
        }
        if (valid) return;
        con_write("Error, reenter: ");
    }
}

void ASK_QUESTIONS() {
    S.PROC_NAME = "PIC16C5X";
    S.DATA_SIZE = true;
    S.MAC_INSTR = true;

    ask("Your choice (54=PIC16C54, 55=PIC16C55, 56=PIC16C56, 57=PIC16C57): ", "57", [] {
        if (S.LINE != "54" && S.LINE != "55" && S.LINE != "56" && S.LINE != "57") return false;
        S.PROC_NUMBER = (S.LINE.at(1) - '0') * 10 + (S.LINE.at(2) - '0');
        S.PROC_SET = "C" + S.LINE.str();
        return true;
    });
    ask("Without data size extensions like .8 ? (Y/N=return) ", "N", [] {
        bool without = false;
        if (!yes_no(without)) return false;
        S.DATA_SIZE = !without;
        S.PROC_SET += without ? ",NODATASIZE" : ",DATASIZE";
        return true;
    });
    ask("Without macro instructions ? (Y/N=return) ", "N", [] {
        bool without = false;
        if (!yes_no(without)) return false;
        S.MAC_INSTR = !without;
        S.PROC_SET += without ? ",NOMACINSTR" : ",MACINSTR";
        return true;
    });

    CREATE_SYMBOL_TABLES();

    con_write("Start address (0=return): 16'");
    READ_HEX_ADDRESS(S.START_ADDR);

    ask("Disassemble as debugger in one pass ? (Y/N=return) ", "N", [] {
        S.ONE_PASS = S.LINE.at(1) == 'Y';
        return true;
    });
    if (S.ONE_PASS) {
        con_writeln("Disassemble in one pass. No symbol list. No addresses.");
        S.NO_AREAS = true;
        S.scratch = SymbolRecord();
    } else {
        ask("Detect program and data areas ? (Y/N=return) ", "N", [] {
            S.NO_AREAS = S.LINE.at(1) != 'Y';
            return true;
        });
        con_writeln(S.NO_AREAS ? "Do not detect program and data areas." : "Program area must be in the beginning.");
    }
}

int RUN_PROGRAM(const std::vector<std::string> &params) {
    INIT_STATE();
    READ_COMMAND_LINE(params);

    con_writeln(BANNER);
    std::string banner_line = std::string(S.OPT_LISTING ? "\t\t\t" : "") + "; " + BANNER;
    S.output.writeln(banner_line);
    S.output.writeln("");

    ASK_QUESTIONS();
    for (const char *help : HELP_LINES) con_writeln(help);
    PLACE_IMAGE();
    CHECK_NAMES();
    WRITE_HEADER();
    RUN_PASSES();
    CLOSE_FILES();
    return 0;
}

}  // namespace dis
