// Program and data areas found from the symbols of pass 1.
#include "test_image.h"

namespace {

using dis::S;

struct Result {
    std::string console;
    std::string areas;  // P0-1 D1-3 ...
};

std::string describe_areas() {
    std::string out;
    for (const dis::AreaRecord &a : S.areas) {
        if (!out.empty()) out += ' ';
        out += (a.is_program ? "P" : "D") + std::to_string(a.start) + "-" + std::to_string(a.end);
    }
    return out;
}

// Pass 1 over the words, then the area detection.
Result detect(const std::vector<int> &words, dis_test::Options options = dis_test::Options()) {
    dis_test::start_image(words, options);
    dis_test::pass_1();
    S.NO_AREAS = false;
    testing::internal::CaptureStdout();
    dis::FIND_PROGRAM_AREAS();
    std::string console = testing::internal::GetCapturedStdout();
    const std::string head = "\nFind Program areas: b(ack) E(nd) J(ump or call) s(ubtree) T(runcated)\n";
    EXPECT_EQ(console.substr(0, head.size()), head);
    return {console.substr(head.size()), describe_areas()};
}

TEST(Areas, FoundFromTargetsAndEndMarkers) {
    struct Case {
        const char *what;
        std::vector<int> words;
        const char *trace;
        const char *areas;
        bool macros = true;
    } cases[] = {
        {"the example: GOTO 3; data; CALL 6; GOTO 4; data; RETLW 0; data",
         {0x0A03, 0x0FFF, 0x0FFF, 0x0906, 0x0A04, 0x0FFF, 0x0800, 0x0FFF, 0x0FFF},
         "JsJsEbJsEbEbE\nMake Program areas contiguous: .\nAdd Data areas: DD",
         "P0-1 D1-3 P3-5 D5-6 P6-9"},
        {"a backward jump right behind a jump is unreachable and not followed",
         {0x0000, 0x0A03, 0x0A00, 0x0A03},
         "JsEbE\nMake Program areas contiguous: \nAdd Data areas: D",
         "P0-2 D2-3 P3-4"},
        {"a CALL outside the image makes no area",
         {0x0940, 0x0A00},
         "JsbJsbE\nMake Program areas contiguous: \nAdd Data areas: ",
         "P0-2"},
        {"an empty area inside the last macro statement does not cut the first one short",
         {0x0643, 0x0A01},
         "JsTbE\nMake Program areas contiguous: .\nAdd Data areas: ",
         "P0-2"},
        {"without macros the GOTO behind a bit test ends the area",
         {0x0643, 0x0A03, 0x0FFF, 0x0000},
         "JsEbE\nMake Program areas contiguous: \nAdd Data areas: D",
         "P0-2 D2-3 P3-4", false},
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

TEST(Areas, MergeKeepsTheLargerEndAndFillsGaps) {
    dis::INIT_STATE();
    S.END_ADDR = 40;
    S.areas = {{0, 10, true}, {3, 5, true}, {12, 12, true}, {20, 30, true}};
    testing::internal::CaptureStdout();
    dis::MERGE_AREAS();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nMake Program areas contiguous: .\nAdd Data areas: DDD");
    EXPECT_EQ(describe_areas(), "P0-10 D10-12 P12-12 D12-20 P20-30 D30-40");
}

TEST(Areas, MoreThanSixtyNestedTargetsAreFatal) {
    std::vector<int> words;
    for (int i = 1; i <= 62; ++i) words.push_back(0x0900 + i);  // CALL to the next word
    EXPECT_EXIT(detect(words), testing::ExitedWithCode(dis::FATAL_STATUS), "");
}

}  // namespace
