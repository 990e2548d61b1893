// Instruction words against the VASK statements they stand for.
#include "test_image.h"

using namespace dis_test;

namespace {

struct Case {
    std::vector<int> words;
    const char *expected;  // the statement line, tabs included
    uint32_t consumed;     // words the statement takes
    Options options;
};

Options proc(int p) { Options o; o.proc = p; return o; }
Options no_size() { Options o; o.data_size = false; return o; }
Options no_macros() { Options o; o.mac_instr = false; return o; }

void check(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        start_image(c.words, c.options);
        EXPECT_EQ(next_statement(), c.expected) << "first word " << std::hex << c.words[0];
        EXPECT_EQ(dis::S.ADDR, c.consumed) << "first word " << std::hex << c.words[0];
    }
}

TEST(Decoder, EveryDecodeEntry) {
    check({
        {{0x01EA}, "\tADD.8\t\tW,V_0A", 1, {}},             //  1 ADDWF 0A,1
        {{0x01CA}, "\tADD.8\t\tV_0A,W", 1, {}},             //  1 ADDWF 0A,0
        {{0x0E3F}, "\tAND.8\t\t#I_3F,W", 1, {}},            //  2 ANDLW 3F
        {{0x0165}, "\tAND.8\t\tW,PORTA", 1, {}},            //  3 ANDWF 5,1
        {{0x0466}, "\tCLR.8\t\tPORTB:#B_03", 1, {}},        //  4 BCF 6,3
        {{0x0565}, "\tSET.8\t\tPORTA:#B_03", 1, {}},        //  5 BSF 5,3
        {{0x06F0}, "\tTESTSKIP.8,BC\tV_10:#B_07", 1, {}},   //  6 BTFSC 10,7
        {{0x07F0}, "\tTESTSKIP.8,BS\tV_10:#B_07", 1, {}},   //  7 BTFSS 10,7
        {{0x0923}, "\tCALL\t\tA_23", 1, {}},                //  8 CALL 23
        {{0x09FF}, "\tCALL\t\tA_FF", 1, {}},                //  8 CALL FF: no bit 8
        {{0x006A}, "\tCLR.8\t\tV_0A", 1, {}},               //  9 CLRF 0A
        {{0x0040}, "\tCLR.8\t\tW", 1, {}},                  // 10 CLRW
        {{0x0004}, "\tCLRWDT", 1, {}},                      // 11 CLRWDT
        {{0x026A}, "\tNOT.8\t\tV_0A", 1, {}},               // 12 COMF 0A,1
        {{0x024A}, "\tNOT.8\t\tV_0A,W", 1, {}},             // 12 COMF 0A,0
        {{0x00EA}, "\tDEC.8\t\tV_0A", 1, {}},               // 13 DECF 0A,1
        {{0x02EC}, "\tDECSKIP.8,ZS\tV_0C", 1, {}},          // 14 DECFSZ 0C,1
        {{0x02CC}, "\tDECSKIP.8,ZS\tV_0C,W", 1, {}},        // 14 DECFSZ 0C,0
        {{0x0BFF}, "\tJUMP\t\tA_01FF", 1, {}},              // 15 GOTO 1FF
        {{0x0AFF}, "\tJUMP\t\tA_FF", 1, {}},                // 15 GOTO FF
        {{0x0284}, "\tINC.8\t\tFSR,W", 1, {}},              // 16 INCF 4,0
        {{0x03EC}, "\tINCSKIP.8,ZS\tV_0C", 1, {}},          // 17 INCFSZ 0C,1
        {{0x0D01}, "\tOR.8\t\t#I_01,W", 1, {}},             // 18 IORLW 1
        {{0x0107}, "\tOR.8\t\tPORTC,W", 1, {}},             // 19 IORWF 7,0 on a PIC16C57
        {{0x0107}, "\tOR.8\t\tPORTC,W", 1, proc(55)},       //    on a PIC16C55
        {{0x0107}, "\tOR.8\t\tV_07,W", 1, proc(54)},        //    on a PIC16C54
        {{0x0107}, "\tOR.8\t\tV_07,W", 1, proc(56)},        //    on a PIC16C56
        {{0x020E}, "\tMOVE.8\t\tV_0E,W", 1, {}},            // 20 MOVF 0E,0
        {{0x022E}, "\tMOVE.8\t\tV_0E,V_0E", 1, no_macros()},// 20 MOVF 0E,1
        {{0xF20F}, "\tMOVE.8\t\tV_0F,W", 1, {}},            // 20 with bits 15..12 set
        {{0x0C3F}, "\tMOVE.8\t\t#I_3F,W", 1, {}},           // 21 MOVLW 3F
        {{0x0026}, "\tMOVE.8\t\tW,PORTB", 1, {}},           // 22 MOVWF 6
        {{0x0021}, "\tMOVE.8\t\tW,RTCC", 1, {}},            // 22 MOVWF 1
        {{0x0022}, "\tMOVE.8\t\tW,PCL", 1, {}},             // 22 MOVWF 2
        {{0x0000}, "\tNOP", 1, {}},                         // 23 NOP
        {{0x0002}, "\tMOVE.6\t\tW,OPTION", 1, {}},          // 24 OPTION
        {{0x0800}, "\tRETMOVE.8\t#I_00,W", 1, {}},          // 25 RETLW 0
        {{0x036C}, "\tRLC.8\t\tV_0C", 1, {}},               // 26 RLF 0C,1
        {{0x030C}, "\tRRC.8\t\tV_0C,W", 1, {}},             // 27 RRF 0C,0
        {{0x0003}, "\tSLEEP", 1, {}},                       // 28 SLEEP
        {{0x00A9}, "\tSUB.8\t\tW,V_09", 1, {}},             // 29 SUBWF 9,1
        {{0x03A3}, "\tSWAP.8\t\tF", 1, {}},                 // 30 SWAPF 3,1
        {{0x0005}, "\tMOVE.4\t\tW,TRISA", 1, {}},           // 31 TRIS 5
        {{0x0006}, "\tMOVE.8\t\tW,TRISB", 1, {}},           // 32 TRIS 6
        {{0x0007}, "\tMOVE.8\t\tW,TRISC", 1, {}},           // 33 TRIS 7
        {{0x0007}, "\tMOVE.8\t\tW,TRISC", 1, proc(54)},     //    also on a PIC16C54: the same word back
        {{0x0F80}, "\tXOR.8\t\t#I_80,W", 1, {}},            // 34 XORLW 80
        {{0x01A0}, "\tXOR.8\t\tW,{FSR}", 1, {}},            // 35 XORWF 0,1
        {{0x0041}, "\t.16\t\t16'41\t; A", 1, {}},           // 36 a data word
        {{0x005F}, "\t.16\t\t16'5F\t; _", 1, {}},
        {{0x001F}, "\t.16\t\t16'1F", 1, {}},                //    no character comment
        {{0x0001}, "\t.16\t\t16'1", 1, {}},                 //    leading zeros removed
        {{0xF00F}, "\t.16\t\t16'F00F", 1, {}},
        {{0x1FFF}, "\t.16\t\t16'1FFF", 1, {}},
        {{0x1041}, "\t.16\t\t16'1041", 1, {}},
    });
}

