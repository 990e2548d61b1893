// What the Microchip assemblers of today need: the forms the other two
// programs write for them, labels on .LOC, lines behind .END, and the
// output of /G that gpasm and MPASM assemble as it stands.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

struct Case {
    const char *vask;       // source lines, each ended by "\n"
    const char *microchip;  // all output lines behind the header, trailer included
    int errors;
};

void check(const Case *cases, size_t count, bool gpasm) {
    for (size_t i = 0; i < count; ++i) {
        const Case &c = cases[i];
        vask_test::Translation t = vask_test::translate(c.vask, gpasm);
        std::string output = t.output + t.trailer + "\n";
        // Keep the translated lines, not the error comment lines behind them.
        size_t err = output.find("; error ");
        if (err != std::string::npos) output.erase(err);
        EXPECT_EQ(output, c.microchip) << c.vask;
        EXPECT_EQ(t.errors, c.errors) << c.vask;
    }
}

}  // namespace

// The same in both modes.
TEST(MicrochipForms, SharedForms) {
    const Case cases[] = {
        // Microchip text kept byte for byte, with or without a label
        {"\t.MCHIP\tbanksel Count ; Set the bank\n", "\tbanksel Count ; Set the bank\n\tEND\n", 0},
        {"next:\t.MCHIP  \tpagesel\tstart\n", "NEXT\n\tpagesel\tstart\n\tEND\n", 0},
        {"\t.MCHIP\n", "\t\n\tEND\n", 0},
        // a label on a section directive is the name of the section: it stays on that line
        {"RES_VECT:  .MCHIP\tCODE 0x0000 ; reset\n", "RES_VECT\tCODE 0x0000 ; reset\n\tEND\n", 0},
        {"main_prog: .mchip code\n", "MAIN_PROG\tcode\n\tEND\n", 0},
        {"vars: .MCHIP\tUDATA;c\n", "VARS\tUDATA;c\n\tEND\n", 0},
        {"b1: .MCHIP UDATA 0x30\n", "B1\tUDATA 0x30\n\tEND\n", 0},
        {"shr: .MCHIP  udata_shr\n", "SHR\tudata_shr\n\tEND\n", 0},
        {"ov1: .MCHIP UDATA_OVR\n", "OV1\tUDATA_OVR\n\tEND\n", 0},
        {"init: .MCHIP IDATA\n", "INIT\tIDATA\n\tEND\n", 0},
        {"pk: .MCHIP CODE_PACK 0x100\n", "PK\tCODE_PACK 0x100\n\tEND\n", 0},
        {"acs: .MCHIP UDATA_ACS\n", "ACS\tUDATA_ACS\n\tEND\n", 0},
        {"iacs: .MCHIP IDATA_ACS\n", "IACS\tIDATA_ACS\n\tEND\n", 0},
        // any other word: the label goes on a line of its own, as before any statement
        {"codes: .MCHIP CODES\n", "CODES\n\tCODES\n\tEND\n", 0},
        {"x: .MCHIP EXTERN a, b\n", "X\n\tEXTERN a, b\n\tEND\n", 0},
        {"x: .MCHIPCODE\n", "X\n\n", 1},
        {"\t.CONFIG\t16'FF1 ;c\n", "\t__CONFIG\t0xFF1\t;c\n\tEND\n", 0},
        {"\t.IDLOCS\tH'1234\n", "\t__IDLOCS\t0x1234\n\tEND\n", 0},
        {"\tMOVE #K.LOR.1 .LAND. .LNOT.J,W\n", "\tMOVLW\tK||1 && !J\n\tEND\n", 0},
        // a label on .LOC names the address behind it
        {"there: .LOC 16'10 ;c\n", "THERE\tORG\t0x10\t;c\n\tEND\n", 0},
        {"a$: .loc 5\n", "M_0\tORG\t5\n\tEND\n", 0},
        {"l: .EVEN\n", "L\n\tORG\t$+($&1)\n\tEND\n", 0},
        {"l: .LOCAL 1\n", "L\n\n", 1},
        // lines behind .END belong to no program
        {".END\n\tLines/Symbols: 12/3\n\n;c\n\tNOP\n", "\tEND\n;\tLines/Symbols: 12/3\n\n;c\n;\tNOP\n", 0},
        // macro headers and calls keep their parameters and arguments
        {".MACRO WAITMS, count\n", "WAITMS\tMACRO\tCOUNT\n\tEND\n", 0},
        {".MACRO LOADW value, x\n", "LOADW\tMACRO\tVALUE,X\n\tEND\n", 0},
        {"\tloadw 5, a$ ;c\n", "\tLOADW\t5,M_0\t;c\n\tEND\n", 0},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]), false);
    check(cases, sizeof(cases) / sizeof(cases[0]), true);
}

