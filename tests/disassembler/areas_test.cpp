// Program and data areas found from the symbols of pass 1.
#include "test_image.h"

namespace {

using dis::S;

struct Result {
    // Only the trace of the steps; detect checks the legend line and cuts it off.
    std::string console;
    std::string areas;  // P0-1 D1-3 ...
};

// Writes the areas in the order S.areas holds them, unsorted, so a wrong order fails a test too.
// The end is the first address behind the area: D1-3 covers the words 1 and 2. A table is named T
// or X before is_program is looked at.
std::string describe_areas() {
    std::string out;
    for (const dis::AreaRecord &a : S.areas) {
        if (!out.empty()) out += ' ';
        out += (a.is_table ? (a.is_text ? "X" : "T") : a.is_program ? "P" : "D") + std::to_string(a.start) + "-" +
               std::to_string(a.end);
    }
    return out;
}

// Pass 1 over the words, then the area detection.
Result detect(const std::vector<int> &words, dis_test::Options options = dis_test::Options()) {
    dis_test::start_image(words, options);
    // Has to run before the detection, which starts from the targets and end markers that this
    // pass enters as symbols.
    dis_test::pass_1();
    S.NO_AREAS = false;
    // The capture starts behind pass 1, so the trace holds the output of the area detection alone.
    testing::internal::CaptureStdout();
    dis::FIND_PROGRAM_AREAS();
    std::string console = testing::internal::GetCapturedStdout();
    // the legend names the new steps only where the image has them
    const std::string head = "\nFind Program areas: b(ack) E(nd) J(ump or call) s(ubtree) T(runcated)";
    const std::string more = " R(eset vector) C(omputed jump table)";
    EXPECT_EQ(console.substr(0, head.size()), head);
    // The output begins with a line break at position 0, so the search starts at 1 and finds the
    // end of the legend line. What lies between the fixed head and that break is the optional part
    // of the legend.
    size_t end = console.find('\n', 1);
    std::string legend = console.substr(head.size(), end - head.size());
    EXPECT_TRUE(legend.empty() || legend == more || legend == more + " I(nterrupt vector)") << legend;
    return {console.substr(end + 1), describe_areas()};
}

// Compares both the trace and the areas. In the first case GOTO 3 ends P0-1, CALL 6 and GOTO 4
// make P3-5, and the words 1, 2 and 5 that lie between become data. The RETLW at 6 sets no end
// marker, so the piece that starts there runs to the end of the image, P6-9.
TEST(Areas, FoundFromTargetsAndEndMarkers) {
    struct Case {
        const char *what;
        std::vector<int> words;
        const char *trace;
        const char *areas;
        // Cases that leave this out run with macros; the one that sets false repeats the words of
        // its neighbour and expects the same result.
        bool macros = true;
    } cases[] = {
        {"the example: GOTO 3; data; CALL 6; GOTO 4; data; RETLW 0; data",
         {0x0A03, 0x0FFF, 0x0FFF, 0x0906, 0x0A04, 0x0FFF, 0x0800, 0x0FFF, 0x0FFF},
         "JsJsEbJsEbEbE\nMake Program areas contiguous: .\nAdd Data areas: DD",
         "P0-1 D1-3 P3-5 D5-6 P6-9"},
        {"a backward jump right behind a jump is unreachable and not followed; between code it reads as code",
         {0x0000, 0x0A03, 0x0A00, 0x0A03},
         "JsEbE\nMake Program areas contiguous: +\nAdd Data areas: ",
         "P0-4"},
        {"a jump that nothing reaches reads as code, the RETLW table behind it stays data",
         {0x0000, 0x0A05, 0x0A00, 0x0800, 0x0801, 0x0A05},
         "JsEbE\nMake Program areas contiguous: +\nAdd Data areas: D",
         "P0-3 D3-5 P5-6"},
        {"a GOTO behind a skip ends no piece: the loop and its RETLW are code together",
         {0x0A04, 0x02F0, 0x0A01, 0x0800, 0x0A04},
         "JsEbE\nMake Program areas contiguous: +\nAdd Data areas: ",
         "P0-5"},
        {"a GOTO into words a round before took as code is code in the next round",
         {0x0A02, 0x0A04, 0x0A05, 0x0000, 0x0C01, 0x0A05},
         "JsJsEbEbE\nMake Program areas contiguous: ++\nAdd Data areas: ",
         "P0-6"},
        {"a CALL outside the image makes no area",
         {0x0940, 0x0A00},
         "JsbJsbE\nMake Program areas contiguous: \nAdd Data areas: ",
         "P0-2"},
        {"an empty area inside the last macro statement does not cut the first one short",
         {0x0643, 0x0A01},
         "JsTbE\nMake Program areas contiguous: .\nAdd Data areas: ",
         "P0-2"},
        {"without macros too, the GOTO behind a bit test is conditional",
         {0x0643, 0x0A03, 0x0FFF, 0x0000},
         "JsEbE\nMake Program areas contiguous: .\nAdd Data areas: ",
         "P0-4", false},
        {"with macros the conditional jump does not",
         {0x0643, 0x0A03, 0x0FFF, 0x0000},
         "JsEbE\nMake Program areas contiguous: .\nAdd Data areas: ",
         "P0-4"},
        {"an empty image", {}, "E\nMake Program areas contiguous: \nAdd Data areas: ", "P0-0"},
    };
    for (const Case &c : cases) {
        dis_test::Options options;
        options.mac_instr = c.macros;
        Result r = detect(c.words, options);
        EXPECT_EQ(r.console, c.trace) << c.what;
        EXPECT_EQ(r.areas, c.areas) << c.what;
    }
}

// Merges areas set by hand, without an image or pass 1. The area 3-5 lies inside 0-10 and must not
// pull the end back to 5. The gaps 10-12, 12-20 and 30-40 are filled with data, one D each in the
// trace, and the empty area 12-12 stays in the list.
TEST(Areas, MergeKeepsTheLargerEndAndFillsGaps) {
    dis::INIT_STATE();
    // The merge fills up to this address, which gives the last area, D30-40.
    S.END_ADDR = 40;
    S.areas = {{0, 10, true}, {3, 5, true}, {12, 12, true}, {20, 30, true}};
    testing::internal::CaptureStdout();
    dis::MERGE_AREAS();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nMake Program areas contiguous: .\nAdd Data areas: DDD");
    EXPECT_EQ(describe_areas(), "P0-10 D10-12 P12-12 D12-20 P20-30 D30-40");
}

// Code that only a skip, the reset vector or a computed jump leads to is
// code; what no path reaches stays data. Images for the PIC16C54: 16'200
// words, the reset vector is the last one.
TEST(Areas, CodeFoundBehindSkipsAtTheResetVectorAndBehindComputedJumps) {
    // DATA decodes to no instruction. ERASED does, as XORLW 16'FF, so only the missing path to it
    // keeps it out of the code.
    constexpr int DATA = 0xF00F, ERASED = 0x0FFF;
    struct Case {
        const char *what;
        std::vector<std::pair<int, int>> words;  // address, word; the others are DATA
        // Words in the image. With 16'200 the last one is the reset vector at 16'1FF; the case
        // with 16'100 ends before it.
        int length;
        // The two ways to reach 4 differ in how W counts: MOVWF PCL takes the 4 itself, while
        // ADDWF PCL,F at 1 adds W = 2 to the address of the next word, 2 + 2 = 4. Both give P4-6.
        const char *areas;
    } cases[] = {
        {"a GOTO behind BTFSS on a port bit is conditional",
         {{0, 0x0706}, {1, 0x0A05}, {2, 0x0000}, {3, 0x0A03}, {5, 0x0A05}}, 6, "P0-4 D4-5 P5-6"},
        {"a GOTO behind DECFSZ is conditional",
         {{0, 0x02E8}, {1, 0x0A00}, {2, 0x0000}, {3, 0x0A03}}, 5, "P0-4 D4-5"},
        {"a GOTO behind INCFSZ is conditional",
         {{0, 0x03E8}, {1, 0x0A00}, {2, 0x0A02}}, 4, "P0-3 D3-4"},
        {"the reset vector is code, and the GOTO there leads on",
         {{0, 0x0A00}, {0x10, 0x0000}, {0x11, 0x0A11}, {0x1FF, 0x0A10}}, 0x200,
         "P0-1 D1-16 P16-18 D18-511 P511-512"},
        {"an image that ends before the reset vector does not start there",
         {{0, 0x0A00}}, 0x100, "P0-1 D1-256"},
        {"a RETLW table behind ADDWF PCL,F is code",
         {{0, 0x01E2}, {1, 0x0801}, {2, 0x0802}, {3, 0x0803}, {4, 0x0A04}}, 7, "P0-5 D5-7"},
        {"a GOTO table behind ADDWF PCL,F: every entry is code",
         {{0, 0x01E2}, {1, 0x0A05}, {2, 0x0A06}, {3, 0x0A06}, {5, 0x0A05}, {6, 0x0A06}}, 8,
         "P0-4 D4-5 P5-7 D7-8"},
        {"MOVLW 4, MOVWF PCL jumps to 4",
         {{0, 0x0C04}, {1, 0x0022}, {2, 0x0A02}, {4, 0x0000}, {5, 0x0A05}}, 7, "P0-3 D3-4 P4-6 D6-7"},
        {"MOVLW 2, ADDWF PCL,F jumps 2 words behind the next one",
         {{0, 0x0C02}, {1, 0x01E2}, {2, 0x0A02}, {4, 0x0000}, {5, 0x0A05}}, 7, "P0-3 D3-4 P4-6 D6-7"},
        {"an address moved into a register that MOVF, MOVWF PCL jumps with",
         {{0, 0x0C06}, {1, 0x0030}, {2, 0x0210}, {3, 0x0022}, {4, 0x0A04}, {6, 0x0A06}}, 8,
         "P0-5 D5-6 P6-7 D7-8"},
        {"a computed jump in data makes no code",
         {{0, 0x0A00}, {2, 0x01E2}, {3, 0x0800}}, 5, "P0-1 D1-5"},
        {"what no path reaches stays data: behind a GOTO, behind a RETLW table's own end",
         {{0, 0x0A02}, {1, ERASED}, {2, 0x0A02}, {3, 0x0000}}, 4, "P0-1 D1-2 P2-3 D3-4"},
    };
    for (const Case &c : cases) {
        std::vector<int> words(c.length, DATA);
        // The addresses have to stay below length, as nothing checks the index here.
        for (const auto &w : c.words) words[w.first] = w.second;
        dis_test::Options options;
        options.proc = 54;
        Result r = detect(words, options);
        // The trace is not compared here, only shown when the areas differ.
        EXPECT_EQ(r.areas, c.areas) << c.what << "\n" << r.console;
    }
}

// R stands in the trace where the reset vector is taken up and C where the computed jump is. The
// RETLW at 16'11 ends no piece, so the code from 16'10 runs on to the GOTO at 16'1FF, which gives
// P16-512.
TEST(Areas, TheTraceShowsTheNewSteps) {
    std::vector<int> words(0x200, 0xF00F);
    words[0] = 0x0A00;      // GOTO 0
    words[0x10] = 0x01E2;   // ADDWF PCL,F
    words[0x11] = 0x0800;   // RETLW 0
    words[0x1FF] = 0x0A10;  // the reset vector: GOTO 16'10
    dis_test::Options options;
    options.proc = 54;
    Result r = detect(words, options);
    EXPECT_EQ(r.console, "JsEbERJsEbEC\nMake Program areas contiguous: ..\nAdd Data areas: D");
    EXPECT_EQ(r.areas, "P0-1 D1-16 P16-512");
}

TEST(Areas, NestingHasNoLimit) {
    std::vector<int> words;
    // Each CALL leads to the next, 200 deep, and the last one names the address just behind the
    // image. The count has to stay below 256: a CALL holds 8 address bits, and 16'0900 + 256 would
    // be a GOTO.
    for (int i = 1; i <= 200; ++i) words.push_back(0x0900 + i);  // CALL to the next word
    Result r = detect(words);
    EXPECT_EQ(r.areas, "P0-200");
}

}  // namespace

