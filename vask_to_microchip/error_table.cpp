// The errors (and notes) of VASK_C5X: number, kind, message, cause. The
// console, the output comments, the standard-error lines and doc/errors.md's error
// table all take their text from here.
#include <iterator>

#include "vask.h"

namespace vask {

// number  kind     message (console and standard error)   cause (doc/errors.md)
const Diagnostic DIAGNOSTICS[] = {
    {2, ERROR_KIND, "missing second \"",
     "a text of .ASCII, .ASCIZ, .ASCIZE or .STRING without its opening or closing double quote"},
    {5, ERROR_KIND, "number overflow", ".BASE with a radix other than 8, 10 or 16"},
    {6, ERROR_KIND, "illegal symbol in expression",
     "a broken data-size suffix, or an embedded value in a quoted text without its closing >"},
    {13, ERROR_KIND, "unknown pseudo", "a word behind . that is no pseudo-instruction"},
    {14, ERROR_KIND, "IF/ELSE/ENDIF error",
     ".ELSE or .ENDIF without an open .IF, or an .IF still open at the end of the source"},
    {15, ERROR_KIND, "LIST/ENDLIST error",
     ".ENDLIST without an open .LIST, or a .LIST still open at the end of the source"},
    {22, ERROR_KIND, "argument of pseudo incorrect",
     "a data size other than 16 where words are reserved, filled or listed (.BLK, .FILL, .DATA)"},
    {40, ERROR_KIND, "error in instruction", "kept for its message; no line raises it"},
    {41, ERROR_KIND, "illegal operands",
     "operands that the instruction does not take (a literal where a register belongs, a missing bit, a condition the instruction has not), or a data size without its ."},
    {42, ERROR_KIND, "comma expected", "a second operand or a condition word without the comma in front of it"},
    {45, ERROR_KIND, "separator expected",
     "no blank or tab between the mnemonic (or its data-size suffix) and the operand"},
    {46, ERROR_KIND, "end of line expected", "text left on the line behind a complete statement"},
    {70, ERROR_KIND, "too many local symbols", "a 21st local symbol (name$) between two labels"},
    {104, FATAL_KIND, "cannot open source", "the insert file named by .INS (with /I) cannot be opened"},
    {115, FATAL_KIND, "too many nested .INS", ".INS inside an insert file (with /I)"},
    {116, FATAL_KIND, "insert file is the source or the output",
     "the insert file named by .INS (with /I) is the source being translated or the output being written"},
};
// Taken from the array itself, whose length comes from its rows, so the count follows when a row
// is added or removed. The cast turns the unsigned result of std::size into an int.
const int DIAGNOSTIC_COUNT = static_cast<int>(std::size(DIAGNOSTICS));
// Stops the build when a row is added or dropped until this number is changed too. It checks the
// row count alone: a number used twice would still compile.
static_assert(std::size(DIAGNOSTICS) == 16, "sixteen error numbers");

// Searches by error number because the numbers have gaps and cannot serve as indexes: 41 passes
// over eight rows and returns the ninth, "illegal operands". The pointer leads into the constant
// table, so it stays valid and must not be freed.
const Diagnostic *FIND_DIAGNOSTIC(int number) {
    // Bound by reference because the entry's address is returned; a copy would be gone by then.
    // With duplicate numbers the first row wins.
    for (const Diagnostic &entry : DIAGNOSTICS)
        if (entry.number == number) return &entry;
    // A number without a row, such as 7, gives nullptr, so test the result before reading through
    // it.
    return nullptr;
}

}  // namespace vask
