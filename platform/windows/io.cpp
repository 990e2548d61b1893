// The Windows side of the file names of io.h and of opening files: the
// programs hold names in UTF-8, every call of the system takes them in UTF-16.
// A name may start with a drive letter ("C:\Work", "C:PROG.ASM"), a backslash
// (the root of the current drive) or two ("\\server\share\"); its folders end
// at a backslash or a slash, each kept as typed. Windows finds names letter
// case blind by itself; each folder and the file take the letter case they
// have on the disk, as on Linux.
#include "io.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "command_line.h"
#include "file_calls.h"
#include "names.h"
#include "utf16.h"

namespace platform {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The length of the part of a name that is no folder or file of its own: a
// drive ("C:", "C:\"), the root of the current drive ("\"), a server and
// its share ("\\server\share\", also "\\?\C:\").
size_t root_length(const std::string &name) {
    if (name.size() >= 2 && is_separator(name[0]) && is_separator(name[1])) {
        size_t at = 2;
        for (int part = 0; part < 2 && at < name.size(); ++part) {
            while (at < name.size() && !is_separator(name[at])) ++at;
            if (at < name.size()) ++at;
        }
        return at;
    }
    if (name.size() >= 2 && name[1] == ':' && ((name[0] | 0x20) >= 'a' && (name[0] | 0x20) <= 'z'))
        return name.size() > 2 && is_separator(name[2]) ? 3 : 2;
    return !name.empty() && is_separator(name[0]) ? 1 : 0;
}

// A handle for asking about a file or a folder, without reading or writing it
// and without keeping anyone else from it.
HANDLE open_for_questions(const std::string &path) {
    return CreateFileW(utf16(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The entry of the folder dir (empty, or ending in a separator or a drive)
// that is name letter case aside, joined to dir; empty when there is none.
// Where the folder holds several (a disk that tells letter case apart), the
// exact name first, then the first in sorted order.
std::string match_entry(const std::string &dir, const std::string &name) {
    if (name.find_first_of("*?") != std::string::npos) return std::string();  // no pattern, a name
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileExW(utf16(dir + name).c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                     nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return std::string();
    std::vector<std::string> found;
    bool exact = false;
    do {
        found.push_back(utf8(entry.cFileName));
        exact = found.back() == name;
    } while (!exact && FindNextFileW(search, &entry));
    FindClose(search);
    if (exact) return dir + name;
    return dir + *std::min_element(found.begin(), found.end());
}

// The name cut behind its folder: "SUB\PROG.ASM" gives "SUB\" and "PROG.ASM",
// "C:PROG.ASM" gives "C:" and "PROG.ASM".
void split_last(const std::string &name, std::string &dir, std::string &last) {
    size_t cut = root_length(name);
    for (size_t i = cut; i < name.size(); ++i)
        if (is_separator(name[i])) cut = i + 1;
    dir = name.substr(0, cut);
    last = name.substr(cut);
}

}  // namespace

std::FILE *open_file(const std::string &path, const char *mode) {
    return _wfopen(utf16(path).c_str(), utf16(mode).c_str());
}

std::vector<std::string> program_parameters(int, char **) {
    // the parameters as typed, from the wide-character command line (the
    // narrow argv holds them in the ANSI code page, which may lose letters)
    std::vector<std::string> params;
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words) return params;
    for (int i = 1; i < count; ++i) params.push_back(utf8(words[i]));
    LocalFree(words);
    return params;
}

std::string resolve_existing(const std::string &name) {
    if (name.empty()) return std::string();
    if (names_device(name)) return name;
    size_t pos = root_length(name);
    std::string path = name.substr(0, pos);
    while (pos < name.size()) {
        size_t end = pos;
        while (end < name.size() && !is_separator(name[end])) ++end;
        const std::string part = name.substr(pos, end - pos);
        if (part.empty() || part == "." || part == "..") {
            path += part;
        } else {
            path = match_entry(path, part);
            if (path.empty()) return std::string();
        }
        if (end < name.size()) path += name[end];  // the separator as typed
        pos = end + 1;
    }
    if (GetFileAttributesW(utf16(path).c_str()) == INVALID_FILE_ATTRIBUTES) return std::string();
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
    return existing.empty() ? dir + last : existing;
}

bool names_device(const std::string &name) {
    if (name.empty()) return false;
    HANDLE file = open_for_questions(name);
    if (file == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

bool same_file(const std::string &a, const std::string &b) {
    // the same volume and the same file on it, whatever the names
    std::string ra = resolve_existing(a), rb = resolve_existing(b);
    if (ra.empty() || rb.empty()) return false;
    BY_HANDLE_FILE_INFORMATION ia, ib;
    for (auto [path, info] : {std::make_pair(&ra, &ia), std::make_pair(&rb, &ib)}) {
        HANDLE file = open_for_questions(*path);
        if (file == INVALID_HANDLE_VALUE) return false;
        const bool known = GetFileInformationByHandle(file, info);
        CloseHandle(file);
        if (!known) return false;
    }
    return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
           ia.nFileIndexLow == ib.nFileIndexLow;
}

}  // namespace platform
