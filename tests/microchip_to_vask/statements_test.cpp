#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "driver.h"
#include "scanner.h"

namespace c5x_vask {
namespace {

const std::string CHECK = " *** check it *** ";

struct Case {
    const char *options;  // letters of the switches: "7", "8", "N", "P"
    std::string in;
    std::string out;
    int err_mark = 0;
    int err_number = 0;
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
    // Translates one line; console output is swallowed.
    std::string translate(const std::string &line) {
        LOAD_LINE(S, line);
        S.ERR_MARK = 0;
        testing::internal::CaptureStdout();
        TRANSLATE_STATEMENT(S);
        testing::internal::GetCapturedStdout();
        return std::string(LINE_TEXT(S));
    }
    void check(const Case &c) {
        options(c.options);
        EXPECT_EQ(translate(c.in), c.out) << c.in << " (" << c.options << ")";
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
    std::string path = ::testing::TempDir() + "c5x_vask_statements.out";
};

TEST_F(Statements, LabelsAssignmentsAndMacroHeaders) {
    const Case cases[] = {
        {"", "", ""},
        {"", " \t ", " \t "},
        {"", "\t; only a comment", "\t; only a comment"},
        {"", "VALUE EQU 0x10 ; comment", "VALUE = 16'10 ; comment"},
        {"", "count set 5", "count == 5"},
        {"", "count equ base+1", "count = BASE+1"},
        {"", "LOOP DECFSZ CNT,F", "LOOP: DECSKIP.8,ZS CNT,F" + CHECK},
        {"", "loop\tmovwf\t6\t;out", "loop:\tMOVE.8\tW,PORTB\t;out"},
        {"", "ALONE", "ALONE:"},
        {"", "MYMAC MACRO", " .MACRO MYMAC"},
        {"", "MYMAC MACRO A,B", " .MACRO  MYMAC" + CHECK + "A,B"},
        {"", "A_VERY_LONG_MACRO_NAME MACRO X", " .MACRO  A_VERY_LONG_MACRO_NAME *** checkX"},
        {"", std::string(40, 'M') + "\tMACRO", "\t.MACRO " + std::string(32, 'M')},
        {"", "LABEL: NOP", "LABEL:: NOP", 7, 46},
        {"", "NAME = 5", "NAME: = 5", 7, 46},
        {"", "\tMYMAC X", "\tMYMAC: X"},
        {"", "\tMYMAC 5", "\tMYMAC: 5", 9, 46},
        {"", "25 nop", "25 nop", 1, 46},
        {"", "\tNOP 5", "\tNOP 5", 6, 46},
        {"P", "\tTSTF\t5", "\tTSTF:\t5", 8, 46},
        {"", "\tRETURN", "\tRETURN:"},
        {"7", "\tRETURN", "\tRET"},
    };
    for (const Case &c : cases) check(c);
}

TEST_F(Statements, RegisterAndDestinationForms) {
    const Case cases[] = {
        {"", "\tADDWF\t6,0", "\tADD.8\tPORTB,W"},
        {"", "\tADDWF\t6,1", "\tADD.8\tW,PORTB"},
        {"", "\tADDWF\t6", "\tADD.8\tW,PORTB"},
        {"", "\tADDWF\t6,F", "\tADD.8\tPORTB,F" + CHECK},
        {"", "\taddwf\t6 , w ; c", "\tADD.8\tPORTB,W ; c"},
        {"", "\tMOVF\t10,0", "\tMOVE.8\t10,W"},
        {"", "\tMOVF\t10,1", "\tMOVE.8\t10,10"},
        {"", "\tMOVF\t10", "\tMOVE.8\t10,10"},
        {"", "\tMOVF\t3,F", "\tMOVE.8\tF,F" + CHECK},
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
        {"", "\tADDWF\tD'10','w'", "\tADD.8\t10'10," + std::string("'w'") + CHECK},
    };
    for (const Case &c : cases) check(c);
}

TEST_F(Statements, Directives) {
    const Case cases[] = {
        {"", "\tDATA\t\"AB\"", "\t.16\t\"A\",\"B\""},
        {"", "\tDATA\t\"a\"\"b\" ; c", "\t.16\t\"a\",\"\"\"\",\"b\" ; c"},
        {"", "\tDATA\t\"x\", 5", "\t.16\t\"x\", 5", 9, 46},
        {"", "\tDATA\t\"open", "\t.16\t\"o\",\"p\",\"e\",\"n\""},
        {"", "\tDATA\t1, 0x20 ,'c'", "\t.16\t1, 16'20 ,\"c\""},
        {"", "\tDATA\t'\"',1", "\t.16\t\"\"\"\",1"},
        {"", "\tDATA\tB'101','a' ; c", "\t.16\t2'101,\"a\" ; c"},
        {"", "\tDATA\th\"1f\",\"a\",q'17' , 'b'", "\t.16\t16'1F,\"a\",8'17 , \"b\""},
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
        {"", "\tLOCAL\ta,b", "\t.LOCALMACRO\ta,b"},
        {"", "\tPAGE", "\t.PAGE"},
        {"", "\tINCLUDE\t\"p16c5x.inc\"", "\t.INS\tp16c5x.inc"},
        {"", "\tTITLE\t'Demo' ; c", "\t.TITLE\tDemo ; c"},
        {"", "\tSUBTITL\tplain", "\t.CHAP\tplain", 8, 46},
        {"", "\tLIST\tP=16C54 ; c", "\t; LIST\tP=16C54 ; c"},
    };
    for (const Case &c : cases) check(c);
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

TEST_F(Statements, LongLinesKeepTheirEndMark) {
    // a label in front of a full line pushes its end out; the mark stays last
    const std::string line = "L" + std::string(253, ' ');
    EXPECT_EQ(translate(line), "L:" + std::string(252, ' '));
    EXPECT_EQ(S.LINE.at(255), EOL_MARK);

    // a DATA text that grows past the capacity ends at the cut
    const std::string data = "\tDATA\t\"" + std::string(200, 'x') + "\"";
    const std::string out = translate(data);
    EXPECT_EQ(out.size(), 254u);
    EXPECT_EQ(out.substr(0, 11), "\t.16\t\"x\",\"x");
}

}  // namespace
}  // namespace c5x_vask