// Two parts of the table of parts.
const parts::Part &ENHANCED_PART = *parts::find_part("16F527");
const parts::Part &BASELINE_PART = *parts::find_part("16F57");
Options part(const parts::Part &p) { Options o; o.part = &p; return o; }

TEST(Decoder, WordsTheEnhancedCoreAdds) {
    // gpdasm -p 16f527: 010..017 movlb 0x0..0x7, 01e return, 01f retfie; the
    // same words are data on the other parts (gpdasm -p 16f57: dw).
    check({
        {{0x0010}, "\t.MCHIP\t\tMOVLB\t0x0", 1, part(ENHANCED_PART)},
        {{0x0013}, "\t.MCHIP\t\tMOVLB\t0x3", 1, part(ENHANCED_PART)},
        {{0x0017}, "\t.MCHIP\t\tMOVLB\t0x7", 1, part(ENHANCED_PART)},
        {{0x001E}, "\tRET", 1, part(ENHANCED_PART)},
        {{0x001F}, "\tRETI", 1, part(ENHANCED_PART)},
        {{0x0018}, "\t.16\t\t16'18", 1, part(ENHANCED_PART)},       // no instruction there
        {{0x0800}, "\tRETMOVE.8\t#I_00,W", 1, part(ENHANCED_PART)},  // the others as before
        {{0x0002}, "\tMOVE.6\t\tW,OPTION", 1, part(ENHANCED_PART)},
        {{0x1013}, "\t.16\t\t16'1013", 1, part(ENHANCED_PART)},     // bits 15..12 set: no instruction
        {{0x0013}, "\t.16\t\t16'13", 1, part(BASELINE_PART)},
        {{0x001E}, "\t.16\t\t16'1E", 1, part(BASELINE_PART)},
        {{0x001F}, "\t.16\t\t16'1F", 1, part(BASELINE_PART)},
        {{0x0013}, "\t.16\t\t16'13", 1, {}},                        // a PIC16C57 answered 57
        {{0x001E}, "\t.16\t\t16'1E", 1, {}},
    });
}

