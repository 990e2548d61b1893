// The page bits followed along the code: far jumps and calls name the address
// they reach. The images are what gpasm makes of the sources in the comments
// (gpasm -p 16c56 and -p 16c57); the expected lines are worked out by hand
// from the page bits at each jump.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "test_image.h"

namespace {

class PageFlow : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "dis_c5x_pages_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name.data();
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(testing::TempDir().c_str()), 0);
        std::filesystem::remove_all(folder);
    }
    // P.BIN of the words by address, 16'FFF between them, up to the last one.
    std::vector<std::string> run(const std::map<uint32_t, int> &words, const char *answers) {
        std::ofstream image("P.BIN", std::ios::binary);
        for (uint32_t a = 0; a <= words.rbegin()->first; ++a) {
            auto it = words.find(a);
            int w = it == words.end() ? 0xFFF : it->second;
            image << static_cast<char>(w & 0xFF) << static_cast<char>(w >> 8);
        }
        image.close();
        testing::internal::CaptureStdout();
        dis::RUN_PROGRAM({"P", answers});
        testing::internal::GetCapturedStdout();
        return dis_test::read_lines("P.ASM");
    }
    std::string folder;
};

bool has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// PIC16C56, two pages:
//   000 MAIN  MOVLW 2          009 BACK MOVF COUNT,W       200 FAR  MOVWF COUNT
//   001       CALL TABLE       00A      BCF STATUS,PA0     201      RETLW 0
//   002       BSF STATUS,PA0   00B      CALL TABLE         202 FAR2 MOVF COUNT,W
//   003       CALL FAR         00C      BTFSC PORTA,0      203      ANDLW 1
//   004       GOTO FAR2        00D      BSF STATUS,PA0     204      ADDWF PCL,F
//   005 TABLE ADDWF PCL,F      00E      GOTO MAIN          205      GOTO ONE
//   006       DT "ABC"                                     206      GOTO TWO
//                                                          207 ONE  BCF STATUS,PA0
//   3FF       GOTO MAIN (the reset vector)                 208      GOTO BACK
//                                                          209 TWO  CALL FAR
//                                                          20A      GOTO FAR2
const std::map<uint32_t, int> TWO_PAGES = {
    {0x000, 0xC02}, {0x001, 0x905}, {0x002, 0x5A3}, {0x003, 0x900}, {0x004, 0xA02}, {0x005, 0x1E2},
    {0x006, 0x841}, {0x007, 0x842}, {0x008, 0x843}, {0x009, 0x208}, {0x00A, 0x4A3}, {0x00B, 0x905},
    {0x00C, 0x605}, {0x00D, 0x5A3}, {0x00E, 0xA00}, {0x200, 0x028}, {0x201, 0x800}, {0x202, 0x208},
    {0x203, 0xE01}, {0x204, 0x1E2}, {0x205, 0xA07}, {0x206, 0xA09}, {0x207, 0x4A3}, {0x208, 0xA09},
    {0x209, 0x900}, {0x20A, 0xA02}, {0x3FF, 0xA00},
};

TEST_F(PageFlow, TwoPages) {
    for (const char *answers : {"/C:56,N,N,0,N,Y", "/C:56,N,N,0,N,N"}) {
        std::vector<std::string> lines = run(TWO_PAGES, answers);
        const char *expected[] = {
            "\tCALL\t\tA_05",       // PA0 is 0 from the reset
            "\tCALL\t\tA_0200",     // behind BSF STATUS,PA0
            "\tJUMP\t\tA_0202",     // the RETLW left PA0 set
            "A_0200:", "A_0202:",   // page 1 is code, its labels at their addresses
            "\tJUMP\t\tA_0207",     // the jump table behind ADDWF PCL,F on page 1
            "\tJUMP\t\tA_0209", "A_0207:", "A_0209:",
            "\tJUMP\t\tA_09",       // behind BCF STATUS,PA0: back to page 0
            "A_09:",
            "\tJUMP\t\tA_00\t; page not known: the label names page 0",  // PA0 0 or 1 by the skip
            "\tJUMP\t\tA_00",       // the reset vector
            "\tRETMOVE.8\t#I_41,W", "\tRETMOVE.8\t#I_43,W",  // the DT table is code
        };
        for (const char *line : expected) EXPECT_TRUE(has(lines, line)) << answers << " needs: " << line;
        EXPECT_FALSE(has(lines, "\tCALL\t\tA_00")) << answers;
        EXPECT_FALSE(has(lines, "\tJUMP\t\tA_02")) << answers;
    }
}

