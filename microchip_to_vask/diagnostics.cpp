#include "diagnostics.h"

#include <iterator>

#include "diagnostic.h"
#include "scanner.h"

namespace c5x_vask {

// number  kind  message (standard error)  cause (README)
const Diagnostic DIAGNOSTICS[] = {
    {ERR_COMMA_EXPECTED, ERROR_KIND, "comma expected",
     "an instruction or directive that takes two operands (or a destination) has no comma between them"},
    {ERR_END_EXPECTED, ERROR_KIND, "end of line expected",
     "text left where the statement should end: an extra operand, or a form of the line that C5X_VASK does not read"},
};
const int DIAGNOSTIC_COUNT = static_cast<int>(std::size(DIAGNOSTICS));
static_assert(std::size(DIAGNOSTICS) == 2, "two error numbers");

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

void REPORT_NOTE(const State &S, std::string_view text) {
    platform::diagnostic(S.INPUT.path(), S.SOURCE_LINES, "note", text);
}

}  // namespace c5x_vask
