// Register names, field-width prefixes and literals.
#include <gtest/gtest.h>

#include "test_support.h"
#include "vask.h"

namespace {

using Translator = void (*)(vask::Line &);

// Applies one in-place translator to a fresh line. The reset makes L$ come out as M_0 whatever ran
// before.
std::string run(Translator translator, const char *text) {
    vask::INIT_STATE();
    vask::Line op(text);
    translator(op);
    return op.str();
}

}  // namespace

// Prefixes are removed in a fixed order, each at most once: 5^ then 7^ for registers, 8^ then 9^
// for addresses. So 5^7^X becomes X, but 7^5^X keeps its 5^. A register name is replaced when it
// is the whole operand as written: PORTA+1 and 5^PORTA keep the name. Several names share an
// address, such as ADCON0 and EEDATA at 8, since which one is meant depends on the chip.
TEST(Operands, RegisterNamesAndPrefixes) {
    struct Case {
        Translator translator;
        const char *in;
        const char *out;
    } cases[] = {
        {vask::REPLACE_REG, "STATUS", "3"},     {vask::REPLACE_REG, "F", "3"},
        {vask::REPLACE_REG, "{FSR}", "0"},      {vask::REPLACE_REG, "W", "W"},
        {vask::REPLACE_REG, "RTCC", "1"},       {vask::REPLACE_REG, "PCL", "2"},
        {vask::REPLACE_REG, "FSR", "4"},        {vask::REPLACE_REG, "$PORTB", "6"},
        {vask::REPLACE_REG, "PORTB", "6"},      {vask::REPLACE_REG, "PORTC", "7"},
        {vask::REPLACE_REG, "ADCON0", "0x8"},   {vask::REPLACE_REG, "EEDATA", "0x8"},
        {vask::REPLACE_REG, "ADRES", "0x9"},    {vask::REPLACE_REG, "EEADR", "0x9"},
        {vask::REPLACE_REG, "PCLATH", "0xA"},   {vask::REPLACE_REG, "INTCON", "0xB"},
        {vask::REPLACE_REG, "5^PORTA", "PORTA"}, {vask::REPLACE_REG, "PORTA+1", "PORTA+1"},
        {vask::REPLACE_REG, "5^7^X", "X"},      {vask::REPLACE_REG, "7^5^X", "5^X"},
        {vask::REPLACE_REG, "H'1F", "0x1F"},    {vask::REPLACE_REG, "", ""},
        {vask::REPLACE_ADDR, "8^9^L", "L"},     {vask::REPLACE_ADDR, "9^8^L", "8^L"},
        {vask::REPLACE_ADDR, "11^L$", "M_0"},   {vask::REPLACE_ADDR, "L+11^2", "L+11^2"},
        {vask::REPLACE_BIT, "3^5", "5"},        {vask::REPLACE_BIT, "5^3", "5^3"},
        {vask::REPLACE_LIT, "#8^12", "12"},     {vask::REPLACE_LIT, "#\"a\"", "'a'"},
        {vask::REPLACE_LIT, "#2'101", "B'101'"},
    };
    for (const Case &c : cases) EXPECT_EQ(run(c.translator, c.in), c.out) << c.in;
}
