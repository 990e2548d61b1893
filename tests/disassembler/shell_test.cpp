// The command line, the entries given with /C: and the start address.
#include <unistd.h>

#include <filesystem>

#include "test_image.h"

namespace {

using dis::S;

TEST(Shell, StartAddressAnswers) {
    struct Case {
        std::vector<const char *> answers;
        uint32_t address;
        const char *console;
    } cases[] = {
        {{"1ff"}, 0x1FF, "1ff\n"},
        {{"123"}, 0x123, "123\n"},
        {{"12345678"}, 0x12345678, "12345678\n"},
        {{"1G", "5"}, 5, "1G\nError, reenter: 5\n"},
        {{"1234567890"}, 0, "1234567890\n"},
        {{"0"}, 0, "0\n"},
    };
    for (const Case &c : cases) {
        dis::INIT_STATE();
        S.ENTRY_INDEX = 1;
        for (size_t i = 0; i < c.answers.size(); ++i) S.ENTRIES[i + 1] = c.answers[i];
        S.LINE = "kept";
        uint32_t address = 99;
        testing::internal::CaptureStdout();
        dis::READ_HEX_ADDRESS(address);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        EXPECT_EQ(address, c.address) << c.answers[0];
        EXPECT_EQ(S.LINE, "kept");
    }
}

class CommandLine : public testing::Test {
protected:
    // a folder of its own, since the names carry no folder
    void SetUp() override {
        std::string pattern = testing::TempDir() + "dis_c5x_cmdline_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name.data();
        ASSERT_EQ(chdir(folder.c_str()), 0);
        std::FILE *f = std::fopen("PROG.BIN", "wb");
        std::fclose(f);
        f = std::fopen("prog.hex", "wb");
        std::fputs(":00000001FF\r\n", f);
        std::fclose(f);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(testing::TempDir().c_str()), 0);
        std::filesystem::remove_all(folder);
    }
    void read(std::vector<std::string> params) {
        dis::INIT_STATE();
        testing::internal::CaptureStdout();
        dis::READ_COMMAND_LINE(params);
        console = testing::internal::GetCapturedStdout();
        dis::CLOSE_FILES();
    }
    std::string console;
    std::string folder;
};

TEST_F(CommandLine, OutputNameAndKind) {
    struct Case {
        std::vector<std::string> params;
        const char *output;
        bool listing;
    } cases[] = {
        {{"PROG"}, "PROG.ASM", false},
        {{"prog.xyz"}, "PROG.ASM", false},
        {{"PROG/L"}, "PROG.LST", true},
        {{"PROG", "OUT/O"}, "OUT.ASM", false},
        {{"PROG", "PRN:/L"}, "PRN:", true},
        {{"PROG/D/L"}, "PROG.LST", true},
        {{"PROG/O/L"}, "PROG.LST", true},
        {{"prog.hex"}, "PROG.ASM", false},
    };
    for (const Case &c : cases) {
        read(c.params);
        EXPECT_EQ(S.FILE_NAME, c.output) << c.params[0];
        EXPECT_EQ(S.OPT_LISTING, c.listing) << c.params[0];
    }
}

TEST_F(CommandLine, ATypedHexExtensionIsKept) {
    struct Case {
        const char *param;
        const char *image;
        bool hex;
    } cases[] = {
        {"prog.hex", "PROG.HEX", true},
        {"PROG.HEX/L", "PROG.HEX", true},
        {"prog.Hex", "PROG.HEX", true},
        {"prog", "PROG.BIN", false},
        {"prog.xyz", "PROG.BIN", false},
        {"prog.hexa", "PROG.BIN", false},
        {"prog.hex.bin", "PROG.BIN", false},
    };
    for (const Case &c : cases) {
        read({c.param});
        EXPECT_EQ(S.IMAGE_NAME, c.image) << c.param;
        EXPECT_EQ(S.is_hex, c.hex) << c.param;
    }
}

TEST_F(CommandLine, EntriesAreCutAndTheTenthTakesTheRest) {
    read({"PROG/D", "/C:54,,n,0123456789ABCDEFGH,A,B,C,D,E,F,G,H", "X"});
    const char *expected[] = {"", "54", "", "N", "0123456789ABCDE", "A", "B", "C", "D", "E", "H"};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(S.ENTRIES[i], expected[i]) << i;
    EXPECT_EQ(S.ENTRY_INDEX, 1);
    EXPECT_TRUE(S.OPT_DEBUG);
    EXPECT_EQ(console,
              " 1: 54\n 2: \n 3: N\n 4: 0123456789ABCDE\n 5: A\n 6: B\n 7: C\n 8: D\n 9: E\n10: H\n");
}

TEST_F(CommandLine, NoEntriesWithoutTheOption) {
    read({"PROG"});
    EXPECT_EQ(S.ENTRY_INDEX, 0);
    EXPECT_FALSE(S.OPT_DEBUG);
    EXPECT_EQ(console, "");
}

}  // namespace
