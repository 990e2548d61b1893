#include <gtest/gtest.h>

#include <string>

#include "diagnostics.h"
#include "readme_table.h"
#include "scanner.h"

namespace {

using namespace c5x_vask;

TEST(ErrorTable, EveryNumberRaisedHasAMessage) {
    for (int number : {ERR_COMMA_EXPECTED, ERR_END_EXPECTED}) EXPECT_NE(nullptr, FIND_DIAGNOSTIC(number));
    for (int i = 1; i < DIAGNOSTIC_COUNT; ++i) EXPECT_LT(DIAGNOSTICS[i - 1].number, DIAGNOSTICS[i].number);
    EXPECT_EQ("end of line expected", DIAGNOSTIC_MESSAGE(ERR_END_EXPECTED));
}

TEST(ErrorTable, ReadmeTableAgreesWithTheCode) {
    const auto rows = readme::table_after("### C5X_VASK errors and notes");
    ASSERT_EQ(static_cast<size_t>(DIAGNOSTIC_COUNT), rows.size());
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        EXPECT_EQ((readme::Row{std::to_string(d.number), d.message, d.cause}), rows[i]);
    }
}

}  // namespace