TEST(Decoder, CalibrationWordAtTheResetVector) {
    // the last program word of a part with a calibration word: the MOVLW
    // the factory wrote there, with a comment; elsewhere a MOVLW as any other
    const parts::Part &CALIBRATED = *parts::find_part("12F508");
    Options at_reset = part(CALIBRATED);
    at_reset.start = 0x1FF;
    Options below = part(CALIBRATED);
    below.start = 0x1FE;
    Options not_calibrated = part(BASELINE_PART);
    not_calibrated.start = 0x7FF;
    Options answered_57;
    answered_57.start = 0x7FF;
    check({
        {{0x0C24}, "\tMOVE.8\t\t#I_24,W\t; the factory oscillator calibration value (for OSCCAL)", 0x200,
         at_reset},
        {{0x0C24}, "\tMOVE.8\t\t#I_24,W", 0x1FF, below},
        {{0x0824}, "\tRETMOVE.8\t#I_24,W", 0x200, at_reset},  // no MOVLW: no comment
        {{0x0C24}, "\tMOVE.8\t\t#I_24,W", 0x800, not_calibrated},
        {{0x0C24}, "\tMOVE.8\t\t#I_24,W", 0x800, answered_57},
    });
}

TEST(Decoder, SuffixesLeftOut) {
    check({
        {{0x01EA}, "\tADD\t\tW,V_0A", 1, no_size()},
        {{0x0002}, "\tMOVE\t\tW,OPTION", 1, no_size()},
        {{0x0005}, "\tMOVE\t\tW,TRISA", 1, no_size()},
        {{0x07F0}, "\tTESTSKIP,BS\tV_10:#B_07", 1, no_size()},
        {{0x0403, 0x032C}, "\tSR\t\tV_0C", 2, no_size()},
        {{0x0603, 0x02AD}, "\tINC,CS\t\tV_0D", 2, no_size()},
    });
}

