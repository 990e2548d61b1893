// DIS_C5X's fatal errors and notes, from one table: code, console text, the
// file the standard-error line names, message and cause. The console shows
// "FATAL: " and the console text; standard error gets FILE: error N: message.
#include <cstdlib>
#include <iterator>

#include "diagnostic.h"
#include "dis.h"

namespace dis {

namespace {

const char *const PROGRAM_NAME = "DIS_C5X";

// The file a diagnostic names: the image as found on the disk, or the name
// as the program built it while no file stands behind it yet; the program's
// own name when there is neither.
std::string named_file(DiagnosticFile which) {
    std::string name;
    switch (which) {
    case IMAGE_FILE:
        name = S.image.path().empty() ? S.FILE_NAME.str() : S.image.path();
        break;
    case FILE_NAME_FILE:
        name = S.FILE_NAME.str();
        break;
    case NO_FILE:
        break;
    }
    return name.empty() ? PROGRAM_NAME : name;
}

}  // namespace

// code  console text (behind "FATAL: ")  FILE_NAME follows  file named  message  cause  exit status
const Diagnostic DIAGNOSTICS[] = {
    {1, "Unknown symbol table", false, IMAGE_FILE, "unknown symbol table",
     "a label of a kind the disassembler does not know (a fault of DIS_C5X itself)", FATAL_STATUS},
    {2, "Area tree truncated", false, IMAGE_FILE, "area tree truncated",
     "pass 2 reached an address behind the last program or data area found", FATAL_STATUS},
    {4, "Cannot open ", true, FILE_NAME_FILE, "cannot open the image",
     "the image file (name.BIN) does not exist or cannot be read", NO_FILE_STATUS},
    {5, "Error to create ", true, FILE_NAME_FILE, "cannot create the output file",
     "the output file (.ASM or .LST) or the names file of /W: cannot be created or written (a missing folder, no permission to write, a full disk), or it is another file of the run (the image, the names file read, the output): the message names both", NO_FILE_STATUS},
    {7, "Cannot reset source", false, IMAGE_FILE, "cannot read the image again for pass 2",
     "the image file cannot be read from its beginning again", FATAL_STATUS},
    {9, "Empty command line", false, NO_FILE, "no image named",
     "DIS_C5X was started without any parameter (the usage follows)", USAGE_STATUS},
    {10, "Intel HEX ", true, FILE_NAME_FILE, "bad Intel HEX record",
     "a record of a .HEX image that is not valid Intel HEX: the line and what is wrong follow the message", FATAL_STATUS},
    {11, "FILE line N: what is wrong", false, NO_FILE, "what is wrong",
     "a line of the names file that is malformed, names an address outside the image, a name that is no VASK symbol or one used twice", FATAL_STATUS},
    {12, "FILE: cannot open the names file", false, NO_FILE, "cannot open the names file",
     "the names file given with /N: does not exist or cannot be read", NO_FILE_STATUS},
};
const int DIAGNOSTIC_COUNT = static_cast<int>(std::size(DIAGNOSTICS));
static_assert(std::size(DIAGNOSTICS) == 9, "nine fatal codes");

const Diagnostic *FIND_DIAGNOSTIC(int code) {
    for (const Diagnostic &d : DIAGNOSTICS)
        if (d.code == code) return &d;
    return nullptr;
}

std::string FATAL_CONSOLE_TEXT(int code) {
    const Diagnostic *d = FIND_DIAGNOSTIC(code);
    if (d == nullptr || d->console == nullptr) return std::to_string(code);
    std::string text = d->console;
    if (d->with_file_name) text += S.FILE_NAME.str();
    return text;
}

namespace {

// A run that fails leaves no output behind: an earlier file stays as it was.
void ABANDON_OUTPUT() {
    if (S.output_open) {
        S.output_open = false;
        S.output.discard();
    }
    CLOSE_FILES();
}

}  // namespace

void FATAL(int code) { FATAL(code, ""); }

void FATAL(int code, const std::string &detail) {
    const Diagnostic *d = FIND_DIAGNOSTIC(code);
    platform::con_writeln("");
    platform::con_writeln("FATAL: " + FATAL_CONSOLE_TEXT(code) + detail);
    platform::diagnostic(named_file(d != nullptr ? d->file : IMAGE_FILE), 0, platform::error_kind(code),
                         (d != nullptr ? d->message : std::to_string(code)) + detail);
    if (code == 9) WRITE_USAGE();
    ABANDON_OUTPUT();
    std::exit(d != nullptr ? d->status : FATAL_STATUS);
}

void FATAL_IN_FILE(int code, const std::string &file, int line, const std::string &text) {
    const Diagnostic *d = FIND_DIAGNOSTIC(code);
    platform::con_writeln("");
    platform::con_writeln("FATAL: " + file + (line > 0 ? " line " + std::to_string(line) : std::string()) + ": " + text);
    platform::diagnostic(file, line, platform::error_kind(code), text);
    ABANDON_OUTPUT();
    std::exit(d != nullptr ? d->status : FATAL_STATUS);
}

void REPORT_NOTE_AT(const std::string &file, int line, std::string_view text, std::string_view kind) {
    platform::diagnostic(file, line, kind, text);
}

void REPORT_NOTE(std::string_view text, std::string_view kind) { REPORT_NOTE_AT(named_file(IMAGE_FILE), 0, text, kind); }

}  // namespace dis
