#include "diagnostics.h"

#include <iterator>

#include "diagnostic.h"
#include "notes.h"
#include "scanner.h"

namespace c5x_vask {

// number  kind  message (standard error)  cause (README)
const Diagnostic DIAGNOSTICS[] = {
    {NOTE_KEPT, NOTE_KIND, "no VASK form: kept as a .MCHIP line",
     "a directive or form of today's notation that VASK cannot say with the same words; VASK_C5X gives the line back unchanged"},
    {NOTE_CHECK_DEST, NOTE_KIND, "destination of unknown value: kept as a .MCHIP line, *** check it ***",
     "a destination that is neither W, F nor a value of 0 or 1 known in this file (a macro parameter, a symbol of an include file)"},
    {NOTE_TEXT_DEFINE, NOTE_KIND, "#define text put in where the name is used; the line stays as a comment",
     "a #define whose text is no single value, such as PORTB,3"},
    {NOTE_RELOCATABLE, NOTE_KIND, "relocatable code: kept as a .MCHIP line, to be assembled as an object",
     "CODE, UDATA, EXTERN, GLOBAL and their kin: the output can only be assembled as an object"},
    {NOTE_UNKNOWN_WORD, NOTE_KIND, "no mnemonic, directive or macro of this file: passed on as a macro call",
     "a word in the mnemonic place that is no mnemonic, no directive and no macro defined in this file"},
    {NOTE_INCLUDE_PATH, NOTE_KIND, "include file from the assembler's folders: kept as a .MCHIP line",
     "#include <file>: the assembler looks for the file in its own folders"},
    {NOTE_REGISTER_NAME, NOTE_KIND, "register named like a VASK register of another address: kept as a .MCHIP line",
     "a register operand spelt like a VASK register name (F, or PORTB defined as 7) that stands for another address"},
    {ERR_COMMA_EXPECTED, ERROR_KIND, "comma expected",
     "an instruction or directive that takes two operands (or a destination) has no comma between them"},
    {ERR_END_EXPECTED, ERROR_KIND, "end of line expected",
     "text left where the statement should end: an extra operand, or a form of the line that C5X_VASK does not read"},
};
const int DIAGNOSTIC_COUNT = static_cast<int>(std::size(DIAGNOSTICS));
static_assert(std::size(DIAGNOSTICS) == 9, "seven notes and two error numbers");

const Diagnostic *FIND_DIAGNOSTIC(int number) {
    for (const Diagnostic &entry : DIAGNOSTICS)
        if (entry.number == number) return &entry;
    return nullptr;
}

std::string DIAGNOSTIC_MESSAGE(int number) {
    const Diagnostic *entry = FIND_DIAGNOSTIC(number);
    return entry != nullptr ? entry->message : std::to_string(number);
}

void ERROR_LINE_TO_STDERR(const State &S, int number) {
    platform::diagnostic(S.INPUT.path(), S.SOURCE_LINES, platform::error_kind(number), DIAGNOSTIC_MESSAGE(number));
}

}  // namespace c5x_vask
