#include "io.h"

#include "file_calls.h"
#include "names.h"
#include "output_file.h"

#ifndef _WIN32
#include <dirent.h>
#endif
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr uint64_t ONES = 0x0101010101010101u;
constexpr uint64_t HIGHS = 0x8080808080808080u;

// The bytes of word that are c, as the high bit of each such byte. A byte
// above (behind) a found one may be marked too, never one in front of it.
inline uint64_t bytes_equal(uint64_t word, unsigned char c) {
    const uint64_t x = word ^ (ONES * c);  // a zero byte where word holds c
    return (x - ONES) & ~x & HIGHS;
}

// Whether the first of the bytes read into a word is its lowest byte (the
// compiler knows the answer and keeps only the code for it).
inline bool little_endian() {
    const uint16_t probe = 1;
    unsigned char first;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}

// The bytes of word that end a line (CR or LF) or the text, marked as
// bytes_equal marks them.
inline uint64_t stops_in(uint64_t word) {
    return bytes_equal(word, '\n') | bytes_equal(word, '\r') | bytes_equal(word, END_OF_TEXT);
}

// The number of the lowest marked byte of found (not 0), read from the first
// byte on: a multiplication moves it into the top byte.
inline size_t first_marked(uint64_t found) {
    const uint64_t lowest = found & (0 - found);
    return static_cast<size_t>(((lowest >> 7) * 0x0001020304050607u) >> 56);
}

// The first line end (CR or LF) or end-of-text character from p on, end when
// there is none. Eight bytes are tested at once, the last ones with zero
// bytes (none of the three) behind them; in the word that holds one, the
// lowest marked byte is the first.
const char *line_stop(const char *p, const char *end) {
    if (!little_endian()) {
        while (p != end && *p != '\n' && *p != '\r' && *p != END_OF_TEXT) ++p;
        return p;
    }
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (const uint64_t found = stops_in(word)) return p + first_marked(found);
        p += 8;
    }
    if (p == end) return end;
    uint64_t word = 0;
    std::memcpy(&word, p, static_cast<size_t>(end - p));
    const uint64_t found = stops_in(word);
    return found ? p + first_marked(found) : end;
}

#ifndef _WIN32  // Windows: windows/io.cpp
bool exists(const std::string &path) {
    struct stat st;
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0;
}
#endif

bool is_directory(std::FILE *file) {
    struct stat st;
    return ::fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_regular_file(std::FILE *file) {
    struct stat st;
    return ::fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode);
}

#ifndef _WIN32  // Windows: windows/io.cpp
std::string join(const std::string &dir, const std::string &name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// The entry of dir that is name letter case aside; the exact name first, then
// the first match in sorted order, so the choice does not depend on the disk.
std::string match_entry(const std::string &dir, const std::string &name) {
    std::string exact = join(dir, name);
    if (exists(exact)) return exact;
    DIR *d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::string();
    std::vector<std::string> found;
    while (struct dirent *e = ::readdir(d)) {
        std::string entry = e->d_name;
        if (entry != "." && entry != ".." && same_letters(entry, name)) found.push_back(entry);
    }
    ::closedir(d);
    if (found.empty()) return std::string();
    std::sort(found.begin(), found.end());
    return join(dir, found.front());
}

// Split into the folder part (with its trailing slash, or empty) and the last component.
void split_last(const std::string &name, std::string &dir, std::string &last) {
    size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        dir.clear();
        last = name;
    } else {
        dir = name.substr(0, slash + 1);
        last = name.substr(slash + 1);
    }
}
#endif

void check_console(bool ok) {
    if (!ok) io_failure(std::string("cannot write to the console: ") + std::strerror(errno));
}

}  // namespace

