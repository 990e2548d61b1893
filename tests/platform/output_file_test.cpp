/*
 * Writes outputs through platform::TextFile in a scratch folder and inspects that folder with the
 * standard library, so a test sees both what the target holds and which names lie beside it. Text
 * goes to a hidden sibling file until close puts it in the target's place, while discard drops it
 * and leaves the target alone. The last test asks same_output whether two names mean one output.
 */
#include "output_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <string>

#include "io.h"

namespace fs = std::filesystem;

namespace {

class OutputFile : public testing::Test {
protected:
    void SetUp() override {
        // Process number and test name together keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("output-file-test-" + std::to_string(getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string &name) const { return (dir_ / name).string(); }
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // when put returns.
    void put(const std::string &name, const std::string &text) const { std::ofstream(dir_ / name, std::ios::binary) << text; }
    std::string get(const std::string &name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The names in the folder, sorted.
    std::string listing() const {
        // A directory iterator promises no order; the set sorts the names. Each is followed by a
        // space, so a lone file gives "OUT.ASM ".
        std::set<std::string> names;
        for (const auto &e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        std::string out;
        for (const std::string &n : names) out += n + " ";
        return out;
    }

    fs::path dir_;
};

TEST_F(OutputFile, TheTargetIsReplacedOnlyWhenTheFileIsClosed) {
    put("OUT.ASM", "earlier");
    platform::TextFile out;
    ASSERT_TRUE(out.create(path("out.asm")));
    out.writeln("new");
    EXPECT_EQ(get("OUT.ASM"), "earlier");  // letter case blind: the existing file is the target
    // A dot sorts before the letter O, so the hidden file comes first, at position 0. It is named
    // after the file found on disk, not after the typed out.asm.
    EXPECT_EQ(listing().find(".OUT.ASM."), 0u) << listing();
    EXPECT_TRUE(out.close());
    EXPECT_EQ(get("OUT.ASM"), "new\r\n");
    EXPECT_EQ(listing(), "OUT.ASM ");
}

TEST_F(OutputFile, ADiscardedFileLeavesTheTargetAsItWas) {
    put("OUT.ASM", "earlier");
    platform::TextFile out;
    ASSERT_TRUE(out.create(path("OUT.ASM")));
    out.writeln("half");
    out.discard();
    EXPECT_EQ(get("OUT.ASM"), "earlier");
    EXPECT_EQ(listing(), "OUT.ASM ");

    ASSERT_TRUE(out.create(path("new.asm")));
    platform::remove_pending_outputs();  // as a signal does
    out.discard();
    EXPECT_EQ(listing(), "OUT.ASM ");
}

TEST_F(OutputFile, ANewFileHasTheNameAsTypedAndTheModeOfTheUmask) {
    platform::TextFile out;
    ASSERT_TRUE(out.create(path("Mixed.Asm")));
    EXPECT_TRUE(out.close());
    EXPECT_EQ(listing(), "Mixed.Asm ");
    // umask can only be read by setting it, so the second call puts the old value back. A mask of
    // 022 gives the mode 0644.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(dir_ / "Mixed.Asm").permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(OutputFile, NoFileInAFolderThatIsMissingOrIsTheName) {
    platform::TextFile out;
    EXPECT_FALSE(out.create(path("missing/OUT.ASM")));
    fs::create_directories(dir_ / "DIR.ASM");
    EXPECT_FALSE(out.create(path("DIR.ASM")));
    // A failed create must leave no hidden file behind either.
    EXPECT_EQ(listing(), "DIR.ASM ");
}

TEST_F(OutputFile, ADeviceIsWrittenDirectly) {
    platform::TextFile out;
    ASSERT_TRUE(out.create("/dev/null"));
    out.writeln("gone");
    EXPECT_TRUE(out.close());
}

TEST_F(OutputFile, SameOutputKnowsNamesOfOneFile) {
    put("A.ASM", "a");
    fs::create_symlink("A.ASM", dir_ / "L.ASM");
    EXPECT_TRUE(platform::same_output(path("a.asm"), path("A.ASM")));
    EXPECT_TRUE(platform::same_output(path("L.ASM"), path("A.ASM")));
    EXPECT_TRUE(platform::same_output(path("NEW.OUT"), (dir_ / "." / "NEW.OUT").string()));
    EXPECT_FALSE(platform::same_output(path("NEW.OUT"), path("A.ASM")));
    // two names still to be created that differ in letter case only are one file
    EXPECT_TRUE(platform::same_output(path("new.out"), path("NEW.OUT")));
    // but two files that differ in letter case only are two
    put("a.asm", "other");
    // The same pair was one file above, when only A.ASM existed; now the exact name a.asm is found
    // first.
    EXPECT_FALSE(platform::same_output(path("a.asm"), path("A.ASM")));
}

}  // namespace
