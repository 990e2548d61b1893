// The table of parts held against gpasm: every 12-bit-core part that gpasm
// knows and has a header for is in the table, and for each part of the table
// gpasm takes the part's name, encodes its core, takes a word at the last
// program address and warns about one past it, and puts __CONFIG and
// __IDLOCS where the table says.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "header_facts.h"
#include "parts.h"

namespace {

namespace fs = std::filesystem;

const std::string GPASM = C5X_GPASM;
const std::string HEADERS = C5X_GPUTILS_HEADERS;

std::string lower(std::string s) {
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string hex(unsigned value) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << value;
    return out.str();
}

// A temporary folder of the test's own, removed at the end.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "parts_gpasm_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Assembly {
    int status = -1;
    std::string console;                  // standard output and error
    std::map<unsigned, unsigned> words;   // the HEX file, word address to word
};

// Assembles source in folder with gpasm; the words of its HEX file.
Assembly assemble(const Folder &folder, const std::string &source) {
    Assembly run;
    const fs::path asm_file = folder.path() / "t.asm", hex_file = folder.path() / "t.hex",
                   console = folder.path() / "console.txt";
    fs::remove(hex_file);
    std::ofstream(asm_file) << source;
    const std::string command = "cd '" + folder.path().string() + "' && '" + GPASM +
                                "' -o t.hex t.asm > console.txt 2>&1";
    run.status = std::system(command.c_str());
    run.console = read_file(console);
    std::ifstream in(hex_file);
    std::string line;
    unsigned base = 0;
    while (std::getline(in, line)) {
        if (line.size() < 11 || line[0] != ':') continue;
        const unsigned n = std::stoul(line.substr(1, 2), nullptr, 16);
        const unsigned address = std::stoul(line.substr(3, 4), nullptr, 16);
        const unsigned type = std::stoul(line.substr(7, 2), nullptr, 16);
        if (type == 4) base = std::stoul(line.substr(9, 4), nullptr, 16) << 16;
        if (type != 0) continue;
        for (unsigned i = 0; i + 1 < n; i += 2) {
            const unsigned low = std::stoul(line.substr(9 + 2 * i, 2), nullptr, 16);
            const unsigned high = std::stoul(line.substr(11 + 2 * i, 2), nullptr, 16);
            run.words[(base + address + i) / 2] = high << 8 | low;
        }
    }
    return run;
}

// Whether an include file defines PCLATH ("PCLATH   EQU  H'000A'").
bool defines_pclath(const fs::path &header) {
    std::ifstream in(header);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PCLATH", 0) != 0) continue;
        std::istringstream words(line.substr(6));
        std::string equ;
        if (line.size() > 6 && std::isspace(static_cast<unsigned char>(line[6])) && words >> equ &&
            lower(equ) == "equ") {
            return true;
        }
    }
    return false;
}

