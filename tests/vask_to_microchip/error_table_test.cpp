/*
 * Checks the DIAGNOSTICS table for order and completeness, then against its copy in errors.md, and
 * last the file and line that READING_FILE and READING_LINE supply to platform::diagnostic. That
 * last test works on the shared state ST, so it starts from INIT_STATE and closes its files at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "diagnostic.h"
#include "doc_table.h"
#include "test_support.h"
#include "vask.h"

namespace {

using namespace vask;

TEST(ErrorTable, NumbersAscendAndThoseAboveHundredAreFatal) {
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        if (i > 0) {
            EXPECT_LT(DIAGNOSTICS[i - 1].number, d.number);
        }
        // Comparing the two truth values tests both directions: 104 has to be fatal, and 46 or 100
        // must not be.
        EXPECT_EQ(d.number > 100, d.kind == FATAL_KIND) << d.number;
        EXPECT_NE(std::string(), d.message);
        EXPECT_NE(std::string(), d.cause);
    }
    EXPECT_EQ("comma expected", ERROR_MESSAGE(42));
    EXPECT_EQ("99", ERROR_MESSAGE(99));  // a number without an entry shows itself
}

TEST(ErrorTable, DocTableAgreesWithTheCode) {
    const auto rows = doc::table_after("errors.md", "## VASK_C5X errors");
    // A fatal assertion, because the loop below indexes rows by the count of the code's table.
    ASSERT_EQ(static_cast<size_t>(DIAGNOSTIC_COUNT), rows.size());
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        EXPECT_EQ((doc::Row{std::to_string(d.number), d.message, d.cause}), rows[i]);
    }
}

// A standard-error line names the file being read and its line: the insert
// file, counted on its own, while one is open.
TEST(ErrorTable, NoteNamesTheSourceOrTheInsertFileAndItsLine) {
    const std::string dir = vask_test::scratch_folder();
    std::ofstream(dir + "/main.asm") << "\tNOP\n\tNOP\n";
    std::ofstream(dir + "/part.asm") << "\tNOP\n";
    INIT_STATE();
    ASSERT_TRUE(ST.SOURCE_FILE.open_read(dir + "/MAIN.ASM"));
    ST.SOURCE_FILE.read_line();
    ST.SOURCE_FILE.read_line();
    testing::internal::CaptureStderr();
    platform::diagnostic(READING_FILE(), READING_LINE(), "note", "first");
    ASSERT_TRUE(ST.INSERT_FILE.open_read(dir + "/PART.ASM"));
    ST.INSERT_OPEN = true;
    ST.INSERT_FILE.read_line();
    platform::diagnostic(READING_FILE(), READING_LINE(), "note", "second");
    EXPECT_EQ(dir + "/main.asm:2: note: first\n" + dir + "/part.asm:1: note: second\n",
              testing::internal::GetCapturedStderr());
    ST.INSERT_OPEN = false;
    ST.INSERT_FILE.close();
    ST.SOURCE_FILE.close();
    std::filesystem::remove_all(dir);
}

}  // namespace