TEST(Macros, EveryRowAndItsFallBack) {
    check({
        {{0x0403, 0x032C}, "\tSR.8\t\tV_0C", 2, {}},             // BCF 3,0; RRF 0C,1
        {{0x0403, 0x034C}, "\tSL.8\t\tV_0C,W", 2, {}},           // BCF 3,0; RLF 0C,0
        {{0x0403, 0x0000}, "\tCLRC", 1, {}},                     // BCF 3,0; NOP
        {{0x0403}, "\tCLRC", 1, {}},                             // at the end of the image
        {{0x0423}, "\tCLRD", 1, {}},
        {{0x0443}, "\tCLRZ", 1, {}},
        {{0x04A3, 0x04C3, 0x0923}, "\tPAGECALL\tA_23", 3, {}},   // page 0
        {{0x04A3, 0x05C3, 0x0923}, "\tPAGECALL\tA_0423", 3, {}}, // page 2
        {{0x04A3, 0x04C3, 0x0A23}, "\tCLR.8\t\tF:#B_05", 1, {}}, // a GOTO: no PAGEJUMP on 54 to 57
        {{0x04A3, 0x04C3, 0x0000}, "\tCLR.8\t\tF:#B_05", 1, {}}, // neither CALL nor GOTO
        {{0x04A3, 0x0000}, "\tCLR.8\t\tF:#B_05", 1, {}},
        {{0x0503}, "\tSETC", 1, {}},
        {{0x0523}, "\tSETD", 1, {}},
        {{0x0543}, "\tSETZ", 1, {}},
        {{0x05A3, 0x04C3, 0x0923}, "\tPAGECALL\tA_0223", 3, {}}, // page 1
        {{0x05A3, 0x05C3, 0x09FF}, "\tPAGECALL\tA_06FF", 3, {}}, // page 3
        {{0x05A3, 0x04C3}, "\tSET.8\t\tF:#B_05", 1, {}},         // the third word is missing
        {{0x05A3, 0x05C3, 0x0BFF}, "\tSET.8\t\tF:#B_05", 1, {}}, // a GOTO: no PAGEJUMP on 54 to 57
        {{0x05A3, 0x04C3, 0x0C23}, "\tSET.8\t\tF:#B_05", 1, {}}, // a MOVLW behind the page select
        {{0x0603, 0x02AD}, "\tINC.8,CS\tV_0D", 2, {}},           // BTFSC 3,0; INCF 0D,1
        {{0x0623, 0x00CD}, "\tDEC.8,DS\tV_0D,W", 2, {}},         // BTFSC 3,1; DECF 0D,0
        {{0x0643, 0x0A40}, "\tJUMP,ZS\t\tA_40", 2, {}},          // BTFSC 3,2; GOTO 40
        {{0x0643, 0x0BFF}, "\tJUMP,ZS\t\tA_01FF", 2, {}},
        {{0x0603, 0x0000}, "\tSKIP,CC", 1, {}},
        {{0x0703, 0x0A40}, "\tJUMP,CC\t\tA_40", 2, {}},          // BTFSS 3,0; GOTO 40
        {{0x0743, 0x0A40}, "\tJUMP,ZC\t\tA_40", 2, {}},
        {{0x0723}, "\tSKIP,DS", 1, {}},
        {{0x0703, 0x02AD}, "\tSKIP,CS", 1, {}},                  // no INC form for BTFSS
        {{0x0663}, "\tTESTSKIP.8,BC\tF:#B_03", 1, {}},           // flag bit 3: no macro
        {{0x0763, 0x0A40}, "\tTESTSKIP.8,BS\tF:#B_03", 1, {}},
        {{0x026E, 0x02AE}, "\tNEG.8\t\tV_0E", 2, {}},            // COMF 0E,1; INCF 0E,1
        {{0x026E, 0x028E}, "\tNEG.8\t\tV_0E,W", 2, {}},          // INCF 0E,0: the INCF gives the destination
        {{0x026E, 0x02AF}, "\tNOT.8\t\tV_0E", 1, {}},            // INCF of another register: no NEG
        {{0x024E, 0x02AE}, "\tNOT.8\t\tV_0E,W", 1, {}},          // COMF 0E,0 leaves the register as it is
        {{0x026E}, "\tNOT.8\t\tV_0E", 1, {}},
        {{0x022E}, "\tTEST.8\t\tV_0E", 1, {}},                   // MOVF 0E,1
        {{0x0403, 0x032C}, "\tCLR.8\t\tF:#B_00", 1, no_macros()},
        {{0x0643, 0x0A40}, "\tTESTSKIP.8,BC\tF:#B_02", 1, no_macros()},
    });
}

