// Names and texts between the programs, which hold them in UTF-8, and the
// wide-character calls of Windows, which take UTF-16.
#pragma once

#include <string>

namespace platform {

std::wstring utf16(const std::string &utf8);
std::string utf8(const wchar_t *utf16, int length = -1);

// The words of Windows for the error of the last call that failed
// (GetLastError), as one line without its end.
std::string last_error_text();

}  // namespace platform
