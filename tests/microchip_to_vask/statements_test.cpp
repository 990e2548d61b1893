#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "driver.h"
#include "diagnostics.h"
#include "scanner.h"

namespace c5x_vask {
namespace {


struct Case {
    const char *options;  // letters of the switches: "7", "8", "N", "P"
    std::string in;
    std::string out;
    int err_mark = 0;
    int err_number = 0;
    int note = 0;  // the note shown on the console
};

class Statements : public ::testing::Test {
protected:
    void SetUp() override {
        INIT_STATE(S);
        ASSERT_TRUE(S.OUTPUT.create(path));
    }
    void TearDown() override {
        S.OUTPUT.close();
        std::remove(path.c_str());
    }
    void options(const std::string &letters) {
        S.OPT_71 = letters.find('7') != std::string::npos;
        S.OPT_84 = letters.find('8') != std::string::npos;
        S.OPT_NODATASIZE = letters.find('N') != std::string::npos;
        S.OPT_PSEUDO = letters.find('P') == std::string::npos;
        SET_DATA_SIZES(S);
    }
    // Translates one line; the console output is kept in console.
    std::string translate(const std::string &line) {
        LOAD_LINE(S, line);
        S.ERR_MARK = 0;
        testing::internal::CaptureStdout();
        TRANSLATE_STATEMENT(S);
        console = testing::internal::GetCapturedStdout();
        return std::string(LINE_TEXT(S));
    }
    void check(const Case &c) {
        options(c.options);
        EXPECT_EQ(translate(c.in), c.out) << c.in << " (" << c.options << ")";
        const std::string note = c.note ? "note " + std::to_string(c.note) + ": " : "note";
        EXPECT_EQ(console.find(note) != std::string::npos, c.note != 0) << c.in << "\n" << console;
        EXPECT_EQ(S.ERR_MARK, c.err_mark) << c.in;
        if (c.err_mark) {
            EXPECT_EQ(S.ERR_NUMBER, c.err_number) << c.in;
        }
    }
    std::string written() {
        S.OUTPUT.close();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    State S;
    std::string console;
    // a file of each test's own: ctest runs the tests side by side
    std::string path = ::testing::TempDir() + "c5x_vask_statements_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".out";
};

TEST_F(Statements, LabelsAssignmentsAndMacroHeaders) {
    const Case cases[] = {
        {"", "", ""},
        {"", " \t ", " \t "},
        {"", "\t; only a comment", "\t; only a comment"},
        {"", "VALUE EQU 0x10 ; comment", "VALUE = 16'10 ; comment"},
        {"", "count set 5", "count == 5"},
        {"", "I &= 2", "I == I.AND.(2)"},  // the N of .AND. is no name
        {"", "Sym .SET 1", "Sym == 1"},  {"", "Sym .set 0x10", "Sym == 16'10"},
        {"", "n %= 3", "n == N.MOD.(3)"},
        {"", "vv ^= 1", "vv == VV.XOR.(1)"},
        {"", "count equ base+1", "count = BASE+1"},
        {"", "LOOP DECFSZ CNT,F", "LOOP: DECSKIP.8,ZS CNT"},
        {"", "loop\tmovwf\t6\t;out", "loop:\tMOVE.8\tW,PORTB\t;out"},
        {"", "ALONE", "ALONE:"},
        {"", "MYMAC MACRO", " .MACRO MYMAC"},
        {"", "MYMAC MACRO A,B", " .MACRO  MYMAC,A,B"},
        {"", "mymac\tmacro\ta, b ; c", "\t.MACRO \tMYMAC,A, B ; c"},
        {"", "A_VERY_LONG_MACRO_NAME MACRO X", " .MACRO  A_VERY_LONG_MACRO_NAME,X"},
        {"", std::string(40, 'M') + "\tMACRO", "\t.MACRO " + std::string(32, 'M')},
        {"", "LABEL: NOP", "LABEL: NOP"},
        {"", "NAME = 5", "NAME == 5"},
        // calls of the macro defined above, and of a word defined nowhere
        {"", "\tMYMAC x", "\tMYMAC X"},
        {"", "\tmymac 0x10 , 'a';c", "\tMYMAC 16'10 , \"a\";c"},
        {"", R"(	movlw '\r' ; cr)", R"(	MOVE.8 #10'13,W ; cr)"},
        {"", R"(	retlw '\'')", R"(	RETMOVE.8 #"'",W)"},
        {"", R"(	data '\n', '\"', 'x')", R"(	.16 10'10, """", "x")"},
        {"", R"(	data "\r")", R"(	.MCHIP	DATA "\r")", 0, 0, NOTE_KEPT},
        {"", R"(	dt '\t', "\"")", R"(	.MCHIP	DT '\t', "\"")", 0, 0, NOTE_KEPT},
        {"", "MYMAC 5", "\tMYMAC 5"},
        {"", "\tOTHER 5", "\tOTHER 5", 0, 0, NOTE_UNKNOWN_WORD},
        {"", "25 nop", "25 nop", 1, 46},
        {"", "\tNOP 5", "\tNOP 5", 6, 46},
        {"P", "\tTSTF\t5", "\tTSTF\t5", 0, 0, NOTE_UNKNOWN_WORD},
        {"", "\tRETURN", "\tRET"},
        {"7", "\tRETURN", "\tRET"},
        {"", "\tRETFIE", "\tRETFIE", 0, 0, NOTE_UNKNOWN_WORD},
        {"8", "\tretfie", "\tRETI"},
    };
    for (const Case &c : cases) check(c);
}

TEST_F(Statements, RegisterAndDestinationForms) {
    const Case cases[] = {
        {"", "\tADDWF\t6,0", "\tADD.8\tPORTB,W"},
        {"", "\tADDWF\t6,1", "\tADD.8\tW,PORTB"},
        {"", "\tADDWF\t6", "\tADD.8\tW,PORTB"},
        {"", "\tADDWF\t6,F", "\tADD.8\tW,PORTB"},
        {"", "\taddwf\t6 , w ; c", "\tADD.8\tPORTB,W ; c"},
        {"", "\tMOVF\t10,0", "\tMOVE.8\t10,W"},
        {"", "\tMOVF\t10,1", "\tMOVE.8\t10,10"},
        {"", "\tMOVF\t10", "\tMOVE.8\t10,10"},
        {"", "\tMOVF\t3,F", "\tMOVE.8\tF,F"},
        {"", "\tCOMF\t4,1", "\tNOT.8\tFSR"},
        {"", "\tCOMF\t4,0", "\tNOT.8\tFSR,W"},
        {"", "\tDECFSZ\t12,1", "\tDECSKIP.8,ZS\t12"},
        {"", "\tINCFSZ\tcount,w", "\tINCSKIP.8,ZS\tCOUNT,W"},
        {"", "\tSWAPF\tX,SAME", "\tSWAP.8\tX"},
        {"", "\tBSF\t3,5", "\tSET.8\tF:#5"},
        {"", "\tBTFSC\tSTATUS,Z", "\tTESTSKIP.8,BC\tSTATUS:#Z"},
        {"", "\tBTFSS\t0x03 , 2 ;c", "\tTESTSKIP.8,BS\t16'03:#2 ;c"},
        {"", "\tBCF\t3", "\tCLR.8\tF:#", 9, 42},
        {"", "\tBCF\t3 5", "\tCLR.8\t35:#", 11, 42},
        {"", "\tMOVLW\t0x1F", "\tMOVE.8\t#16'1F,W"},
        {"", "\tRETLW\t0", "\tRETMOVE.8\t#0,W"},
        {"", "\tMOVWF\t5", "\tMOVE.8\tW,PORTA"},
        {"", "\tCLRF\t0", "\tCLR.8\t{FSR}"},
        {"", "\tMOVFW\t7", "\tMOVE.8\tPORTC,W"},
        {"", "\tTSTF\tX", "\tTEST.8\tX"},
        {"", "\tCLRW\t; c", "\tCLR.8\tW\t; c"},
        {"", "\tOPTION", "\tMOVE.6\tW,OPTION"},
        {"8", "\tOPTION", "\tMOVE.8\tW,OPTION"},
        {"N", "\tOPTION", "\tMOVE\tW,OPTION"},
        {"N", "\tBTFSC\t3,0", "\tTESTSKIP,BC\tF:#0"},
        {"", "\tTRIS\t5", "\tMOVE.4\tW,TRISA"},
        {"N", "\tTRIS\t5", "\tMOVE\tW,TRISA"},
        {"7", "\tTRIS\t5", "\tMOVE.8\tW,TRISA"},
        {"", "\tTRIS\t6", "\tMOVE.8\tW,TRISB"},
        {"", "\tTRIS\t7", "\tMOVE.8\tW,TRISC"},
        {"8", "\tTRIS\t7", "\tMOVE.8\tW,TRIS^7"},
        {"", "\tTRIS\t05", "\tMOVE.8\tW,TRIS^05"},
        {"", "L\tTRIS\t5", "L:\tMOVE.4\tW,TRISA"},
        {"", "\tGOTO\t$", "\tJUMP\tAPC"},
        {"", "\tCALL\tSUB+1 ; c", "\tCALL\tSUB+1 ; c"},
        {"", "\tLCALL\tfar", "\tPAGECALL\tFAR"},
        {"", "\tSKPZ", "\tSKIP,ZS"},
        {"", "\tBNZ\tloop", "\tJUMP,ZC\tLOOP"},
        {"", "\tADDCF\tX,0", "\tINC.8,CS\tX,W"},
        {"7", "\tADDLW\t'a'", "\tADD.8\t#\"a\",W"},
        {"", "\tXORLW\t0x1F , 3", "\tXOR.8\t#16'1F,W , 3", 17, 46},
        {"", "\tMOVLW\t'\"'+1", "\tMOVE.8\t#\"\"\"\"+1,W"},
        {"", "\tRETLW\tA'\"'", "\tRETMOVE.8\t#\"\"\"\",W"},
        {"", "\tMOVLW\tH'1f'+'a'", "\tMOVE.8\t#16'1F+\"a\",W"},
        {"", "\tBSF\tB'11','a'", "\tSET.8\t2'11:#\"a\""},
        {"", "\tADDWF\tD'10','w'", "\t.MCHIP\tADDWF\tD'10','w' ; *** check it ***", 0, 0, NOTE_CHECK_DEST},
    };
    for (const Case &c : cases) check(c);
}

TEST_F(Statements, Directives) {
    const Case cases[] = {
        // gpasm packs a quoted text two characters to a word: the line is kept
        {"", "\tDATA\t\"AB\"", "\t.MCHIP\tDATA\t\"AB\"", 0, 0, NOTE_KEPT},
        {"", "\tDATA\t\"a\"\"b\" ; c", "\t.MCHIP\tDATA\t\"a\"\"b\" ; c", 0, 0, NOTE_KEPT},
        // one character too: gpasm puts it in the high byte ("x" is 0x800)
        {"", "\tDW\t\"x\", 5", "\t.MCHIP\tDW\t\"x\", 5", 0, 0, NOTE_KEPT},
        {"", "\tDATA\t'\"', 5", "\t.16\t\"\"\"\", 5"},
        {"", "\tDATA\t1, 0x20 ,'c'", "\t.16\t1, 16'20 ,\"c\""},
        {"", "\tDATA\t'\"',1", "\t.16\t\"\"\"\",1"},
        {"", "\tDATA\tB'101','a' ; c", "\t.16\t2'101,\"a\" ; c"},
        {"", "\tDATA\th\"1f\",'a',q'17' , 'b'", "\t.16\t16'1F,\"a\",8'17 , \"b\""},  // a quoted number
        {"", "\tDATA\th\"1f\",\"a\"", "\t.MCHIP\tDATA\tH\"1f\",\"a\"", 0, 0, NOTE_KEPT},
        {"", "\tEND", "\t.END"},
        {"", "\tend", "\t.end"},
        {"", "\tEND\tstart", "\t.END\tstart", 7, 46},
        {"", "\tORG\t0x1FF", "\t.LOC\t16'1FF"},
        {"", "\tRES\t4", "\t.BLK.16\t4"},
        {"", "\tZERO\t10", "\t.FILL.16\t10,0"},
        {"", "\tIF\tX == 1", "\t.IF\tX.EQ.1"},
        {"", "\tELSE\t; c", "\t.ELSE\t; c"},
        {"", "\tENDIF", "\t.ENDIF"},
        {"", "\tENDM", "\t.ENDMACRO"},
        {"", "\tEXITM", "\t.EXITMACRO"},
        {"", "\tLOCAL\ta,b", "\t.LOCALMACRO\tA,B"},
        {"", "\tPAGE", "\t.PAGE"},
        {"", "\tINCLUDE\t\"p16c5x.inc\"", "\t.INS\tp16c5x.inc"},
        {"", "\tTITLE\t'Demo' ; c", "\t.TITLE\tDemo ; c"},
        {"", "\tSUBTITL\tplain", "\t.CHAP\tplain"},
        {"", "\tTITLE ELECTRONIC DICE ; c", "\t.TITLE ELECTRONIC DICE ; c"},
        {"", "\tsubtitle\tpart two\t", "\t.CHAP\tpart two\t"},
        {"", "\tLIST\tP=16C54 ; c", "\t; LIST\tP=16C54 ; c"},
    };
    for (const Case &c : cases) check(c);
}

// A relocatable program, in the order of a source: the section directives
// (also alone in column 1, as gpasm takes them), and the bytes of addresses,
// which VASK says with a shift and a mask only until a section directive,
// EXTERN or GLOBAL makes the program one that the linker places.
TEST_F(Statements, RelocatableNotation) {
    const std::string mchip = "\t.MCHIP\t";
    const Case cases[] = {
        {"", "\tmovlw\tlow x", "\tMOVE.8\t#(((X)).AND.16'FF),W"},
        {"", "start org 0", " .LOC 0"},  // the label goes behind, where it names the address
        {"", "udata", mchip + "UDATA", 0, 0, NOTE_RELOCATABLE},
        {"", "code ; c", mchip + "CODE ; c", 0, 0, NOTE_RELOCATABLE},
        {"", "UDATA_SHR", mchip + "UDATA_SHR", 0, 0, NOTE_RELOCATABLE},
        {"", "RES_VECT  CODE    0x0000", "RES_VECT:  .MCHIP\tCODE    0x0000", 0, 0, NOTE_RELOCATABLE},
        {"", "vars udata_ovr", "vars: .MCHIP\tUDATA_OVR", 0, 0, NOTE_RELOCATABLE},
        {"", "cnt res 2", "cnt: .BLK.16 2"},
        {"", "rst_vector org 0x1FF ; c", "rst_vector: .LOC 16'1FF ; c"},  // the name of the section
        {"", "\tmovlw\tlow x", mchip + "MOVLW\tLOW X", 0, 0, NOTE_RELOCATABLE},
        {"", "hi\tretlw\thigh (x+1) ; c", "hi:" + mchip + "RETLW\tHIGH (X+1) ; c", 0, 0, NOTE_RELOCATABLE},
        {"", "\tdw\tupper x, 1", mchip + "DW\tUPPER X, 1", 0, 0, NOTE_RELOCATABLE},
        {"", "\tmovlw\tx+1", "\tMOVE.8\t#X+1,W"},
        {"", "\tpageselw\tx", mchip + "PAGESELW\tX", 0, 0, NOTE_KEPT},
        {"", "init idata", "init: .MCHIP\tIDATA", 0, 0, NOTE_RELOCATABLE},
        {"", "text\tdb\t\"Hi\", 0, 'c' ; c", "text:" + mchip + "DB\t\"Hi\", 0, 'c' ; c", 0, 0, NOTE_KEPT},
        {"", "DB 1", mchip + "DB 1", 0, 0, NOTE_KEPT},
    };
    for (const Case &c : cases) check(c);
}

// Lines in the notation of the later Microchip assemblers, in the order of a
// source (the cases see the names that earlier ones define).
TEST_F(Statements, LaterNotation) {
    const std::string mchip = "\t.MCHIP\t";
    const Case cases[] = {
        // names in column 1 are labels and symbols, also when named like a word
        {"", "ZERO EQU 2", "ZERO = 2"},
        {"", "ZERO\tequ\t2", "ZERO\t=\t2"},
        {"", "B\tmovlw 1", "B:\tMOVE.8 #1,W"},
        {"", "B", "B:"},
        {"", "error\tnop", "error:\tNOP"},
        {"", "END", ".END"},
        {"", "ORG 0", ".LOC 0"},
        {"", "B start", "JUMP START"},
        // an operand that begins like a mnemonic stays the operand
        {"", "MOVLW B'10000111'", "MOVE.8 #2'10000111,W"},
        {"", "movlw d'10' ; c", "MOVE.8 #10'10,W ; c"},
        {"", "CALL B", "CALL B"},
        {"", "GOTO BC", "JUMP BC"},
        {"", "B\tgoto\tB", "B:\tJUMP\tB"},
        {"", "loop:\tdecfsz\tx,f", "loop:\tDECSKIP.8,ZS\tX"},
        {"", "\tloop: goto loop", "\tloop: JUMP LOOP"},
        {"", "  here  nop", "  here:  NOP"},
        {"", "there:", "there:"},
        // assignments
        {"", "n = 3", "n == 3"},
        {"", "n=3", "n == 3"},
        {"", "n += 2", "n == N+(2)"},
        {"", "n <<= 1 ; c", "n == N.SL.(1) ; c"},
        {"", "n++", "n == N+1"},
        {"", "n == 3", "n: == 3", 4, 46},
        {"", "\tCONSTANT K = 0x10", "\tK = 16'10"},
        {"", "\tvariable v=1", "\tv == 1"},
        {"", "\tVARIABLE v", mchip + "VARIABLE V", 0, 0, NOTE_KEPT},
        {"", "\tCONSTANT a=1, b=2", mchip + "CONSTANT A=1, B=2", 0, 0, NOTE_KEPT},
        // EEPROM data, also in column 1, with its texts quoted
        {"", "DE \"BSUIR\"", mchip + "DE \"BSUIR\"", 0, 0, NOTE_KEPT},
        {"", "\tde\t\"OK\", 0 ; c", "\t.MCHIP\tDE\t\"OK\", 0 ; c", 0, 0, NOTE_KEPT},
        // an operand left empty is an error, as in gpasm
        {"", "\tincf\tx,", "\tINC.8\tX", 10, 44},
        {"", "\tADDWF 8,,", "\tADD.8 8,", 10, 44},
        {"", "\tmovlw ; c", "\tMOVE.8 #,W; c", 9, 44},
        {"", "\tbsf\t3,", "\tSET.8\tF:#", 10, 44},
        // destinations by their value
        {"", "\tincf\tx,0x01", "\tINC.8\tX"},
        {"", "\tmovf\tx,01h", "\tMOVE.8\tX,X"},
        {"", "\taddwf\tx,.0", "\tADD.8\tX,W"},
        {"", "\tcomf\tx,K", mchip + "COMF\tX,K ; *** check it ***", 0, 0, NOTE_CHECK_DEST},
        {"", "\tswapf\tx,ZERO-1", "\tSWAP.8\tX"},
        {"", "\tmovf\tx,d ; c", mchip + "MOVF\tX,D ; *** check it *** ; c", 0, 0, NOTE_CHECK_DEST},
        {"", "L\tmovf\tx,d", "L:" + mchip + "MOVF\tX,D ; *** check it ***", 0, 0, NOTE_CHECK_DEST},
        // numbers and operators
        {"", "\tmovlw\thigh 0x1234", "\tMOVE.8\t#(((16'1234).SR.8).AND.16'FF),W"},
        {"", "\tmovlw\tlow(tab+1)", "\tMOVE.8\t#((((TAB+1))).AND.16'FF),W"},
        {"", "\tmovlw\t1 || 2 && !3", "\tMOVE.8\t#1.LOR.2.LAND..LNOT.3,W"},
        {"", "\tmovlw\t101b", "\tMOVE.8\t#101B,W"},
        {"", "\tradix\tdec", "\t.BASE\t10'10"},
        {"", "\tmovlw\t101b", "\tMOVE.8\t#2'101,W"},
        {"", "\tmovlw\t21d", "\tMOVE.8\t#10'21,W"},
        {"", "\tRADIX HEX", "\t.BASE 10'16"},
        {"", "\tradix\tbinary", mchip + "RADIX\tBINARY", 0, 0, NOTE_KEPT},
        // configuration, processor
        {"", "\t__CONFIG\t_CP_OFF & _WDT_OFF ; c", "\t.CONFIG\t_CP_OFF.AND._WDT_OFF ; c"},
        {"", "__fuses 0x0FFB", ".CONFIG 16'0FFB"},
        {"", "\t__IDLOCS\th'1234'", "\t.IDLOCS\t16'1234"},
        {"", "\t__CONFIG\t_CONFIG1, 0x3FFF", mchip + "__CONFIG\t_CONFIG1, 0x3FFF", 0, 0, NOTE_KEPT},
        // a name of an include file in small letters keeps them; the file's own names do not
        {"", "myconf\tequ\t0x0ffe", "myconf\t=\t16'0FFE"},
        {"", "\t__config\tmyconf & h'0fff'", "\t.CONFIG\tMYCONF.AND.16'0FFF"},
        {"", "\t__config myconf & _IntRC_OSC", mchip + "__CONFIG MYCONF & _IntRC_OSC", 0, 0, NOTE_KEPT},
        {"", "\tprocessor\t16c54", "\t.PROCSET C54"},
        {"", "\tPROCESSOR PIC16C57 ; c", "\t.PROCSET C57 ; c"},
        {"", "\tprocessor\t16f57", "\t.PROCSET 16F57"},  // a part by its name
        {"", "\tprocessor\t16c71", mchip + "PROCESSOR\t16c71", 0, 0, NOTE_KEPT},  // 14-bit without /7 or /8
        {"", "\tprocessor\t16c58", mchip + "PROCESSOR\t16c58", 0, 0, NOTE_KEPT},  // gpasm knows 16C58A and B
        {"8", "\tprocessor p16c84", "\t.PROCSET C84"},
        // include files
        {"", "#include \"My.inc\"", ".INS My.inc"},
        {"", "\tinclude\tp16c5x.inc ; c", "\t.INS\tp16c5x.inc ; c"},
        {"", "\t#include <p16c5x.inc>", mchip + "#INCLUDE <p16c5x.inc>", 0, 0, NOTE_INCLUDE_PATH},
        // #define: a value is an assignment, a text is put in where it is used
        {"", "#define LIMIT 10", "LIMIT = 10"},
        {"", "#define MASK (1<<3) ; c", "MASK = (1.SL.3) ; c"},
        {"", "#define LED PORTB,3", "; #define LED PORTB,3", 0, 0, NOTE_TEXT_DEFINE},
        {"", "#define SUM 1+2", "; #define SUM 1+2", 0, 0, NOTE_TEXT_DEFINE},
        {"", "\tbsf\tLED ; 'LED'", "\tSET.8\tPORTB:#3 ; 'LED'"},
        {"", "\tmovlw\tSUM*2", "\tMOVE.8\t#1+2*2,W"},
        {"", "\tmovlw\t'LED'", "\tMOVE.8\t#'LED',W"},
        {"", "#undefine LED", "; #undefine LED"},
        {"", "\tbsf\tLED", "\tSET.8\tLED:#", 11, 42},
        {"", "#define DEBUG", mchip + "#DEFINE DEBUG", 0, 0, NOTE_KEPT},
        // a text naming another text goes in through the chain
        {"", "#define h_txd GPIO,3", "; #define h_txd GPIO,3", 0, 0, NOTE_TEXT_DEFINE},
        {"", "#define d_rxd h_txd", "; #define d_rxd h_txd", 0, 0, NOTE_TEXT_DEFINE},
        {"", "\tbsf\td_rxd", "\tSET.8\tGPIO:#3"},
        // a quoted text is a text, no value
        {"", "#define ID \"SCEE\"", "; #define ID \"SCEE\"", 0, 0, NOTE_TEXT_DEFINE},
        {"", "\tdt\tID", mchip + "DT\t\"SCEE\"", 0, 0, NOTE_KEPT},
        {"", "#define CH 'a'", "CH = \"a\""},
        {"", "#define HEXV 0x1f", "HEXV = 16'1F"},
        {"", "#define QV h'1f'", "QV = 16'1F"},
        // parameters take the arguments of each use
        {"", "#define TWICE(x) ((x) << 1)", "; #define TWICE(x) ((x) << 1)", 0, 0, NOTE_TEXT_DEFINE},
        {"", "#define SUM2(a, b) (a + b)", "; #define SUM2(a, b) (a + b)", 0, 0, NOTE_TEXT_DEFINE},
        {"", "\tmovlw\tTWICE(3)", "\tMOVE.8\t#((3).SL.1),W"},
        {"", "\tmovlw\tSUM2(1, TWICE(x))", "\tMOVE.8\t#(1+((X).SL.1)),W"},
        {"", "\tmovlw\tTWICE", "\tMOVE.8\t#TWICE,W"},
        // conditional blocks: IF ones are VASK blocks, the others stay .MCHIP lines
        {"", "#ifdef DEBUG", mchip + "#IFDEF DEBUG", 0, 0, NOTE_KEPT},
        {"", "\tif LIMIT == 10", "\t.IF LIMIT.EQ.10"},
        {"", "\telse", "\t.ELSE"},
        {"", "\tendif", "\t.ENDIF"},
        {"", "#else", mchip + "#ELSE", 0, 0, NOTE_KEPT},
        {"", "#endif", mchip + "#ENDIF", 0, 0, NOTE_KEPT},
        {"", "\tifndef X", mchip + "IFNDEF X", 0, 0, NOTE_KEPT},
        {"", "\tendif", mchip + "ENDIF", 0, 0, NOTE_KEPT},
        {"", "\tendif", "\t.ENDIF"},
        // directives VASK has no words for
        {"", "\terrorlevel -302", mchip + "ERRORLEVEL -302", 0, 0, NOTE_KEPT},
        {"", "\tbanksel\tvar ; c", mchip + "BANKSEL\tVAR ; c", 0, 0, NOTE_KEPT},
        {"", "\tpagesel start", mchip + "PAGESEL START", 0, 0, NOTE_KEPT},
        {"", "table\tdt\t\"Ab;c\", 'x', 1", "table:" + mchip + "DT\t\"Ab;c\", 'x', 1", 0, 0, NOTE_KEPT},
        {"", "\tmessg \"Hi there\"", mchip + "MESSG \"Hi there\"", 0, 0, NOTE_KEPT},
        {"", "\tfill\t(goto 0), 3", mchip + "FILL\t(GOTO 0), 3", 0, 0, NOTE_KEPT},
        {"", "\tda\t\"ab\"", mchip + "DA\t\"ab\"", 0, 0, NOTE_KEPT},
        {"", "NOLIST", mchip + "NOLIST", 0, 0, NOTE_KEPT},
        {"", "\tspace 2", mchip + "SPACE 2", 0, 0, NOTE_KEPT},
        {"", "\texitm", "\t.EXITMACRO"},
        {"", "\tsubtitle \"Part two\"", "\t.CHAP Part two"},
        {"", "\tdw\t1, 0x20", "\t.16\t1, 16'20"},
        {"", "\tcode", mchip + "CODE", 0, 0, NOTE_RELOCATABLE},
        {"", "\textern\tfar", mchip + "EXTERN\tFAR", 0, 0, NOTE_RELOCATABLE},
        {"", "\t#pragma x", mchip + "#PRAGMA X", 0, 0, NOTE_KEPT},
        // a register spelt like a VASK register name of another address
        {"", "\tsubwf\tf", mchip + "SUBWF\tF", 0, 0, NOTE_REGISTER_NAME},
        {"", "\tbsf\tf,3", mchip + "BSF\tF,3", 0, 0, NOTE_REGISTER_NAME},
        {"", "\tmovwf\tPORTB", "\tMOVE.8\tW,PORTB"},
        {"", "PORTB\tEQU\t7", "PORTB\t=\t7"},
        {"", "\tmovwf\tPORTB", mchip + "MOVWF\tPORTB", 0, 0, NOTE_REGISTER_NAME},
        {"", "STATUS\tEQU\t3", "STATUS\t=\t3"},
        {"", "\tclrf\tstatus", "\tCLR.8\tSTATUS"},
        {"", "\tmovwf\tTRISB", mchip + "MOVWF\tTRISB", 0, 0, NOTE_REGISTER_NAME},
        {"", "\tclrf\toption", mchip + "CLRF\tOPTION", 0, 0, NOTE_REGISTER_NAME},
    };
    for (const Case &c : cases) check(c);
}

// A label on an ORG line names the address behind the ORG: it follows it on
// a line of its own.
// A part named by its name: its registers are the VASK registers, by their
// numbers and their names; the PIC16C71 and 16C84 names are no registers of it.
TEST_F(Statements, RegistersOfThePart) {
    struct PartCase {
        const char *part;
        const char *options;
        const char *in;
        std::string out;
        int note;
    };
    const std::string mchip = "\t.MCHIP\t";
    const PartCase cases[] = {
        {"16F526", "", "\tmovwf\t9", "\tMOVE.8\tW,ADCON0", 0},
        {"16F526", "", "\tmovwf\t8", "\tMOVE.8\tW,CM1CON0", 0},
        {"16F526", "", "\tmovwf\t5", "\tMOVE.8\tW,OSCCAL", 0},
        {"16F526", "", "\tmovwf\tADCON0", "\tMOVE.8\tW,ADCON0", 0},
        {"12F508", "", "\tmovwf\t6", "\tMOVE.8\tW,GPIO", 0},
        {"12F508", "", "\tmovwf\t7", "\tMOVE.8\tW,7", 0},  // no register there: a number
        {"12F508", "", "\ttris\t6", "\tMOVE.8\tW,TRIS^6", 0},  // the direction of GPIO
        {"16F527", "", "\ttris\t6", "\tMOVE.8\tW,TRIS^6", 0},  // port A is at 6 there
        {"16F527", "", "\ttris\t7", "\tMOVE.8\tW,TRIS^7", 0},
        {"16F57", "", "\ttris\t7", "\tMOVE.8\tW,TRISC", 0},
        {"16F54", "", "\ttris\t5", "\tMOVE.4\tW,TRISA", 0},
        {"16F54", "", "\tmovwf\t7", "\tMOVE.8\tW,7", 0},   // no port C on the 16F54
        {"16F57", "", "\tmovwf\t7", "\tMOVE.8\tW,PORTC", 0},
        {"16F59", "", "\tmovwf\t9", "\tMOVE.8\tW,PORTE", 0},
        {"16F84A", "8", "\tmovwf\t8", "\tMOVE.8\tW,EEDATA", 0},
        {"16C711", "7", "\tmovwf\t9", "\tMOVE.8\tW,ADRES", 0},
        // the old processors keep the registers VASK always knew
        {"16C54", "", "\tmovwf\t7", "\tMOVE.8\tW,PORTC", 0},
        // a register name of the part, defined by the source at another address
        {"12F508", "", "GPIO equ 7", "GPIO = 7", 0},
        {"12F508", "", "\tmovwf\tGPIO", mchip + "MOVWF\tGPIO", NOTE_REGISTER_NAME},
        // the PIC16C84 names are no registers of a 12F508: any value goes
        {"12F508", "", "EEDATA equ 0x10", "EEDATA = 16'10", 0},
        {"12F508", "", "\tmovwf\tEEDATA", "\tMOVE.8\tW,EEDATA", 0},
        // the enhanced core: RETFIE and MOVLB
        {"16F527", "", "\tretfie", "\tRETI", 0},
        {"16F527", "", "\tmovlb\t2", mchip + "MOVLB\t2", NOTE_KEPT},
        {"16F527", "", "\treturn", "\tRET", 0},
        {"12F508", "", "\tretfie", "\tRETFIE", NOTE_UNKNOWN_WORD},
        {"12F508", "", "\tmovlb\t2", "\tMOVLB\t2", NOTE_UNKNOWN_WORD},
    };
    const char *part = "";
    for (const PartCase &c : cases) {
        if (std::string(part) != c.part) {  // the cases of one part run one after the other
            INIT_STATE(S);
            part = c.part;
        }
        S.PART = parts::find_part(c.part);
        ASSERT_NE(S.PART, nullptr) << c.part;
        check({c.options, c.in, c.out, 0, 0, c.note});
    }
}

TEST_F(Statements, LabelOnOrgFollowsIt) {
    options("");
    const Case cases[] = {
        {"", "there\torg\t0x60 ; c", "\t.LOC\t16'60 ; c"},
        {"", "  here: ORG 5", "   .LOC 5"},
    };
    for (const Case &c : cases) check(c);
    EXPECT_EQ(S.LINE_BEHIND, "here:");
    EXPECT_EQ(translate("\tnop"), "\tNOP");
}

// CBLOCK names become assignments of their addresses; more than one name in a
// line gives lines of their own in front.
TEST_F(Statements, CblockNamesBecomeAssignments) {
    options("");
    const Case cases[] = {
        {"", "\tcblock 0x0C ; c", "\t; cblock 0x0C ; c"},
        {"", "\t  first ; c", "\t  first = 16'0C ; c"},
        {"", "\tpair:2, third", "\tthird = 16'0F"},
        {"", "\tendc", "\t; endc"},
        {"", "\tmovf\tfirst,third-16'0E", "\tMOVE.8\tFIRST,FIRST"},
        {"", "\tcblock", "\t; cblock"},
        {"", "after", "after = 16'10"},
        {"", "\tendc", "\t; endc"},
        {"", "\tcblock\tram", "\t; cblock\tram"},
        {"", "r1, r2", "r2 = (RAM)+1"},
        {"", "ENDC", "; ENDC"},
    };
    for (const Case &c : cases) check(c);
    EXPECT_EQ(written(), "\tpair = 16'0D\r\n\tr1 = RAM\r\n");
}

TEST_F(Statements, ListOptionsBecomeHeaderLines) {
    struct ListCase {
        const char *options;
        const char *line;
        std::string lines;  // written in front of the LIST line
    };
    const ListCase cases[] = {
        {"", "\tLIST\tP=16C54, R=DEC", "\t.PROCSET C54\r\n\t.BASE\t10'10\r\n"},
        {"", "\tLIST P=16C71", ""},
        {"7", "\tLIST P=16C71", "\t.PROCSET C71\r\n"},
        {"8", "\tLIST P=16C84", "\t.PROCSET C84\r\n"},
        {"8", "\tLIST P=16C57", ""},
        {"", "\tlist p=16c57,n=60 , r = hex", "\t.PROCSET C57\r\n\t.LAYOUT\tLENGTH 60\r\n\t.BASE\t10'16\r\n"},
        {"", "\tLIST R=OCT,X=1,F=INHX8M,ST=OFF,R=BIN", "\t.BASE\t10'8\r\n"},
        {"", "\tLIST N=0x3C", "\t.LAYOUT\tLENGTH 0X3C\r\n"},
    };
    for (const ListCase &c : cases) {
        SetUp();
        options(c.options);
        translate(c.line);
        EXPECT_EQ(written(), c.lines) << c.line;
        EXPECT_EQ(S.ERR_MARK, 0) << c.line;
    }
}

TEST_F(Statements, LongLinesComeThroughWhole) {
    // a label in front of a long line keeps all of it; the mark stays last
    const std::string line = "L" + std::string(253, ' ');
    EXPECT_EQ(translate(line), "L:" + std::string(253, ' '));
    EXPECT_EQ(S.LINE.at(256), EOL_MARK);

    // a DATA list that grows keeps every value
    std::string data = "\tDATA\t0x1", vask = "\t.16\t16'1";
    while (data.size() < 400) data += ",0x1", vask += ",16'1";
    EXPECT_EQ(translate(data), vask);

    // operands of every length come through whole, short and long alike
    for (size_t length = 1; length < 300; length += 2) {
        std::string sum = "X";
        while (sum.size() < length) sum += "+X";
        EXPECT_EQ(translate("\tMOVLW\t" + sum + " ; c"), "\tMOVE.8\t#" + sum + ",W ; c") << length;
        EXPECT_EQ(translate("\tBTFSC\t" + sum + ",7"), "\tTESTSKIP.8,BC\t" + sum + ":#7") << length;
    }

    // an EQU whose value grows, in front of a long comment
    const std::string comment = ";" + std::string(242, 'c');
    EXPECT_EQ(translate("V\tEQU\t0x10\t" + comment), "V\t=\t16'10\t" + comment);
}

}  // namespace
}  // namespace c5x_vask
