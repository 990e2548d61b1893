// The names file: what each kind of line does to the output, and the faulty
// lines that end the run before the output is written.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "test_image.h"

namespace {

// A folder of its own with the image P.BIN: MOVLW 1, MOVWF 16'0A, BSF PORTB,3,
// CALL 5, GOTO 0, RETLW 16'41, MOVLW 16'41, GOTO 7; a .16 data word behind.
class NamesFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "dis_c5x_names_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name.data();
        ASSERT_EQ(chdir(folder.c_str()), 0);
        const int words[] = {0x0C01, 0x002A, 0x0566, 0x0905, 0x0A00, 0x0841, 0x0C41, 0x0A07, 0xF00F};
        std::ofstream image("P.BIN", std::ios::binary);
        for (int w : words) image << static_cast<char>(w & 0xFF) << static_cast<char>(w >> 8);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(testing::TempDir().c_str()), 0);
        std::filesystem::remove_all(folder);
    }
    // Runs DIS_C5X with the names file (areas detected); the output lines.
    std::vector<std::string> run(const std::string &names, const char *answers = "/C:57,N,N,0,N,Y") {
        std::ofstream("T.NAM") << names;
        testing::internal::CaptureStdout();
        dis::RUN_PROGRAM({"P", answers, "/N:T.NAM"});
        console = testing::internal::GetCapturedStdout();
        return dis_test::read_lines("P.ASM");
    }
    std::string console;
    std::string folder;
};

