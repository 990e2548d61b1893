#include <gtest/gtest.h>

#include "expressions.h"
#include "registers.h"

namespace c5x_vask {
namespace {

struct Case {
    const char *in;
    const char *out;
};

class Expressions : public ::testing::Test {
protected:
    void SetUp() override { INIT_STATE(S); }
    std::string expr(const char *in) {
        String255 text = in;
        REPLACE_EXPR(S, text);
        return text.str();
    }
    State S;
};

TEST_F(Expressions, Numbers) {
    const Case cases[] = {
        {"0x1F", "16'1F"},   {"0X1f", "16'1f"},  // only upper-case hexadecimal digits count
        {"0XG", "0XG"},      {"0X", "0X"},
        {"0FFH", "16'FF"},   {"00FH", "16'0F"},  {"0H", "16'0"},   {"1BH", "16'1B"},
        {"10B", "2'10"},     {"0B", "2'0"},      {"12B", "12B"},   {"1B1", "1B1"},
        {"17Q", "8'17"},     {"17O", "8'17"},    {"19Q", "19Q"},   {"93Q", "93Q"},
        {"25", "25"},        {"0101", "0101"},   {"0BH", "16'B"},
        {"B'0101'", "2'0101"}, {"B\"0101\"", "2'0101"}, {"B'012'", "B'012'"}, {"B''", "2'"},
        {"O'17'", "8'17"},   {"Q'17'", "8'17"},  {"Q\"17\"", "8'17"}, {"O'8'", "O\"8\""},
        {"H'1F'", "16'1F"},  {"H\"0a\"", "H\"0a\""}, {"H'0'", "16'0"},
        {".25", "10'25"},    {".5+.6", "10'5+10'6"},
        {"\\17", "8'17"},    {"\\8", "\\8"},
        {"D'25'", "10'25"},  {"D'5'", "10'5"},   {"D\"25\"", "10'25"}, {"D'1A'", "D'1A'"},
    };
    for (const Case &c : cases) EXPECT_EQ(expr(c.in), c.out) << c.in;
}

TEST_F(Expressions, CharacterConstants) {
    const Case cases[] = {
        {"A'x'", "\"x\""},   {"'x'", "\"x\""},   {"A''''", "\"'\""},    {"''''", "\"'\""},
        {"A\"x\"", "\"x\""}, {"\"x\"", "\"x\""}, {"A\"\"\"\"", "\"\"\"\""}, {"\"\"\"\"", "\"\"\"\""},
        {"'a'+'b'", "\"a\"+\"b\""}, {"'AB'", "'AB'"}, {"A'B", "A'B"},
        // the double quote is written as four double quotes, also inside an expression
        {"'\"'", "\"\"\"\""},           {"'\"'+1", "\"\"\"\"+1"},
        {"A'\"'", "\"\"\"\""},          {"A'\"'+1", "\"\"\"\"+1"},
        {"\"\"\"", "\"\"\"\""},         {"\"\"\"+1", "\"\"\"\"+1"},
        {"A\"\"\"+1", "\"\"\"\"+1"},    {"A\"\"\"\"+1", "\"\"\"\"+1"},
        {"\"\"\"\"+1", "\"\"\"\"+1"},   {"'a'+'\"'-A'\"'", "\"a\"+\"\"\"\"-\"\"\"\""},
    };
    for (const Case &c : cases) EXPECT_EQ(expr(c.in), c.out) << c.in;
}

TEST_F(Expressions, OperatorsSymbolsAndBlanks) {
    const Case cases[] = {
        {"X << 2", "X.SL.2"}, {"X>>1", "X.SR.1"}, {"A==B", "A.EQ.B"}, {"A!=B", "A.NE.B"},
        {"A<=B", "A.LE.B"},   {"A>=B", "A.GE.B"}, {"A||B", "A.OR.B"}, {"A&&B", "A.AND.B"},
        {"A%B", "A.MOD.B"},   {"!A", ".NOT.A"},   {"A|B", "A.OR.B"},  {"A&B", "A.AND.B"},
        {"A^B", "A.XOR.B"},   {"$+1", "APC+1"},   {"~MASK", ".NOT.MASK"},
        {"A<B", "A<B"},       {"A=B", "A=B"},     {"(A*2-B)/4", "(A*2-B)/4"},
        {"A1B\tH", "A1BH"},   {"_X?1+0x10", "_X?1+16'10"}, {"HIGH TABLE", "HIGHTABLE"},
        {"B", "B"},           {"QUAD", "QUAD"},   {"", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(expr(c.in), c.out) << c.in;
}

TEST_F(Expressions, TraceWithDebug) {
    S.OPT_DEBUG = true;
    testing::internal::CaptureStdout();
    expr("0x10");
    expr("");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "REPLACE_EXPR: in: 0x10 out: 16'10\n");
}

TEST_F(Expressions, GrowthIsCutAtTheCapacity) {
    std::string many;
    for (int i = 0; i < 63; ++i) many += ".1+";
    String255 text(many);
    REPLACE_EXPR(S, text);
    EXPECT_EQ(text.length(), 255);
    EXPECT_EQ(text.copy(1, 12), "10'1+10'1+10");
}

TEST_F(Expressions, RegistersByProcessor) {
    struct RegCase {
        const char *in;
        bool c71, c84;
        const char *out;
    };
    const RegCase cases[] = {
        {"W", false, false, "W"},      {"PC", false, false, "PCL"},  {"0", false, false, "{FSR}"},
        {"00", false, false, "{FSR}"}, {"1", false, false, "RTCC"},  {"2", false, false, "PCL"},
        {"3", false, false, "F"},      {"4", false, false, "FSR"},   {"5", false, false, "PORTA"},
        {"6", false, false, "PORTB"},  {"7", false, false, "PORTC"}, {"7", true, false, "7"},
        {"7", false, true, "7"},       {"8", true, false, "ADCON0"}, {"9", true, false, "ADRES"},
        {"8", false, true, "EEDATA"},  {"9", false, true, "EEADR"},  {"8", true, true, "ADCON0"},
        {"9", true, true, "ADRES"},    {"8", false, false, "8"},     {"05", false, false, "05"},
        {"0x05", false, false, "16'05"}, {"STATUS", false, false, "STATUS"}, {"", false, false, ""},
    };
    for (const RegCase &c : cases) {
        S.OPT_71 = c.c71;
        S.OPT_84 = c.c84;
        String255 text = c.in;
        TRANSLATE_REG(S, text);
        EXPECT_EQ(text, c.out) << c.in << " /7 " << c.c71 << " /8 " << c.c84;
    }
    const Case dests[] = {{"W", "W"}, {"0", "W"}, {"SAME", "SAME"}, {"1", "SAME"}, {"F", "F"}, {"0x1", "0x1"}, {"", ""}};
    for (const Case &c : dests) {
        String255 text = c.in;
        TRANSLATE_DEST(S, text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

}  // namespace
}  // namespace c5x_vask
