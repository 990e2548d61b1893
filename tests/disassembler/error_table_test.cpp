/*
 * Holds the texts of fatal errors and notes against fixed strings, against the tables in the
 * documentation, and against what a run really writes and returns. Some texts take in the shared
 * state S, so the tests call INIT_STATE first and then set the file name or image they need. Fatal
 * errors end the process and are therefore run as death tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "dis.h"
#include "doc_table.h"

namespace {

using namespace dis;

TEST(FatalTable, ConsoleTextsAndMessages) {
    INIT_STATE();
    S.FILE_NAME = "PROG.BIN";
    EXPECT_EQ("Cannot open PROG.BIN", FATAL_CONSOLE_TEXT(4));
    EXPECT_EQ("Empty command line", FATAL_CONSOLE_TEXT(9));
    EXPECT_EQ("99", FATAL_CONSOLE_TEXT(99));  // nor for a code without an entry
    // Strictly ascending codes also rule out two entries with the same code.
    for (int i = 1; i < DIAGNOSTIC_COUNT; ++i) EXPECT_LT(DIAGNOSTICS[i - 1].code, DIAGNOSTICS[i].code);
}

TEST(FatalTable, DocTableAgreesWithTheCode) {
    INIT_STATE();
    S.FILE_NAME = "NAME";
    const auto rows = doc::table_after("errors.md", "## DIS_C5X fatal errors");
    // A different count stops the test here, because the loop below indexes rows by table
    // position.
    ASSERT_EQ(static_cast<size_t>(DIAGNOSTIC_COUNT), rows.size());
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        EXPECT_EQ((doc::Row{std::to_string(d.code), "FATAL: " + FATAL_CONSOLE_TEXT(d.code), d.message, d.cause}),
                  rows[i]);
    }
}

// Each line of the table of notes begins with what the note writes on the
// console (the detail of the run follows it).
TEST(NoteTable, DocTableAgreesWithTheCode) {
    INIT_STATE();
    S.image = platform::BinaryFile();  // no image opened
    const auto rows = doc::table_after("disassembler.md", "## Notes");
    ASSERT_EQ(static_cast<size_t>(NOTE_COUNT), rows.size());
    for (int number = 1; number <= NOTE_COUNT; ++number) {
        const doc::Row &row = rows[number - 1];
        ASSERT_EQ(3u, row.size());
        EXPECT_EQ(std::to_string(number), row[0]);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        NOTE(number, "");
        platform::con_flush();
        const std::string console = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        // Without this stop a silent note would pass: size() - 1 wraps around, text becomes empty,
        // and an empty prefix matches whatever the row says.
        ASSERT_FALSE(console.empty()) << number;
        const std::string text = console.substr(0, console.size() - 1);  // the line without its break
        EXPECT_EQ(text, row[1].substr(0, text.size())) << number;
    }
}

}  // namespace

namespace {

using namespace dis;

TEST(FatalTableDeathTest, FatalInAFileNamesItsLine) {
    // The block runs in a child process and the pattern is matched against its stderr, so neither
    // the exit nor the changed state reaches the other tests.
    EXPECT_EXIT(
        {
            INIT_STATE();
            FATAL_IN_FILE(10, "prog.hex", 12, "bad checksum");
        },
        testing::ExitedWithCode(FATAL_STATUS), "^prog\\.hex:12: error 10: bad checksum\n$");
}

TEST(FatalTableDeathTest, FatalNamesTheImageAsBuiltWhenItCannotBeOpened) {
    // Code 4 ends with NO_FILE_STATUS, unlike code 10 above, which ends with FATAL_STATUS.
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
