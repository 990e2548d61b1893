/*
 * Runs the translator inside the test process, either on one prepared line or on a whole source
 * passed through scratch files. Both paths reset the shared state ST first, so results held there
 * last only until the next call. A whole run splits the written file into body and last line.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "vask.h"

namespace vask_test {

using vask::ST;

void set_line(const std::string &text) {
    vask::INIT_STATE();
    ST.LINE = text;
    ST.LINE_LENGTH = ST.LINE.length();
    ST.CUR = 1;
}

std::string scratch_folder() {
    char pattern[] = "/tmp/vask_test_XXXXXX";
    // mkdtemp overwrites the X's in place, so the pattern must be a writable array.
    const char *dir = mkdtemp(pattern);
    if (dir == nullptr) throw std::runtime_error("cannot make a scratch folder");  // the test fails
    return dir;
}

Translation translate(const std::string &source, bool gpasm) {
    const std::string dir = scratch_folder();
    const std::string in_name = dir + "/IN.ASM";
    const std::string out_name = dir + "/OUT.OUT";
    {
        // The inner block closes the stream, flushing the source to disk before the translator
        // opens it.
        std::ofstream in(in_name, std::ios::binary);
        in << source;
    }
    vask::INIT_STATE();
    ST.OPT_GPASM = gpasm;
    EXPECT_TRUE(ST.SOURCE_FILE.open_read(in_name));
    EXPECT_TRUE(ST.OUTPUT_FILE.create(out_name));
    testing::internal::CaptureStdout();
    vask::TRANSLATE_LINE();
    Translation t;
    t.console = testing::internal::GetCapturedStdout();
    t.errors = ST.ERR_COUNT;
    vask::CLOSE_FILES();

    std::string text;
    {
        std::ifstream out(out_name, std::ios::binary);
        std::stringstream buffer;
        buffer << out.rdbuf();
        text = buffer.str();
    }
    std::filesystem::remove_all(dir);
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before LF is dropped; a lone CR stays visible to the test.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain += text[i];
    }
    // Drop the header line (and the radix line of /G), keep the trailer apart.
    for (int header_lines = gpasm ? 2 : 1; header_lines > 0; --header_lines) {
        size_t first = plain.find('\n');
        plain = first == std::string::npos ? "" : plain.substr(first + 1);
    }
    // Searching from size - 2 passes over the final newline: "A\nEND\n" finds index 1, so cut is 2
    // and the trailer "END".
    size_t last = plain.empty() ? std::string::npos : plain.rfind('\n', plain.size() - 2);
    size_t cut = last == std::string::npos ? 0 : last + 1;
    t.trailer = plain.substr(cut);
    if (!t.trailer.empty() && t.trailer.back() == '\n') t.trailer.pop_back();
    t.output = plain.substr(0, cut);
    return t;
}

}  // namespace vask_test