// The name gpasm's -p and LIST P= take for a part: "p12f508", "mcv08a".
std::set<std::string> gpasm_parts() {
    Folder folder;
    const std::string command = "'" + GPASM + "' -l > '" + (folder.path() / "list.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << GPASM << " -l failed: is gputils installed?";
    std::istringstream list(read_file(folder.path() / "list.txt"));
    std::set<std::string> names;
    for (std::string name; list >> name;) names.insert(lower(name));
    return names;
}

std::string gpasm_name(const std::set<std::string> &known, const parts::Part &part) {
    const std::string name = lower(part.name);
    if (known.count("p" + name)) return "p" + name;
    if (known.count(name)) return name;
    return "";
}

TEST(PartsGpasm, GpasmIsThere) {
    const std::set<std::string> known = gpasm_parts();
    EXPECT_GT(known.size(), 100u);
    EXPECT_TRUE(fs::is_directory(HEADERS)) << HEADERS;
}

// The 12-bit core has no PCLATH: its page bits are in STATUS. Every part
// gpasm lists whose header has no PCLATH is in the table, and every part of
// the table is one gpasm lists.
TEST(PartsGpasm, EveryTwelveBitPartGpasmKnowsIsInTheTable) {
    ASSERT_TRUE(fs::is_directory(HEADERS)) << HEADERS;
    const std::set<std::string> known = gpasm_parts();
    ASSERT_FALSE(known.empty());
    int twelve_bit = 0;
    for (const std::string &name : known) {
        fs::path header = fs::path(HEADERS) / (name + ".inc");
        if (!fs::exists(header)) header = fs::path(HEADERS) / ("p" + name + ".inc");
        if (!fs::exists(header)) continue;
        if (defines_pclath(header)) continue;
        ++twelve_bit;
        const parts::Part *part = parts::find_part(name);
        ASSERT_NE(part, nullptr) << name << " (" << header.filename() << ") is not in the table";
        EXPECT_NE(part->core, parts::Core::MIDRANGE) << name;
    }
    EXPECT_EQ(twelve_bit, 57);  // 60 parts of the 12-bit core, 16C52, 16C54B and 16CR54B without a header
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    for (std::size_t i = 0; i < count; ++i) EXPECT_NE(gpasm_name(known, table[i]), "") << table[i].name;
}

// One part at a time: the core's encoding of MOVLW 16'AB at 0, a word at
// the last program address without a warning, __CONFIG and __IDLOCS at the
// table's addresses, and nothing else in the HEX file.
class MemoryMap : public testing::TestWithParam<std::size_t> {};

TEST_P(MemoryMap, AsGpasmAssemblesIt) {
    std::size_t count = 0;
    const parts::Part &part = parts::all_parts(count)[GetParam()];
    const std::string name = gpasm_name(gpasm_parts(), part);
    ASSERT_NE(name, "");
    Folder folder;
    ASSERT_FALSE(folder.path().empty());
    // gpasm gives the generic 16C5X no memory map of its own (no last
    // address, ID locations at 16'8000, no configuration word): the table
    // gives it the map of the largest of them, the 16C57.
    const bool generic = std::string(part.name) == "16C5X";
    const unsigned last = part.program_words - 1;
    std::string source = " list p=" + name + "\n org 0\n movlw 0xAB\n org " + hex(last) + "\n movlw 0xCD\n";
    if (!generic) source += " __CONFIG 0xABC\n __IDLOCS 0x1234\n";
    source += " end\n";
    const Assembly run = assemble(folder, source);
    ASSERT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(run.console, "");
    const unsigned movlw = part.core == parts::Core::MIDRANGE ? 0x3000 : 0xC00;
    std::map<unsigned, unsigned> expected = {{0, movlw | 0xAB}, {last, movlw | 0xCD}};
    if (!generic) {
        expected[part.config_address] = 0xABC;
        ASSERT_EQ(part.id_count, 4u);
        for (unsigned n = 0; n < 4; ++n) expected[part.id_address + n] = n + 1;
    }
    EXPECT_EQ(run.words, expected);
}

// The data memory gpasm gives the part (__EEPROM_START to __EEPROM_END): the
// table's, and where gpasm has none, none. On the 12-bit core a DB there
// packs two bytes to a word of the HEX file; on the 14-bit core each byte
// is a word of its own (DE).
TEST_P(MemoryMap, DataMemoryAsGpasmGivesIt) {
    std::size_t count = 0;
    const parts::Part &part = parts::all_parts(count)[GetParam()];
    const std::string name = gpasm_name(gpasm_parts(), part);
    ASSERT_NE(name, "");
    Folder folder;
    ASSERT_FALSE(folder.path().empty());
    const Assembly range =
        assemble(folder, " list p=" + name + "\n org 0\n dw __EEPROM_START\n dw __EEPROM_END\n end\n");
    // gpasm's generic 16C5X has a memory map of no part (__EEPROM_START 0 to 16'FF):
    // the table gives it the 16C57's, which has no data memory
    if (std::string(part.name) == "16C5X") {
        EXPECT_EQ(part.data_memory, parts::NO_ADDRESS);
        return;
    }
    if (part.data_memory == parts::NO_ADDRESS) {
        EXPECT_NE(range.status, 0) << "gpasm gives " << part.name << " a data memory";
        return;
    }
    ASSERT_EQ(range.status, 0) << range.console;
    const unsigned mask = part.core == parts::Core::MIDRANGE ? 0x3FFF : 0xFFF;
    EXPECT_EQ(hex(range.words.at(0)), hex(part.data_memory & mask));
    EXPECT_EQ(hex(range.words.at(1)), hex((part.data_memory + part.data_bytes - 1) & mask));
    const std::string db = part.data_packed ? " db 0x12, 0x34, 0x56, 0x78\n" : " de 0x12, 0x34, 0x56, 0x78\n";
    const Assembly bytes = assemble(folder, " list p=" + name + "\n errorlevel -220\n org __EEPROM_START\n" + db + " end\n");
    ASSERT_EQ(bytes.status, 0) << bytes.console;
    const unsigned at = part.data_memory;
    const std::map<unsigned, unsigned> packed = {{at, 0x3412}, {at + 1, 0x7856}};
    const std::map<unsigned, unsigned> apart = {{at, 0x12}, {at + 1, 0x34}, {at + 2, 0x56}, {at + 3, 0x78}};
    EXPECT_EQ(bytes.words, part.data_packed ? packed : apart);
}

std::size_t part_count() {
    std::size_t count = 0;
    parts::all_parts(count);
    return count;
}

INSTANTIATE_TEST_SUITE_P(Parts, MemoryMap, testing::Range<std::size_t>(0, part_count()),
                         [](const testing::TestParamInfo<std::size_t> &info) {
                             std::size_t count = 0;
                             return std::string(parts::all_parts(count)[info.param].name);
                         });

// One word past program memory: gpasm warns (Warning 220) on that line. A
// part of each size of program memory of each core is enough.
TEST(PartsGpasm, ProgramWordsOfEachSize) {
    const std::set<std::string> known = gpasm_parts();
    Folder folder;
    ASSERT_FALSE(folder.path().empty());
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    std::set<std::pair<parts::Core, unsigned>> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        const parts::Part &part = table[i];
        if (std::string(part.name) == "16C5X") continue;  // no last address in gpasm (above)
        if (!sizes.emplace(part.core, part.program_words).second) continue;
        SCOPED_TRACE(part.name);
        const Assembly run = assemble(folder, " list p=" + gpasm_name(known, part) + "\n org " + hex(part.program_words) +
                                             "\n nop\n end\n");
        ASSERT_EQ(run.status, 0) << run.console;
        EXPECT_NE(run.console.find("t.asm:3:Warning[220]"), std::string::npos) << run.console;
    }
    EXPECT_EQ(sizes.size(), 11u);  // 6 sizes on the 12-bit core, 3 on the enhanced, 2 on the 14-bit
}

// MOVLB, the instruction of the enhanced core that selects a data bank:
// gpasm takes it on the enhanced parts only.
TEST(PartsGpasm, EnhancedCoreTakesMovlb) {
    const std::set<std::string> known = gpasm_parts();
    Folder folder;
    ASSERT_FALSE(folder.path().empty());
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    for (std::size_t i = 0; i < count; ++i) {
        const parts::Part &part = table[i];
        if (part.core == parts::Core::MIDRANGE) continue;
        if (part.data_banks < 4 && part.core == parts::Core::BASELINE) continue;  // a few are enough
        SCOPED_TRACE(part.name);
        const Assembly run = assemble(folder, " list p=" + gpasm_name(known, part) + "\n movlb 1\n end\n");
        if (part.core == parts::Core::ENHANCED) {
            EXPECT_EQ(run.status, 0) << run.console;
            EXPECT_EQ(run.words, (std::map<unsigned, unsigned>{{0, 0x011}}));
        } else {
            EXPECT_NE(run.status, 0) << run.console;
        }
    }
}

}  // namespace
