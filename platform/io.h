// Console, text files and binary files, as the old single-tasking disk
// operating system offered them to its programs.
//
// - Input lines end at CR, CR LF or a lone LF; the character 26 ends a text.
//   A reader with a capacity (a short string) gets a longer line cut, the rest
//   of it skipped; a LineString reader gets every line whole.
// - Output lines end with CR LF.
// - File names are looked up letter-case blind, one path component at a time
//   (an exact match first), because the programs upper-case every name.
// - Opening, creating and closing report success; every other failed read or
//   write (console or file) ends the run at once: one line on standard error
//   and exit status 1. A file being written replaces its target only when it
//   is closed (output_file.h); a failed run leaves the target as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "line_string.h"
#include "short_string.h"

namespace platform {

// The UTF-8 byte-order mark that an editor may put in front of a text.
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The character that ends a text: what stands behind it is not read.
constexpr char END_OF_TEXT = 26;

// Exit status of a run ended by a failed read or write.
constexpr int IO_FAILURE_STATUS = 1;

// One line on standard error, then exit with IO_FAILURE_STATUS.
[[noreturn]] void io_failure(std::string_view what);

// ---- console -------------------------------------------------------------
// Console output is buffered like file output; it goes out before standard
// input is read, before a line on standard error, and at the end of the run.

void con_write(std::string_view text);  // no line break
void con_writeln(std::string_view text = std::string_view());  // text and a line break ("\n")
// Sends what the console holds; call it before writing to standard error.
void con_flush();
// One line from standard input, without its line end.
// At the end of standard input the answer is an empty line, and at_end (when
// given) tells whether it was the end rather than a typed empty line.
std::string con_readln(bool *at_end = nullptr);

// ---- file names ----------------------------------------------------------

// The path of the existing file that name means, letter case ignored in each
// component (an exact match first). Empty when there is none.
std::string resolve_existing(const std::string &name);
// The path to create for name: an existing file matching case-insensitively
// is replaced; otherwise the name as given (its directories resolved).
std::string resolve_create(const std::string &name);
// Whether name is an existing device or pipe (such as /dev/null), which is
// read or written as it is, without a default extension.
bool names_device(const std::string &name);
// Whether two names resolve to the same existing file (device and inode).
bool same_file(const std::string &a, const std::string &b);

// ---- text files ----------------------------------------------------------

class TextFile {
public:
    TextFile() = default;
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;
    ~TextFile();

    bool open_read(const std::string &name);  // false: cannot open
    // Right after open_read: a file that cannot be read twice (a pipe, a
    // device) is read whole into memory, so that rewind() finds its text
    // again; a file on the disk is read from the disk.
    void make_rereadable();
    // Reading starts again at the first byte, as just after open_read.
    void rewind();
    // false: cannot create. The file is written beside its target and takes
    // its place when it is closed (output_file.h).
    bool create(const std::string &name);
    bool is_open() const { return file_ != nullptr; }

    // At the start of a file being read: passes over a UTF-8 byte-order mark
    // and tells whether there was one (it is no part of the first line).
    bool skip_byte_order_mark();
    // True when no more line can be read: the end of the file, or a character 26.
    bool eof() {
        if (file_ && !ended_ && at_ < end_ && block_[at_] != END_OF_TEXT) return false;  // a line waits in the block
        return at_end();
    }
    // Reads the next line (without its end) into text, at most cap characters;
    // the rest of a longer line is skipped. At the end of the text: empty line.
    std::string read_line(int cap = 255) { return std::string(next_line(cap)); }
    template <int CAP>
    void read_line(ShortString<CAP> &line) { line.assign(next_line(CAP)); }
    // The next line whole, whatever its length.
    void read_line(LineString &line) { line.assign(next_line(WHOLE_LINE)); }
    // The next line whole, not copied: valid until the next read.
    std::string_view read_line_view() { return next_line(WHOLE_LINE); }

    // A text goes whole into the block, or the block goes first: where an
    // output file is also the console, the pieces of the two meet where the
    // texts written end.
    void write(std::string_view text) {
        if (text.size() < room_) {  // room in the block
            if (text.empty()) return;  // (an empty view may point nowhere)
            std::memcpy(block_.get() + held_, text.data(), text.size());
            held_ += text.size();
            room_ -= text.size();
            return;
        }
        write_through(text);
    }
    void write(char c) { write(std::string_view(&c, 1)); }
    void writeln(std::string_view text = std::string_view()) {  // text, CR, LF
        write(text);
        write("\r\n");
    }

    // Closes the file; false when closing failed. A closed file may be closed again.
    bool close();
    // Closes a file being written without letting it take the place of its
    // target: the earlier file of that name stays as it was.
    void discard();

    // The path of the file last opened or created, as found on the disk (the
    // folders as given, each letter case as it stands there), and the number
    // of lines read from it so far: the number of the last line read.
    const std::string &path() const { return path_; }
    int lines_read() const { return lines_read_; }

private:
    static constexpr size_t BLOCK = 1 << 16;  // bytes read or written at once
    static constexpr int WHOLE_LINE = 0x7FFFFFFF;  // a capacity no line reaches

    // The next line, at most cap characters; valid until the next read.
    std::string_view next_line(int cap);
    // eof() when the block does not show that a line waits.
    bool at_end();
    // True when a byte is waiting in the block (reading the next block when needed).
    bool fill();
    // Gives up the text held whole, with its block.
    void forget_whole();
    // Writes what the block holds of a written file; false when that failed.
    bool send_held();
    // write() when the text does not go into the block as it is.
    void write_through(std::string_view text);

    std::FILE *file_ = nullptr;
    std::unique_ptr<char[]> block_;  // the block being read, or the buffer of the written file
    size_t at_ = 0, end_ = 0;        // the unread part of the block
    size_t held_ = 0;                // bytes of a written file waiting in the block
    // One more than the bytes the block can still take of a file open for
    // writing, 0 for any other: a text shorter than room_ goes into the block.
    size_t room_ = 0;
    std::string pieces_;             // a line that crosses the end of a block
    bool writing_ = false;
    bool ended_ = false;  // character 26 seen
    bool whole_ = false;  // the whole text is in the block (make_rereadable)
    std::string name_;
    std::string path_;
    int lines_read_ = 0;
    std::string target_;  // the file a written file replaces
    std::string temp_;    // where it is written until then
};

// ---- binary files --------------------------------------------------------

// A file of bytes, read byte by byte with a position that can be queried and set.
class BinaryFile {
public:
    bool open_read(const std::string &name);  // false: cannot open
    bool is_open() const { return open_; }
    bool eof() const { return pos_ >= bytes_.size(); }
    // The next byte; at the end of the file the result is false and nothing moves.
    bool read_byte(uint8_t &byte);
    uint64_t position() const { return pos_; }
    bool set_position(uint64_t pos);  // false: behind the end
    bool reset();                     // back to the beginning; false when not open
    uint64_t size() const { return bytes_.size(); }
    bool close();
    // The path of the file last opened, as found on the disk.
    const std::string &path() const { return path_; }

private:
    std::vector<uint8_t> bytes_;
    std::string path_;
    uint64_t pos_ = 0;
    bool open_ = false;
};

}  // namespace platform
