// The command line, the entries given with /C: and the start address.
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "test_image.h"

namespace {

using dis::S;

// Standard input read from a text for the time of a test.
class Keyboard {
public:
    // The text goes through a file because freopen needs a path; the process id in the name keeps
    // test processes running side by side apart. Stdin stays on this file after the object is
    // gone, so each test that reads answers needs its own Keyboard.
    explicit Keyboard(const std::string &typed) {
        path_ = testing::TempDir() + "dis_c5x_keyboard_" + std::to_string(getpid());
        std::FILE *f = std::fopen(path_.c_str(), "wb");
        std::fputs(typed.c_str(), f);
        std::fclose(f);
        EXPECT_NE(std::freopen(path_.c_str(), "rb", stdin), nullptr);
    }
    ~Keyboard() { std::remove(path_.c_str()); }

private:
    std::string path_;
};

TEST(Shell, StartAddressAnswers) {
    // An entry that is no valid address, or does not fit, is reported and the
    // address is asked at the keyboard; an address behind the program memory
    // (16'800 words of the PIC16C57) is reported and taken.
    struct Case {
        const char *entry;
        // Empty means the keyboard is at its end: the refused 1234567890 then gives address 0
        // instead of asking without end.
        const char *typed;
        uint32_t address;
        // The entry is echoed with a line end, and each refused answer adds one prompt. For "X"
        // with 1G and 3 typed, X and 1G are refused, giving two prompts, and 3 is taken. An empty
        // entry shows neither echo nor prompt.
        const char *console;
        bool reported;
    } cases[] = {
        {"1ff", "", 0x1FF, "1ff\n", false},
        {"123", "", 0x123, "123\n", false},
        {"7FF", "", 0x7FF, "7FF\n", false},
        {"0", "", 0, "0\n", false},
        {"1G", "5\n", 5, "1G\nError, reenter: ", true},
        {"800", "", 0x800, "800\n", true},
        {"12345678", "", 0x12345678, "12345678\n", true},
        {"123456789", "2\n", 2, "123456789\nError, reenter: ", true},
        {"1234567890", "", 0, "1234567890\nError, reenter: ", true},
        {"", "10\n", 0x10, "", false},
        {"X", "1G\n3\n", 3, "X\nError, reenter: Error, reenter: ", true},
    };
    for (const Case &c : cases) {
        Keyboard keyboard(c.typed);
        dis::INIT_STATE();
        S.ENTRY_INDEX = 1;
        S.ENTRIES[1] = c.entry;
        // A marker: asking for the address must leave the current line alone.
        S.LINE = "kept";
        // No row expects 99, so a call that leaves its argument unset fails, even where 0 is
        // expected.
        uint32_t address = 99;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        dis::READ_HEX_ADDRESS(address);
        std::string report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console) << c.entry;
        EXPECT_EQ(address, c.address) << c.entry;
        EXPECT_EQ(S.LINE, "kept");
        EXPECT_EQ(report.empty(), !c.reported) << c.entry << ": " << report;
        if (c.reported) {
            EXPECT_NE(report.find(c.entry), std::string::npos) << report;
        }
    }
}

TEST(Shell, ProcessorAnswers) {
    // 54 to 57 as always; a 12-bit-core part by the name Microchip writes
    // behind "PIC", in either letter case, "PIC" in front too; anything else
    // (a 14-bit part, an unknown name) is reported and asked at the keyboard.
    struct Case {
        const char *entry;
        const char *typed;
        const char *part;      // nullptr: answered by number
        int proc;
        const char *proc_set;  // .PROCSET, behind it the answers of questions 2 and 3
        bool reported;
    } cases[] = {
        {"54", "", nullptr, 54, "C54,DATASIZE,MACINSTR", false},
        {"57", "", nullptr, 57, "C57,DATASIZE,MACINSTR", false},
        {"12F508", "", "12F508", 57, "12F508,DATASIZE,MACINSTR", false},
        {"10f200", "", "10F200", 57, "10F200,DATASIZE,MACINSTR", false},
        {"PIC12F508", "", "12F508", 57, "12F508,DATASIZE,MACINSTR", false},
        {"16C56A", "", "16C56A", 57, "16C56A,DATASIZE,MACINSTR", false},
        {"16F57", "", "16F57", 57, "16F57,DATASIZE,MACINSTR", false},
        {"16F527", "", "16F527", 57, "16F527,DATASIZE,MACINSTR", false},
        {"16C71", "56\n", nullptr, 56, "C56,DATASIZE,MACINSTR", true},
        {"12F999", "12f509\n", "12F509", 57, "12F509,DATASIZE,MACINSTR", true},
        {"58", "\n", nullptr, 57, "C57,DATASIZE,MACINSTR", true},
    };
    for (const Case &c : cases) {
        // The added empty lines answer the questions behind the processor; an empty answer there
        // gives DATASIZE and MACINSTR. For 58 the typed line is empty too, and the processor
        // becomes 57.
        Keyboard keyboard(std::string(c.typed) + "\n\n\n\n\n");
        dis::INIT_STATE();
        S.ENTRY_INDEX = 1;
        S.ENTRIES[1] = c.entry;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        dis::ASK_QUESTIONS();
        std::string report = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        // A null part is compared as an empty name, so a row answered by number also checks that
        // no part is set, without following a null pointer.
        EXPECT_EQ(S.PART == nullptr ? std::string() : std::string(S.PART->name), c.part ? c.part : "") << c.entry;
        if (c.part == nullptr) {
            EXPECT_EQ(S.PROC_NUMBER, c.proc) << c.entry;
        }
        EXPECT_EQ(S.PROC_SET, c.proc_set) << c.entry;
        EXPECT_EQ(report.empty(), !c.reported) << c.entry << ": " << report;
    }
}

