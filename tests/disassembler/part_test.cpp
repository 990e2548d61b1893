// The memory map of the chosen part: where the configuration word and the ID
// locations of an Intel HEX image are looked for.
#include <unistd.h>

#include "test_image.h"

namespace {

using dis::S;

// Parts as the table of parts describes them (addresses as gpasm places
// __CONFIG and __IDLOCS for them).
const parts::Part PIC16F527 = {"16F527", parts::Core::ENHANCED, 0x400, 0x200, 2, 0x3FF, true,
                               0xFFF, 0x440, 4, 4, 0xFF, nullptr, 0};
const parts::Part PIC10F200 = {"10F200", parts::Core::BASELINE, 0x100, 0x100, 1, 0xFF, true,
                               0xFFF, 0x100, 4, 1, 0x1F, nullptr, 0};

// The header lines of an Intel HEX image laid out for a part (nullptr: the
// answer proc), behind .BASE.
std::vector<std::string> header(const dis::HexWords &words, const parts::Part *part, int proc) {
    dis::INIT_STATE();
    S.is_hex = true;
    S.hex_typed = true;
    S.hex_words = words;
    S.PART = part;
    S.PROC_NUMBER = proc;
    std::string path = ::testing::TempDir() + "dis_c5x_part_" + std::to_string(getpid()) + ".asm";
    EXPECT_TRUE(S.output.create(path));
    S.output_open = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    dis::PLACE_IMAGE();
    dis::WRITE_HEADER();
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    dis::CLOSE_FILES();
    std::vector<std::string> lines = dis_test::read_lines(path);
    std::remove(path.c_str());
    std::vector<std::string> behind_base;
    bool seen = false;
    for (const std::string &line : lines) {
        if (seen && !line.empty()) behind_base.push_back(line);
        if (line == "\t.BASE\t10'10") seen = true;
    }
    return behind_base;
}

TEST(Part, ConfigurationWordAndIdLocationsAtThePartsAddresses) {
    const dis::HexWords pic16f527 = {{0, 0x000}, {0x440, 1}, {0x441, 2}, {0x442, 3}, {0x443, 4}, {0xFFF, 0x0E5}};
    const dis::HexWords pic10f200 = {{0, 0xC05}, {0xFF, 0xC24}, {0x100, 0xA}, {0x101, 0xB}, {0x102, 0xC},
                                     {0x103, 0xD}, {0xFFF, 0xFEB}};
    struct Case {
        const char *what;
        const dis::HexWords &words;
        const parts::Part *part;
        int proc;
        std::vector<std::string> expected;
    } cases[] = {
        {"16F527: ID locations at 16'440", pic16f527, &PIC16F527, 57,
         {"\t.CONFIG\t16'E5", "\t.IDLOCS\t16'1234", "\t.LOC\t16'0"}},
        {"the same words answered 56: no ID locations there", pic16f527, nullptr, 56,
         {"\t.CONFIG\t16'E5", "\t.LOC\t16'440", "\t.16\t\t16'1,16'2,16'3", "\t.16\t\t16'4", "\t.LOC\t16'0"}},
        {"10F200: ID locations at 16'100", pic10f200, &PIC10F200, 57,
         {"\t.CONFIG\t16'FEB", "\t.IDLOCS\t16'ABCD", "\t.LOC\t16'0"}},
    };
    for (const Case &c : cases) EXPECT_EQ(header(c.words, c.part, c.proc), c.expected) << c.what;
}

}  // namespace
