// The names of the configuration settings held against gputils' include
// files: each part's names, values and settings (the groups of its "CONFIG
// Options" section) as its own header gives them; and the names chosen for a
// word, whose AND by the header's values is the word.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "config_names.h"
#include "parts.h"

namespace {

const std::string HEADERS = C5X_GPUTILS_HEADERS;

// "name = 0xFFB, setting 1" for each name of the header's CONFIG Options section;
// a blank line between two names starts the next setting.
std::vector<std::string> header_names(const std::string &path, std::map<std::string, unsigned> &values) {
    static const std::regex heading(R"(^;-+\s*CONFIG Options.*)");
    static const std::regex equ(R"(^\s*(_\w+)\s+EQU\s+H'([0-9A-Fa-f]+)'.*)");
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    bool on = false, blank = false;
    unsigned setting = 0;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!on) {
            on = std::regex_match(line, heading);
            continue;
        }
        if (line.rfind(";-----", 0) == 0) break;
        if (std::regex_match(line, m, equ)) {
            if (blank && !lines.empty()) ++setting;
            blank = false;
            const unsigned value = static_cast<unsigned>(std::stoul(m[2], nullptr, 16));
            values[m[1]] = value;
            std::ostringstream text;
            text << m[1] << " = 0x" << std::hex << std::uppercase << value << ", setting " << std::dec << setting;
            lines.push_back(text.str());
        } else if (line.find_first_not_of(" \t") == std::string::npos) {
            blank = true;
        }
    }
    return lines;
}

std::vector<std::string> table_names(const parts::Part &part) {
    std::size_t count = 0;
    const parts::ConfigName *names = parts::config_names(part, count);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::ostringstream text;
        text << names[i].name << " = 0x" << std::hex << std::uppercase << names[i].value << ", setting " << std::dec
             << names[i].setting;
        lines.push_back(text.str());
    }
    return lines;
}

template <typename Visit>
void for_each_part_with_header(Visit visit) {
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].core != parts::Core::MIDRANGE && table[i].header != nullptr) visit(table[i]);
}

TEST(PartsConfigNames, EveryPartHasItsHeadersNamesInItsOrder) {
    int parts_seen = 0;
    for_each_part_with_header([&](const parts::Part &part) {
        std::map<std::string, unsigned> values;
        const std::vector<std::string> header = header_names(HEADERS + "/" + part.header, values);
        ASSERT_FALSE(header.empty()) << part.header << " has no CONFIG Options";
        EXPECT_EQ(table_names(part), header) << "the configuration names of the " << part.name;
        ++parts_seen;
    });
    EXPECT_GT(parts_seen, 50);
}

// For every word of every part: where names are chosen, the AND of their
// header values is the word, and each setting is named once.
TEST(PartsConfigNames, TheNamesOfAWordMakeItExactly) {
    for_each_part_with_header([](const parts::Part &part) {
        std::map<std::string, unsigned> values;
        header_names(HEADERS + "/" + part.header, values);
        int named = 0;
        for (unsigned word = 0; word <= 0xFFF; ++word) {
            const std::string text = parts::config_expression(part, word);
            if (text.empty()) continue;
            ++named;
            unsigned made = 0xFFF;
            std::istringstream in(text);
            std::string name, op;
            while (in >> name) {
                ASSERT_EQ(values.count(name), 1u) << name << " is no name of " << part.header;
                made &= values[name];
                in >> op;
            }
            ASSERT_EQ(made, word) << part.name << ": " << text;
        }
        EXPECT_GT(named, 1) << part.name << ": no word is named";
    });
}

TEST(PartsConfigNames, NamesOfWordsAsTheHeaderGivesThem) {
    struct Case {
        const char *part;
        unsigned word;
        const char *names;
    };
    static const Case CASES[] = {
        {"12F508", 0xFEA, "_OSC_IntRC & _WDT_OFF & _CP_OFF & _MCLRE_OFF"},
        {"12F508", 0xFFF, "_OSC_ExtRC & _WDT_ON & _CP_OFF & _MCLRE_ON"},
        {"10F200", 0xFEB, "_OSC_IntRC & _WDTE_OFF & _CP_OFF & _MCLRE_OFF"},
        // a setting written twice under other names (_IOFSCS_) is named once
        {"10F222", 0xFFE, "_IOSCFS_4MHZ & _MCPU_OFF & _WDTE_ON & _CP_OFF & _MCLRE_ON"},
        {"16C56A", 0x007, "_OSC_RC & _WDT_ON & _CP_ON"},
        {"16F57", 0xFF9, "_OSC_XT & _WDT_OFF & _CP_OFF"},
        // bits that no setting covers, or a setting's bits that no name gives: the number
        {"12F508", 0x7EA, ""},
        {"16C56A", 0x807, ""},
    };
    for (const Case &c : CASES) {
        const parts::Part *part = parts::find_part(c.part);
        ASSERT_NE(part, nullptr) << c.part;
        EXPECT_EQ(parts::config_expression(*part, c.word), c.names) << c.part << " " << std::hex << c.word;
    }
}

TEST(PartsConfigNames, APartWithoutAHeaderHasNoNames) {
    const parts::Part *part = parts::find_part("16C52");
    ASSERT_NE(part, nullptr);
    std::size_t count = 1;
    EXPECT_EQ(parts::config_names(*part, count), nullptr);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(parts::config_expression(*part, 0xFFF), "");
}

}  // namespace
