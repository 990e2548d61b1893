/*
 * Converts text between UTF-8 and UTF-16 and words the last Windows error as one UTF-8 line. Each
 * conversion calls Windows twice, first without a buffer to learn the length, then to fill a
 * string of that size. The error text goes through utf8 as well, and a number stands in when
 * Windows has no words.
 */
#include "utf16.h"

#include <windows.h>

namespace platform {

std::wstring utf16(const std::string &utf8) {
    // Windows takes a length of 0 as an error, so an empty text returns before the call.
    if (utf8.empty()) return std::wstring();
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, &wide[0], length);
    return wide;
}

std::string utf8(const wchar_t *utf16, int length) {
    if (length < 0) length = static_cast<int>(wcslen(utf16));
    if (length == 0) return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, utf16, length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, length, &text[0], size, nullptr, nullptr);
    return text;
}

std::string last_error_text() {
    // Read first, as later calls may overwrite it.
    const DWORD error = GetLastError();
    wchar_t *words = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t *>(&words), 0, nullptr);
    std::string text = length ? utf8(words, static_cast<int>(length)) : std::string();
    // FORMAT_MESSAGE_ALLOCATE_BUFFER leaves the buffer to the caller.
    if (words) LocalFree(words);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text.empty() ? "Windows error " + std::to_string(error) : text;
}

}  // namespace platform