// Forms that gpasm would take for others: written its way with /G, as the
// Parts say without it.
TEST(MicrochipForms, GpasmForms) {
    struct Pair {
        const char *vask;
        const char *plain;  // output without /G
        const char *gpasm;  // output with /G
    } cases[] = {
        {"\tMOVE #\"'\",W\n", "\tMOVLW\t''''\n", "\tMOVLW\t'\\''\n"},
        {"\tMOVE #\"\"\"\",W\n", "\tMOVLW\t'\"'\n", "\tMOVLW\t'\\\"'\n"},
        {"\tMOVE #\"\\\"+1,W\n", "\tMOVLW\t'\\'+1\n", "\tMOVLW\t'\\\\'+1\n"},
        {".ASCII \"a'\\\"\"\"\n", "\tDATA\t'a','''','\\','\"'\n", "\tDATA\t'a','\\'','\\\\','\\\"'\n"},
        {".FILL.16 3,0\n", "\tZERO\t3\n", "\tFILL\t0,3\n"},
        {".FILL.16 N,7\n", "\tDATA\tN x 7\n", "\tFILL\t7,N\n"},
        {".FILL.16 2,7\n", "\tDATA\t7\n\tDATA\t7\n", "\tDATA\t7\n\tDATA\t7\n"},
        {".INS defs.Inc\n", "\tINCLUDE\t\"DEFS.INC\"\n", "\tINCLUDE\t\"defs.Inc\"\n"},
        {".INS defs\n", "\tINCLUDE\t\"DEFS.ASM\"\n", "\tINCLUDE\t\"defs.ASM\"\n"},
        // named registers reserved behind a .LOC: no program words
        {".LOC 16'8\nv_08:\n\t.BLK.16\t\t1\n\nv_09: .BLK.16 1\nn = 2\nw: .BLK.16 2*n\n\t.BLK.16 1\n",
         "\tORG\t0x8\nV_08\n\tRES\t1\n\nV_09\n\tRES\t1\nN\tEQU\t2\nW\n\tRES\t2*N\n\tRES\t1\n",
         "\tORG\t0x8\nV_08\n\tORG\t$+(1)\n\nV_09\n\tORG\t$+(1)\nN\tEQU\t2\nW\n\tORG\t$+(2*N)\n\tRES\t1\n"},
        // words reserved in the program: erased words, as RES gives them
        {".LOC 0\n\tNOP\n\t.BLK.16 3\n", "\tORG\t0\n\tNOP\n\tRES\t3\n", "\tORG\t0\n\tNOP\n\tRES\t3\n"},
        {".LOC 0\n.DATA.16 1\n\t.BLK.16 3\n", "\tORG\t0\n\tDATA\t1\n\tRES\t3\n",
         "\tORG\t0\n\tDATA\t1\n\tRES\t3\n"},
        {".LOC APC+2\nt: .BLK.16 3\n", "\tORG\t$+2\nT\n\tRES\t3\n", "\tORG\t$+2\nT\n\tRES\t3\n"},
        {".LOC 0\nt: .BLK.16 3\n", "\tORG\t0\nT\n\tRES\t3\n", "\tORG\t0\nT\n\tRES\t3\n"},
        {".LOC 16'80\nt: .BLK.16 3\n", "\tORG\t0x80\nT\n\tRES\t3\n", "\tORG\t0x80\nT\n\tRES\t3\n"},
    };
    for (const Pair &c : cases) {
        for (bool gpasm : {false, true}) {
            vask_test::Translation t = vask_test::translate(c.vask, gpasm);
            EXPECT_EQ(t.output, gpasm ? c.gpasm : c.plain) << c.vask << (gpasm ? " /G" : "");
            EXPECT_EQ(t.trailer, "\tEND") << c.vask;
            EXPECT_EQ(t.errors, 0) << c.vask;
        }
    }
}