// The page select in front of a CALL or GOTO is the one VASK_C5X writes for
// the part: PA0 alone on a part of two pages, none on a part of one page.
TEST(Macros, PageSelectOfThePartsPages) {
    Options two_pages, one_page, four_pages;
    two_pages.part = parts::find_part("16F505");
    one_page.part = parts::find_part("12F508");
    four_pages.part = parts::find_part("16F57");
    check({
        {{0x05A3, 0x0A23}, "\tPAGEJUMP\tA_0223", 2, two_pages},
        {{0x04A3, 0x0BFF}, "\tPAGEJUMP\tA_01FF", 2, two_pages},
        {{0x05A3, 0x0923}, "\tPAGECALL\tA_0223", 2, two_pages},
        {{0x04A3, 0x0923}, "\tPAGECALL\tA_23", 2, two_pages},
        {{0x05A3, 0x04C3, 0x0A23}, "\tSET.8\t\tSTATUS:#PA0", 1, two_pages},  // no PA1 on two pages
        {{0x05A3, 0x0C23}, "\tSET.8\t\tSTATUS:#PA0", 1, two_pages},
        {{0x05A3, 0x0A23}, "\tSET.8\t\tSTATUS:#PA0", 1, one_page},  // no page bits on one page
        {{0x05A3, 0x05C3, 0x0A23}, "\tPAGEJUMP\tA_0623", 3, four_pages},
        {{0x05A3, 0x0A23}, "\tSET.8\t\tSTATUS:#PA0", 1, four_pages},  // both bits from four pages on
    });
}

// A word that a jump leads to keeps its label on a statement of its own: a
// macro statement does not take it in, and the words in front are decoded
// as if the image ended there.
TEST(Macros, ALabelledWordIsNeverTakenIn) {
    struct LabelCase {
        std::vector<int> words;
        uint32_t label;        // the address a target names
        const char *expected;  // the first statement
        uint32_t consumed;
    };
    const LabelCase cases[] = {
        {{0x0403, 0x032C}, 1, "\tCLRC", 1},                      // SR
        {{0x0603, 0x02AD}, 1, "\tSKIP,CC", 1},                   // INC,CS
        {{0x0643, 0x0A40}, 1, "\tSKIP,ZC", 1},                   // JUMP,ZS
        {{0x0703, 0x0A40}, 1, "\tSKIP,CS", 1},                   // JUMP,CC
        {{0x026E, 0x02AE}, 1, "\tNOT.8\t\tV_0E", 1},            // NEG
        {{0x05A3, 0x04C3, 0x0923}, 1, "\tSET.8\t\tF:#B_05", 1},  // PAGECALL, label on the BCF
        {{0x05A3, 0x04C3, 0x0923}, 2, "\tSET.8\t\tF:#B_05", 1},  // ... on the CALL
        {{0x05A3, 0x04C3, 0x0923}, 3, "\tPAGECALL\tA_0223", 3},  // behind it: taken in as before
    };
    for (const LabelCase &c : cases) {
        start_image(c.words);
        dis::USE_SYMBOL(c.label, 9, dis::FLAG_TARGET, 0);
        EXPECT_EQ(next_statement(), c.expected) << "label at " << c.label;
        EXPECT_EQ(dis::S.ADDR, c.consumed) << "label at " << c.label;
    }
}

TEST(Macros, TheWordBehindAFallBackIsTheNextStatement) {
    start_image({0x0403, 0x0000});
    EXPECT_EQ(next_statement(), "\tCLRC");
    EXPECT_EQ(next_statement(), "\tNOP");
    start_image({0x05A3, 0x04C3, 0x0C23});
    EXPECT_EQ(next_statement(), "\tSET.8\t\tF:#B_05");
    EXPECT_EQ(next_statement(), "\tCLR.8\t\tF:#B_06");
    EXPECT_EQ(next_statement(), "\tMOVE.8\t\t#I_23,W");
    start_image({0x0260, 0x02A4});  // COMF INDF; INCF FSR: two registers, no NEG
    EXPECT_EQ(next_statement(), "\tNOT.8\t\t{FSR}");
    EXPECT_EQ(next_statement(), "\tINC.8\t\tFSR");
}

