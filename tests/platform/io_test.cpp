#include "io.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using platform::BinaryFile;
using platform::TextFile;

namespace {

// A fresh folder to work in, removed afterwards.
class Scratch : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("platform-test-" + std::to_string(getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string &name) const { return (dir_ / name).string(); }
    void put(const std::string &name, const std::string &bytes) const {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string get(const std::string &name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<std::string> lines_of(const std::string &bytes, int cap = 255) {
        put("lines.txt", bytes);
        TextFile f;
        EXPECT_TRUE(f.open_read(path("lines.txt")));
        std::vector<std::string> lines;
        while (!f.eof()) lines.push_back(f.read_line(cap));
        EXPECT_TRUE(f.close());
        return lines;
    }

    fs::path dir_;
};

using Lines = std::vector<std::string>;

TEST_F(Scratch, LineStringReaderGetsLinesOfAnyLength) {
    const std::string line(70000, 'x');  // longer than a block read at once
    put("long.txt", line + "\r\n" + std::string(300, 'y') + "\nz");
    TextFile f;
    ASSERT_TRUE(f.open_read(path("long.txt")));
    platform::LineString text;
    f.read_line(text);
    EXPECT_EQ(text.view(), line);
    f.read_line(text);
    EXPECT_EQ(text.view(), std::string(300, 'y'));
    f.read_line(text);
    EXPECT_EQ(text.view(), "z");
    EXPECT_TRUE(f.eof());
}

TEST_F(Scratch, ByteOrderMarkIsPassedOverAtTheStartOnly) {
    const std::string bom = "\xEF\xBB\xBF";
    put("bom.txt", bom + "a\r\n" + bom + "b");
    TextFile f;
    ASSERT_TRUE(f.open_read(path("bom.txt")));
    EXPECT_TRUE(f.skip_byte_order_mark());
    EXPECT_EQ("a", f.read_line());
    EXPECT_FALSE(f.skip_byte_order_mark());  // inside the text it is text
    EXPECT_EQ(bom + "b", f.read_line());
    put("plain.txt", "\xEF\xBB");
    ASSERT_TRUE(f.open_read(path("plain.txt")));
    EXPECT_FALSE(f.skip_byte_order_mark());
    EXPECT_EQ("\xEF\xBB", f.read_line());
}

TEST_F(Scratch, LinesEndAtCrCrLfOrLf) {
    EXPECT_EQ((Lines{"a", "b", "c", "d"}), lines_of("a\rb\r\nc\nd"));
    EXPECT_EQ((Lines{"a", "", "b"}), lines_of("a\n\nb\r\n"));
    EXPECT_EQ((Lines{"a", ""}), lines_of("a\r\r\n"));
    EXPECT_EQ((Lines{"x\ty "}), lines_of("x\ty \r\n"));
    EXPECT_EQ((Lines{}), lines_of(""));
}

TEST_F(Scratch, Character26EndsTheText) {
    EXPECT_EQ((Lines{"a", "b"}), lines_of("a\r\nb\x1a" "c\r\nd\r\n"));
    EXPECT_EQ((Lines{"a"}), lines_of("a\r\n\x1a\r\nmore\r\n"));
    EXPECT_EQ((Lines{}), lines_of("\x1a" "text"));
}

TEST_F(Scratch, OverlongLineIsCutAndItsRestSkipped) {
    std::string long_line(300, 'x');
    Lines lines = lines_of(long_line + "\r\nnext\r\n", 255);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(std::string(255, 'x'), lines[0]);
    EXPECT_EQ("next", lines[1]);

    put("cut.txt", "abcdefgh\n");
    TextFile f;
    ASSERT_TRUE(f.open_read(path("cut.txt")));
    platform::ShortString<5> line;
    f.read_line(line);
    EXPECT_EQ("abcde", line);
    EXPECT_TRUE(f.eof());
}

// Files are read in large blocks: every kind of line end, an overlong line
// and the character 26 land on each side of a block boundary somewhere in a
// file of a few hundred kilobytes.
TEST_F(Scratch, LinesReadTheSameAcrossBlockBoundaries) {
    static const char *const ENDS[] = {"\r\n", "\n", "\r", "\r\r\n"};
    std::string bytes;
    Lines want;
    for (int n = 0; bytes.size() < 300000; ++n) {
        int length = n % 301;  // 0 to 300: some lines are cut to 255
        std::string text(static_cast<size_t>(length), static_cast<char>('a' + n % 26));
        const std::string end = ENDS[n % 4];
        bytes += text + end;
        want.push_back(text.substr(0, 255));
        if (end == "\r\r\n") want.push_back("");
    }
    EXPECT_EQ(want, lines_of(bytes));
    // each line end right at the boundary of 64 KiB, and a byte off on either side
    for (size_t at = 65533; at <= 65539; ++at) {
        std::string head;
        Lines head_lines;
        while (at - head.size() > 200) {
            head_lines.push_back(std::string(98, 'h'));
            head += head_lines.back() + "\r\n";
        }
        const std::string text(at - head.size(), 'x');  // its line end stands at byte at
        // a full block behind it, so that nothing of the first block is left
        const std::string next = "next\r\n" + head;
        auto with = [&](Lines tail) {
            Lines all = head_lines;
            all.push_back(text);
            all.insert(all.end(), tail.begin(), tail.end());
            if (!tail.empty()) all.insert(all.end(), head_lines.begin(), head_lines.end());
            return all;
        };
        EXPECT_EQ(with({"next"}), lines_of(head + text + "\r\n" + next)) << at;
        EXPECT_EQ(with({"next"}), lines_of(head + text + "\r" + next)) << at;
        EXPECT_EQ(with({"next"}), lines_of(head + text + "\n" + next)) << at;
        EXPECT_EQ(with({"", "next"}), lines_of(head + text + "\r\r\n" + next)) << at;
        EXPECT_EQ(with({}), lines_of(head + text + "\x1a\r\n" + next)) << at;
    }
}

// A file is read again from its start: a file on the disk from the disk, a
// pipe (which cannot be read twice) from its text held whole, the same lines
// each time, a byte-order mark in front of them.
TEST_F(Scratch, TextIsReadAgainFromTheStartOfAFileOrAPipe) {
    static const char *const ENDS[] = {"\r\n", "\n", "\r"};
    std::string bytes = "\xEF\xBB\xBF";
    Lines want;
    for (int n = 0; bytes.size() < 200000; ++n) {  // three blocks and more
        want.push_back(std::string(static_cast<size_t>(n % 97), static_cast<char>('a' + n % 26)));
        bytes += want.back() + ENDS[n % 3];
    }
    want.push_back("last, with no line end");
    bytes += want.back();
    const auto read_all = [](TextFile &f) {
        EXPECT_TRUE(f.skip_byte_order_mark());
        Lines lines;
        while (!f.eof()) lines.push_back(f.read_line());
        EXPECT_EQ(static_cast<int>(lines.size()), f.lines_read());
        return lines;
    };

    put("source.asm", bytes);
    TextFile file;
    ASSERT_TRUE(file.open_read(path("source.asm")));
    file.make_rereadable();
    EXPECT_EQ("\xEF\xBB\xBF", file.read_line());  // part of the way, then from the start
    file.rewind();
    EXPECT_EQ(want, read_all(file));
    file.rewind();
    EXPECT_EQ(want, read_all(file));

    int ends[2];
    ASSERT_EQ(0, pipe(ends));
    std::thread writer([&bytes, &ends] {
        for (size_t at = 0; at < bytes.size();) {
            const ssize_t n = write(ends[1], bytes.data() + at, bytes.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        close(ends[1]);
    });
    TextFile pipe_file;
    const bool opened = pipe_file.open_read("/dev/fd/" + std::to_string(ends[0]));
    if (opened) pipe_file.make_rereadable();  // all of it, before a line is read
    close(ends[0]);  // (a writer still at work then fails: so does the test)
    writer.join();
    ASSERT_TRUE(opened);
    EXPECT_EQ(want, read_all(pipe_file));
    pipe_file.rewind();
    EXPECT_EQ(want, read_all(pipe_file));
    EXPECT_TRUE(pipe_file.close());
    // a file opened after it is read in blocks again
    ASSERT_TRUE(pipe_file.open_read(path("source.asm")));
    EXPECT_EQ(want, read_all(pipe_file));
}

// A line end is found wherever it stands among the eight bytes read at once:
// lines of every length from 0 to 40 with each kind of line end, and the
// character 26 at each place of a word.
TEST_F(Scratch, LineEndsAtEveryPlaceOfAWord) {
    static const char *const ENDS[] = {"\r\n", "\n", "\r"};
    for (const char *end : ENDS) {
        std::string bytes;
        Lines want;
        for (int length = 0; length <= 40; ++length) {
            want.push_back(std::string(static_cast<size_t>(length), static_cast<char>('a' + length % 26)));
            bytes += want.back() + end;
        }
        EXPECT_EQ(want, lines_of(bytes)) << "line end " << static_cast<int>(end[0]);
    }
    for (size_t at = 0; at < 16; ++at) {
        const std::string text = std::string(at, 'x') + "\x1a" + "more\r\n";
        const Lines want = at == 0 ? Lines{} : Lines{std::string(at, 'x')};
        EXPECT_EQ(want, lines_of(text)) << at;
    }
}

// The written file gathers its text in a block: texts that fill it to the
// last byte, pass its end by one, are empty or longer than a block come out
// whole and in order.
TEST_F(Scratch, WrittenTextsFillTheBlockAndPassItsEnd) {
    const size_t block = 1 << 16;
    std::string want;
    TextFile f;
    ASSERT_TRUE(f.create(path("out.txt")));
    auto put_text = [&](size_t size, char c) {
        const std::string text(size, c);
        f.write(text);
        want += text;
    };
    put_text(block - 10, 'a');
    put_text(10, 'b');  // the block full to its last byte
    put_text(0, 'c');
    put_text(1, 'd');
    put_text(block - 1, 'e');  // to the last byte again
    put_text(block - 1, 'f');
    put_text(2, 'g');  // one byte more than the block holds
    put_text(3 * block + 5, 'h');  // more than a block at once
    put_text(7, 'i');
    f.writeln("end");
    want += "end\r\n";
    ASSERT_TRUE(f.close());
    EXPECT_EQ(want, get("out.txt"));
}

TEST_F(Scratch, WritesCrLfLineEnds) {
    TextFile f;
    ASSERT_TRUE(f.create(path("out.txt")));
    f.write("\tMOVWF");
    f.write('\t');
    f.writeln("3");
    f.writeln();
    ASSERT_TRUE(f.close());
    EXPECT_EQ("\tMOVWF\t3\r\n\r\n", get("out.txt"));
}

TEST_F(Scratch, OpensNamesLetterCaseBlind) {
    put("Dir/File.Asm", "found\n");
    put("prog.asm", "flat\n");
    TextFile f;
    ASSERT_TRUE(f.open_read(path("DIR/FILE.ASM")));
    EXPECT_EQ("found", f.read_line());
    ASSERT_TRUE(f.open_read(path("PROG.ASM")));
    EXPECT_EQ("flat", f.read_line());
    EXPECT_FALSE(f.open_read(path("DIR/OTHER.ASM")));
    EXPECT_FALSE(f.open_read(path("DIR")));  // a folder is no text file
}

// The path and the line count name the place of a diagnostic.
TEST_F(Scratch, TextFileKnowsItsPathAndTheNumberOfTheLineRead) {
    put("Dir/File.Asm", "one\r\ntwo\rthree\n");
    TextFile f;
    ASSERT_TRUE(f.open_read(path("DIR/FILE.ASM")));
    EXPECT_EQ(path("Dir/File.Asm"), f.path());
    EXPECT_EQ(0, f.lines_read());
    f.read_line();
    f.read_line();
    EXPECT_EQ(2, f.lines_read());
    f.read_line();
    f.read_line();  // behind the end: no line more
    EXPECT_EQ(3, f.lines_read());
    ASSERT_TRUE(f.open_read(path("dir/file.asm")));
    EXPECT_EQ(0, f.lines_read());

    put("img.bin", "ab");
    BinaryFile b;
    ASSERT_TRUE(b.open_read(path("IMG.BIN")));
    EXPECT_EQ(path("img.bin"), b.path());
}

TEST_F(Scratch, ExactNameWinsOverOtherCase) {
    put("prog.asm", "lower\n");
    put("PROG.ASM", "upper\n");
    TextFile f;
    ASSERT_TRUE(f.open_read(path("PROG.ASM")));
    EXPECT_EQ("upper", f.read_line());
    ASSERT_TRUE(f.open_read(path("prog.asm")));
    EXPECT_EQ("lower", f.read_line());
}

TEST_F(Scratch, CreateReplacesTheFileOfOtherCase) {
    put("Src/Prog.Out", "old contents\n");
    TextFile f;
    ASSERT_TRUE(f.create(path("SRC/PROG.OUT")));
    f.writeln("new");
    ASSERT_TRUE(f.close());
    EXPECT_EQ("new\r\n", get("Src/Prog.Out"));
    EXPECT_FALSE(fs::exists(dir_ / "SRC"));

    ASSERT_TRUE(f.create(path("Src/NEW.OUT")));  // no match: the name as given
    ASSERT_TRUE(f.close());
    EXPECT_TRUE(fs::exists(dir_ / "Src/NEW.OUT"));
    EXPECT_FALSE(f.create(path("NOWHERE/X.OUT")));
}

TEST_F(Scratch, SameFileSeesThroughNamesAndCase) {
    put("prog.asm", "x\n");
    EXPECT_TRUE(platform::same_file(path("PROG.ASM"), path("./prog.asm")));
    EXPECT_FALSE(platform::same_file(path("PROG.ASM"), path("PROG.OUT")));
}

TEST_F(Scratch, BinaryFileReadsBytesAndMoves) {
    put("Image.Bin", std::string("\x01\x0f\xff", 3));
    BinaryFile b;
    ASSERT_TRUE(b.open_read(path("IMAGE.BIN")));
    uint8_t byte = 0;
    ASSERT_TRUE(b.read_byte(byte));
    EXPECT_EQ(0x01, byte);
    EXPECT_EQ(1u, b.position());
    ASSERT_TRUE(b.set_position(2));
    ASSERT_TRUE(b.read_byte(byte));
    EXPECT_EQ(0xff, byte);
    EXPECT_TRUE(b.eof());
    EXPECT_FALSE(b.read_byte(byte));
    EXPECT_FALSE(b.set_position(4));
    ASSERT_TRUE(b.reset());
    ASSERT_TRUE(b.read_byte(byte));
    EXPECT_EQ(0x01, byte);
    EXPECT_TRUE(b.close());
    EXPECT_FALSE(b.open_read(path("MISSING.BIN")));
}

TEST(FailedWrites, FileWriteToAFullDeviceEndsTheRun) {
    EXPECT_EXIT(
        {
            TextFile f;
            if (!f.create("/dev/full")) std::exit(0);
            for (int i = 0; i < 100000; ++i) f.writeln("a line that fills the buffer");
            f.close();
            std::exit(0);
        },
        testing::ExitedWithCode(platform::IO_FAILURE_STATUS), "cannot write /dev/full");
}

TEST(FailedWrites, ShortFileWriteFailsAtClose) {
    EXPECT_EXIT(
        {
            TextFile f;
            if (!f.create("/dev/full")) std::exit(0);
            f.writeln("short");
            f.close();
            std::exit(0);
        },
        testing::ExitedWithCode(platform::IO_FAILURE_STATUS), "cannot write /dev/full");
}

// Writing to a file that is not open for writing ends the run, an empty
// text too.
TEST(FailedWrites, WriteToAFileNotOpenForWritingEndsTheRun) {
    EXPECT_EXIT(
        {
            TextFile f;
            f.write("");
            std::exit(0);
        },
        testing::ExitedWithCode(platform::IO_FAILURE_STATUS), "cannot write");
    EXPECT_EXIT(
        {
            TextFile f;
            if (!f.create("/dev/null")) std::exit(0);
            f.close();
            f.write("");
            std::exit(0);
        },
        testing::ExitedWithCode(platform::IO_FAILURE_STATUS), "cannot write /dev/null");
    EXPECT_EXIT(
        {
            TextFile f;
            if (!f.open_read("/dev/null")) std::exit(0);
            f.write("x");
            std::exit(0);
        },
        testing::ExitedWithCode(platform::IO_FAILURE_STATUS), "cannot write /dev/null");
}

TEST(FailedWrites, ConsoleWriteToAFullDeviceEndsTheRun) {
    EXPECT_EXIT(
        {
            if (!std::freopen("/dev/full", "w", stdout)) std::exit(0);
            platform::con_writeln("banner");
            std::exit(0);
        },
        testing::ExitedWithCode(platform::IO_FAILURE_STATUS), "cannot write to the console");
}

}  // namespace
