// The table of parts held against gputils' include files, in both
// directions: every register and address, every bit and number under its
// register, __MAXRAM, the ID locations and the configuration word that the
// part's own header gives. A part without a header of its own (16C52, 16C54B,
// 16CR54B, the generic 16C5X) is held against its section of p16c5x.inc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "header_facts.h"
#include "header_names.h"
#include "parts.h"

namespace {

const std::string HEADERS = C5X_GPUTILS_HEADERS;

std::string hex(unsigned value) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << value;
    return out.str();
}

// Every fact as a line: "STATUS at 0x3", "STATUS.PA0 = 5", "OPTION_REG (OPTION/TRIS)".
using Lines = std::set<std::string>;

void add_bits(Lines &lines, const std::string &reg, const std::set<std::pair<std::string, unsigned>> &bits) {
    for (const auto &[name, number] : bits) lines.insert(reg + "." + name + " = " + std::to_string(number));
}

Lines header_lines(const header_facts::Facts &facts) {
    Lines lines;
    std::set<std::string> files;
    for (const auto &[name, address] : facts.registers) {
        lines.insert(name + " at " + hex(address));
        files.insert(name);
    }
    for (const auto &[reg, bits] : facts.bits) {
        if (!files.count(reg)) lines.insert(reg + " (OPTION/TRIS)");
        add_bits(lines, reg, bits);
    }
    return lines;
}

std::set<std::pair<std::string, unsigned>> bits_of(const parts::Register &reg) {
    std::set<std::pair<std::string, unsigned>> bits;
    for (std::size_t i = 0; i < reg.bit_count; ++i) bits.emplace(reg.bits[i].name, reg.bits[i].number);
    return bits;
}

Lines table_lines(const parts::Part &part) {
    Lines lines;
    for (std::size_t i = 0; i < part.register_count; ++i) {
        const parts::Register &reg = part.registers[i];
        lines.insert(std::string(reg.name) + " at " + hex(reg.address));
        add_bits(lines, reg.name, bits_of(reg));
    }
    for (std::size_t i = 0; i < part.write_only_count; ++i) {
        const parts::Register &reg = part.write_only[i];
        lines.insert(std::string(reg.name) + " (OPTION/TRIS)");
        add_bits(lines, reg.name, bits_of(reg));
    }
    return lines;
}

// The lines of a that b lacks, one to a line.
std::string missing(const Lines &a, const Lines &b) {
    std::string text;
    for (const std::string &line : a)
        if (!b.count(line)) text += "  " + line + "\n";
    return text;
}

TEST(PartsHeaders, HeaderDirectoryIsThere) {
    ASSERT_TRUE(std::filesystem::is_directory(HEADERS)) << HEADERS << " is missing: install gputils";
}

// Each part with its own header: the table and the header name the same
// registers at the same addresses, with the same bits.
TEST(PartsHeaders, EveryPartMatchesItsOwnHeader) {
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    int checked = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const parts::Part &part = table[i];
        if (part.header == nullptr) continue;
        SCOPED_TRACE(part.name);
        const header_facts::Facts facts = header_facts::read(HEADERS + "/" + part.header, part.name);
        ASSERT_TRUE(facts.read) << HEADERS << "/" << part.header << " cannot be read";
        ASSERT_FALSE(facts.registers.empty());
        const Lines header = header_lines(facts), ours = table_lines(part);
        EXPECT_EQ(missing(header, ours), "") << "in " << part.header << " but not in the table";
        EXPECT_EQ(missing(ours, header), "") << "in the table but not in " << part.header;
        ASSERT_TRUE(facts.max_ram.has_value());
        EXPECT_EQ(hex(part.max_ram), hex(*facts.max_ram)) << "__MAXRAM";
        if (!facts.id_locations.empty()) {
            EXPECT_EQ(part.id_count, facts.id_locations.size());
            for (std::size_t n = 0; n < facts.id_locations.size(); ++n)
                EXPECT_EQ(hex(part.id_address + static_cast<unsigned>(n)), hex(facts.id_locations[n])) << "_IDLOC" << n;
        }
        if (facts.config) {
            EXPECT_EQ(hex(part.config_address), hex(*facts.config)) << "_CONFIG";
        }
        // A part whose header names an interrupt control register (INTCON)
        // jumps to the interrupt vector 16'004 on an interrupt.
        bool intcon = false;
        for (const auto &reg : facts.registers) intcon = intcon || reg.first == "INTCON";
        if (intcon) {
            EXPECT_EQ(hex(part.interrupt_vector), "0x4") << "INTCON: the interrupt vector";
        }
        // The first row of an address names it: the header's first name there.
        for (const auto &[name, address] : facts.registers) {
            const parts::Register *first = parts::register_at(part, address);
            ASSERT_NE(first, nullptr) << name;
            for (const auto &[other, other_address] : facts.registers) {
                if (other_address != address) continue;
                EXPECT_EQ(std::string(first->name), other) << "the first name of " << hex(address);
                break;
            }
        }
        ++checked;
    }
    EXPECT_EQ(checked, 62);
}

