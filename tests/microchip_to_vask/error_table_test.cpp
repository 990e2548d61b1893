/*
 * Checks the diagnostic table against its lookup functions, against the table in the manual, and
 * against what is printed. The first two tests only read the table; the last loads two source
 * lines into a State and compares both output streams.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "diagnostics.h"
#include "doc_table.h"
#include "scanner.h"

namespace {

using namespace c5x_vask;

TEST(ErrorTable, EveryNumberRaisedHasAMessage) {
    for (int number : {ERR_COMMA_EXPECTED, ERR_END_EXPECTED}) EXPECT_NE(nullptr, FIND_DIAGNOSTIC(number));
    // Strictly rising numbers also rule out duplicates.
    for (int i = 1; i < DIAGNOSTIC_COUNT; ++i) EXPECT_LT(DIAGNOSTICS[i - 1].number, DIAGNOSTICS[i].number);
    EXPECT_EQ("end of line expected", DIAGNOSTIC_MESSAGE(ERR_END_EXPECTED));
}

TEST(ErrorTable, DocTableAgreesWithTheCode) {
    const auto rows = doc::table_after("errors.md", "## C5X_VASK errors and notes");
    // Must stop the test on a mismatch: the loop indexes rows by table position, and a missing
    // page or heading gives no rows.
    ASSERT_EQ(static_cast<size_t>(DIAGNOSTIC_COUNT), rows.size());
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        EXPECT_EQ((doc::Row{std::to_string(d.number), d.message, d.cause}), rows[i]);
    }
}

TEST(ErrorTable, ErrorsAndNotesNameTheInputAndItsLine) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("c5x_note_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "prog.asm") << "\tNOP\n\tBCF\t3\n";
    State S;
    INIT_STATE(S);
    // Opened in upper case although the file is prog.asm; the messages must show the name on disk.
    ASSERT_TRUE(S.INPUT.open_read((dir / "PROG.ASM").string()));
    LOAD_LINE(S, S.INPUT.read_line());
    LOAD_LINE(S, S.INPUT.read_line());
    S.SOURCE_LINES = 2;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The caret lands behind five characters, under the 3; tabs are repeated so that it lines up.
    S.CUR = 6;
    REPORT_ERROR(S, ERR_COMMA_EXPECTED);
    REPORT_NOTE(S, NOTE_KEPT);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ("\tBCF\t3\n\t   \t^ 42\nLine 2: note 1: no VASK form: kept as a .MCHIP line\n",
              testing::internal::GetCapturedStdout());  // the console keeps the number
    const std::string file = (dir / "prog.asm").string();
    EXPECT_EQ(file + ":2: error 42: comma expected\n" + file + ":2: note: no VASK form: kept as a .MCHIP line\n", err);
    S.INPUT.close();
    fs::remove_all(dir);
}

}  // namespace