// On a part named by its name, the RETLW runs that no instruction goes on
// or skips into are tables (T, X for text); a routine keeps the RETLW it
// ends with, a fill stays what it was.
TEST(Areas, RetlwRunsNoInstructionGoesOnIntoAreTables) {
    struct Case {
        const char *what;
        std::vector<int> words;
        const char *areas;
    };
    static const parts::Part *const PART = parts::find_part("12F508");
    std::vector<int> fill = {0x0A00};
    // One RETLW repeated 16 times behind the GOTO, words 1 to 16, which is expected as D1-17 and
    // not as a table.
    fill.insert(fill.end(), 16, 0x0800);
    std::vector<int> behind = {0x0A05, 0x0000, 0x0801, 0x0802, 0x0803};  // NOP falls into the first RETLW
    // Only the RETLW words that an instruction reaches stay code. In the second case the NOP at 1
    // runs into the RETLW at 2, so P ends at 3 and the table is T3-5. In the third the skip at 2
    // leads to 3 or 4, so the table starts at 5. Behind ADDWF PCL,F the entries are a table here,
    // while the PIC16C54 chosen by number has them as code.
    const Case cases[] = {
        {"a table that nothing reaches, behind a GOTO", {0x0A00, 0x0801, 0x0802, 0x0803}, "P0-1 T1-4"},
        {"the RETLW a routine ends with stays with it", behind, "P0-3 T3-5"},
        {"a skip reaches two RETLW words", {0x0A00, 0x0000, 0x0703, 0x0801, 0x0802, 0x0803, 0x0804}, "P0-5 T5-7"},
        {"text", {0x0A00, 0x0848, 0x0865, 0x086C, 0x086C, 0x086F, 0x0800}, "P0-1 X1-7"},
        {"one RETLW is no table", {0x0A00, 0x0801, 0x0FFF}, "P0-1 D1-3"},
        {"sixteen equal RETLW words are a fill", fill, "P0-1 D1-17"},
        {"behind a computed jump", {0x0C01, 0x01E2, 0x0801, 0x0802}, "P0-2 T2-4"},
    };
    for (const Case &c : cases) {
        dis_test::Options options;
        options.part = PART;
        Result r = detect(c.words, options);
        EXPECT_EQ(r.areas, c.areas) << c.what;
    }
    // the PIC16C54 to 57 answered by number: no tables
    Result r = detect({0x0A00, 0x0801, 0x0802, 0x0803});
    // The words of the first case above: what is T1-4 on the named part is plain data here.
    EXPECT_EQ(r.areas, "P0-1 D1-4");
}

// On a part named by its name, erased words that code runs into (two
// XORLW 16'FF in a row) are erased words, unless a jump leads there.
TEST(Areas, ErasedWordsInsideCodeAreData) {
    dis_test::Options options;
    options.part = parts::find_part("12F508");
    // The NOP runs into the erased words 1 and 2, which become data, yet the GOTO at 3 stays code
    // although only the way through them leads to it.
    EXPECT_EQ(detect({0x0000, 0x0FFF, 0x0FFF, 0x0A00}, options).areas, "P0-1 D1-3 P3-4");
    EXPECT_EQ(detect({0x0000, 0x0FFF, 0x0A00}, options).areas, "P0-3");          // one XORLW 16'FF is code
    // GOTO 2 names the first word of the erased pair, which keeps both words code and the image in
    // one piece.
    EXPECT_EQ(detect({0x0A02, 0x0000, 0x0FFF, 0x0FFF, 0x0A00}, options).areas, "P0-5");  // a jump leads there
    EXPECT_EQ(detect({0x0000, 0x0FFF, 0x0FFF, 0x0A00}).areas, "P0-4");  // the PIC16C54 to 57 by number
}
