#include <gtest/gtest.h>

#include "test_support.h"
#include "vask.h"

using vask::ST;
using vask_test::set_line;

TEST(Scanner, OperandDropsTrailingBlanksAndStopsBehindTheFirst) {
    set_line("  abc  ;x");
    vask::GETOPERAND(true);
    EXPECT_EQ(ST.OPERAND, "ABC");
    EXPECT_EQ(ST.CUR, 7);
    EXPECT_FALSE(ST.LINE_HAS_ERROR);
}
