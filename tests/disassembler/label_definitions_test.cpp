// Every address label that a statement uses is defined exactly once: by a
// label line in front of its statement, or in the symbol list at its address
// (outside the image, inside a macro statement, inside a data area).
#include <map>
#include <random>
#include <regex>

#include "test_image.h"

namespace {

using dis::S;

// Jumps and calls to anywhere near the image, conditional jumps, page calls
// and shifts (macro statements of two and three words), data words.
std::vector<int> random_image(std::mt19937 &rnd) {
    auto pick = [&rnd](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rnd); };
    int n = pick(40) + 1;
    std::vector<int> words;
    while (static_cast<int>(words.size()) < n) {
        int target = pick(n + 4);
        switch (pick(10)) {
        case 0: case 1: words.push_back(0x0A00 | target); break;                        // GOTO
        case 2: words.push_back(0x0900 | (target & 0xFF)); break;                       // CALL
        case 3: words.insert(words.end(), {0x0643, 0x0A00 | target}); break;            // JUMP,ZS
        case 4: words.insert(words.end(), {0x04A3, 0x04C3, 0x0900 | target}); break;    // PAGECALL
        case 5: words.insert(words.end(), {0x0403, 0x032C}); break;                     // SR
        case 6: words.push_back(0x0800); break;                                         // RETLW
        default: words.push_back(pick(2) ? 0x0000 : 0x1234); break;                     // NOP, data
        }
    }
    return words;
}

// Runs both passes over the words into a VASK source file and reads it back.
std::vector<std::string> disassemble(const std::vector<int> &words, const dis_test::Options &o, bool areas,
                                     const std::string &out_path) {
    dis_test::start_image(words, o);
    S.NO_AREAS = !areas;
    S.PASS_2 = true;
    EXPECT_TRUE(S.output.create(out_path));
    S.output_open = true;
    testing::internal::CaptureStdout();
    dis::RUN_PASSES();
    testing::internal::GetCapturedStdout();
    dis::CLOSE_FILES();
    return dis_test::read_lines(out_path);
}

TEST(LabelDefinitions, EveryLabelUsedIsDefinedOnceAtItsAddress) {
    std::mt19937 rnd(23);
    std::string out_path = ::testing::TempDir() + "dis_c5x_defs_" + std::to_string(getpid()) + ".asm";
    const std::regex used("\\bA_([0-9A-F]+)\\b");
    const std::regex label_line("^A_([0-9A-F]+):$");
    const std::regex loc_line("^\\t\\.LOC\\t16'([0-9A-F]+)$");
    int in_list_inside_image = 0;
    for (int round = 0; round < 400; ++round) {
        dis_test::Options o;
        o.mac_instr = rnd() % 4 != 0;
        o.start = rnd() % 3 == 0 ? 2 : 0;
        bool areas = rnd() % 2 == 0;
        std::vector<std::string> lines = disassemble(random_image(rnd), o, areas, out_path);

        std::map<std::string, int> defined, uses;
        std::string previous;
        for (const std::string &line : lines) {
            std::smatch m;
            if (std::regex_match(line, m, label_line)) {
                ++defined[m[1]];
                std::smatch loc;
                if (std::regex_match(previous, loc, loc_line)) {
                    // a definition of the symbol list: the .LOC in front names its address
                    EXPECT_EQ(std::stoul(loc[1].str(), nullptr, 16), std::stoul(m[1].str(), nullptr, 16))
                        << "round " << round;
                    uint32_t addr = static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16));
                    if (addr >= S.START_ADDR && addr < S.END_ADDR) ++in_list_inside_image;
                }
            } else if (line.rfind("\t", 0) == 0) {
                for (auto it = std::sregex_iterator(line.begin(), line.end(), used); it != std::sregex_iterator();
                     ++it)
                    ++uses[(*it)[1]];
            }
            previous = line;
        }
        for (const auto &u : uses) EXPECT_EQ(defined[u.first], 1) << "A_" << u.first << ", round " << round;
    }
    std::remove(out_path.c_str());
    EXPECT_GT(in_list_inside_image, 20);  // the images do reach the cases that need it
}

}  // namespace
