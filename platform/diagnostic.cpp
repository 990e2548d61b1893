/*
 * Builds diagnostic lines and writes them to standard error through err_writeln, which flushes the
 * console first and ends the run through io_failure when the write fails.
 */
#include "diagnostic.h"

#include <cstdio>

#include "io.h"

namespace platform {

std::string diagnostic_text(std::string_view file, int line, std::string_view kind, std::string_view text) {
    std::string out(file);
    // A line of 0 or less drops the number: "A.ASM" with 0 starts "A.ASM: ", with 7 "A.ASM:7: ".
    if (line > 0) out += ":" + std::to_string(line);
    out += ": ";
    out += kind;
    out += ": ";
    out += text;
    return out;
}

void diagnostic(std::string_view file, int line, std::string_view kind, std::string_view text) {
    err_writeln(diagnostic_text(file, line, kind, text));
}

void err_writeln(std::string_view text) {
    con_flush();  // the console lines in front of it go out first
    std::string out(text);
    out += "\n";
    if (std::fwrite(out.data(), 1, out.size(), stderr) != out.size() || std::fflush(stderr) != 0)
        io_failure("cannot write to standard error");
}

std::string error_kind(int number) { return "error " + std::to_string(number); }

}  // namespace platform
