// Helpers for the DIS_C5X tests: program images made of instruction words.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dis.h"

namespace dis_test {

// Writes the words (two bytes each, low byte first) into a file of the test
// folder and returns its name; tests running at the same time get files of
// their own.
inline std::string write_image(const std::vector<int> &words) {
    std::string path = ::testing::TempDir() + "dis_c5x_image_" + std::to_string(getpid()) + ".bin";
    std::FILE *f = std::fopen(path.c_str(), "wb");
    for (int w : words) {
        std::fputc(w & 0xFF, f);
        std::fputc((w >> 8) & 0xFF, f);
    }
    std::fclose(f);
    return path;
}

// Pass 1 over the whole image: every statement decoded, the end of the image
// entered as its end marker.
inline void pass_1() {
    while (!dis::IMAGE_AT_END()) {
        dis::CLEAR_STATEMENT();
        dis::START_STATEMENT();
        dis::DECODE_INSTR();
    }
    dis::S.END_ADDR = dis::S.ADDR;
    dis::USE_SYMBOL(dis::S.ADDR, 32, dis::FLAG_END, 0);
}

// The lines of a text file, without their CR LF ends.
inline std::vector<std::string> read_lines(const std::string &path) {
    std::vector<std::string> lines;
    std::FILE *f = std::fopen(path.c_str(), "rb");
    std::string line;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(f);
    return lines;
}

struct Options {
    int proc = 57;
    bool data_size = true;
    bool mac_instr = true;
    uint32_t start = 0;
    const parts::Part *part = nullptr;  // a part answered by its name
};

// A fresh state reading the words, in pass 1, ready for the first statement.
inline void start_image(const std::vector<int> &words, Options o = Options()) {
    dis::INIT_STATE();
    std::string path = write_image(words);
    ASSERT_TRUE(dis::S.image.open_read(path));
    dis::LOAD_IMAGE();  // the whole file is read at once
    std::remove(path.c_str());
    dis::S.image_open = true;
    dis::S.PROC_NUMBER = o.proc;
    dis::S.PART = o.part;
    dis::S.DATA_SIZE = o.data_size;
    dis::S.MAC_INSTR = o.mac_instr;
    dis::S.START_ADDR = o.start;
    dis::CREATE_SYMBOL_TABLES();
    dis::S.PASS_2 = false;
    dis::START_PASS_READING();
}

// Decodes the next statement and gives its line as the output file shows it.
inline std::string next_statement() {
    dis::CLEAR_STATEMENT();
    dis::START_STATEMENT();
    dis::DECODE_INSTR();
    dis::BUILD_STATEMENT_LINE();
    return dis::S.LINE.str();
}

}  // namespace dis_test
