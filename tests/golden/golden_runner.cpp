// Runs a program on each golden case below a folder and compares its console,
// standard error, files and exit status with the expected ones, byte for byte.
// A folder without any case fails.
//
//   golden_runner PROGRAM CASES_FOLDER [gtest options]
//
// With GOLDEN_UPDATE=1 in the environment it writes what the program did into
// the case folders instead (to draft a case; read it before keeping it).

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Time limit for one case. run_program polls against it and kills a program still running then;
// the status stays -1, which no exit status of a process equals.
constexpr int CASE_SECONDS = 60;
// No file of a case grows beyond this: a program that writes without end fails the case.
constexpr rlim_t CASE_FILE_BYTES = 64L << 20;

// Set once by main as an absolute path: the child changes into the working folder before execv, so
// a relative path would no longer lead to the program.
std::string g_program;

// Binary mode keeps every byte, since cases are compared byte for byte. When the file can't be
// opened, text stays as it was and the result is false.
bool read_file(const fs::path &path, std::string &text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // An empty file inserts nothing and sets the fail bit of ss. The bit is not looked at, so the
    // result is still true, with an empty text.
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// Lets a case leave out its stdout, stderr or status file: a missing one counts as empty.
std::string read_or_empty(const fs::path &path) {
    std::string text;
    read_file(path, text);
    return text;
}

void write_file(const fs::path &path, const std::string &text) {
    // The name may hold subfolders, as for out/sub/X, which have to exist before the file can be
    // opened.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Every regular file below root, by its path relative to root.
std::map<std::string, std::string> files_below(const fs::path &root) {
    std::map<std::string, std::string> files;
    // The iterator would throw on a missing folder. A case without "out" thus expects no new and
    // no changed file.
    if (!fs::exists(root)) return files;
    for (const auto &e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).generic_string()] = read_or_empty(e.path());
    return files;
}

// Each line of "cmd" is one parameter, with no shell and no quoting: a line "a b" stays one
// argument and a blank line is an empty one. The newline at the end adds none, so "A\nB\n" gives
// two. Without the file there are no parameters.
std::vector<std::string> parameters(const fs::path &case_dir) {
    std::vector<std::string> params;
    std::string text;
    if (!read_file(case_dir / "cmd", text)) return params;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) params.push_back(line);
    return params;
}

// Shows where two texts first differ, with control characters made visible.
std::string first_difference(const std::string &want, const std::string &got) {
    // Stops at the first unequal byte or at the end of the shorter text: "abc" against "abcd"
    // gives 3, and the two sizes in the message explain the rest.
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    auto show = [](const std::string &s, size_t at) {
        // Shows up to 40 bytes on either side: at 100 gives bytes 60 to 139. The test keeps the
        // unsigned subtraction from wrapping when at is below 40.
        size_t from = at > 40 ? at - 40 : 0;
        std::string out;
        for (size_t k = from; k < s.size() && k < at + 40; ++k) {
            unsigned char c = static_cast<unsigned char>(s[k]);
            if (c == '\r') out += "\\r";
            else if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else if (c < 32 || c >= 127) { char buf[8]; std::snprintf(buf, sizeof buf, "\\x%02x", c); out += buf; }
            else out += static_cast<char>(c);
        }
        return out;
    };
    std::ostringstream msg;
    msg << "first difference at byte " << i << " (expected " << want.size() << " bytes, got " << got.size()
        << ")\n  expected: ..." << show(want, i) << "...\n  actual:   ..." << show(got, i) << "...";
    return msg.str();
}

struct RunResult {
    int status = -1;
    std::string out, err;
};

// The output goes to files rather than pipes, so a long output can't block the child while the
// parent only polls. The files lie beside the working folder, not in it, so files_below(work)
// doesn't take them for files of the program.
RunResult run_program(const fs::path &work, const fs::path &stdin_file, const std::vector<std::string> &params) {
    fs::path out_file = work.parent_path() / "stdout.txt", err_file = work.parent_path() / "stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.c_str()) != 0) _exit(127);
        struct rlimit limit = {CASE_FILE_BYTES, CASE_FILE_BYTES};
        // The limit survives execv. Writing past it raises SIGXFSZ, which ends a program that
        // doesn't handle it, and the case then sees a status above 128.
        setrlimit(RLIMIT_FSIZE, &limit);
        int in = open(fs::exists(stdin_file) ? stdin_file.c_str() : "/dev/null", O_RDONLY);
        int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // The pointers lead into g_program and params, which live until execv replaces the
        // process; execv needs the null pointer at the end.
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(g_program.c_str()));
        for (const auto &p : params) argv.push_back(const_cast<char *>(p.c_str()));
        argv.push_back(nullptr);
        execv(g_program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers the
        // child inherited, which would otherwise print the parent's pending output twice.
        _exit(127);
    }
    RunResult r;
    int wstatus = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(CASE_SECONDS);
    // WNOHANG returns 0 while the child runs, so the deadline can be checked between polls.
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, so that no zombie stays behind.
            waitpid(pid, &wstatus, 0);
            r.err = "killed after " + std::to_string(CASE_SECONDS) + " seconds";
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A death by signal counts as in a shell: signal 11 gives 139.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    r.out = read_or_empty(out_file);
    r.err = read_or_empty(err_file);
    return r;
}

