#include <gtest/gtest.h>

#include <string>

#include "readme_table.h"
#include "vask.h"

namespace {

using namespace vask;

TEST(ErrorTable, NumbersAscendAndThoseAboveHundredAreFatal) {
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        if (i > 0) {
            EXPECT_LT(DIAGNOSTICS[i - 1].number, d.number);
        }
        if (d.kind != NOTE_KIND) {
            EXPECT_EQ(d.number > 100, d.kind == FATAL_KIND) << d.number;
        }
        EXPECT_NE(std::string(), d.message);
        EXPECT_NE(std::string(), d.cause);
    }
    EXPECT_EQ("comma expected", ERROR_MESSAGE(42));
    EXPECT_EQ("99", ERROR_MESSAGE(99));  // a number without an entry shows itself
}

TEST(ErrorTable, ReadmeTableAgreesWithTheCode) {
    const auto rows = readme::table_after("### VASK_C5X errors");
    ASSERT_EQ(static_cast<size_t>(DIAGNOSTIC_COUNT), rows.size());
    for (int i = 0; i < DIAGNOSTIC_COUNT; ++i) {
        const Diagnostic &d = DIAGNOSTICS[i];
        EXPECT_EQ((readme::Row{std::to_string(d.number), d.message, d.cause}), rows[i]);
    }
}

}  // namespace