[[noreturn]] void io_failure(std::string_view what) {
    std::fflush(stdout);  // the console first, so that the order stays (a failure here is the one reported)
    remove_pending_outputs();
    std::fprintf(stderr, "I/O error: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::_Exit(IO_FAILURE_STATUS);
}

// ---- console -------------------------------------------------------------

namespace {

// What the console holds goes out at the end of the run, checked like any write.
void flush_console_at_exit() { con_flush(); }

// Standard output gets a large buffer before its first write.
void prepare_console() {
    static char buffer[1 << 16];
    static const bool prepared = [] {
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
        std::atexit(flush_console_at_exit);
        return true;
    }();
    (void)prepared;
}

void put_console(std::string_view text) {
    prepare_console();
    check_console(text.empty() || write_bytes(text.data(), text.size(), stdout) == text.size());
}

}  // namespace

void con_write(std::string_view text) { put_console(text); }

void con_writeln(std::string_view text) {
    put_console(text);
    check_console(put_byte('\n', stdout) != EOF);
}

void con_flush() { check_console(std::fflush(stdout) == 0); }

std::string con_readln(bool *at_end) {
    con_flush();
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (c == EOF && std::ferror(stdin)) io_failure("cannot read the console");
    if (at_end) *at_end = c == EOF && line.empty();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// ---- file names ----------------------------------------------------------

#ifndef _WIN32  // Windows: windows/io.cpp
std::FILE *open_file(const std::string &path, const char *mode) { return std::fopen(path.c_str(), mode); }

std::string resolve_existing(const std::string &name) {
    if (name.empty()) return std::string();
    if (exists(name)) return name;
    std::string path = name[0] == '/' ? "/" : "";
    size_t pos = path.size();
    while (pos <= name.size()) {
        size_t slash = name.find('/', pos);
        if (slash == std::string::npos) slash = name.size();
        std::string part = name.substr(pos, slash - pos);
        pos = slash + 1;
        if (part.empty() || part == "." || part == "..") {
            if (!part.empty()) path = join(path, part);
            continue;
        }
        path = match_entry(path, part);
        if (path.empty()) return std::string();
    }
    if (!name.empty() && name.back() == '/') path += '/';
    return path;
}

std::string resolve_create(const std::string &name) {
    std::string dir, last;
    split_last(name, dir, last);
    if (!dir.empty()) {
        std::string real_dir = resolve_existing(dir);
        if (!real_dir.empty()) dir = real_dir;
    }
    if (last.empty()) return name;
    std::string existing = match_entry(dir, last);
    return existing.empty() ? join(dir, last) : existing;
}

bool names_device(const std::string &name) {
    struct stat st;
    return !name.empty() && ::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool same_file(const std::string &a, const std::string &b) {
    std::string ra = resolve_existing(a), rb = resolve_existing(b);
    if (ra.empty() || rb.empty()) return false;
    struct stat sa, sb;
    if (::stat(ra.c_str(), &sa) != 0 || ::stat(rb.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
#endif

// ---- text files ----------------------------------------------------------

TextFile::~TextFile() { discard(); }

void TextFile::forget_whole() {
    if (whole_) block_.reset();  // a block of the text's size, not of BLOCK
    whole_ = false;
}

bool TextFile::open_read(const std::string &name) {
    close();
    forget_whole();
    std::string path = resolve_existing(name);
    if (path.empty()) return false;
    file_ = open_file(path, "rb");
    if (file_ && is_directory(file_)) {
        std::fclose(file_);
        file_ = nullptr;
    }
    writing_ = false;
    ended_ = false;
    at_ = end_ = 0;
    name_ = name;
    path_ = path;
    lines_read_ = 0;
    return file_ != nullptr;
}

void TextFile::make_rereadable() {
    if (!file_ || writing_ || whole_ || is_regular_file(file_)) return;
    // what the block holds, from its first byte, then the rest
    std::string text(block_ ? std::string_view(block_.get(), end_) : std::string_view());
    for (size_t n = BLOCK; n == BLOCK;) {
        const size_t held = text.size();
        text.resize(held + BLOCK);
        n = read_bytes(&text[held], BLOCK, file_);
        text.resize(held + n);
    }
    if (std::ferror(file_)) io_failure("cannot read " + name_);
    block_ = std::make_unique<char[]>(text.size());
    std::memcpy(block_.get(), text.data(), text.size());
    end_ = text.size();
    whole_ = true;
}

void TextFile::rewind() {
    if (!file_ || writing_) return;
    if (!whole_) {
        if (std::fseek(file_, 0, SEEK_SET) != 0) io_failure("cannot read " + name_ + " again");
        end_ = 0;
    }
    at_ = 0;
    ended_ = false;
    lines_read_ = 0;
}

bool TextFile::create(const std::string &name) {
    discard();
    forget_whole();
    file_ = create_output(name, target_, temp_);
    path_ = target_;
    writing_ = true;
    ended_ = false;
    name_ = name;
    lines_read_ = 0;
    held_ = 0;
    if (file_) {
        // the text is gathered in the block and goes to the file a block at a time
        if (!block_) block_ = std::make_unique<char[]>(BLOCK);
        std::setvbuf(file_, nullptr, _IONBF, 0);
        room_ = BLOCK + 1;
    }
    return file_ != nullptr;
}

bool TextFile::fill() {
    if (at_ < end_) return true;
    if (!file_ || writing_ || whole_) return false;
    if (!block_) block_ = std::make_unique<char[]>(BLOCK);
    at_ = 0;
    end_ = read_bytes(block_.get(), BLOCK, file_);
    if (end_ == 0 && std::ferror(file_)) io_failure("cannot read " + name_);
    return end_ > 0;
}

bool TextFile::skip_byte_order_mark() {
    if (lines_read_ != 0 || at_ != 0 || !fill() || end_ < UTF8_BYTE_ORDER_MARK.size()) return false;
    if (std::string_view(block_.get(), UTF8_BYTE_ORDER_MARK.size()) != UTF8_BYTE_ORDER_MARK) return false;
    at_ = UTF8_BYTE_ORDER_MARK.size();
    return true;
}

bool TextFile::at_end() {
    if (!file_ || ended_) return true;
    if (!fill()) return true;
    if (block_[at_] == END_OF_TEXT) ended_ = true;
    return ended_;
}

std::string_view TextFile::next_line(int cap) {
    if (eof()) return std::string_view();
    ++lines_read_;
    const size_t limit = cap < 0 ? 0 : static_cast<size_t>(cap);
    {
        // the usual line: it ends inside the block, and a CR is not its last byte
        const char *begin = block_.get() + at_;
        const char *end = block_.get() + end_;
        const char *p = line_stop(begin, end);
        if (p != end && (*p != '\r' || p + 1 != end)) {
            const size_t length = static_cast<size_t>(p - begin);
            at_ += length + 1;
            if (*p == END_OF_TEXT)
                ended_ = true;
            else if (*p == '\r' && p[1] == '\n')
                ++at_;
            return std::string_view(begin, length < limit ? length : limit);
        }
    }
    bool crossed = false;  // the line is collected in pieces_
    for (;;) {
        const char *begin = block_.get() + at_;
        const char *end = block_.get() + end_;
        const char *p = line_stop(begin, end);
        std::string_view text(begin, static_cast<size_t>(p - begin));
        at_ += text.size();
        if (p == end) {  // the line goes on in the next block, or the file ends
            if (!crossed) pieces_.clear();
            crossed = true;
            if (pieces_.size() < limit) pieces_.append(text.substr(0, limit - pieces_.size()));
            if (fill()) continue;
            return pieces_;
        }
        ++at_;  // the line end
        if (*p == END_OF_TEXT) ended_ = true;
        if (*p == '\r' && at_ == end_) {  // the LF that may follow is in the next block
            if (!crossed) pieces_.clear();
            crossed = true;
        }
        if (crossed && pieces_.size() < limit) pieces_.append(text.substr(0, limit - pieces_.size()));
        if (*p == '\r' && fill() && block_[at_] == '\n') ++at_;
        return crossed ? std::string_view(pieces_) : text.substr(0, limit);
    }
}

bool TextFile::send_held() {
    const size_t count = held_;
    held_ = 0;
    room_ = file_ && writing_ ? BLOCK + 1 : 0;
    return count == 0 || write_bytes(block_.get(), count, file_) == count;
}

void TextFile::write_through(std::string_view text) {
    if (!file_) io_failure("cannot write " + name_);
    if (!writing_) io_failure("cannot write " + name_ + ": " + std::strerror(EBADF));  // a file being read
    if (text.size() > BLOCK - held_) {  // the block is full: it goes first
        if (!send_held()) io_failure("cannot write " + name_ + ": " + std::strerror(errno));
        if (text.size() >= BLOCK) {  // a text of a block or more goes as it is
            if (write_bytes(text.data(), text.size(), file_) != text.size())
                io_failure("cannot write " + name_ + ": " + std::strerror(errno));
            return;
        }
    }
    if (text.empty()) return;
    std::memcpy(block_.get() + held_, text.data(), text.size());
    held_ += text.size();
    room_ = BLOCK - held_ + 1;
}

bool TextFile::close() {
    if (!file_) return true;
    // the console is written first: a run whose console fails keeps the earlier file
    if (writing_) con_flush();
    // What is still held is a write like any other: losing it ends the run.
    const bool sent = !writing_ || send_held();
    std::FILE *f = file_;
    file_ = nullptr;
    room_ = 0;
    if (writing_ && (!sent || std::fflush(f) != 0)) {
        std::string why = std::strerror(errno);
        std::fclose(f);
        io_failure("cannot write " + name_ + ": " + why);
    }
    bool closed = std::fclose(f) == 0;
    if (!writing_) return closed;
    // a written file takes the place of its target only when all of it is on the disk
    if (!closed) io_failure("cannot write " + name_ + ": " + std::strerror(errno));
    if (!commit_output(target_, temp_)) io_failure("cannot replace " + name_ + ": " + commit_failure());
    temp_.clear();
    return true;
}

void TextFile::discard() {
    held_ = 0;
    room_ = 0;
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    if (writing_) discard_output(temp_);
    temp_.clear();
}

// ---- binary files --------------------------------------------------------

bool BinaryFile::open_read(const std::string &name) {
    close();
    std::string path = resolve_existing(name);
    if (path.empty()) return false;
    std::FILE *f = open_file(path, "rb");
    if (!f) return false;
    if (is_directory(f)) {
        std::fclose(f);
        return false;
    }
    uint8_t chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes_.insert(bytes_.end(), chunk, chunk + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) io_failure("cannot read " + name);
    path_ = path;
    open_ = true;
    pos_ = 0;
    return true;
}

bool BinaryFile::read_byte(uint8_t &byte) {
    if (eof()) return false;
    byte = bytes_[pos_++];
    return true;
}

bool BinaryFile::set_position(uint64_t pos) {
    if (!open_ || pos > bytes_.size()) return false;
    pos_ = pos;
    return true;
}

bool BinaryFile::reset() { return set_position(0); }

bool BinaryFile::close() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    pos_ = 0;
    open_ = false;
    return true;
}

}  // namespace platform