TEST_F(PageFlow, OnePageKeepsTheWordsBits) {
    // the same words on a PIC16C54 (one page; the words behind it are no program memory)
    std::vector<std::string> lines = run(TWO_PAGES, "/C:54,N,N,0,N,N");
    EXPECT_TRUE(has(lines, "\tCALL\t\tA_00"));
    EXPECT_TRUE(has(lines, "\tJUMP\t\tA_02"));
    EXPECT_FALSE(has(lines, "\tCALL\t\tA_0200"));
}

// PIC16C57, four pages:
//   000 MAIN BSF STATUS,PA1    400 SUB2  MOVLW 0x60       600 TAB3  MOVLW 1
//   001      BCF STATUS,PA0    401       MOVWF STATUS     601       CALL GETCH
//   002      CALL SUB2         402       GOTO TAB3        602       MOVLW 0x40
//   003      BSF STATUS,PA0    403 DONE2 BCF STATUS,PA1   603       MOVWF STATUS
//   004      BSF STATUS,PA1    404       RETLW 0          604       GOTO DONE2
//   005      CALL SUB3                                    605 GETCH ADDWF PCL,F
//   006      CLRF STATUS                                  606       DT "XY"
//   007      GOTO MAIN                                    608 SUB3  RETLW 0
//   7FF      GOTO MAIN (the reset vector)
const std::map<uint32_t, int> FOUR_PAGES = {
    {0x000, 0x5C3}, {0x001, 0x4A3}, {0x002, 0x900}, {0x003, 0x5A3}, {0x004, 0x5C3}, {0x005, 0x908},
    {0x006, 0x063}, {0x007, 0xA00}, {0x400, 0xC60}, {0x401, 0x023}, {0x402, 0xA00}, {0x403, 0x4C3},
    {0x404, 0x800}, {0x600, 0xC01}, {0x601, 0x905}, {0x602, 0xC40}, {0x603, 0x023}, {0x604, 0xA03},
    {0x605, 0x1E2}, {0x606, 0x858}, {0x607, 0x859}, {0x608, 0x800}, {0x7FF, 0xA00},
};

TEST_F(PageFlow, FourPages) {
    std::vector<std::string> lines = run(FOUR_PAGES, "/C:57,N,N,0,N,Y");
    const char *expected[] = {
        "\tCALL\t\tA_0400",      // PA1 set, PA0 cleared: page 2
        "\tPAGECALL\tA_0608",    // PA0 and PA1 set: page 3
        "\tJUMP\t\tA_00",        // behind CLRF STATUS
        "A_0400:",
        "\tJUMP\t\tA_0600",      // MOVWF STATUS of W = 16'60: page 3
        "A_0600:",
        "\tCALL\t\tA_0605",      // on page 3, entered with its page bits
        "\tJUMP\t\tA_0403",      // MOVWF STATUS of W = 16'40: page 2
        "A_0403:", "A_0605:", "A_0608:",
        "\tRETMOVE.8\t#I_58,W", "\tRETMOVE.8\t#I_59,W",
    };
    for (const char *line : expected) EXPECT_TRUE(has(lines, line)) << "needs: " << line;
    for (const std::string &line : lines) EXPECT_EQ(line.find("page not known"), std::string::npos) << line;
}

}  // namespace