bool has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(NamesFile, EachKindOfLineHasItsEffect) {
    struct Case {
        const char *names;
        std::vector<const char *> present;  // lines the output must have
        std::vector<const char *> absent;   // lines it must not have
    } cases[] = {
        {"", {"A_05:", "\tCALL\t\tA_05", "V_0A:", "I_41\t=\t16'41"}, {}},
        {"LABEL 16'5 GET_A ; a routine\n", {"GET_A:", "\tCALL\t\tGET_A"}, {"A_05:"}},
        {"label 0x0 start\n", {"START:", "\tJUMP\t\tSTART"}, {"A_00:"}},
        {"LABEL 6 SIX\n", {"SIX:"}, {}},  // a name where no jump leads still gets its line
        {"REG 16'A COUNTER\n", {"\tMOVE.8\t\tW,COUNTER", "COUNTER:"}, {"V_0A:"}},
        {"REG 6 LEDS\n", {"\tSET.8\t\tLEDS:#B_03", "LEDS:"}, {}},
        {"BIT 6 3 LED3\n", {"\tSET.8\t\tPORTB:#LED3", "LED3\t=\t16'03"}, {"B_03\t=\t16'03"}},
        {"BIT 5 3 OTHER\n", {"\tSET.8\t\tPORTB:#B_03", "B_03\t=\t16'03"}, {"OTHER\t=\t16'03"}},
        {"LITERAL 16'41 CHAR_A\n", {"\tRETMOVE.8\t#CHAR_A,W", "\tMOVE.8\t\t#CHAR_A,W", "CHAR_A\t=\t16'41"},
         {"I_41\t=\t16'41"}},
        {"LITERAL 16'41 CHAR_A 5\n", {"\tRETMOVE.8\t#CHAR_A,W", "\tMOVE.8\t\t#I_41,W", "I_41\t=\t16'41"}, {}},
        {"LITERAL 16'41 CHAR_A 6 7\n", {"\tRETMOVE.8\t#I_41,W", "\tMOVE.8\t\t#CHAR_A,W"}, {}},
        {"DATA 5 6\n", {"\t.16\t\t16'0841,16'0C41"}, {"\tRETMOVE.8\t#I_41,W"}},
        {"CODE 8 8\n", {"\t.16\t\t16'F00F"}, {"\t.16\t\t16'0F00F"}},
        {"TABLE 5 5\n", {"\tRETMOVE.8\t#16'41,W"}, {}},  // a table: the value itself
        {"TABLE 5 5\nDATA 5 6\n", {"\t.16\t\t16'0841,16'0C41"}, {"\tRETMOVE.8\t#16'41,W"}},  // DATA wins
        {"COMMENT 16'5 returns the letter A\n", {"; returns the letter A", "A_05:"}, {}},
        {"; only a comment\n\n   \t; and blanks\n", {"A_05:"}, {}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> lines = run(c.names);
        for (const char *line : c.present) EXPECT_TRUE(has(lines, line)) << c.names << "needs: " << line;
        for (const char *line : c.absent) EXPECT_FALSE(has(lines, line)) << c.names << "must not have: " << line;
    }
}

TEST_F(NamesFile, ACodeRangeIsFollowedAsCode) {
    // the word behind GOTO 7 is data until the names file makes it code
    std::vector<std::string> lines = run("");
    EXPECT_TRUE(has(lines, "\t.16\t\t16'F00F"));
    lines = run("CODE 16'7 16'8\n");
    EXPECT_TRUE(has(lines, "\t.16\t\t16'F00F"));  // F00F is no instruction: a data word either way
    EXPECT_NE(console.find(" N(ames file)\n"), std::string::npos) << console;
    EXPECT_NE(console.find("EN"), std::string::npos) << console;
}

TEST_F(NamesFile, WrittenNamesReadBackGiveTheSameOutput) {
    std::vector<std::string> first = run("", "/C:57,N,N,0,N,Y");
    testing::internal::CaptureStdout();
    dis::RUN_PROGRAM({"P", "/C:57,N,N,0,N,Y", "/W:GEN.NAM"});
    testing::internal::GetCapturedStdout();
    std::vector<std::string> generated = dis_test::read_lines("GEN.NAM");
    EXPECT_TRUE(has(generated, "LABEL\t16'5\tA_05"));
    EXPECT_TRUE(has(generated, "REG\t16'A\tV_0A"));
    EXPECT_TRUE(has(generated, "BIT\t16'6\t3\tPORTB_3"));
    EXPECT_TRUE(has(generated, "LITERAL\t16'41\tI_41"));
    EXPECT_TRUE(has(generated, "CODE\t16'0\t16'7"));
    EXPECT_TRUE(has(generated, "DATA\t16'8\t16'8"));
    std::ifstream in("GEN.NAM");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> again = run(text);
    // the names the run gave come back as the same names: the same output, line for line
    EXPECT_EQ(again, first);
}

TEST_F(NamesFile, ANameOfTheUsersWinsOverAGeneratedOne) {
    struct Case {
        const char *names;
        std::vector<const char *> present;  // lines the output must have
    } cases[] = {
        // a ranged literal wins in its range over one for every address, in either order
        {"LITERAL 16'41 ANY\nLITERAL 16'41 FIVE 5 5\n", {"\tRETMOVE.8\t#FIVE,W", "\tMOVE.8\t\t#ANY,W"}},
        {"LITERAL 16'41 FIVE 5 5\nLITERAL 16'41 ANY\n", {"\tRETMOVE.8\t#FIVE,W", "\tMOVE.8\t\t#ANY,W"}},
        {"LITERAL 16'41 WIDE 0 8\nLITERAL 16'41 SIX 6 6\n", {"\tRETMOVE.8\t#WIDE,W", "\tMOVE.8\t\t#SIX,W"}},
        // a written generated name changes nothing; the user's name beside it holds
        {"LITERAL 16'41 I_41\nLITERAL 16'41 SIX 6 6\n",
         {"\tRETMOVE.8\t#I_41,W", "\tMOVE.8\t\t#SIX,W", "I_41\t=\t16'41", "SIX\t=\t16'41"}},
        {"LABEL 16'5 A_05\nREG 16'A V_0A\nBIT 6 3 PORTB_3\n",
         {"A_05:", "\tCALL\t\tA_05", "V_0A:", "\tSET.8\t\tPORTB:#B_03", "B_03\t=\t16'03"}},
        // a register named by the user: its generated bit name goes with it
        {"REG 6 LEDS\nBIT 6 3 LEDS_3\n", {"\tSET.8\t\tLEDS:#B_03"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> lines = run(c.names);
        for (const char *line : c.present) EXPECT_TRUE(has(lines, line)) << c.names << "needs: " << line;
    }
    // a label outside the image with the generated name is no fault
    std::remove("P.ASM");
    std::vector<std::string> lines = run("LABEL 16'40 A_40\n");
    EXPECT_TRUE(has(lines, "A_05:"));
}

TEST_F(NamesFile, AFaultyLineEndsTheRunWithFileAndLine) {
    struct Case {
        const char *names;
        const char *message;
    } cases[] = {
        {"LABEL 5 A\nLABEL 6 1ST\n", "FATAL: T.NAM line 2: not a valid VASK symbol: 1ST"},
        {"LABEL 5 PORTB\n", "FATAL: T.NAM line 1: not a valid VASK symbol: PORTB"},
        {"LABEL 5 A_NAME_LONGER_THAN_THIRTY_TWO_CHARS\n", "line 1: not a valid VASK symbol"},
        {"LABEL 5 X\nREG 9 x\n", "FATAL: T.NAM line 2: the name X is given twice"},
        {"LABEL 5 X\nLABEL 5 Y\n", "FATAL: T.NAM line 2: the address 16'5 is named twice"},
        {"LABEL 16'9 X\n", "FATAL: T.NAM line 1: the address 16'9 lies outside the image"},
        {"COMMENT 16'100 far away\n", "FATAL: T.NAM line 1: the address 16'100 lies outside the image"},
        {"NAME 5 X\n", "FATAL: T.NAM line 1: unknown kind of line: NAME"},
        {"LABEL 5G X\n", "FATAL: T.NAM line 1: not a number: 5G"},
        {"LABEL\n", "FATAL: T.NAM line 1: an address expected"},
        {"LABEL 5\n", "FATAL: T.NAM line 1: a name expected"},
        {"LABEL 5 X Y\n", "FATAL: T.NAM line 1: more than the line needs: Y"},
        {"REG 32 X\n", "FATAL: T.NAM line 1: no register: 16'20"},
        {"BIT 6 8 X\n", "FATAL: T.NAM line 1: no bit: 8"},
        {"LITERAL 256 X\n", "FATAL: T.NAM line 1: no literal: 16'100"},
        {"DATA 6 5\n", "FATAL: T.NAM line 1: the range ends before it starts"},
        {"TABLE 6 5\n", "FATAL: T.NAM line 1: the range ends before it starts"},
    };
    for (const Case &c : cases) {
        std::ofstream("T.NAM") << c.names;
        EXPECT_EXIT(
            {
                dup2(2, 1);  // the console to the stream the check reads
                dis::RUN_PROGRAM({"P", "/C:57,N,N,0,N,Y", "/N:T.NAM"});
            },
            testing::ExitedWithCode(dis::FATAL_STATUS), c.message)
            << c.names;
    }
}

TEST_F(NamesFile, AMissingNamesFileGivenWithTheSwitchIsFatal) {
    EXPECT_EXIT(
        {
            dup2(2, 1);
            dis::RUN_PROGRAM({"P", "/C:57,N,N,0,N,Y", "/N:NONE.NAM"});
        },
        testing::ExitedWithCode(dis::NO_FILE_STATUS), "FATAL: NONE.NAM: cannot open the names file");
}

}  // namespace