class GoldenCase : public testing::Test {
public:
    explicit GoldenCase(fs::path dir) : dir_(std::move(dir)) {}

    void TestBody() override {
        fs::path scratch = fs::temp_directory_path() /
                           ("golden-" + std::to_string(getpid()) + "-" + dir_.filename().string());
        // Clears what an earlier process with the same id may have left, which would show up as
        // unexpected files.
        fs::remove_all(scratch);
        fs::path work = scratch / "work";
        fs::create_directories(work);
        if (fs::exists(dir_ / "in")) fs::copy(dir_ / "in", work, fs::copy_options::recursive);
        // Taken before the run, as the only record of what the inputs held; both modes below tell
        // new and changed files by it.
        auto inputs = files_below(work);

        RunResult r = run_program(work, dir_ / "stdin", parameters(dir_));
        auto after = files_below(work);

        // Drafting compares nothing. The stderr and status files are removed when they would only
        // state the default, and "out" is emptied first so that files of an earlier draft don't
        // stay expected.
        if (std::getenv("GOLDEN_UPDATE") && std::string(std::getenv("GOLDEN_UPDATE")) == "1") {
            write_file(dir_ / "stdout", r.out);
            if (!r.err.empty()) write_file(dir_ / "stderr", r.err);
            else fs::remove(dir_ / "stderr");
            if (r.status != 0) write_file(dir_ / "status", std::to_string(r.status) + "\n");
            else fs::remove(dir_ / "status");
            fs::remove_all(dir_ / "out");
            for (const auto &[name, text] : after) {
                auto in = inputs.find(name);
                if (in == inputs.end() || in->second != text) write_file(dir_ / "out" / name, text);
            }
            fs::remove_all(scratch);
            return;
        }

        std::string status_text = read_or_empty(dir_ / "status");
        int want_status = status_text.empty() ? 0 : std::atoi(status_text.c_str());
        EXPECT_EQ(want_status, r.status) << "exit status; standard error:\n" << r.err;

        std::string want_out = read_or_empty(dir_ / "stdout");
        // EXPECT_TRUE instead of EXPECT_EQ, so that a failure shows the place of the difference
        // and not both whole texts.
        EXPECT_TRUE(want_out == r.out) << "standard output: " << first_difference(want_out, r.out);

        std::string want_err = read_or_empty(dir_ / "stderr");
        EXPECT_TRUE(want_err == r.err) << "standard error: " << first_difference(want_err, r.err);

        auto expected = files_below(dir_ / "out");
        for (const auto &[name, text] : expected) {
            auto got = after.find(name);
            if (got == after.end()) {
                ADD_FAILURE() << "file " << name << " was not written";
                continue;
            }
            EXPECT_TRUE(text == got->second) << "file " << name << ": " << first_difference(text, got->second);
        }
        // The other direction: a file that "out" doesn't name must be an input with its text
        // unchanged.
        for (const auto &[name, text] : after) {
            if (expected.count(name)) continue;
            auto in = inputs.find(name);
            if (in == inputs.end()) ADD_FAILURE() << "unexpected file " << name << " was written";
            else if (in->second != text) ADD_FAILURE() << "input file " << name << " was changed";
        }
        if (HasFailure()) {
            ADD_FAILURE() << "working folder kept: " << work;
        } else {
            fs::remove_all(scratch);
        }
    }

private:
    fs::path dir_;
};

}  // namespace

int main(int argc, char **argv) {
    // Must come before the count of arguments, as it takes the gtest options out of argv.
    testing::InitGoogleTest(&argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: golden_runner PROGRAM CASES_FOLDER [gtest options]\n");
        return 2;
    }
    g_program = fs::absolute(argv[1]).string();
    fs::path root = argv[2];
    std::vector<fs::path> cases;
    for (const auto &e : fs::directory_iterator(root))
        if (e.is_directory()) cases.push_back(e.path());
    // The order of directory_iterator is unspecified; sorting makes the cases run in the same
    // order each time.
    std::sort(cases.begin(), cases.end());
    if (cases.empty()) {
        // a folder without a case would pass without testing anything
        std::fprintf(stderr, "golden_runner: no case in %s\n", root.string().c_str());
        return 1;
    }
    std::string suite = fs::path(g_program).filename().string();
    for (const auto &dir : cases) {
        // The factory runs later, inside RUN_ALL_TESTS, so it holds its own copy of dir; gtest
        // deletes the object it returns.
        testing::RegisterTest(suite.c_str(), dir.filename().c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [dir]() -> testing::Test * { return new GoldenCase(dir); });
    }
    return RUN_ALL_TESTS();
}
