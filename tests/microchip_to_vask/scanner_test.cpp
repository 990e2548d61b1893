#include <gtest/gtest.h>

#include "scanner.h"

namespace c5x_vask {
namespace {

class Scanner : public ::testing::Test {
protected:
    void SetUp() override { INIT_STATE(S); }
    void load(std::string_view text, int cur = 1) {
        LOAD_LINE(S, text);
        S.CUR = cur;
    }
    State S;
};

TEST_F(Scanner, SymbolIsUpperCasedAndCutAt32) {
    load("  abcdefghijklmnopqrstuvwxyz0123456789_? rest", 3);
    GET_SYMBOL(S);
    EXPECT_EQ(S.SYMBOL, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(S.SYM_START, 3);
    EXPECT_EQ(S.SYM_END, 41);
    EXPECT_EQ(S.CUR, 41);
}

TEST_F(Scanner, NoSymbolAtCommentDigitOrDot) {
    for (const char *text : {"; x", "1ABC", ".25", ":"}) {
        load(text);
        GET_SYMBOL(S);
        EXPECT_TRUE(S.SYMBOL.empty()) << text;
        EXPECT_EQ(S.CUR, 1) << text;
    }
}

TEST_F(Scanner, OperandEndsAtCommaCommentOrEnd) {
    struct Case {
        const char *line;
        const char *operand;
        int cur;  // where CUR stands afterwards
    };
    const Case cases[] = {
        {"6 , 0", "6", 2},                  // on the blank in front of the comma
        {",5", "", 1},                      // empty, CUR stays on the comma
        {"count+1   ; comment", "COUNT+1", 8},
        {"a + b\t", "A + B", 6},
        {"',' , x", "','", 4},             // the constant of the comma is one unit
        {"';';x", "';'", 4},
        {"'''' ,x", "''''", 5},            // four quotes: the quote itself
        {"'a'+b", "'a'+B", 6},             // the constant keeps its case
        {"'ab'", "'AB'", 5},               // a longer text does not
        {"A'x' ; c", "A'x'", 5},
        {"\"q\"+\"\"\"\"", "\"q\"+\"\"\"\"", 9},
        {"'\"'+1", "'\"'+1", 6},
        // a quoted number is one unit: its closing quote opens no constant
        {"B'101','a'", "B'101'", 7},
        {"b\"10\",\"a\"", "B\"10\"", 6},
        {"o'17','a'", "O'17'", 6},
        {"Q'17';'a'", "Q'17'", 6},
        {"h'1f'+'a' ; c", "H'1F'+'a'", 10},
        {"D'25','a'", "D'25'", 6},
        {"B'','a'", "B''", 4},
        {"h'a'", "H'A'", 5},
        {"1+H'0f','a'", "1+H'0F'", 8},
        // no quoted number: the fetch goes on as for any text
        {"XB'10','a'", "XB'10','A'", 11},  // the B goes on with the symbol
        {"B'12','a'", "B'12','A'", 10},    // 2 is no base-2 digit
    };
    for (const Case &c : cases) {
        load(c.line);
        GETOPERAND(S);
        EXPECT_EQ(S.OPERAND, c.operand) << c.line;
        EXPECT_EQ(S.CUR, c.cur) << c.line;
    }
}

TEST_F(Scanner, OperandAtTheEndOfTheLine) {
    struct Case {
        const char *line;
        int cur;       // where the fetch begins
        int cur_then;  // where CUR stands afterwards
    };
    const Case cases[] = {
        {"x ,", 2, 3},   // blanks only: CUR on the comma
        {"x  ", 2, 3},   // blanks to the end: CUR on the first of them behind the one read
        {"x", 2, 2},     // at the end-of-line mark
        {"x", 5, 5},     // behind it
        {"x", 0, 0},     // in front of the line
    };
    for (const Case &c : cases) {
        load(c.line, c.cur);
        S.OPERAND = "OLD";
        GETOPERAND(S);
        EXPECT_EQ(S.OPERAND, "") << c.line << " at " << c.cur;
        EXPECT_EQ(S.CUR, c.cur_then) << c.line << " at " << c.cur;
    }
}

TEST_F(Scanner, CommasAndEnd) {
    load("x  ; c", 2);
    EXPECT_FALSE(SKIP_COMMA(S));
    EXPECT_EQ(S.CUR, 2);  // back in front of the blanks
    load("x , y", 2);
    EXPECT_TRUE(SKIP_COMMA(S));
    EXPECT_EQ(S.CUR, 5);

    load("x  y", 2);
    EXPECT_FALSE(SKIP_COMMA(S));
    EXPECT_EQ(S.ERR_MARK, 0);
    EXPECT_EQ(S.ERR_COUNT, 0);
    testing::internal::CaptureStdout();
    EXPECT_COMMA(S);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "x  y\n   ^ 42\n");
    EXPECT_EQ(S.ERR_MARK, 4);
    EXPECT_EQ(S.ERR_NUMBER, 42);
    EXPECT_EQ(S.ERR_COUNT, 1);

    // a second error of the line is neither shown nor counted
    testing::internal::CaptureStdout();
    CHECK_END(S);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(S.ERR_NUMBER, 42);
    EXPECT_EQ(S.ERR_COUNT, 1);

    for (const char *text : {"x", "x   ", "x ; c", "x\t;c"}) {
        load(text, 2);
        S.ERR_MARK = 0;
        CHECK_END(S);
        EXPECT_EQ(S.ERR_MARK, 0) << text;
    }
}

TEST_F(Scanner, CaretKeepsTabs) {
    EXPECT_EQ(CARET_LINE("\tab\t cd", 6, 46), "\t  \t ^ 46");
    EXPECT_EQ(CARET_LINE("xyz", 1, 42), "^ 42");
    testing::internal::CaptureStdout();
    load("\tLABEL:\tNOP", 7);
    REPORT_ERROR(S, 46);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\tLABEL:\tNOP\n\t     ^ 46\n");
}

TEST_F(Scanner, UnquoteAndReplaceWord) {
    load("'my file.asm' ; c");
    UNQUOTE(S);
    EXPECT_EQ(LINE_TEXT(S), "my file.asm ; c");
    EXPECT_EQ(S.CUR, 12);
    load("\"open");
    UNQUOTE(S);
    EXPECT_EQ(LINE_TEXT(S), "\"open");
    EXPECT_TRUE(AT_END(S));
    load("x");
    UNQUOTE(S);
    EXPECT_EQ(S.CUR, 1);

    load("\tmovwf\tx", 7);
    S.SYM_START = 2;
    REPLACE_WORD(S, 5, "MOVE.8");
    EXPECT_EQ(LINE_TEXT(S), "\tMOVE.8\tx");
    EXPECT_EQ(S.CUR, 8);
}

TEST_F(Scanner, LineKeepsItsMarkWhenItGrows) {
    load(std::string(400, 'x'));
    EXPECT_EQ(S.LINE.length(), 401);
    LINE_INSERT(S, 10, "abc");
    EXPECT_EQ(S.LINE.length(), 404);
    EXPECT_EQ(S.LINE.at(404), EOL_MARK);
    EXPECT_EQ(LINE_TEXT(S).substr(8, 4), "xabc");
    EXPECT_EQ(LINE_TEXT(S), std::string(9, 'x') + "abc" + std::string(391, 'x'));
    // an insert at or behind the mark goes in front of it
    load("ab");
    LINE_INSERT(S, 9, "c");
    EXPECT_EQ(LINE_TEXT(S), "abc");
    LINE_DELETE(S, 2, 10);
    EXPECT_EQ(LINE_TEXT(S), "a");
    EXPECT_EQ(S.LINE.at(2), EOL_MARK);
}

}  // namespace
}  // namespace c5x_vask
