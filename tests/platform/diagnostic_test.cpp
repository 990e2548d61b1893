#include "diagnostic.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "io.h"

namespace {

struct DiagnosticCase {
    const char *file;
    int line;
    const char *kind;
    const char *text;
    const char *expected;
};

// The forms editors and IDEs read: FILE:LINE: KIND: TEXT, and FILE: KIND: TEXT
// where there is no line to point at.
const DiagnosticCase CASES[] = {
    {"prog.asm", 12, "error 46", "end of line expected", "prog.asm:12: error 46: end of line expected"},
    {"src/part.asm", 1, "note", "kept as it is", "src/part.asm:1: note: kept as it is"},
    {"PROG.BIN", 0, "error 4", "cannot open the image", "PROG.BIN: error 4: cannot open the image"},
};

TEST(Diagnostic, LineFormsThatEditorsRead) {
    for (const DiagnosticCase &c : CASES)
        EXPECT_EQ(c.expected, platform::diagnostic_text(c.file, c.line, c.kind, c.text));
    EXPECT_EQ("error 104", platform::error_kind(104));
}

// With both streams in one file (a terminal, 2>&1), a line on standard error
// stands behind the console lines written before it.
TEST(Diagnostic, StandardErrorLinesKeepTheirPlaceBehindTheConsole) {
    const std::filesystem::path both =
        std::filesystem::temp_directory_path() / ("c5x_order_" + std::to_string(getpid()));
    EXPECT_EXIT(
        {
            if (!std::freopen(both.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) std::exit(9);
            platform::con_writeln("banner");
            platform::diagnostic("prog.asm", 2, "note", "kept");
            platform::con_writeln("Source lines: 2");
            platform::err_writeln("last");
            platform::con_flush();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    std::ifstream in(both);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("banner\nprog.asm:2: note: kept\nSource lines: 2\nlast\n", text.str());
    std::filesystem::remove(both);
}

}  // namespace
