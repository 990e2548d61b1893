// The few calls of the C library on files whose form differs between Linux
// and Windows, for the platform's own files.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Opens a file by its name in UTF-8 (on Windows through the wide-character
// call, so that no letter is lost to a code page).
std::FILE *open_file(const std::string &path, const char *mode);

#ifdef _WIN32
// The C library of Windows has no unlocked forms; a block at a time, the lock costs nothing.
inline size_t read_bytes(void *to, size_t count, std::FILE *file) { return std::fread(to, 1, count, file); }
inline size_t write_bytes(const void *from, size_t count, std::FILE *file) {
    return std::fwrite(from, 1, count, file);
}
inline int put_byte(int c, std::FILE *file) { return std::putc(c, file); }
#else
inline size_t read_bytes(void *to, size_t count, std::FILE *file) { return fread_unlocked(to, 1, count, file); }
inline size_t write_bytes(const void *from, size_t count, std::FILE *file) {
    return fwrite_unlocked(from, 1, count, file);
}
inline int put_byte(int c, std::FILE *file) { return putc_unlocked(c, file); }
#endif

}  // namespace platform
