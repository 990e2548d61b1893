// Holds a file open as an editor may (others may read and write it, not
// delete or rename it) while it runs a program, then ends with the
// program's status.
//   hold_file FILE PROGRAM [parameters...]
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

// A parameter quoted for a command line as CommandLineToArgvW reads it.
std::wstring quoted(const std::wstring &word) {
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

}  // namespace

int main() {
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words || count < 3) return 125;
    HANDLE held = CreateFileW(words[1], GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 126;
    std::wstring command;
    for (int i = 2; i < count; ++i) command += (i > 2 ? L" " : L"") + quoted(words[i]);
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 127;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(held);
    return static_cast<int>(status);
}
