#include "output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "io.h"
#include "names.h"

namespace platform {

namespace {

// The temporary files not yet renamed, kept where a signal handler can reach
// them without taking memory: a fixed set of fixed buffers.
constexpr int PENDING_SLOTS = 8;
constexpr size_t PENDING_PATH = 4096;
struct Pending {
    volatile sig_atomic_t used;
    char path[PENDING_PATH];
};
Pending g_pending[PENDING_SLOTS];

bool remember(const std::string &temp) {
    if (temp.size() >= PENDING_PATH) return false;
    for (Pending &p : g_pending) {
        if (p.used) continue;
        std::memcpy(p.path, temp.c_str(), temp.size() + 1);
        p.used = 1;
        return true;
    }
    return false;
}

void forget(const std::string &temp) {
    for (Pending &p : g_pending)
        if (p.used && temp == p.path) p.used = 0;
}

// The signals that end a run: remove the temporary files, then end as the signal would.
const int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
// The signals that would end a run without a word: ignored, so the write fails instead.
const int FAILING_WRITE_SIGNALS[] = {SIGPIPE, SIGXFSZ};

extern "C" void on_ending_signal(int sig) {
    remove_pending_outputs();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

extern "C" void remove_at_exit() { remove_pending_outputs(); }

// The folder part of a path with its slash, or empty.
std::string folder_of(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The mode a new file gets: read and write for all, less the umask.
mode_t new_file_mode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

void start_file_handling() {
    for (int sig : ENDING_SIGNALS) {
        struct sigaction old;
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;  // nohup stays nohup
        struct sigaction act;
        std::memset(&act, 0, sizeof act);
        act.sa_handler = on_ending_signal;
        sigemptyset(&act.sa_mask);
        ::sigaction(sig, &act, nullptr);
    }
    for (int sig : FAILING_WRITE_SIGNALS) ::signal(sig, SIG_IGN);
    static bool registered = false;
    if (!registered) registered = std::atexit(remove_at_exit) == 0;
}

std::string output_target(const std::string &name) {
    if (name.empty()) return name;
    std::string target = resolve_create(name);
    // through a link to the file it names, so the link stays a link
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char real[PATH_MAX];
        if (::realpath(target.c_str(), real)) target = real;
    }
    return target;
}

namespace {

// The full path of the file a name means, its folder made absolute; empty
// when the folder does not exist.
std::string full_path(const std::string &name) {
    std::string target = output_target(name);
    if (target.empty()) return target;
    std::string folder = folder_of(target);
    char real[PATH_MAX];
    if (!::realpath(folder.empty() ? "." : folder.c_str(), real)) return std::string();
    return std::string(real) + "/" + target.substr(folder.size());
}

}  // namespace

bool same_output(const std::string &a, const std::string &b) {
    if (a.empty() || b.empty()) return false;
    if (same_file(a, b)) return true;
    std::string pa = full_path(a), pb = full_path(b);
    if (pa.empty()) return false;
    if (pa == pb) return true;
    // two names that differ in letter case only are one name to the programs, unless each
    // is a file of its own already
    return same_letters(pa, pb) && (resolve_existing(a).empty() || resolve_existing(b).empty());
}

std::FILE *create_output(const std::string &name, std::string &target, std::string &temp) {
    temp.clear();
    target = output_target(name);
    if (target.empty()) return nullptr;
    struct stat st;
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return nullptr;
    if (exists && !S_ISREG(st.st_mode)) return std::fopen(target.c_str(), "wb");  // a device or a pipe
    if (exists && ::access(target.c_str(), W_OK) != 0) return nullptr;            // a file the user may not replace

    std::string folder = folder_of(target);
    std::string pattern = folder + "." + target.substr(folder.size()) + ".XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    int fd = ::mkstemp(path.data());
    if (fd < 0) return nullptr;
    temp = path.data();
    if (!remember(temp)) {
        ::close(fd);
        ::unlink(temp.c_str());
        temp.clear();
        return nullptr;
    }
    ::fchmod(fd, exists ? (st.st_mode & 07777) : new_file_mode());
    std::FILE *file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        discard_output(temp);
        temp.clear();
    }
    return file;
}

bool commit_output(const std::string &target, const std::string &temp) {
    if (temp.empty()) return true;
    bool ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    forget(temp);
    return ok;
}

std::string commit_failure() { return std::strerror(errno); }

void discard_output(const std::string &temp) {
    if (temp.empty()) return;
    ::unlink(temp.c_str());
    forget(temp);
}

void remove_pending_outputs() {
    for (Pending &p : g_pending) {
        if (!p.used) continue;
        ::unlink(p.path);
        p.used = 0;
    }
}

}  // namespace platform