// The parts that share p16c5x.inc: each register it gives them is theirs at
// its address, __MAXRAM where their section gives it, and each bit of their
// STATUS and OPTION_REG is one the header gives under that number.
TEST(PartsHeaders, PartsOfTheGenericHeaderMatchIt) {
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    std::set<std::string> generic;
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].header == nullptr) generic.insert(table[i].name);
    EXPECT_EQ(generic, (std::set<std::string>{"16C52", "16C54B", "16CR54B", "16C5X"}));
    for (const std::string &name : generic) {
        SCOPED_TRACE(name);
        const parts::Part *part = parts::find_part(name);
        ASSERT_NE(part, nullptr);
        const header_facts::Facts facts = header_facts::read(HEADERS + "/p16c5x.inc", name);
        ASSERT_TRUE(facts.read) << HEADERS << "/p16c5x.inc cannot be read";
        ASSERT_GE(facts.registers.size(), 7u);
        for (const auto &[reg, address] : facts.registers) {
            const parts::Register *ours = parts::find_register(*part, reg);
            ASSERT_NE(ours, nullptr) << reg;
            EXPECT_EQ(hex(ours->address), hex(address)) << reg;
        }
        if (name != "16C5X") {
            ASSERT_TRUE(facts.max_ram.has_value());
            EXPECT_EQ(hex(part->max_ram), hex(*facts.max_ram));
        }
        const parts::Register *status = parts::find_register(*part, "STATUS");
        const parts::Register *option = parts::find_write_only(*part, "OPTION_REG");
        ASSERT_NE(status, nullptr);
        ASSERT_NE(option, nullptr);
        for (const auto &bit : bits_of(*status)) EXPECT_EQ(facts.bits.at("STATUS").count(bit), 1u) << bit.first;
        for (const auto &bit : bits_of(*option)) EXPECT_EQ(facts.bits.at("OPTION").count(bit), 1u) << bit.first;
    }
}

// Every name that a 12-bit part's own header defines, wherever it stands in
// the file (registers, bits, _CONFIG, _IDLOCn, the settings), is a header name
// of the part with the header's value; spelt in other letters it is none.
TEST(PartsHeaders, EveryNameOfTheHeaderHasItsValue) {
    static const std::regex equ(R"(^\s*(\w+)\s+EQU\s+H'([0-9A-Fa-f]+)'.*)", std::regex::icase);
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    int parts_checked = 0, names = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const parts::Part &part = table[i];
        unsigned value = 0;
        if (part.header == nullptr || part.core == parts::Core::MIDRANGE) {
            EXPECT_FALSE(parts::header_value(part, "STATUS", value)) << part.name;
            continue;
        }
        SCOPED_TRACE(part.name);
        std::ifstream in(HEADERS + "/" + part.header);
        ASSERT_TRUE(in) << part.header;
        std::string line;
        std::smatch m;
        std::map<std::string, unsigned> header;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!std::regex_match(line, m, equ)) continue;
            const std::string name = m[1];
            header[name] = static_cast<unsigned>(std::stoul(m[2], nullptr, 16));
            ASSERT_TRUE(parts::header_value(part, name, value)) << name;
            EXPECT_EQ(hex(value), hex(static_cast<unsigned>(std::stoul(m[2], nullptr, 16)))) << name;
            std::string lower = name;
            for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower != name) {
                EXPECT_FALSE(parts::header_value(part, lower, value)) << lower;
            }
            ++names;
        }
        for (const parts::HeaderName &name : parts::header_names(part)) {
            ASSERT_TRUE(header.count(name.name)) << name.name << " is no name of " << part.header;
            EXPECT_EQ(hex(header.at(name.name)), hex(name.value)) << name.name;
        }
        EXPECT_FALSE(parts::header_value(part, "V_07", value));
        EXPECT_FALSE(parts::header_value(part, "_IDLOC9", value));
        ++parts_checked;
    }
    EXPECT_EQ(parts_checked, 56);
    EXPECT_GT(names, 56 * 40);
}

// A source for a part without a header defines the table's names itself: they
// are its names (W, F, registers, bits), but no configuration or ID names.
TEST(PartsHeaders, APartWithoutAHeaderHasTheTablesNames) {
    const parts::Part *part = parts::find_part("16C52");
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->header, nullptr);
    unsigned value = 99;
    EXPECT_FALSE(parts::header_value(*part, "STATUS", value));
    ASSERT_TRUE(parts::source_value(*part, "STATUS", value));
    EXPECT_EQ(value, 3u);
    ASSERT_TRUE(parts::source_value(*part, "Z", value));
    EXPECT_EQ(value, 2u);
    ASSERT_TRUE(parts::source_value(*part, "F", value));
    EXPECT_EQ(value, 1u);
    EXPECT_FALSE(parts::source_value(*part, "status", value));
    EXPECT_FALSE(parts::source_value(*part, "_CONFIG", value));
    EXPECT_FALSE(parts::source_value(*part, "_IDLOC0", value));
    const parts::Part *with_header = parts::find_part("12F508");
    ASSERT_NE(with_header, nullptr);
    ASSERT_TRUE(parts::source_value(*with_header, "_CP_OFF", value));
    EXPECT_EQ(value, 0xFFFu);
}

}  // namespace
