// The Windows side of output_file.h. An output is written to a temporary file
// in the folder of its target and moved over the target (MoveFileExW with
// MOVEFILE_REPLACE_EXISTING, which puts the new file in place whole or not at
// all; ReplaceFileW can lose the earlier file where it fails half-way) when the
// program has finished it. A target open in another program that keeps it
// from being replaced stays as it was, and the run ends with the reason.
// Ctrl+C, Ctrl+Break and the closing of the console window remove the
// temporary files before the run ends (SetConsoleCtrlHandler).
#include "output_file.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "file_calls.h"
#include "io.h"
#include "utf16.h"

namespace platform {

namespace {

// The temporary files not yet moved, in fixed buffers that the handler of
// Ctrl+C (which runs in a thread of its own) reads under the same lock.
constexpr int PENDING_SLOTS = 8;
constexpr size_t PENDING_PATH = 4096;
struct Pending {
    bool used;
    wchar_t path[PENDING_PATH];
};
Pending g_pending[PENDING_SLOTS];
SRWLOCK g_lock = SRWLOCK_INIT;  // over g_pending and the moves

std::string g_commit_failure;

bool remember(const std::wstring &temp) {
    if (temp.size() >= PENDING_PATH) return false;
    AcquireSRWLockExclusive(&g_lock);
    bool kept = false;
    for (Pending &p : g_pending) {
        if (p.used) continue;
        std::copy(temp.begin(), temp.end(), p.path);
        p.path[temp.size()] = L'\0';
        p.used = kept = true;
        break;
    }
    ReleaseSRWLockExclusive(&g_lock);
    return kept;
}

void forget(const std::wstring &temp) {
    for (Pending &p : g_pending)
        if (p.used && temp == p.path) p.used = false;
}

// Ctrl+C, Ctrl+Break, the console closed, the user logging off: the run ends
// here, its temporary files removed first. The lock is never given back, so
// that no output is moved into place behind the removal; the process is
// terminated, not exited, so that no exit handler waits for that lock.
BOOL WINAPI on_console_event(DWORD) {
    AcquireSRWLockExclusive(&g_lock);
    for (Pending &p : g_pending)
        if (p.used) DeleteFileW(p.path);
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

extern "C" void remove_at_exit() { remove_pending_outputs(); }

// The folder part of a path with its separator (or drive), or empty.
std::string folder_of(const std::string &path) {
    size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Whether two names are the same, letter case aside, as Windows compares them.
bool same_name(const std::string &a, const std::string &b) {
    const std::wstring wa = utf16(a), wb = utf16(b);
    return CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size()),
                                TRUE) == CSTR_EQUAL;
}

// A temporary file beside target, created new, that the handler of Ctrl+C can
// remove while it is open.
HANDLE create_temporary(const std::string &target, DWORD attributes, std::string &temp) {
    const std::string folder = folder_of(target);
    const std::string stem = folder + "." + target.substr(folder.size()) + ".";
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tail[32];
        const unsigned long seed = GetCurrentProcessId() * 7919ul + GetTickCount() + serial++;
        std::snprintf(tail, sizeof tail, "%06lX", seed & 0xFFFFFFul);
        temp = stem + tail;
        HANDLE file = CreateFileW(utf16(temp).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    temp.clear();
    return INVALID_HANDLE_VALUE;
}

}  // namespace

void start_file_handling() {
    static bool started = false;
    if (started) return;
    started = true;
    // the bytes as the programs write them: no CR put in front of each LF, no end at a character 26
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleCtrlHandler(on_console_event, TRUE);
    std::atexit(remove_at_exit);
}

std::string output_target(const std::string &name) { return name.empty() ? name : resolve_create(name); }

bool same_output(const std::string &a, const std::string &b) {
    if (a.empty() || b.empty()) return false;
    if (same_file(a, b)) return true;
    // a file still to be made: the same name in the same folder
    const std::string ta = output_target(a), tb = output_target(b);
    const std::string fa = folder_of(ta), fb = folder_of(tb);
    return same_name(ta.substr(fa.size()), tb.substr(fb.size())) &&
           (same_name(fa, fb) || same_file(fa.empty() ? "." : fa, fb.empty() ? "." : fb));
}

std::FILE *create_output(const std::string &name, std::string &target, std::string &temp) {
    temp.clear();
    target = output_target(name);
    if (target.empty()) return nullptr;
    if (names_device(target)) return open_file(target, "wb");  // NUL, CON, a pipe
    const DWORD attributes = GetFileAttributesW(utf16(target).c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return nullptr;
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return nullptr;  // a file the user may not replace

    // the new file keeps what the earlier one showed of itself (hidden, archive)
    const DWORD kept = exists ? attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE)
                              : 0;
    HANDLE file = create_temporary(target, kept ? kept : FILE_ATTRIBUTE_NORMAL, temp);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    const std::wstring wide_temp = utf16(temp);
    if (!remember(wide_temp)) {
        CloseHandle(file);
        DeleteFileW(wide_temp.c_str());
        temp.clear();
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    std::FILE *stream = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (!stream) {
        if (fd < 0) CloseHandle(file);
        else _close(fd);
        discard_output(temp);
        temp.clear();
    }
    return stream;
}

bool commit_output(const std::string &target, const std::string &temp) {
    if (temp.empty()) return true;
    const std::wstring wide_temp = utf16(temp), wide_target = utf16(target);
    AcquireSRWLockExclusive(&g_lock);
    // a program that only looks at the earlier file (a virus scanner, the
    // search index) lets go of it in a moment: a few tries before giving up
    bool moved = false;
    DWORD error = 0;
    for (int attempt = 0; attempt < 10 && !moved; ++attempt) {
        if (attempt > 0) Sleep(50);
        moved = MoveFileExW(wide_temp.c_str(), wide_target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        error = moved ? 0 : GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION) break;
    }
    if (!moved) {
        SetLastError(error);
        g_commit_failure = last_error_text();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION)
            g_commit_failure += " (is it open in another program?); the earlier file is kept";
        DeleteFileW(wide_temp.c_str());
    }
    forget(wide_temp);
    ReleaseSRWLockExclusive(&g_lock);
    return moved;
}

std::string commit_failure() { return g_commit_failure; }

void discard_output(const std::string &temp) {
    if (temp.empty()) return;
    const std::wstring wide_temp = utf16(temp);
    AcquireSRWLockExclusive(&g_lock);
    DeleteFileW(wide_temp.c_str());
    forget(wide_temp);
    ReleaseSRWLockExclusive(&g_lock);
}

void remove_pending_outputs() {
    AcquireSRWLockExclusive(&g_lock);
    for (Pending &p : g_pending) {
        if (!p.used) continue;
        DeleteFileW(p.path);
        p.used = false;
    }
    ReleaseSRWLockExclusive(&g_lock);
}

}  // namespace platform
