// File names as the programs build them and as the user typed them.
//
// The programs show every name in upper case, as the disk operating system
// they were written for did, but a new file gets the letter case the user
// typed; an existing file is found letter case blind (io.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The longest name the programs take, extension included, so that every
// line that shows one stays within a short string. A longer name is refused,
// never cut.
constexpr size_t MAX_NAME_LENGTH = 200;

// The characters behind which a name's folder ends: the slash, and on Windows
// also the backslash and the colon of a drive letter ("C:PROG.ASM").
#ifdef _WIN32
constexpr const char *FOLDER_ENDS = "/\\:";
#else
constexpr const char *FOLDER_ENDS = "/";
#endif

std::string upper_cased(std::string_view name);
// Whether two names are the same but for letter case.
bool same_letters(const std::string &a, const std::string &b);

// The default extension as it is appended to a typed name: in lower case when
// the letters of the name are all lower case ("prog" gets ".out"), else as
// given (".OUT").
std::string extension_for(const std::string &typed, const std::string &extension);

// The name without the extension of its last part: "sub.d/prog.bin" gives
// "sub.d/prog", "sub.d/prog" stays.
std::string without_extension(const std::string &name);

}  // namespace platform
