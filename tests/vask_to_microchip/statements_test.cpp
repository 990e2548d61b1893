// Line forms, comments, labels, assignments, pseudo-instructions and data.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

struct Case {
    const char *vask;       // source lines, each ended by "\n"
    const char *microchip;  // output lines without header and trailer
    int errors;
};

// The whole output is compared, error comment lines included, so the caret's column is part of
// each expectation. Every case is translated on its own, which is why generated names start again
// at 0.
void check(const Case *cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Case &c = cases[i];
        vask_test::Translation t = vask_test::translate(c.vask);
        EXPECT_EQ(t.output, c.microchip) << c.vask;
        EXPECT_EQ(t.errors, c.errors) << c.vask;
    }
}

}  // namespace

// A label before an instruction gets a line of its own, while one before = or == shares the line
// of the EQU or SET. A line that starts with a caret behind blanks, the mark of an earlier error
// report, leaves no output at all.
TEST(Statements, LineFormsAndCommentPlacement) {
    // Behind an operand the first blank is used up as the separator: three blanks before the
    // comment leave two, and a single one becomes a tab. A leading backslash passes the rest of
    // the line through untouched. Inner blanks belong to an operand, so in "x = 5 .LOC 3" the
    // second statement is taken as part of the expression.
    const Case cases[] = {
        {"loop: MOVE #1,W ; x\n", "LOOP\n\tMOVLW\t1\t; x\n", 0},
        {"loop:\n", "LOOP\n", 0},
        {"loop: ;x\n", "LOOP\t;x\n", 0},
        {"next$: NOP\n", "M_0\n\tNOP\n", 0},
        {"x = 5\n", "X\tEQU\t5\n", 0},
        {"x == H'10\n", "X\tSET\t0x10\n", 0},
        {"x=a$.AND.1 ;c\n", "X\tEQU\tM_0&1\t;c\n", 0},
        {";title\n", ";title\n", 0},
        {"   ;indented\n", "\t;indented\n", 0},
        {"\\\tLIST P=16C54 ;as is\n", "\tLIST P=16C54 ;as is\n", 0},
        {"  ^ error marker\n", "", 0},
        {"\n  \n", "\n\n", 0},
        {"\tNOP  ;c\n", "\tNOP  ;c\n", 0},
        {"\tNOP ;c\n", "\tNOP ;c\n", 0},
        {"\tCLR A ;c\n", "\tCLRF\tA\t;c\n", 0},
        {"\tCLR A   ;c\n", "\tCLRF\tA  ;c\n", 0},
        {"\tCLR A\t\t;c\n", "\tCLRF\tA\t;c\n", 0},
        {"x: = 5\n", "X\n\n; error x: = 5\n; error    ^ end of line expected\n", 1},
        {"123\n", "\n; error 123\n; error ^ end of line expected\n", 1},
        {"\t\tNOP x\n", "\tNOP\n; error \t\tNOP x\n; error \t\t    ^ end of line expected\n", 1},
        {"x = 5 .LOC 3\n", "X\tEQU\t5 .LOC 3\n", 0},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

// An ordinary label opens a new scope, so a$ is M_0 before next: and M_1 behind it. A local label
// such as b$ does not, and a$ stays M_0. The label made for .STRING draws from the same counter:
// it takes 1, and the following b$ gets 2. Without the dollar sign, a is an ordinary symbol.
TEST(Statements, LocalSymbolScopes) {
    const Case cases[] = {
        {"a$: NOP\n\tNOP\n\tNOP\n\tJUMP a$\n", "M_0\n\tNOP\n\tNOP\n\tNOP\n\tGOTO\tM_0\n", 0},
        {"\tJUMP a$\nnext: JUMP a$\n", "\tGOTO\tM_0\nNEXT\n\tGOTO\tM_1\n", 0},
        {"\tJUMP a$\nb$: JUMP a$\n", "\tGOTO\tM_0\nM_1\n\tGOTO\tM_0\n", 0},
        {"\tJUMP a$\n.STRING \"x\"\n\tJUMP b$\n",
         "\tGOTO\tM_0\n\tDATA\tZ_1-$-1,'x'\nZ_1\n\tGOTO\tM_2\n", 0},
        {"\tMOVE a$,W\n\tMOVE a,W\n", "\tMOVF\tM_0,W\n\tMOVF\tA,W\n", 0},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

// Directives with no Microchip counterpart survive as comment lines, so nothing of the source is
// lost. Closing directives need an open partner; a lone .ENDIF or .ENDLIST is still written but
// reported.
TEST(Statements, PseudoInstructions) {
    // The alignment formulas leave an address that already fits alone. For .EVEN, 5 gives 5+1=6
    // and 6 stays 6; for .ALIGN 4, 5 gives (5-1+4)&-4=8 and 8 gives 11&-4=8. The operand of .BASE
    // is read in the radix then in force: after .BASE 8, ".BASE 10" means eight again and writes
    // R=O, and 10'10 is needed to get back to decimal.
    const Case cases[] = {
        {".LOC 16'100\n", "\tORG\t0x100\n", 0},
        {".LOC(5)\n", "\tORG\t(5)\n; error .LOC(5)\n; error     ^ separator expected\n", 1},
        {".APC 5\n", ";\tAPC\t5\n", 0},
        {".EVEN\n", "\tORG\t$+($&1)\n", 0},
        {".ODD\n", "\tORG\t$+1-($&1)\n", 0},
        {".ALIGN 4\n", "\tORG\t($-1+(4))&(-(4))\n", 0},
        {".BASE 16\n\tMOVE #1F,W\n", "\tLIST\tR=H\n\tMOVLW\t1F\n", 0},
        {".BASE 10'10\n", "\tLIST\tR=D\n", 0},
        {".BASE 8\n.BASE 10\n.BASE 10'10\n", "\tLIST\tR=O\n\tLIST\tR=O\n\tLIST\tR=D\n", 0},
        {".BASE 2\n\tMOVE #101,W\n", ";\tBASE\t2\n; error .BASE 2\n; error        ^ number overflow\n\tMOVLW\t101\n", 1},
        {".BASE X\n", ";\tBASE\tX\n; error .BASE X\n; error        ^ number overflow\n", 1},
        {".PROCSET C54,C71\n", "\tLIST\tP=16C54\n\tLIST\tP=16C71\n;\tPROCSET\tC54,C71\n", 0},
        {".PROCSET C99\n", ";\tPROCSET\tC99\n", 0},
        {".PROC C57\n", ";\tPROC\tC57\n", 0},
        {".TITLE Main program ;x\n", "\tTITLE\t\"Main program\" ;x\n", 0},
        {".CHAP\n", "\tPAGE\n", 0},
        {".CHAP Part two\n", "\tSUBTITL\t\"Part two\"\n", 0},
        {".PAGE\n", "\tPAGE\n", 0},
        {".MACRO SAVE, A, B\n", "SAVE\tMACRO\tA,B\n", 0},
        {".MACRO SAVE\n", "SAVE\tMACRO\t\n", 0},
        {".LOCALMACRO L1, L2 ;c\n", "\tLOCAL\tL1, L2 ;c\n", 0},
        {".ENDMACRO\n.EXITMACRO\n", "\tENDM\n\tEXITM\n", 0},
        {".LAYOUT LENGTH 60\n", "\tLIST\tN=60\n", 0},
        {".LAYOUT WIDTH 80 ;w\n", ";\tLAYOUT\tWIDTH 80 ;w\n", 0},
        {".INS defs\n", "\tINCLUDE\t\"DEFS.ASM\"\n", 0},
        {".INS defs.inc\n", "\tINCLUDE\t\"DEFS.INC\"\n", 0},
        {".REF  a, b ;c\n", ";\tREF\ta, b ;c\n", 0},
        {".RANGE 0,7\n", ";\tRANGE\t0,7\n", 0},
        {".TEXT\n.ENDTEXT\n", ";\tTEXT\n;\tENDTEXT\n", 0},
        {".IF X.EQ.1\n.ELSE\n.ENDIF\n", "\tIF\tX==1\n\tELSE\n\tENDIF\n", 0},
        {".ENDIF\n", "\tENDIF\n; error .ENDIF\n; error       ^ IF/ELSE/ENDIF error\n", 1},
        {".ELSE\n", "\tELSE\n; error .ELSE\n; error      ^ IF/ELSE/ENDIF error\n", 1},
        {".LIST 1\n.ENDLIST\n", ";\tLIST\t1\n;\tENDLIST\n", 0},
        {".ENDLIST\n", ";\tENDLIST\n; error .ENDLIST\n; error         ^ LIST/ENDLIST error\n", 1},
        {".LIST\n.ENDLIST\n", ";\tLIST\t\n; error .LIST\n; error      ^ separator expected\n;\tENDLIST\n", 1},
        {".EVEN 2\n", "\tORG\t$+($&1)\n; error .EVEN 2\n; error       ^ end of line expected\n", 1},
        {".NOSUCH 1\n", "\n; error .NOSUCH 1\n; error        ^ unknown pseudo\n", 1},
        {".X\n", "\n; error .X\n; error   ^ unknown pseudo\n", 1},
        {".\n", "\n; error .\n; error  ^ unknown pseudo\n", 1},
        {"x = 1 .EVEN\n", "X\tEQU\t1 .EVEN\n", 0},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

// The name given to .START is kept until the END line is written and is repeated there in a
// comment. The trailer is the last line of the output, whoever caused it: the END line here, or a
// source line turned into a comment behind .END.
TEST(Statements, StartAndEnd) {
    vask_test::Translation t = vask_test::translate(".START MAIN\n.END\n\tNOP\n");
    EXPECT_EQ(t.output, ";\tSTART\tMAIN\n\tEND\t; START: MAIN\n");
    EXPECT_EQ(t.trailer, ";\tNOP");  // .END wrote the END line, lines behind it are comments
    // Without an .END in the source the END line is added at the close, with the local name
    // already translated.
    t = vask_test::translate(".START a$\n");
    EXPECT_EQ(t.trailer, "\tEND\t; START: M_0");
    // A start name from the translation before must not show up here.
    t = vask_test::translate(".END\n");
    EXPECT_EQ(t.trailer, "\tEND");
}

// Blocks still open when the source ends are reported at the last line, with the caret one place
// behind its last character. A line carries one error at most: with both an .IF and a .LIST open,
// the .IF is the one reported. The END line is written all the same.
TEST(Statements, OpenBlocksAtTheEnd) {
    vask_test::Translation t = vask_test::translate(".IF 1\n.LIST 1\n\tNOP\n");
    EXPECT_EQ(t.errors, 1);
    EXPECT_EQ(t.console, "\tNOP\n\t   ^ IF/ELSE/ENDIF error\n");
    EXPECT_EQ(t.trailer, "\tEND");
    t = vask_test::translate(".LIST 1\n");
    EXPECT_EQ(t.console, ".LIST 1\n       ^ LIST/ENDLIST error\n");
    t = vask_test::translate(".IF 1\n\tNOP x\n");
    EXPECT_EQ(t.errors, 1);  // the last line has its error already
}

// Sizes other than 16 are reported but still translated as well as possible. For .BLK they are
// turned into words: 10 bytes give 10/2, three 32-bit items 2*3, and three 16-bit sizes 3*N. In
// .DATA, a list of sizes that are all 16 stays on one line, while 16.8 puts each item on its own.
// A .FILL with value 0 becomes ZERO, a small known count is written out line by line, and 300 or a
// symbolic count uses the x form.
TEST(Statements, DataLists) {
    const Case cases[] = {
        {".DATA.16 1,H'FF\n", "\tDATA\t1,0xFF\n", 0},
        {".16 1,2\n", "\tDATA\t1,2\n", 0},
        {".8 1\n", "\tDATA\t1\n; error .8 1\n; error   ^ argument of pseudo incorrect\n", 1},
        {".32 1\n", "\tDATA\t1\n; error .32 1\n; error    ^ argument of pseudo incorrect\n", 1},
        {".DATA.16.8 A,B,C\n", "\tDATA\tA\n\tDATA\tB\n\tDATA\tC\n; error .DATA.16.8 A,B,C\n"
                               "; error              ^ argument of pseudo incorrect\n", 1},
        {".DATA.16.16 A,B,C\n", "\tDATA\tA,B,C\n", 0},
        {".DATA 1\n", "\tDATA\t1\n; error .DATA 1\n; error      ^ illegal operands\n", 1},
        {".DATA.5 1\n", "\tDATA\t5 1\n; error .DATA.5 1\n; error       ^ illegal operands\n", 1},
        {".DATA.1 1\n", "\tDATA\t1\n; error .DATA.1 1\n; error        ^ illegal symbol in expression\n", 1},
        {".DATA.16X 1\n", "\tDATA\tX 1\n; error .DATA.16X 1\n; error         ^ separator expected\n", 1},
        {".BLK.16 4\n", "\tRES\t4\n", 0},
        {".BLK.8 10\n", "\tRES\t10/2\n; error .BLK.8 10\n; error       ^ argument of pseudo incorrect\n", 1},
        {".BLK.32 3\n", "\tRES\t2*3\n; error .BLK.32 3\n; error        ^ argument of pseudo incorrect\n", 1},
        {".BLK.16.16.16 N\n", "\tRES\t3*N\n; error .BLK.16.16.16 N\n"
                              "; error              ^ argument of pseudo incorrect\n", 1},
        {".FILL.16 3,0\n", "\tZERO\t3\n", 0},
        {".FILL.16 2,7\n", "\tDATA\t7\n\tDATA\t7\n", 0},
        {".FILL.16 300,7\n", "\tDATA\t300 x 7\n", 0},
        {".FILL.16 N,7\n", "\tDATA\tN x 7\n", 0},
        {".FILL.16 3\n", "\tZERO\t3\n; error .FILL.16 3\n; error           ^ comma expected\n", 1},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));
}

// A DATA line takes 21 characters and the next item starts a new line. Lengths of 21 and 22 hit
// both sides of that limit, and the closing zero of .ASCIZ counts as an item: behind 21 characters
// it moves to a second line.
TEST(Statements, Texts) {
    const std::string a21(21, 'a');
    // Builds 'a','a',... with a comma before every item but the first.
    const std::string items21 = [] {
        std::string s;
        for (int i = 0; i < 21; ++i) s += i ? ",'a'" : "'a'";
        return s;
    }();
    const std::string ascii21 = ".ASCII \"" + a21 + "\"\n";
    const std::string ascii22 = ".ASCII \"" + a21 + "b\"\n";
    const std::string asciz21 = ".ASCIZ \"" + a21 + "\"\n";
    const std::string out21 = "\tDATA\t" + items21 + "\n";
    const std::string out22 = out21 + "\tDATA\t'b'\n";
    const std::string outz = out21 + "\tDATA\t0\n";
    // The table stores bare pointers from c_str(), so the strings above must be named objects that
    // live until check returns. Inside a text, <16'0D> stands for a number, a doubled < or quote
    // for the character itself, and an apostrophe is doubled in the output.
    const Case cases[] = {
        {".ASCIZ \"Hi\"\n", "\tDATA\t'H','i',0\n", 0},
        {".ASCIZE \"Hi\"\n", "\tDATA\t'H','i',0\n\tORG\t$+($&1)\n", 0},
        {".ASCII \"a<16'0D>b\"\n", "\tDATA\t'a',0x0D,'b'\n", 0},
        {".ASCII \"\"\"<<'\"\n", "\tDATA\t'\"','<',''''\n", 0},
        {".ASCII \"ab\n", "\tDATA\t'a','b'\n; error .ASCII \"ab\n; error           ^ missing second \"\n", 1},
        {".ASCII ab\n", "\tDATA\t\n; error .ASCII ab\n; error        ^ missing second \"\n", 1},
        {".ASCII \"a<1\"\n", "\tDATA\t'a',1\n; error .ASCII \"a<1\"\n"
                             "; error             ^ illegal symbol in expression\n", 1},
        {".STRING ab\n", "\tDATA\tZ_0-$-1\nZ_0\n; error .STRING ab\n; error         ^ missing second \"\n", 1},
        {ascii21.c_str(), out21.c_str(), 0},
        {ascii22.c_str(), out22.c_str(), 0},
        {asciz21.c_str(), outz.c_str(), 0},
    };
    check(cases, sizeof(cases) / sizeof(cases[0]));

    // The length in front is not counted towards the 21 characters. It is computed by the
    // assembler from the label behind the text: with the length word at 10, the 22 characters fill
    // 11 to 32, Z_0 is 33, and 33-10-1 gives 22.
    vask_test::Translation t = vask_test::translate(".STRING \"" + a21 + "b\"\n");
    EXPECT_EQ(t.output, "\tDATA\tZ_0-$-1," + items21 + "\n\tDATA\t'b'\nZ_0\n");
}
