// Diagnostic lines on standard error, in the form compilers use, so that
// editors, IDEs and make jump to the place:
//   FILE:LINE: KIND: TEXT     (LINE counted from 1)
//   FILE: KIND: TEXT          (no line to point at)
// KIND is "error N" for an error with its number, or "note".
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The line as it goes to standard error, without its line end.
std::string diagnostic_text(std::string_view file, int line, std::string_view kind, std::string_view text);
// Writes that line and a line break to standard error.
void diagnostic(std::string_view file, int line, std::string_view kind, std::string_view text);
// One line on standard error, behind what the console has written so far.
void err_writeln(std::string_view text);
// "error N".
std::string error_kind(int number);

}  // namespace platform
