// Error reporting: the faulty line and a caret under the error position, on
// the console and as two comment lines for the output file, and one line
// FILE:LINE: error N: message on standard error.
#include <cstdlib>
#include <string>

#include "diagnostic.h"
#include "vask.h"

namespace vask {

namespace {

constexpr int FATAL_STATUS = 4;
const char *const ERROR_LEAD = "; error ";

}  // namespace

std::string ERROR_MESSAGE(int number) {
    const Diagnostic *entry = FIND_DIAGNOSTIC(number);
    return entry != nullptr ? entry->message : std::to_string(number);
}

const std::string &READING_FILE() {
    return ST.INSERT_OPEN ? ST.INSERT_FILE.path() : ST.SOURCE_FILE.path();
}

int READING_LINE() {
    return ST.INSERT_OPEN ? ST.INSERT_FILE.lines_read() : ST.SOURCE_FILE.lines_read();
}

void REPORT_ERROR(int number) {
    if (ST.LINE_HAS_ERROR) return;  // only the first error of a line counts
    ST.LINE_HAS_ERROR = true;
    ++ST.ERR_COUNT;

    END_PROGRESS_ROW();
    platform::con_writeln(ST.LINE.view());
    ST.ERR_TEXT = ERROR_LEAD;
    ST.ERR_TEXT.append(ST.LINE);
    ST.ERR_CARET = ERROR_LEAD;

    // Tabs stay tabs so that the caret meets the character wherever tab stops are.
    std::string filler;
    for (int pos = 1; pos < ST.CUR; ++pos) filler += ST.LINE.at(pos) == '\t' ? '\t' : ' ';
    std::string pointer = "^ " + ERROR_MESSAGE(number);
    platform::con_writeln(filler + pointer);
    platform::diagnostic(READING_FILE(), READING_LINE(), platform::error_kind(number), ERROR_MESSAGE(number));
    ST.ERR_CARET.append(filler);
    ST.ERR_CARET.append(pointer);

    const Diagnostic *entry = FIND_DIAGNOSTIC(number);
    if (entry != nullptr && entry->kind == FATAL_KIND) {
        OUT_PENDING();
        ST.OUTPUT_FILE.writeln(ST.ERR_TEXT.view());
        ST.OUTPUT_FILE.writeln(ST.ERR_CARET.view());
        ABANDON_FILES();
        std::exit(FATAL_STATUS);
    }
}

}  // namespace vask
