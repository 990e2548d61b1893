#include "sandbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "names.h"
#include "output_file.h"

namespace fs = std::filesystem;

// The programs end a run with exit or _Exit; inside a run these come back here.
namespace {

std::jmp_buf g_run_end;
bool g_in_run = false;
int g_status = 0;
// the temporary files the run made, as full paths
std::vector<std::filesystem::path> g_temporaries;
}  // namespace

extern "C" {
[[noreturn]] void __real_exit(int status);
[[noreturn]] void __real__Exit(int status);
[[noreturn]] void __wrap_exit(int status) {
    if (!g_in_run) __real_exit(status);
    g_status = status;
    std::longjmp(g_run_end, 1);
}
[[noreturn]] void __wrap__Exit(int status) {
    if (!g_in_run) __real__Exit(status);
    g_status = status;
    std::longjmp(g_run_end, 1);
}
// Every temporary file of a run is listed, so that one left behind is found
// whatever name the user gave the output.
int __real_mkstemp(char *pattern);
int __wrap_mkstemp(char *pattern) {
    int fd = __real_mkstemp(pattern);
    if (g_in_run && fd >= 0) g_temporaries.push_back(std::filesystem::absolute(pattern));
    return fd;
}
}

namespace fuzz {

namespace {

fs::path g_top;
fs::path g_home;  // the folder the fuzzer was started in

[[noreturn]] void violation(const std::string &what) {
    std::fprintf(stderr, "\nfuzz check failed: %s\n", what.c_str());
    std::abort();
}

// A name the programs may be given: inside the folder, or /dev/null.
bool safe_name(const std::string &text) {
    if (text.find("..") != std::string::npos) return false;
    if (text.empty() || text[0] != '/') return text.find('\0') == std::string::npos;
    if (text == "/dev/null") return true;
    // a switch with a value (/W:file): the value is a name of its own
    size_t colon = text.find(':');
    if (colon != std::string::npos && text.find('/', 1) > colon) {
        std::string value = text.substr(colon + 1);
        return value.empty() || safe_name(value);
    }
    // a switch: a slash and a word without another slash or a dot
    return text.find('/', 1) == std::string::npos && text.find('.') == std::string::npos;
}

std::vector<std::string> split(const std::string &text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at)) parts.push_back(part);
    return parts;
}

// Whether a file found below the folder (name) is the one a command line
// names (given): letter case aside, and as the system reads the name
// ("./x" and "sub//x" are x and sub/x).
bool same_path(const std::string &name, const std::string &given) {
    return platform::same_letters(name, fs::path(given).lexically_normal().generic_string());
}

std::map<std::string, std::string> files_below(const fs::path &root) {
    std::map<std::string, std::string> files;
    for (const auto &e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        files[fs::relative(e.path(), root).generic_string()] = ss.str();
    }
    return files;
}

// Once, before the first run.
void start() {
    platform::start_file_handling();
    char pattern[] = "/tmp/c5x-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    g_top = pattern;
    g_home = fs::current_path();
    // the console of the programs is not wanted
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
    std::atexit([] { fs::remove_all(g_top); });
}

void run_one(const Program &program, const uint8_t *data, size_t size) {
    // fields: parameters (one a line), typed answers, then the files in order
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && fields.size() < 1 + 1 + program.file_names.size() - 1) {
            fields.push_back(field);
            field.clear();
        } else {
            field += static_cast<char>(data[i]);
        }
    }
    fields.push_back(field);
    std::vector<std::string> params = fields.empty() ? std::vector<std::string>() : split(fields[0], '\n');
    for (const std::string &p : params)
        if (!safe_name(p)) return;
    std::string typed = fields.size() > 1 ? fields[1] : std::string();
    for (const std::string &line : split(typed, '\n'))
        if (!line.empty() && (line[0] == '/' || line.find("..") != std::string::npos) && line != "/dev/null") return;

    fs::path work = g_top / "work";
    fs::remove_all(work);
    fs::create_directories(work / "sub");
    for (size_t i = 0; i < program.file_names.size() && i + 2 < fields.size(); ++i)
        std::ofstream(work / program.file_names[i], std::ios::binary) << fields[i + 2];
    std::ofstream(g_top / "typed", std::ios::binary) << typed;
    auto before = files_below(work);

    if (chdir(work.c_str()) != 0) std::abort();
    if (!std::freopen((g_top / "typed").c_str(), "rb", stdin)) std::abort();
    g_temporaries.clear();
    g_in_run = true;
    int status = 0;
    if (setjmp(g_run_end) == 0) {
        status = program.run(params);
    } else {
        status = g_status;
    }
    g_in_run = false;
    std::fflush(stdout);
    program.reset();
    if (chdir(g_home.c_str()) != 0) std::abort();

    if (!program.statuses.count(status)) violation("exit status " + std::to_string(status));
    for (const auto &e : fs::directory_iterator(g_top))
        if (e.path().filename() != "work" && e.path().filename() != "typed")
            violation("a file outside the folder: " + e.path().string());
    auto after = files_below(work);
    std::vector<std::string> written;
    for (const auto &[name, text] : after) {
        auto was = before.find(name);
        if (was == before.end() || was->second != text) written.push_back(name);
    }
    for (const fs::path &temporary : g_temporaries)
        if (fs::exists(fs::symlink_status(temporary))) violation("a temporary file left: " + temporary.string());
    for (const auto &[name, text] : before)
        if (!after.count(name)) violation("a file vanished: " + name);
    if (program.failing.count(status) && !written.empty()) violation("a failed run wrote " + written[0]);
    // no file read was written, as the output or as a file the command line names
    for (const std::string &read : program.read_files()) {
        for (const std::string &name : written)
            if (same_path(name, read))
                violation("the input " + read + " was written");
    }
    // the files the command line names besides the output (a names file) are allowed, of their kind
    const std::vector<std::string> named = program.named_files(params);
    std::vector<std::string> outputs;
    for (const std::string &name : written) {
        bool is_named = false;
        for (const std::string &n : named)
            if (same_path(name, n)) is_named = true;
        if (!is_named) {
            outputs.push_back(name);
        } else if (!program.is_named_file(after[name])) {
            violation("a file the command line names was written with a text not of its kind: " + name);
        }
    }
    written = outputs;
    if (written.size() > 1) violation("more than one file written: " + written[0] + ", " + written[1]);
    for (const std::string &name : written)
        if (!program.is_output(name, after[name])) violation("a file that is no output was written: " + name);
}

}  // namespace

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::start();
    return 0;
}

// One input of the fuzzer: split, run, check. Inputs that would reach
// outside the folder are skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const fuzz::Program p = fuzz::program();
    fuzz::run_one(p, data, size);
    return 0;
}

// A run ended by exit leaves what its routines had taken: no leak to report.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }
