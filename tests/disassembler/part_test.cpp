// The memory map of the chosen part: where the configuration word and the ID
// locations of an Intel HEX image are looked for.
#include <unistd.h>

#include "test_image.h"

namespace {

using dis::S;

// Parts of the table of parts (gpasm places __CONFIG and __IDLOCS of the
// PIC16F527 at 16'FFF and 16'440, of the PIC10F200 at 16'FFF and 16'100).
const parts::Part &PIC16F527 = *parts::find_part("16F527");
const parts::Part &PIC10F200 = *parts::find_part("10F200");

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

// A part with registers and bits of its own (p12f508.inc).
const parts::Part &PIC12F508 = *parts::find_part("12F508");

TEST(Part, RegisterAndBitNamesOfThePart) {
    struct Case {
        int word;
        bool macros;
        const char *expected;
    } cases[] = {
        {0x0026, true, "\tMOVE.8\t\tW,GPIO"},             // MOVWF 6: GPIO, not PORTB
        {0x0025, true, "\tMOVE.8\t\tW,OSCCAL"},           // MOVWF 5: OSCCAL, not PORTA
        {0x0020, true, "\tMOVE.8\t\tW,{FSR}"},           // MOVWF 0: indirect, no INDF to reserve at 0
        {0x0021, true, "\tMOVE.8\t\tW,TMR0"},
        {0x0022, true, "\tMOVE.8\t\tW,PCL"},              // a VASK register word: as it is
        {0x0024, true, "\tMOVE.8\t\tW,FSR"},
        {0x0027, true, "\tMOVE.8\t\tW,V_07"},             // no register there
        {0x0766, true, "\tTESTSKIP.8,BS\tGPIO:#GP3"},      // BTFSS 6,3
        {0x05A3, false, "\tSET.8\t\tSTATUS:#PA0"},        // BSF 3,5
        {0x04E3, false, "\tCLR.8\t\tSTATUS:#GPWUF"},      // BCF 3,7
        {0x0423, false, "\tCLR.8\t\tSTATUS:#B_01"},       // BCF 3,1: DC is a VASK condition word
        {0x0423, true, "\tCLRD"},
        {0x0568, true, "\tSET.8\t\tV_08:#B_03"},
    };
    for (const Case &c : cases) {
        dis_test::Options o;
        o.part = &PIC12F508;
        o.mac_instr = c.macros;
        dis_test::start_image({c.word}, o);
        S.PASS_2 = true;
        EXPECT_EQ(dis_test::next_statement(), c.expected) << std::hex << c.word;
    }
}

TEST(Part, AVaskRegisterWordStandsOnlyForItsOwnAddress) {
    // a register named like a VASK register of another address (made up:
    // PORTA at 6) keeps a name of its own, never VASK's PORTA (register 5)
    static const parts::Register MOVED[] = {{"PORTA", 6, nullptr, 0}, {"PORTB", 7, nullptr, 0}};
    static const parts::Part MADE_UP = {"MADEUP", parts::Core::BASELINE, 0x200, 0x200, 1, 0x1FF, parts::NO_ADDRESS, parts::NO_ADDRESS, 0, false, false, 0xFFF,
                                        0x200, 4, 1, 0x1F, MOVED, 2, nullptr, nullptr, 0};
    dis_test::Options o;
    o.part = &MADE_UP;
    const std::pair<int, const char *> cases[] = {{0x0026, "\tMOVE.8\t\tW,V_06"}, {0x0027, "\tMOVE.8\t\tW,V_07"}};
    for (const auto &c : cases) {
        dis_test::start_image({c.first}, o);
        S.PASS_2 = true;
        EXPECT_EQ(dis_test::next_statement(), c.second);
    }
}

TEST(Part, TheSymbolListReservesTheRegistersAndAssignsTheBits) {
    dis_test::Options o;
    o.part = &PIC12F508;
    dis_test::start_image({0x0026, 0x0766, 0x0025, 0x05A3, 0x0A00}, o);
    std::string path = ::testing::TempDir() + "dis_c5x_part_list_" + std::to_string(getpid()) + ".asm";
    ASSERT_TRUE(S.output.create(path));
    S.output_open = true;
    S.PASS_2 = true;  // RUN_PASSES turns it to pass 1 first
    testing::internal::CaptureStdout();
    dis::RUN_PASSES();
    testing::internal::GetCapturedStdout();
    dis::CLOSE_FILES();
    std::vector<std::string> lines = dis_test::read_lines(path);
    std::remove(path.c_str());
    std::vector<std::string> written;
    for (const std::string &line : lines)
        if (!line.empty() && line.rfind("Lines/Symbols", 0) != 0) written.push_back(line);
    const std::vector<std::string> expected = {
        "A_00:",
        "\tMOVE.8\t\tW,GPIO",
        "\tTESTSKIP.8,BS\tGPIO:#GP3",
        "\tMOVE.8\t\tW,OSCCAL",
        "\tSET.8\t\tSTATUS:#PA0",
        "\tJUMP\t\tA_00",
        "GP3\t=\t16'03",
        "PA0\t=\t16'05",
        "\t.LOC\t16'3",
        "STATUS:",
        "\t.BLK.16\t\t1",
        "\t.LOC\t16'5",
        "OSCCAL:",
        "\t.BLK.16\t\t1",
        "GPIO:",
        "\t.BLK.16\t\t1",
        "\t.END",
    };
    EXPECT_EQ(written, expected);
}

}  // namespace
