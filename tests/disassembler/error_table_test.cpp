/*
 * Checks the fatal errors and notes of the disassembler from three sides: the table of diagnostics
 * with its console texts, the README table that documents it, and what reaches stderr. The texts
 * depend on the shared state S, so each test starts with INIT_STATE and then sets the file name it
 * needs. Calls that end the process run as death tests, which also check the exit status.
 */
#include <gtest/gtest.h>

#include <string>

#include "dis.h"
#include "readme_table.h"

namespace {

using namespace dis;

TEST(FatalTable, ConsoleTextsAndMessages) {
    INIT_STATE();
    S.FILE_NAME = "PROG.BIN";
    EXPECT_EQ("Cannot open PROG.BIN", FATAL_CONSOLE_TEXT(4));
    EXPECT_EQ("Empty command line", FATAL_CONSOLE_TEXT(9));
    EXPECT_EQ("99", FATAL_CONSOLE_TEXT(99));  // nor for a code without an entry
    // Strictly rising codes also rule out a code entered twice.
    for (int i = 1; i < DIAGNOSTIC_COUNT; ++i) EXPECT_LT(DIAGNOSTICS[i - 1].code, DIAGNOSTICS[i].code);
}

TEST(FatalTable, ReadmeTableAgreesWithTheCode) {
    INIT_STATE();
    S.FILE_NAME = "NAME";
    const auto rows = readme::table_after("### DIS_C5X fatal errors");
    // ASSERT, because the loop below indexes rows up to DIAGNOSTIC_COUNT.
    ASSERT_EQ(static_cast<size_t>(DIAGNOSTIC_COUNT), rows.size());
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        EXPECT_EQ((readme::Row{std::to_string(d.code), "FATAL: " + FATAL_CONSOLE_TEXT(d.code), d.message, d.cause}),
                  rows[i]);
    }
}

}  // namespace

namespace {

using namespace dis;

TEST(FatalTableDeathTest, FatalInAFileNamesItsLine) {
    // The block runs in a child process, so its state is set up inside it and does not reach the
    // other tests.
    EXPECT_EXIT(
        {
            INIT_STATE();
            FATAL_IN_FILE(10, "prog.hex", 12, "bad checksum");
        },
        testing::ExitedWithCode(FATAL_STATUS), "^prog\\.hex:12: error 10: bad checksum\n$");
}

// This error ends with NO_FILE_STATUS, where the test above expects FATAL_STATUS.
TEST(FatalTableDeathTest, FatalNamesTheImageAsBuiltWhenItCannotBeOpened) {
    EXPECT_EXIT(
        {
            INIT_STATE();
            S.FILE_NAME = "NOWHERE/PROG.BIN";
            FATAL(4);
        },
        testing::ExitedWithCode(NO_FILE_STATUS), "^NOWHERE/PROG\\.BIN: error 4: cannot open the image\n$");
}

TEST(FatalTable, NotesNameTheFileAndLine) {
    INIT_STATE();
    S.image = platform::BinaryFile();  // no image opened yet
    testing::internal::CaptureStderr();
    REPORT_NOTE_AT("prog.nam", 3, "name used twice");
    REPORT_NOTE("no line here");
    EXPECT_EQ("prog.nam:3: note: name used twice\nDIS_C5X: note: no line here\n",
              testing::internal::GetCapturedStderr());
}

}  // namespace
