// The errors (and notes) of C5X_VASK, from one table: number, kind, message,
// cause. The console shows only the number of an error under its caret; the
// standard-error line FILE:LINE: error N: message, and README's error table,
// give the message too.
#pragma once

#include <string>
#include <string_view>

#include "state.h"

namespace c5x_vask {

enum DiagnosticKind { ERROR_KIND, NOTE_KIND };
struct Diagnostic {
    int number;
    DiagnosticKind kind;
    const char *message;
    const char *cause;
};
extern const Diagnostic DIAGNOSTICS[];
extern const int DIAGNOSTIC_COUNT;

// The entry of a number, or nullptr.
const Diagnostic *FIND_DIAGNOSTIC(int number);
// The message of a number, or the number in decimal.
std::string DIAGNOSTIC_MESSAGE(int number);

// "FILE:LINE: error N: message" on standard error, for the line being translated.
void ERROR_LINE_TO_STDERR(const State &S, int number);

}  // namespace c5x_vask
