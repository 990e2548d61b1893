// Error reporting: the faulty line and a caret under the error position, on
// the console and as two comment lines for the output file.
#include <cstdlib>
#include <string>

#include "vask.h"

namespace vask {

namespace {

// Error table: number, message. Numbers above 100 are fatal.
struct ErrorEntry {
    int number;
    const char *message;
};

const ErrorEntry ERROR_TABLE[] = {
    {2, "missing second \""},
    {5, "number overflow"},
    {6, "illegal symbol in expression"},
    {13, "unknown pseudo"},
    {14, "IF/ELSE/ENDIF error"},
    {15, "LIST/ENDLIST error"},
    {22, "argument of pseudo incorrect"},
    {40, "error in instruction"},
    {41, "illegal operands"},
    {42, "comma expected"},
    {45, "separator expected"},
    {46, "end of line expected"},
    {70, "too many local symbols"},
    {104, "cannot open source"},
    {115, "too many nested .INS"},
};
static_assert(sizeof(ERROR_TABLE) / sizeof(ERROR_TABLE[0]) == 15, "fifteen error messages");

constexpr int FIRST_FATAL = 101;
constexpr int FATAL_STATUS = 4;
const char *const ERROR_LEAD = "; error ";

}  // namespace

std::string ERROR_MESSAGE(int number) {
    for (const ErrorEntry &entry : ERROR_TABLE)
        if (entry.number == number) return entry.message;
    return std::to_string(number);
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
    ST.ERR_CARET.append(filler);
    ST.ERR_CARET.append(pointer);

    if (number >= FIRST_FATAL) {
        OUT_PENDING();
        ST.OUTPUT_FILE.writeln(ST.ERR_TEXT.view());
        ST.OUTPUT_FILE.writeln(ST.ERR_CARET.view());
        CLOSE_FILES();
        std::exit(FATAL_STATUS);
    }
}

}  // namespace vask
