// Every instruction form and condition word, one source line at a time.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// One instruction without its leading tab, the lines it must give, and the number of errors. An
// instruction in error still has expected output, because translation goes on behind a report.
struct Case {
    const char *vask;
    const char *microchip;  // output lines, each ended by "\n"
    int errors;
};

void check(const Case *cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Case &c = cases[i];
        // The tab puts the text behind the label column; without it the first word would stand
        // where a label does.
        vask_test::Translation t = vask_test::translate(std::string("\t") + c.vask + "\n");
        std::string output = t.output;
        // Keep the translated lines, not the error comment lines behind them.
        size_t err = output.find("; error ");
        // Everything from the first error comment on is cut, so the tables hold translated lines
        // alone and errors are compared by count. An expected line must therefore not contain this
        // marker itself.
        if (err != std::string::npos) output.erase(err);
        EXPECT_EQ(output, c.microchip) << c.vask;
        EXPECT_EQ(t.errors, c.errors) << c.vask;
    }
}

}  // namespace

TEST(Instructions, FixedFormsAndSuffixes) {
    // The flag instructions become bit operations on file register 3, the status register: bit 0
    // is carry, 1 digit carry and 2 zero. The size suffix .8 is accepted and vanishes, while .4X
    // and .16 are reported. A blank may stand before the comma of a condition.
    const Case cases[] = {
        {"NOP", "\tNOP\n", 0},
        {"ret", "\tRETURN\n", 0},
        {"RETI", "\tRETFIE\n", 0},
        {"SLEEP", "\tSLEEP\n", 0},
        {"CLRWDT", "\tCLRWDT\n", 0},
        {"CLRC", "\tBCF\t3,0\n", 0},
        {"CLRD", "\tBCF\t3,1\n", 0},
        {"CLRZ", "\tBCF\t3,2\n", 0},
        {"SETC", "\tBSF\t3,0\n", 0},
        {"SETD", "\tBSF\t3,1\n", 0},
        {"SETZ", "\tBSF\t3,2\n", 0},
        {"NOP.8", "\tNOP\n", 0},
        {"CLRC.4X", "\tBCF\t3,0\n", 1},
        {"CLRC X", "\tBCF\t3,0\n", 1},
        {"MOVE.8  #1,W", "\tMOVLW\t1\n", 0},
        {"DECSKIP.8,EQ R", "\tDECFSZ\tR\n", 0},
        {"DECSKIP.8 ,EQ R", "\tDECFSZ\tR\n", 0},
        {"MOVE.16 #1,W", "\tMOVF\t16 #1,W\n", 1},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(Instructions, RegisterMoveAndLiteralForms) {
    // The PIC rotates through carry, so SL and SR clear carry first to shift in a zero. TEST moves
    // a register onto itself, which changes nothing but the zero flag. Width prefixes such as 8^
    // and 3^ disappear, so #3^1 leaves bit 1. Moves from W to OPTION or a TRIS name need
    // instructions of their own, since a plain MOVWF does not reach those registers.
    const Case cases[] = {
        {"ADD W,PORTB", "\tADDWF\t6\n", 0},
        {"AND PORTB,W", "\tANDWF\t6,W\n", 0},
        {"XOR #1,W", "\tXORLW\t1\n", 0},
        {"SUB #H'10,W", "\tSUBLW\t0x10\n", 0},
        {"OR W,R", "\tIORWF\tR\n", 0},
        {"ADD #,W", "\tADDWF\t#,W\n", 0},
        {"ADD R W", "\tADDWF\tR W,W\n", 1},
        {"ADD(R),W", "\tADDWF\t(R),W\n", 1},
        {"NOT R", "\tCOMF\tR\n", 0},
        {"NOT R,W", "\tCOMF\tR,W\n", 0},
        {"RLC R", "\tRLF\tR\n", 0},
        {"RRC R,W", "\tRRF\tR,W\n", 0},
        {"SWAP STATUS", "\tSWAPF\t3\n", 0},
        {"NEG R,W", "\tCOMF\tR\n\tINCF\tR,W\n", 0},
        {"SL R,W", "\tBCF\t3,0\n\tRLF\tR,W\n", 0},
        {"SR PORTA", "\tBCF\t3,0\n\tRRF\t5\n", 0},
        {"TEST FSR", "\tMOVF\t4,1\n", 0},
        {"CLR W", "\tCLRW\n", 0},
        {"CLR R", "\tCLRF\tR\n", 0},
        {"CLR STATUS:#2", "\tBCF\t3,2\n", 0},
        {"SET PORTA:#3^1", "\tBSF\t5,1\n", 0},
        {"SET R", "\t???\tR\n", 0},
        {"SET W", "\t???\tW\n", 0},
        {"MOVE #K,W", "\tMOVLW\tK\n", 0},
        {"MOVE #8^\"a\",W", "\tMOVLW\t'a'\n", 0},
        {"MOVE R,W", "\tMOVF\tR,W\n", 0},
        {"MOVE W,R", "\tMOVWF\tR\n", 0},
        {"MOVE R,R", "\tMOVF\tR,1\n", 0},
        {"MOVE W,OPTION", "\tOPTION\n", 0},
        {"MOVE W,TRISA", "\tTRIS\t5\n", 0},
        {"MOVE W,TRISB", "\tTRIS\t6\n", 0},
        {"MOVE W,TRISC", "\tTRIS\t7\n", 0},
        {"MOVE W,TRIS^X", "\tTRIS\tX\n", 0},
        {"MOVE W,PORTA", "\tMOVWF\t5\n", 0},
        {"MOVE A,B", "\tMOVF\tA,B\n", 1},
        {"MOVE W R", "\tMOVF\tW R,W\n", 1},
        {"RETMOVE #K,W", "\tRETLW\tK\n", 0},
        {"RETMOVE R,W", "\tRETLW\tR,W\n", 1},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

// An operand that no form of the instruction takes is reported and kept.
TEST(Instructions, OperandsAreNeverDropped) {
    // The surplus operand stays in the output beside the error, so the reader of the translated
    // source can still see what was written. Literal instructions leave their result in W, hence
    // #5,W passes and #5,R is reported.
    const Case cases[] = {
        {"ADD R,X", "\tADDWF\tR,X\n", 1},
        {"SUB COUNT,F *** CHECK IT ***", "\tSUBWF\tCOUNT,F *** CHECK IT ***\n", 1},
        {"AND R,PORTB", "\tANDWF\tR,6\n", 1},
        {"XOR #5,R", "\tXORLW\t5,R\n", 1},
        {"OR #5,W", "\tIORLW\t5\n", 0},
        {"RETMOVE #5,R", "\tRETLW\t5,R\n", 1},
        {"RETMOVE #5", "\tRETLW\t5\n", 1},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

// A conditional jump is a bit test that skips the GOTO when the condition fails: JUMP,CC uses
// BTFSS, which skips on carry set. SKIP,CC needs the opposite test, BTFSC, because there the skip
// itself is the action.
TEST(Instructions, SkipJumpCallAndConditionWords) {
    const Case cases[] = {
        {"JUMP L", "\tGOTO\tL\n", 0},
        {"JUMP,CC L", "\tBTFSS\t3,0\n\tGOTO\tL\n", 0},
        {"JUMP,CS L", "\tBTFSC\t3,0\n\tGOTO\tL\n", 0},
        {"JUMP,DC L", "\tBTFSS\t3,1\n\tGOTO\tL\n", 0},
        {"JUMP,DS L", "\tBTFSC\t3,1\n\tGOTO\tL\n", 0},
        {"JUMP,ZC L", "\tBTFSS\t3,2\n\tGOTO\tL\n", 0},
        {"JUMP,ZS L", "\tBTFSC\t3,2\n\tGOTO\tL\n", 0},
        {"JUMP , zs L", "\tBTFSC\t3,2\n\tGOTO\tL\n", 0},
        {"CALL,CC S", "\tBTFSS\t3,0\n\tCALL\tS\n", 0},
        {"JUMP,XX L", "\t?????\t3,XX\n\tGOTO\tL\n", 1},
        {"JUMP,EQ L", "\t?????\t3,EQ\n\tGOTO\tL\n", 1},
        {"JUMP 9^L", "\tGOTO\tL\n", 0},
        {"JUMP,ZS(L)", "\tBTFSC\t3,2\n\tGOTO\t(L)\n", 1},
        {"SKIP,CC", "\tBTFSC\t3,0\n", 0},
        {"SKIP,CS", "\tBTFSS\t3,0\n", 0},
        {"SKIP,DC", "\tBTFSC\t3,1\n", 0},
        {"SKIP,DS", "\tBTFSS\t3,1\n", 0},
        {"SKIP,ZC", "\tBTFSC\t3,2\n", 0},
        {"SKIP,ZS", "\tBTFSS\t3,2\n", 0},
        {"SKIP CS", "\tBTFSS\t3,0\n", 1},
        {"SKIP,BS", "\t?????\t3,BS\n", 1},
        {"TESTSKIP,BC PORTB:#7", "\tBTFSC\t6,7\n", 0},
        {"TS,BS F:#0", "\tBTFSS\t3,0\n", 0},
        {"TESTSKIP,XY R:#1", "\t?????\tR,1\n", 1},
        {"TESTSKIP,BS R", "\tBTFSS\t,R\n", 1},
        {"TESTSKIP BS R:#1", "\n", 1},
        {"TESTSKIP,ZS R:#1", "\t?????\tR,1\n", 1},
        {"DECSKIP,EQ R", "\tDECFSZ\tR\n", 0},
        {"INCSKIP,ZS R,W", "\tINCFSZ\tR,W\n", 0},
        {"DS,NE R", "\tDECFSZ\tR\n", 1},
        {"IS,EQ 5^R,W", "\tINCFSZ\tR,W\n", 0},
        {"DECSKIP R", "\tDECFSZ\t\n", 1},
        {"INC,CS R", "\tBTFSC\t3,0\n\tINCF\tR\n", 0},
        {"INC,DS R", "\tBTFSC\t3,1\n\tINCF\tR\n", 0},
        {"DEC,ZS R,W", "\tBTFSC\t3,2\n\tDECF\tR,W\n", 0},
        {"DEC R,W", "\tDECF\tR,W\n", 0},
        {"INC,CC R", "\tBTFSC\t3,CC\n\tINCF\tR\n", 1},
        {"PAGECALL 11^SUB",
         "\tIF\t((SUB)&0x200)==0\n\tBCF\t3,5\n\tELSE\n\tBSF\t3,5\n\tENDIF\n"
         "\tIF\t((SUB)&0x400)==0\n\tBCF\t3,6\n\tELSE\n\tBSF\t3,6\n\tENDIF\n\tCALL\tSUB\n",
         0},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

// A mnemonic that is not in the instruction set may be a macro call, so it is no error. Its
// operands are still translated: a$ becomes M_0 and H'10 becomes 0x10. Without operands the blanks
// before a comment stay as they are.
TEST(Instructions, UnknownMnemonicIsPassedOn) {
    const Case cases[] = {
        {"SAVE", "\tSAVE\n", 0},
        {"save a$, H'10 ;c", "\tSAVE\tM_0,0x10\t;c\n", 0},
        {"SAVE  ;c", "\tSAVE  ;c\n", 0},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}
