// The line scanner: operand fetch, symbols, separators.
#include <gtest/gtest.h>

#include "test_support.h"
#include "vask.h"

using vask::ST;
using vask_test::set_line;

// Positions count from one: abc fills 3 to 5 and the scan rests on 7, the second blank, so that
// the remaining blanks can be copied in front of the comment.
TEST(Scanner, OperandDropsTrailingBlanksAndStopsBehindTheFirst) {
    set_line("  abc  ;x");
    vask::GETOPERAND(true);
    EXPECT_EQ(ST.OPERAND, "ABC");
    EXPECT_EQ(ST.CUR, 7);
    EXPECT_FALSE(ST.LINE_HAS_ERROR);
}

TEST(Scanner, OperandsAreSeparatedByCommasAndKeepInnerBlanks) {
    set_line("A B,C");
    vask::GETOPERAND(false);
    EXPECT_EQ(ST.OPERAND, "A B");
    // The cursor rests on the comma itself; SKIP_COMMA has to step over it before the next fetch.
    EXPECT_EQ(ST.CUR, 4);
    EXPECT_TRUE(vask::SKIP_COMMA());
    vask::GETOPERAND(false);
    EXPECT_EQ(ST.OPERAND, "C");
}

TEST(Scanner, CharacterConstantsInOperands) {
    struct Case {
        const char *line;
        const char *operand;
    } cases[] = {
        {"\"a\"", "\"a\""},           // one character keeps its case
        {"\"ab\"", "\"AB\""},         // two are no constant
        {"\",\"", "\",\""},           // a quoted comma is one operand
        {"\";\"", "\";\""},           // so is a quoted ";"
        {"\"\"\"\"", "\"\"\"\""},     // the quote itself
        {"x + \"a\"", "X + \"a\""},   // the blank before a constant is no trailing blank
        {"a\tb", "A B"},              // a tab becomes a blank
    };
    for (const Case &c : cases) {
        set_line(c.line);
        vask::GETOPERAND(false);
        EXPECT_EQ(ST.OPERAND, c.operand) << c.line;
    }
}

// Nothing is consumed, so the caller still finds the comment or the line end at the cursor.
TEST(Scanner, EmptyOperandAtCommentOrEnd) {
    set_line(";c");
    vask::GETOPERAND(false);
    EXPECT_EQ(ST.OPERAND, "");
    EXPECT_EQ(ST.CUR, 1);
    set_line("");
    vask::GETOPERAND(false);
    EXPECT_EQ(ST.OPERAND, "");
    EXPECT_EQ(ST.CUR, 1);
}

// Called with true, the fetch wants a blank ahead of the operand. None stands before "(5)", so the
// error points at column 1.
TEST(Scanner, OperandWithoutSeparatorIsReportedAndStillFetched) {
    set_line("(5)");
    testing::internal::CaptureStdout();
    vask::GETOPERAND(true);
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ST.OPERAND, "(5)");
    EXPECT_EQ(ST.ERR_COUNT, 1);
    EXPECT_EQ(console, "(5)\n^ separator expected\n");
}

TEST(Scanner, LongSymbolKeepsThirtyTwoCharacters) {
    const std::string forty(40, 'a');
    set_line(forty + " x");
    vask::GET_SYMBOL();
    EXPECT_EQ(ST.SYMBOL, std::string(32, 'A'));
    // The eight surplus characters are skipped too; left unread, they would be taken for the next
    // item.
    EXPECT_EQ(ST.CUR, 41);
}

// A digit may follow but not lead. The dot at position 5 ends the symbol and stays unread.
TEST(Scanner, SymbolStartsOnlyWithAStartCharacter) {
    set_line("9abc");
    vask::GET_SYMBOL();
    EXPECT_EQ(ST.SYMBOL, "");
    EXPECT_EQ(ST.CUR, 1);
    set_line("?a_1.x");
    vask::GET_SYMBOL();
    EXPECT_EQ(ST.SYMBOL, "?A_1");
    EXPECT_EQ(ST.CUR, 5);
}

TEST(Scanner, LocalLabelGetsItsGeneratedNameAndStopsOnTheColon) {
    set_line("loop$: x");
    vask::GET_SYMBOL();
    EXPECT_EQ(ST.SYMBOL, "M_0");
    EXPECT_EQ(ST.CUR, 6);
    EXPECT_EQ(vask::LINE_AT(ST.CUR), ':');
}

// Exactly 400 characters: the last one must still be readable, and one step further must give the
// end mark.
TEST(Scanner, LongLineEndsBehindItsLastCharacter) {
    std::string line(399, 'a');
    line += 'b';
    set_line(line);
    ST.CUR = 400;
    // AT_END also loads CUR_CHAR, so it has to run after CUR is moved and before the character is
    // looked at.
    EXPECT_FALSE(vask::AT_END());
    EXPECT_EQ(ST.CUR_CHAR, 'b');
    ST.CUR = 401;
    EXPECT_TRUE(vask::AT_END());
    EXPECT_EQ(ST.CUR_CHAR, vask::EOL_MARK);
}

TEST(Scanner, SeparatorAndCommaChecks) {
    set_line("x");
    testing::internal::CaptureStdout();
    vask::EXPECT_COMMA();
    // Only the error count matters here; the captured text is dropped to keep it out of the test
    // log.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ST.ERR_COUNT, 1);
    set_line(" \t ,  y");
    vask::EXPECT_COMMA();
    EXPECT_EQ(ST.ERR_COUNT, 0);
    // Blanks and tabs on both sides of the comma are consumed, leaving the cursor on the y.
    EXPECT_EQ(ST.CUR, 7);
}
