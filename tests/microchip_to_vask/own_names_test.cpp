#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "driver.h"
#include "own_names.h"
#include "scanner.h"

namespace c5x_vask {
namespace {

// A source and the VASK names its spellings get ("spelling=NAME").
struct SourceCase {
    std::vector<std::string> lines;
    std::map<std::string, std::string> names;
};

std::map<std::string, std::string> names_of(const std::vector<std::string> &lines) {
    State S;
    INIT_STATE(S);
    NameSurvey survey;
    for (const std::string &line : lines) SURVEY_LINE(S, survey, line);
    GIVE_OWN_NAMES(S, survey);
    std::map<std::string, std::string> names;
    for (const auto &own : S.OWN_NAMES) names[own.first] = own.second.vask;
    return names;
}

std::string joined(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines) text += line + "\n";
    return text;
}

TEST(OwnNames, LetterCase) {
    const SourceCase cases[] = {
        // a CBLOCK name beside an EQU name: the one in capitals keeps its name
        {{"RELEASE\tequ\td'25'", "\tcblock\t0x10", "release", "\tendc"}, {{"release", "RELEASE_1"}}},
        {{"\tcblock\t0x10", "Count, count:2", "\tendc"}, {{"count", "COUNT_1"}}},
        // a label beside a #define
        {{"Reset\tbtfss\tRESET", "#define RESET\tGPIO,3"}, {{"Reset", "RESET_1"}}},
        {{"#define DOUT 7", "dout:\tmovwf\tDOUT"}, {{"dout", "DOUT_1"}}},
        // none in capitals: the first defined keeps it
        {{"Loop\tnop", "loop\tnop"}, {{"loop", "LOOP_1"}}},
        {{"Loop\tnop", "loop\tnop", "lOOP\tnop"}, {{"loop", "LOOP_1"}, {"lOOP", "LOOP_2"}}},
        // a name given is no name of the source
        {{"release equ 1", "RELEASE equ 2", "\tmovlw RELEASE_1"}, {{"release", "RELEASE_2"}}},
        // SET names, assignments, CONSTANT, VARIABLE, LOCAL, macros and their parameters
        {{"Var\tset\t1", "VAR\tset\t2"}, {{"Var", "VAR_1"}}},
        {{"n = 1", "N += 2"}, {{"n", "N_1"}}},
        {{"\tconstant\ta=1, A=2"}, {{"a", "A_1"}}},
        {{"\tvariable\tb=1", "B\tequ\t2"}, {{"b", "B_1"}}},
        {{"m\tmacro", "\tlocal\tx, X", "x\tnop", "X\tnop", "\tendm"}, {{"x", "X_1"}}},
        {{"mac\tmacro\treg", "\tmovwf\treg", "\tendm", "REG\tequ\t9"}, {{"reg", "REG_1"}}},
        {{"mac\tmacro", "\tendm", "Mac\tmacro", "\tendm"}, {{"Mac", "MAC_1"}}},
        // gpasm tells a label mac from the macro Mac
        {{"Mac\tmacro", "\tendm", "mac\tnop", "\tMac"}, {{"mac", "MAC_1"}}},
        // labels with their colon, indented or not
        {{"go:\tnop", "  GO:\tnop"}, {{"go", "GO_1"}}},
        // a name gpasm may take twice with the header's: the part's names
        {{"\t#include <p16f84a.inc>", "trisa\tequ\t0x05"}, {{"trisa", "TRISA_1"}}},
        {{"\tinclude \"P16F84A.INC\"", "status\tequ\t0x0C", "z\tequ\t1"}, {{"status", "STATUS_1"}, {"z", "Z_1"}}},
        {{"\t#include <p12f508.inc>", "w\tequ\t0", "Gpio\tequ\t6", "gp2\tequ\t2"},
         {{"w", "W_1"}, {"Gpio", "GPIO_1"}, {"gp2", "GP2_1"}}},
        // names that differ only behind the 32 characters VASK reads
        {{"Very_long_name_that_goes_beyond_32_A\tnop", "Very_long_name_that_goes_beyond_32_B\tnop"},
         {{"Very_long_name_that_goes_beyond_32_B", "VERY_LONG_NAME_THAT_GOES_BEYON_1"}}},
        // forward uses count as well
        {{"\tgoto\treset", "Reset\tnop", "reset\tnop"}, {{"reset", "RESET_1"}}},
    };
    for (const SourceCase &c : cases) EXPECT_EQ(names_of(c.lines), c.names) << joined(c.lines);
}

TEST(OwnNames, NoNameOfItsOwn) {
    const SourceCase cases[] = {
        // one spelling only, or another one only used (gpasm refuses it, -i takes it)
        {{"Start\tnop", "\tgoto\tSTART", "\tgoto\tstart"}, {}},
        {{"release\tequ\t1", "\tmovlw\tRELEASE"}, {}},
        // without the header, TRISA is no name of the source
        {{"trisa\tequ\t0x05", "\tmovwf\tTRISA"}, {}},
        {{"\t#include <p16f84a.inc>", "TRISA\tequ\t0x05"}, {}},
        // words that are no names: mnemonics, directives, options, numbers, texts, comments
        {{"\tMOVLW\t1", "\tmovlw\t1", "\tList\tp=16f54", "P\tequ\t1"}, {}},
        {{"\tlist\tp=16f54, r=dec", "p\tequ\t1", "R\tequ\t2"}, {}},
        {{"\tmovlw\th'1F'", "H\tequ\t1", "\tmovlw\tH+0FFh+.25+0x1F+b'01'+A'a'+'b'"}, {}},
        {{"B\tequ\t1", "\tmovlw\tb'0101'"}, {}},
        {{"x\tequ\t1 ; X X.Y PLAY_D#2", "\tdt\t\"X.Y\", 'X'"}, {}},
        // and the names of #v( ... ) that MPASM builds
        {{"i = 3", "lab#v(i)\tnop"}, {}},
    };
    for (const SourceCase &c : cases) EXPECT_EQ(names_of(c.lines), c.names) << joined(c.lines);
}

// A macro named like a VASK mnemonic would be read as the instruction; a
// label or symbol of such a name stands where no mnemonic is read.
TEST(OwnNames, MacrosNamedLikeVaskMnemonics) {
    const SourceCase cases[] = {
        {{"test\tmacro\tx", "\tmovlw\tx", "\tendm", "\ttest\t3"}, {{"test", "TEST_1"}}},
        {{"SKIP\tmacro", "\tendm", "Move\tmacro", "\tendm"}, {{"SKIP", "SKIP_1"}, {"Move", "MOVE_1"}}},
        {{"Clr\tmacro", "\tendm", "CLR_1\tequ\t1"}, {{"Clr", "CLR_2"}}},
        {{"pagejump\tmacro", "\tendm", "Pagejump\tnop"}, {{"pagejump", "PAGEJUMP_1"}, {"Pagejump", "PAGEJUMP_2"}}},
        {{"jump\tnop", "test\tequ\t1", "\tgoto\tjump"}, {}},
        {{"tests\tmacro", "\tendm"}, {}},
    };
    for (const SourceCase &c : cases) EXPECT_EQ(names_of(c.lines), c.names) << joined(c.lines);
}

TEST(OwnNames, CharactersVaskHasNot) {
    const SourceCase cases[] = {
        {{"PLAY_D#2\tnop", "\tgoto\tPLAY_D#2"}, {{"PLAY_D#2", "PLAY_D_2"}}},
        {{"A.B\tequ\t5", "@home\tequ\t6", "x@y\tequ\t7", "ok?\tequ\t8"},
         {{"A.B", "A_B"}, {"@home", "_HOME"}, {"x@y", "X_Y"}}},
        // a dot in front of a name, but not in front of digits or a directive of gpasm
        {{".x\tnop", "\tgoto\t.x", "\tmovlw\t.25", "\t.def\ty"}, {{".x", "_X"}}},
        // a name that is taken gets a number behind it
        {{"PLAY_D#2\tequ\t1", "PLAY_D_2\tequ\t2"}, {{"PLAY_D#2", "PLAY_D_2_1"}}},
        {{"a#b\tequ\t1", "A#B\tequ\t2"}, {{"a#b", "A_B"}, {"A#B", "A_B_1"}}},
        // used only (a name of another file) or defined in every form
        {{"\tcall\text#1"}, {{"ext#1", "EXT_1"}}},
        {{"#define NOTE.A\t9", "\tcblock\t0x10", "buf.0, buf.1:2", "\tendc", "play#note\tmacro\tn.a", "\tendm"},
         {{"NOTE.A", "NOTE_A"}, {"buf.0", "BUF_0"}, {"buf.1", "BUF_1"}, {"play#note", "PLAY_NOTE"}, {"n.a", "N_A"}}},
        // but not in a file name or a title
        {{"\t#include p16f54.inc", "\tinclude\tmy.defs", "\ttitle\tversion 1.2 of A#B"}, {}},
    };
    for (const SourceCase &c : cases) EXPECT_EQ(names_of(c.lines), c.names) << joined(c.lines);
}

// Lines translated with the names given: every place a name stands.
struct LineCase {
    std::string in;
    std::string out;
};

TEST(OwnNames, PutInWhereverTheNameStands) {
    State S;
    INIT_STATE(S);
    S.OWN_NAMES["release"] = OwnName{"RELEASE_1", 9, false};
    S.OWN_NAMES["p"] = OwnName{"P_1", 9, false};
    S.OWN_NAMES["PLAY_D#2"] = OwnName{"PLAY_D_2", 10, false};
    const LineCase cases[] = {
        {"release\tequ\t5", "RELEASE_1\t=\t5"},
        {"release:\tnop\t; release", "RELEASE_1:\tNOP\t; release"},
        {"\tmovlw\trelease+RELEASE*2", "\tMOVE.8\t#RELEASE_1+RELEASE*2,W"},
        {"\tmovlw\thigh release", "\tMOVE.8\t#(((RELEASE_1).SR.8).AND.16'FF),W"},
        {"\tgoto\tPLAY_D#2", "\tJUMP\tPLAY_D_2"},
        {"PLAY_D#2\tmovwf\trelease", "PLAY_D_2:\tMOVE.8\tW,RELEASE_1"},
        {"\tmacro1\trelease, PLAY_D#2", "\tMACRO1\tRELEASE_1, PLAY_D_2"},
        {"\tdt\trelease, \"release\"", "\t.MCHIP\tDT\tRELEASE_1, \"release\""},
        // the options of LIST, a file name and a title stay
        {"\tlist\tp=16c57", "\t; LIST\tp=16c57"},
        {"\tinclude\t\"release.inc\"", "\t.INS\trelease.inc"},
        {"\ttitle\trelease", "\t.TITLE\trelease"},
    };
    const std::string path = ::testing::TempDir() + "c5x_vask_own_names.out";  // the lines LIST writes in front
    ASSERT_TRUE(S.OUTPUT.create(path));
    std::vector<std::string> out;
    testing::internal::CaptureStdout();
    for (const LineCase &c : cases) {
        LOAD_LINE(S, c.in);
        S.ERR_MARK = 0;
        TRANSLATE_STATEMENT(S);
        out.emplace_back(LINE_TEXT(S));
    }
    const std::string console = testing::internal::GetCapturedStdout();
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(out[i], cases[i].out) << cases[i].in;
    S.OUTPUT.close();
    std::remove(path.c_str());
    // one note for each name, where it is first put in
    EXPECT_EQ(console.find("note 9: name told from another only by letter case: a VASK name of its own: release is RELEASE_1"),
              console.rfind("note 9:"))
        << console;
    EXPECT_NE(console.find("note 10: name with a character VASK has not: a VASK name of its own: PLAY_D#2 is PLAY_D_2"),
              std::string::npos)
        << console;
    EXPECT_EQ(console.find("note 10:"), console.rfind("note 10:")) << console;
}

}  // namespace
}  // namespace c5x_vask
