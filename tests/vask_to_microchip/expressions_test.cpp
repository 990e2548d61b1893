// Expression translation and constant evaluation.
#include <gtest/gtest.h>

#include "test_support.h"
#include "vask.h"

using vask::ST;

namespace {

// Translates one expression in a fresh state, so that local symbols are numbered from 0. The radix
// is set behind INIT_STATE, where the reset cannot undo it.
std::string translate_expr(const std::string &text, int radix = 10) {
    vask::INIT_STATE();
    ST.DEFAULT_RADIX = radix;
    vask::Line t(text);
    vask::REPLACE_EXPR(t);
    return t.str();
}

}  // namespace

// A radix prefix is rewritten when digits of that radix follow it: 2'0101 becomes B'0101', while
// 2'9 stays because 9 is no binary digit. Dotted words that are no known operator stay too, dots
// included.
TEST(Expressions, NumbersOperatorsAndSymbols) {
    struct Case {
        const char *vask;
        const char *microchip;
    } cases[] = {
        {"123", "123"},          {"H'1F", "0x1F"},      {"X'FF", "0xFF"},
        {"16'1F", "0x1F"},       {"D'99", ".99"},       {"10'99", ".99"},
        {"B'0101", "B'0101'"},   {"2'0101", "B'0101'"}, {"Q'17", "Q'17'"},
        {"O'17", "Q'17'"},       {"8'17", "Q'17'"},     {"2'9", "2'9"},
        {"12AB", "12AB"},        {"APC+2", "$+2"},      {"A .AND. B", "A & B"},
        {"A.SL.2", "A<<2"},      {".NOT.A", "~A"},      {"A.RR.1", "A.RR.1"},
        {"A.XY.B", "A.XY.B"},    {"A**2", "A**2"},      {"A.OR.B", "A|B"},
        {"A.MOD.3.EQ.0", "A%3==0"}, {"(A.GE.B).XOR.C", "(A>=B)^C"},
        {"\"a\"", "'a'"},        {"\"'\"", "''''"},     {"\"\"\"\"", "'\"'"},
        {"\"AB\"", "AB"},        {"A.B", "A.B"},        {"A.X.B", "A.X.B"},
        {"APCX", "APCX"},        {"-1", "-1"},
        // the logical operators; other words of four letters stay as written
        {"A.LOR.B", "A||B"},     {"A.LAND.B", "A&&B"},  {".LNOT.A", "!A"},
        {"A.LANDX.B", "A.LANDX.B"}, {"A.ABCD.B", "A.ABCD.B"},
    };
    for (const Case &c : cases) EXPECT_EQ(translate_expr(c.vask), c.microchip) << c.vask;
}

// A number without a prefix stays bare in any default radix, whereas an explicit 10' becomes a dot
// even when the default is 16.
TEST(Expressions, DefaultRadixDecidesThePrefix) {
    EXPECT_EQ(translate_expr("1F", 16), "1F");
    EXPECT_EQ(translate_expr("10'12", 16), ".12");
    EXPECT_EQ(translate_expr("10", 2), "10");
    EXPECT_EQ(translate_expr("12", 8), "12");
    // A digit of no use in the default radix is kept and the scan goes on.
    EXPECT_EQ(translate_expr("19+1", 8), "19+1");
    EXPECT_EQ(translate_expr("9", 2), "9");
}

TEST(Expressions, LongSymbolsAndLongResults) {
    EXPECT_EQ(translate_expr(std::string(40, 'A')), std::string(32, 'A'));
    // Prefixes lengthen the text; every character of the result is kept.
    std::string many, mchip;
    // The source grows from 401 characters to 501, so a result buffer no longer than the source
    // would lose the end.
    for (int i = 0; i < 100; ++i) many += "2'1+", mchip += "B'1'+";
    EXPECT_EQ(translate_expr(many + "1"), mchip + "1");
}

// LOOP$ takes number 0 in the first line and keeps it in the second, where X$ gets 1.
TEST(Expressions, LocalSymbolsShareOneNumberPerScope) {
    vask::INIT_STATE();
    vask::Line a("LOOP$+1");
    vask::Line b("X$-LOOP$");
    vask::REPLACE_EXPR(a);
    vask::REPLACE_EXPR(b);
    EXPECT_EQ(a, "M_0+1");
    EXPECT_EQ(b, "M_1-M_0");
    // Clearing the count forgets the names but not the numbering, so the same LOOP$ now becomes
    // M_2.
    ST.LOCAL_COUNT = 0;  // an ordinary label
    vask::Line c("LOOP$");
    vask::REPLACE_EXPR(c);
    EXPECT_EQ(c, "M_2");
}

// Twenty names fill the table as M_0 to M_19. The next one is reported but still gets a number of
// its own, M_20, and overwrites the last entry, so L19 is unknown afterwards while L0 keeps M_0.
TEST(Expressions, TwentyFirstLocalSymbolTakesTheLastPlace) {
    vask::INIT_STATE();
    vask::String32 name;
    for (int i = 0; i < 20; ++i) {
        name = "L" + std::to_string(i);
        vask::LOCAL_SYMBOL(name);
    }
    EXPECT_EQ(ST.ERR_COUNT, 0);
    name = "EXTRA";
    testing::internal::CaptureStdout();
    vask::LOCAL_SYMBOL(name);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n^ too many local symbols\n");
    EXPECT_EQ(name, "M_20");
    EXPECT_EQ(ST.ERR_COUNT, 1);
    name = "L19";  // forgotten: a new number
    vask::LOCAL_SYMBOL(name);
    EXPECT_EQ(name, "M_21");
    name = "L0";
    vask::LOCAL_SYMBOL(name);
    EXPECT_EQ(name, "M_0");
}

// Values wrap to signed 16 bits: 65536 gives 0 and 32768 gives -32768, neither counted as a
// failure. Empty text evaluates to 0.
TEST(Expressions, EvalNumber) {
    struct Case {
        const char *text;
        int radix;
        int value;
        bool fails;
    } cases[] = {
        {"0x10", 10, 16, false}, {"B'101'", 10, 5, false}, {".12", 10, 12, false},
        {"Q'10'", 10, 8, false}, {"10", 10, 10, false},    {"10", 16, 16, false},
        {"", 10, 0, false},      {"A+1", 10, 0, true},     {"12Z", 10, 0, true},
        {"65536", 10, 0, false}, {"32768", 10, -32768, false},
    };
    for (const Case &c : cases) {
        vask::INIT_STATE();
        ST.DEFAULT_RADIX = c.radix;
        // Both results start at -1, so a call that left either one unset would show.
        int value = -1;
        int pos = -1;
        vask::EVAL_NUMBER(vask::Line(c.text), value, pos);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(pos != 0, c.fails) << c.text;
    }
    int value = 0;
    int pos = 0;
    vask::EVAL_NUMBER(vask::Line("12Z"), value, pos);
    // On failure pos is the place, counted from one, of the character that stopped the scan, here
    // the Z.
    EXPECT_EQ(pos, 3);
}
