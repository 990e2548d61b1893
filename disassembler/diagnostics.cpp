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
// as the program built it while no file stands behind it yet.
std::string named_file(DiagnosticFile which) {
    switch (which) {
    case IMAGE_FILE:
        return S.image.path().empty() ? S.FILE_NAME.str() : S.image.path();
    case FILE_NAME_FILE:
        return S.FILE_NAME.str();
    case NO_FILE:
        break;
    }
    return PROGRAM_NAME;
}

}  // namespace

// code  console text (behind "FATAL: ")  FILE_NAME follows  file named  message  cause
const Diagnostic DIAGNOSTICS[] = {
    {1, FATAL_KIND, "Unknown symbol table", false, IMAGE_FILE, "unknown symbol table",
     "a label of a kind the disassembler does not know (a fault of DIS_C5X itself)"},
    {2, FATAL_KIND, "Area tree truncated", false, IMAGE_FILE, "area tree truncated",
     "pass 2 reached an address behind the last program or data area found"},
    {4, FATAL_KIND, "Cannot open ", true, FILE_NAME_FILE, "cannot open the image",
     "the image file (name.BIN) does not exist or cannot be read"},
    {5, FATAL_KIND, "Error to create ", true, FILE_NAME_FILE, "cannot create the output file",
     "the output file (.ASM or .LST) cannot be created: a missing folder, no permission to write"},
    {6, FATAL_KIND, nullptr, false, IMAGE_FILE, "more than 60 nested jumps and calls in the area detection",
     "the area detection followed jumps and calls nested more than 60 deep"},
    {7, FATAL_KIND, "Cannot reset source", false, IMAGE_FILE, "cannot read the image again for pass 2",
     "the image file cannot be read from its beginning again"},
    {9, FATAL_KIND, "Empty command line", false, NO_FILE, "no image named",
     "DIS_C5X was started without any parameter"},
};
const int DIAGNOSTIC_COUNT = static_cast<int>(std::size(DIAGNOSTICS));
static_assert(std::size(DIAGNOSTICS) == 7, "seven fatal codes");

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

void FATAL(int code) {
    const Diagnostic *d = FIND_DIAGNOSTIC(code);
    platform::con_writeln("");
    platform::con_writeln("FATAL: " + FATAL_CONSOLE_TEXT(code));
    platform::diagnostic(named_file(d != nullptr ? d->file : IMAGE_FILE), 0, platform::error_kind(code),
                         d != nullptr ? d->message : std::to_string(code));
    CLOSE_FILES();
    std::exit(FATAL_STATUS);
}

void REPORT_NOTE_AT(const std::string &file, int line, std::string_view text) {
    platform::diagnostic(file, line, "note", text);
}

void REPORT_NOTE(std::string_view text) { REPORT_NOTE_AT(named_file(IMAGE_FILE), 0, text); }

}  // namespace dis