// Each test gets a new object and with it a new current folder, holding an empty PROG.BIN and a
// prog.hex without data. read() leaves its results in ok, console and the global S for the test to
// compare.
class CommandLine : public testing::Test {
protected:
    // a folder of its own, since the names carry no folder
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable buffer with an ending zero.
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
        // The process leaves the folder before it is removed, or the next test would start in a
        // current folder that no longer exists.
        ASSERT_EQ(chdir(testing::TempDir().c_str()), 0);
        std::filesystem::remove_all(folder);
    }
    void read(std::vector<std::string> params) {
        dis::INIT_STATE();
        testing::internal::CaptureStdout();
        int status = 0;
        ok = dis::READ_COMMAND_LINE(params, status);
        console = testing::internal::GetCapturedStdout();
        // The files are closed here, while S keeps the names and options that the tests compare
        // afterwards.
        dis::CLOSE_FILES();
    }
    std::string console;
    std::string folder;
    bool ok = false;
};

// The rows share one folder, so the files they make add up for the list at the end. With PROG and
// OUT/O the second parameter names the output, giving OUT.ASM; /L turns the extension into .LST.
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
        // options are no names: no output named after the text of an option
        {{"PROG", "/L"}, "PROG.LST", true},
        {{"PROG", "/C:57,N,N,0,N,Y,/L"}, "PROG.LST", true},
        {{"PROG/C:57,N,N,0,N,Y"}, "PROG.ASM", false},
        {{"./PROG", "/dev/null/O"}, "/DEV/NULL", false},
    };
    for (const Case &c : cases) {
        read(c.params);
        EXPECT_TRUE(ok) << c.params.back();
        EXPECT_EQ(S.FILE_NAME, c.output) << c.params.back();
        EXPECT_EQ(S.OPT_LISTING, c.listing) << c.params.back();
    }
    // nothing but the outputs named: no hidden ".LST", no file named after /C:
    std::vector<std::string> files;
    for (const auto &e : std::filesystem::directory_iterator(".")) files.push_back(e.path().filename().string());
    // The directory iterator promises no order. Sorted by character code, the lower-case prog.hex
    // comes last.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"OUT.ASM", "PRN:", "PROG.ASM", "PROG.BIN", "PROG.LST", "prog.hex"}));
}

TEST_F(CommandLine, TheImageIsNeverTheOutput) {
    // The output name PROG.ASM now leads to the image, so comparing the names alone would not find
    // the clash.
    ASSERT_EQ(symlink("PROG.BIN", "PROG.ASM"), 0);
    testing::internal::CaptureStdout();
    // The statement runs in a child process, so its exit does not end the tests, yet anything it
    // writes would show in the shared folder. The empty pattern accepts any error text.
    EXPECT_EXIT(
        {
            int status = 0;
            dis::INIT_STATE();
            dis::READ_COMMAND_LINE({"PROG"}, status);
        },
        testing::ExitedWithCode(dis::NO_FILE_STATUS), "");
    testing::internal::GetCapturedStdout();
    std::FILE *f = std::fopen("PROG.BIN", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), EOF);  // still the empty image
    std::fclose(f);
}

// The whole extension counts: prog.hexa is not hex, and like .xyz it is replaced by .BIN. The name
// is held in upper case, although the file itself is prog.hex.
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
        {"prog.bin", "PROG.BIN", false},
    };
    for (const Case &c : cases) {
        read({c.param});
        EXPECT_EQ(S.IMAGE_NAME, c.image) << c.param;
        EXPECT_EQ(S.is_hex, c.hex) << c.param;
    }
}

TEST_F(CommandLine, EntriesAreCutAndTheTenthTakesTheRest) {
    // Twelve texts for ten entries: the fourth is cut from 18 characters to 15, and of F, G and H,
    // which all fall to the tenth, H is left. The empty text between two commas keeps its place as
    // entry 2.
    read({"PROG/D", "/C:54,,n,0123456789ABCDEFGH,A,B,C,D,E,F,G,H"});
    ASSERT_TRUE(ok);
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