// Which symbols a statement enters: (addr, width, flags) of table 0.
std::vector<std::tuple<uint32_t, int, int>> table0() {
    std::vector<std::tuple<uint32_t, int, int>> out;
    for (const auto &g : dis::S.tables[0])
        for (int r : g.second) {
            const dis::SymbolRecord &rec = dis::S.records[r];
            out.emplace_back(rec.addr, rec.width, rec.flags);
        }
    return out;
}

TEST(Decoder, OnlyAnUnconditionalJumpMakesAnEndMarker) {
    using T = std::vector<std::tuple<uint32_t, int, int>>;
    start_image({0x0000, 0x0A40});  // NOP; GOTO 40
    next_statement();
    next_statement();
    EXPECT_EQ(table0(), (T{{2, 11, dis::FLAG_END}, {0x40, 9, dis::FLAG_TARGET}}));

    start_image({0x0643, 0x0A40});  // JUMP,ZS 40
    next_statement();
    EXPECT_EQ(table0(), (T{{0x40, 9, dis::FLAG_TARGET}}));

    start_image({0x05A3, 0x04C3, 0x0923});  // PAGECALL 223: no bit number 5
    next_statement();
    EXPECT_EQ(table0(), (T{{0x223, 11, dis::FLAG_TARGET}}));
    EXPECT_TRUE(dis::S.tables[1].empty());

    Options four_pages;
    four_pages.part = parts::find_part("16F57");
    start_image({0x05A3, 0x04C3, 0x0B23, 0x0000}, four_pages);  // PAGEJUMP 323: the end marker behind it
    next_statement();
    EXPECT_EQ(table0(), (T{{3, 11, dis::FLAG_END}, {0x323, 11, dis::FLAG_TARGET}}));

    start_image({0x0706, 0x05A3, 0x04C3, 0x0A23}, four_pages);  // behind a skip too: the GOTO runs either way
    next_statement();
    next_statement();
    EXPECT_EQ(table0(), (T{{4, 11, dis::FLAG_END}, {0x223, 11, dis::FLAG_TARGET}}));

    start_image({0x05A3, 0x0000});  // the plain BSF 3,5 enters bit 5
    next_statement();
    EXPECT_EQ(dis::S.tables[1].count(5), 1u);
}

TEST(Decoder, ListingShowsAddressAndBytes) {
    Options o;
    o.start = 0x12345;
    start_image({0x0C3F, 0x0403, 0x032C}, o);
    dis::S.OPT_LISTING = true;
    EXPECT_EQ(next_statement(), "2345\t3F0C\t\t\tMOVE.8\t\t#I_3F,W");
    EXPECT_EQ(next_statement(), "2346\t03042C03\t\tSR.8\t\tV_0C");
}

TEST(Decoder, OnePassWritesNumbers) {
    start_image({0x0C3F, 0x0BFF, 0x06F0, 0x05A3, 0x04C3, 0x0923});
    dis::S.ONE_PASS = true;
    EXPECT_EQ(next_statement(), "\tMOVE.8\t\t#16'3F,W");
    EXPECT_EQ(next_statement(), "\tJUMP\t\t16'01FF");
    EXPECT_EQ(next_statement(), "\tTESTSKIP.8,BC\t16'10:#16'07");
    EXPECT_EQ(next_statement(), "\tPAGECALL\t16'0223");
    EXPECT_TRUE(dis::S.records.empty());
    EXPECT_EQ(dis::S.SYMBOL_COUNT, 0);
}

}  // namespace
