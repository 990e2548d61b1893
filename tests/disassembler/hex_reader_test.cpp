// Intel HEX files: the words they give, and the first faulty record.
#include <gtest/gtest.h>

#include "hex_reader.h"

namespace {

std::vector<uint8_t> bytes_of(const std::string &text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Puts the words into one string in the order of r.words, so that a single comparison checks
// addresses, values and count together; no words give an empty string.
std::string words_of(const dis::HexResult &r) {
    std::string out;
    char text[32];
    for (const auto &w : r.words) {
        // %03X sets only a minimum width: 16'26 prints as 026, while a value above 16'FFF such as
        // 16'6261 keeps its four digits.
        std::snprintf(text, sizeof text, "%s%X:%03X", out.empty() ? "" : " ", static_cast<unsigned>(w.first), w.second);
        out += text;
    }
    return out;
}

// The records hold byte addresses and the expected strings word addresses, half as large: byte
// 16'1FFE is word 16'FFF, and segment 16'10 starts at byte 16'100, which is word 16'80.
TEST(IntelHex, GoodFilesGiveTheirWords) {
    struct Case {
        const char *what;
        const char *text;
        const char *words;  // word address:word
    } cases[] = {
        {"INHX8M: two words, low byte first", ":04000000050C2600C5\n:00000001FF\n", "0:C05 1:026"},
        {"CR LF line ends", ":04000000050C2600C5\r\n:00000001FF\r\n", "0:C05 1:026"},
        {"lower-case digits", ":04000000050c2600c5\n:00000001ff\n", "0:C05 1:026"},
        {"INHX32: an extended linear address record first",
         ":020000040000FA\n:020000000000FE\n:00000001FF\n", "0:000"},
        {"the configuration word at byte 16'1FFE", ":021FFE00FD0FD5\n:00000001FF\n", "FFF:FFD"},
        {"ID locations of a PIC16C54", ":080400000C00080003000000DD\n:00000001FF\n", "200:00C 201:008 202:003 203:000"},
        {"an extended linear address moves the words up by 16'10000 bytes",
         ":020000040001F9\n:02000000050CED\n:00000001FF\n", "8000:C05"},
        {"an extended segment address moves them by 16 bytes per segment",
         ":020000020010EC\n:02000000050CED\n:00000001FF\n", "80:C05"},
        {"holes stay out: only the words given", ":02000000050CED\n:02000600260AC8\n:00000001FF\n", "0:C05 3:A26"},
        {"a word given by one byte keeps 16'FFF in the other", ":0100000005FA\n:00000001FF\n", "0:F05"},
        {"a start address record gives no word", ":0400000500000000F7\n:00000001FF\n", ""},
        {"empty lines behind the end-of-file record", ":00000001FF\n\n\n", ""},
    };
    for (const Case &c : cases) {
        dis::HexResult r = dis::READ_INTEL_HEX(bytes_of(c.text));
        EXPECT_TRUE(r.ok) << c.what << ": line " << r.line << ": " << r.fault;
        EXPECT_EQ(words_of(r), c.words) << c.what;
    }
}

// The words of which the file gives one byte, and which byte: a DB of an
// odd count of bytes leaves the last word half given.
TEST(IntelHex, HalfGivenWordsAreKnown) {
    // Bytes 61 62 63 at 16'1000 fill word 16'800 as 16'6261 and give only the low byte of 16'801,
    // whose high byte comes from 16'FFF: 16'F63. Byte 55 at the odd address 16'1007 is the high
    // byte of word 16'803, with FF below it.
    const dis::HexResult r = dis::READ_INTEL_HEX(bytes_of(":03100000616263C7\n:011007005593\n:00000001FF\n"));
    ASSERT_TRUE(r.ok) << r.fault;
    EXPECT_EQ(words_of(r), "800:6261 801:F63 803:55FF");
    const std::map<uint32_t, int> half = {{0x801, 0}, {0x803, 1}};  // 0: the low byte, 1: the high byte
    // Comparing the whole map also proves that the fully given word 16'800 is not listed.
    EXPECT_EQ(r.half_words, half);
}

TEST(IntelHex, TheFirstFaultyRecordIsNamed) {
    struct Case {
        const char *text;
        int line;
        const char *fault;
    } cases[] = {
        {":04000000050C2600C6\n:00000001FF\n", 1, "checksum 16'C6, the bytes of the record give 16'C5"},
        {":020000040000FA\n:04000000050C2600C5\n:00000001FE\n", 3, "checksum 16'FE, the bytes of the record give 16'FF"},
        {"04000000050C2600C5\n", 1, "no record mark ':' at its start"},
        {":0400000005 C2600C5\n", 1, "character 12 is no hexadecimal digit"},
        {":04000000050C2600C\n", 1, "an odd number of hexadecimal digits"},
        {":05000000050C2600C4\n", 1, "the length says 5 data bytes, the record holds 4"},
        {":0000\n", 1, "too short for a record"},
        {":00000006FA\n", 1, "unknown record type 16'06"},
        {":0400000400000000F8\n", 1, "a record of type 16'04 holds 2 data bytes, not 4"},
        {":02000000050CED\n:02000000060CEC\n", 2, "byte address 16'0 given twice"},
        {":02000000050CED\n", 2, "no end-of-file record"},
        {":00000001FF\n:02000000050CED\n", 2, "a record behind the end-of-file record"},
        {"", 1, "no end-of-file record"},
    };
    for (const Case &c : cases) {
        dis::HexResult r = dis::READ_INTEL_HEX(bytes_of(c.text));
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
        EXPECT_EQ(r.fault, c.fault) << c.text;
    }
}

}  // namespace
