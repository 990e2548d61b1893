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
    EXPECT_EQ("6", FATAL_CONSOLE_TEXT(6));    // no console text: the code itself
    EXPECT_EQ("99", FATAL_CONSOLE_TEXT(99));  // nor for a code without an entry
    for (int i = 1; i < DIAGNOSTIC_COUNT; ++i) EXPECT_LT(DIAGNOSTICS[i - 1].code, DIAGNOSTICS[i].code);
}

TEST(FatalTable, ReadmeTableAgreesWithTheCode) {
    INIT_STATE();
    S.FILE_NAME = "NAME";
    const auto rows = readme::table_after("### DIS_C5X fatal errors");
    ASSERT_EQ(static_cast<size_t>(DIAGNOSTIC_COUNT), rows.size());
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        EXPECT_EQ((readme::Row{std::to_string(d.code), "FATAL: " + FATAL_CONSOLE_TEXT(d.code), d.message, d.cause}),
                  rows[i]);
    }
}

}  // namespace
