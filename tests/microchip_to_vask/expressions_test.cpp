#include <gtest/gtest.h>

#include "expressions.h"
#include "registers.h"
#include "values.h"

namespace c5x_vask {
namespace {

struct Case {
    const char *in;
    const char *out;
};

// gtest builds a new fixture for each test, so S starts fresh there, but within one test it
// carries over from case to case. A loop that depends on the radix or an option must therefore set
// it for every case.
class Expressions : public ::testing::Test {
protected:
    void SetUp() override { INIT_STATE(S); }
    // REPLACE_EXPR rewrites the line in place, so each call works on a copy of the input.
    std::string expr(const char *in) {
        Line text = in;
        REPLACE_EXPR(S, text);
        return text.str();
    }
    State S;
};

TEST_F(Expressions, Numbers) {
    // A suffix H drops one leading zero if digits remain: 0FFH gives 16'FF and 00FH gives 16'0F,
    // but 0H keeps its only digit. A digit outside the radix leaves the number alone, as in 19Q.
    // O'8' is no octal number, so the O is copied and '8' is read as a character constant; B'012'
    // has too many characters for that and stays whole.
    const Case cases[] = {
        {"0x1F", "16'1F"},   {"0X1f", "16'1f"},  // only upper-case hexadecimal digits count
        {"0XG", "0XG"},      {"0X", "0X"},
        {"0FFH", "16'FF"},   {"00FH", "16'0F"},  {"0H", "16'0"},   {"1BH", "16'1B"},
        {"10B", "10B"},      {"0B", "0B"},       {"12B", "12B"},   {"1B1", "1B1"},  // radix 16: B is a digit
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

// The radix in force decides whether a trailing B or D is a digit or the
// radix of the number: in radix 16 both are digits.
TEST_F(Expressions, SuffixesByRadix) {
    struct RadixCase {
        int radix;
        const char *in;
        const char *out;
    };
    // The digits must also fit the suffix: 12B stays in radix 10 because 2 is no binary digit, and
    // 2AD because A is no decimal one. H and Q are digits in none of these radixes, so they count
    // in each.
    const RadixCase cases[] = {
        {16, "0101B", "0101B"}, {10, "0101B", "2'0101"}, {8, "0101B", "2'0101"}, {10, "10B", "2'10"},
        {10, "0B", "2'0"},      {16, "21D", "21D"},      {10, "21D", "10'21"},   {8, "21D", "10'21"},
        {10, "12B", "12B"},     {10, "2AD", "2AD"},      {16, "1BH", "16'1B"},   {10, "1DH", "16'1D"},
        {10, "0DH", "16'D"},    {16, "17Q", "8'17"},     {10, "25", "25"},       {16, "0FFH+1", "16'FF+1"},
    };
    for (const RadixCase &c : cases) {
        S.RADIX = c.radix;
        EXPECT_EQ(expr(c.in), c.out) << c.in << " in radix " << c.radix;
    }
}

// HIGH, LOW and UPPER become a shift and a mask; the operand is the number,
// symbol, constant or group in parentheses behind the word.
TEST_F(Expressions, ByteOperators) {
    // The operator takes only the next operand: HIGH X+1 adds 1 after the mask. For 0x1234, HIGH
    // shifts to 16'12 and the mask keeps 16'12. LOW has no shift but the same mask, and LOW HIGH X
    // translates the inner operator first and wraps it as the operand. A longer word such as
    // HIGHEST, or HIGH with nothing behind it, stays as it is.
    const Case cases[] = {
        {"HIGH TABLE", "(((TABLE).SR.8).AND.16'FF)"},
        {"LOW TABLE", "(((TABLE)).AND.16'FF)"},
        // sixteen, which 16 would not say in radix 16
        {"UPPER 0x123456", "(((16'123456).SR.10'16).AND.16'FF)"},
        {"HIGH(X+1)", "((((X+1)).SR.8).AND.16'FF)"},
        {"HIGH (X+1)*2", "((((X+1)).SR.8).AND.16'FF)*2"},
        {"HIGH X+1", "(((X).SR.8).AND.16'FF)+1"},
        {"LOW HIGH X", "((((((X).SR.8).AND.16'FF))).AND.16'FF)"},
        {"HIGH -X", "(((-X).SR.8).AND.16'FF)"},
        {"HIGH H'1234'", "(((16'1234).SR.8).AND.16'FF)"},
        {"LOW 'a'", "(((\"a\")).AND.16'FF)"},
        {"LOW $", "(((APC)).AND.16'FF)"},
        {"HIGHEST+LOWER", "HIGHEST+LOWER"},
        {"HIGH", "HIGH"},
    };
    for (const Case &c : cases) EXPECT_EQ(expr(c.in), c.out) << c.in;
}

// The shift count of HIGH and UPPER reads as eight and sixteen in every radix.
TEST_F(Expressions, ByteOperatorsByRadix) {
    struct RadixCase {
        int radix;
        const char *in;
        const char *out;
    };
    // A bare 8 means eight in radix 10 and 16 but is no digit in radix 8 or 2, hence 10'8. A bare
    // 16 is right only in radix 10: it would read as twenty-two in radix 16 and as fourteen in
    // radix 8.
    const RadixCase cases[] = {
        {16, "HIGH X", "(((X).SR.8).AND.16'FF)"},     {10, "HIGH X", "(((X).SR.8).AND.16'FF)"},
        {8, "HIGH X", "(((X).SR.10'8).AND.16'FF)"},   {2, "HIGH X", "(((X).SR.10'8).AND.16'FF)"},
        {16, "UPPER X", "(((X).SR.10'16).AND.16'FF)"}, {10, "UPPER X", "(((X).SR.16).AND.16'FF)"},
        {8, "UPPER X", "(((X).SR.10'16).AND.16'FF)"}, {8, "LOW X", "(((X)).AND.16'FF)"},
    };
    for (const RadixCase &c : cases) {
        S.RADIX = c.radix;
        EXPECT_EQ(expr(c.in), c.out) << c.in << " in radix " << c.radix;
    }
}

TEST_F(Expressions, CharacterConstants) {
    // The A in front is dropped and exactly one character must stand between the quotes, so 'AB'
    // and the unclosed A'B stay. Three and four double quotes both mean the quote character; the
    // longer form must be taken whole, or a stray quote would be left before the +1.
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

// The escapes gpasm reads behind a backslash: the character where VASK can
// write it, else its number.
TEST_F(Expressions, EscapedCharacters) {
    const Case cases[] = {
        {R"('\r')", "10'13"},   {R"('\n')", "10'10"},  {R"('\t')", "10'9"},  {R"('\0')", "10'0"},
        {R"('\a')", "10'7"},    {R"('\b')", "10'8"},   {R"('\f')", "10'12"}, {R"('\v')", "10'11"},
        {R"('\\')", R"("\")"},  {R"('\'')", R"("'")"}, {R"('\"')", R"("""")"}, {R"('\?')", R"("?")"},
        {R"('\x41')", R"("A")"}, {R"('\x7e')", R"("~")"}, {R"('\xFF')", "10'255"}, {R"('\101')", R"("A")"},
        {R"('\177')", "10'127"}, {R"("\r")", "10'13"},   {R"("\"")", R"("""")"},
        {R"('\r'+1)", "10'13+1"}, {R"('\'' + '\\')", R"("'"+"\")"},
        // no escape gpasm reads: as before
        {R"('\q')", R"('\q')"}, {R"('\x4')", R"('\x4')"},
    };
    for (const Case &c : cases) EXPECT_EQ(expr(c.in), c.out) << c.in;
}

TEST_F(Expressions, OperatorsSymbolsAndBlanks) {
    // Two-character operators have to be matched before single ones: != would otherwise become
    // .LNOT. and an equals sign. Blanks vanish even inside a name, so A1B, a tab and H join to
    // A1BH, while the ! in '!' is a character and no operator.
    const Case cases[] = {
        {"X << 2", "X.SL.2"}, {"X>>1", "X.SR.1"}, {"A==B", "A.EQ.B"}, {"A!=B", "A.NE.B"},
        {"A<=B", "A.LE.B"},   {"A>=B", "A.GE.B"}, {"A||B", "A.LOR.B"}, {"A&&B", "A.LAND.B"},
        {"A%B", "A.MOD.B"},   {"!A", ".LNOT.A"},  {"A|B", "A.OR.B"},  {"A&B", "A.AND.B"},
        {"!(A!=B)", ".LNOT.(A.NE.B)"}, {"'!'", "\"!\""},
        {"A^B", "A.XOR.B"},   {"$+1", "APC+1"},   {"~MASK", ".NOT.MASK"},
        {"A<B", "A<B"},       {"A=B", "A=B"},     {"(A*2-B)/4", "(A*2-B)/4"},
        {"A1B\tH", "A1BH"},   {"_X?1+0x10", "_X?1+16'10"},
        {"B", "B"},           {"QUAD", "QUAD"},   {"", ""},
        // one symbol or one run of digits stays as it is; lower-case letters
        // and a quote behind a letter are no symbol of their own
        {"?X_1", "?X_1"},     {"0", "0"},         {"0123", "0123"}, {"abc", "abc"},
        {"X1+Y", "X1+Y"},     {"B'1'+C", "2'1+C"}, {"Z'", "Z'"},
    };
    for (const Case &c : cases) EXPECT_EQ(expr(c.in), c.out) << c.in;
}

// The values of translated expressions, as far as they can be known.
TEST_F(Expressions, Values) {
    struct ValueCase {
        const char *vask;
        bool known;
        long value;
    };
    S.VALUES["BASE"] = 0x20;
    S.RADIX = 10;
    // Operators such as .AND. and .OR. are worked off from left to right: 3.OR.4.AND.6 is 7.AND.6,
    // so 6, where AND first would give 7. BASE.SR.4.AND.1 is 2.AND.1, so 0. W and F have the
    // values 0 and 1, which the destination cases further down rely on.
    const ValueCase cases[] = {
        {"16'1F", true, 31},          {"2'101", true, 5},          {"8'17", true, 15},
        {"10'25", true, 25},          {"25", true, 25},            {"\"a\"", true, 97},
        {"\"\"\"\"", true, 34},   {"BASE+1", true, 0x21},      {"(BASE+1)*2", true, 0x42},
        {"BASE.SR.4.AND.1", true, 0}, {"3.OR.4.AND.6", true, 6},   {".NOT.0", true, -1},
        {".LNOT.5.LOR.0", true, 0},   {"1.LAND.2", true, 1},       {"-BASE", true, -0x20},
        {"7.MOD.4", true, 3},         {"5.EQ.5", true, 1},         {"2<3", true, 1},
        {"W", true, 0},               {"F", true, 1},              {"OTHER", false, 0},
        {"APC", false, 0},            {"1/0", false, 0},           {"(1", false, 0},
        {"1+", false, 0},             {"", false, 0},              {"1 2", false, 0},
        // a value too large for any assembler is unknown, never a wrapped number
        {"16'123456789ABCDEF01", false, 0},  {"4611686018427387904*2", false, 0},
        {"9223372036854775807+1", false, 0}, {"-9223372036854775807-2", false, 0},
        {"(-9223372036854775807-1)/-1", false, 0}, {"-(-9223372036854775807-1)", false, 0},
        {"4294967296.SL.31", false, 0},      {"1.SL.31", true, 2147483648L},
        // three double quotes: the constant reaches past the end of the text
        {"\"\"\"", false, 0},
    };
    for (const ValueCase &c : cases) {
        // A value no case expects, so a result that EVALUATE fails to store can't pass by chance.
        long value = 12345;
        EXPECT_EQ(EVALUATE(S, c.vask, value), c.known) << c.vask;
        // Nothing is asked of value when the result is unknown.
        if (c.known) {
            EXPECT_EQ(value, c.value) << c.vask;
        }
    }
    // The same text "10" now has to read as sixteen: a number without a prefix follows the radix
    // at the time of the call.
    S.RADIX = 16;
    long value = 0;
    EXPECT_TRUE(EVALUATE(S, "10", value));
    EXPECT_EQ(value, 16);
}

TEST_F(Expressions, TraceWithDebug) {
    S.OPT_DEBUG = true;
    testing::internal::CaptureStdout();
    expr("0x10");
    expr("");
    // One line only: the empty expression leaves no trace.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "REPLACE_EXPR: in: 0x10 out: 16'10\n");
}

TEST_F(Expressions, GrowthKeepsEveryCharacter) {
    std::string many, vask;
    // Each piece grows from three characters to five, so 300 become 500. The + at the end has no
    // operand and must still be kept.
    for (int i = 0; i < 100; ++i) many += ".1+", vask += "10'1+";
    Line text(many);
    REPLACE_EXPR(S, text);
    EXPECT_EQ(text.view(), vask);
}

TEST_F(Expressions, RegistersByProcessor) {
    struct RegCase {
        const char *in;
        bool c71, c84;
        const char *out;
    };
    // 7 is PORTC only with neither option set, and 8 and 9 are names only with one; with both, the
    // /7 names win. Of the forms with a leading zero, 00 is still taken as register 0, but 05
    // stays and 0x05 is only translated as a number.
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
        // Both options are set each time, or one case's choice would leak into the next.
        S.OPT_71 = c.c71;
        S.OPT_84 = c.c84;
        Line text = c.in;
        TRANSLATE_REG(S, text);
        EXPECT_EQ(text, c.out) << c.in << " /7 " << c.c71 << " /8 " << c.c84;
    }
    // every form of 0 and 1 is W or the register itself; a value not known here stays
    S.VALUES["DEST"] = 1;
    // The value decides, not the spelling: with DEST at 1, DEST-1 is 0 and gives W. The 2 has a
    // known value but is neither 0 nor 1, so it stays, as does the unknown D.
    const Case dests[] = {
        {"W", "W"},     {"0", "W"},        {"SAME", "SAME"}, {"1", "SAME"},  {"F", "SAME"},
        {"0X1", "SAME"}, {"0X00", "W"},    {"01H", "SAME"},  {".1", "SAME"}, {"B'1'", "SAME"},
        {"DEST", "SAME"}, {"DEST-1", "W"}, {"D", "D"},       {"2", "2"},     {"", ""},
    };
    for (const Case &c : dests) {
        Line text = c.in;
        TRANSLATE_DEST(S, text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

}  // namespace
}  // namespace c5x_vask
