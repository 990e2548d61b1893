#include "diagnostic.h"

#include <gtest/gtest.h>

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

}  // namespace
