// The facts of a gputils include file (pXXXX.inc), read by the tests to hold
// the table of parts against: its registers and their addresses, the bits
// under each "----- NAME Bits -----" heading, __MAXRAM, the _IDLOCn addresses
// and _CONFIG. In a header that serves several parts (p16c5x.inc), the
// "IFDEF __<part>" sections of the other parts are passed over.
#pragma once

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace header_facts {

struct Facts {
    bool read = false;
    std::vector<std::pair<std::string, unsigned>> registers;        // in the file's order
    std::map<std::string, std::set<std::pair<std::string, unsigned>>> bits;  // by the heading's register
    std::optional<unsigned> max_ram;
    std::vector<unsigned> id_locations;  // _IDLOC0, _IDLOC1 ...
    std::optional<unsigned> config;      // _CONFIG
};

inline std::string upper(std::string s) {
    for (char &c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// part: the part's name as the table writes it ("16C52"), for the IFDEF
// sections of a shared header.
inline Facts read(const std::string &path, const std::string &part) {
    static const std::regex register_heading(R"(^\s*;-*\s*Register Files.*)");
    static const std::regex bits_heading(R"(^;-+\s*(\w+) Bits\b.*)");
    static const std::regex other_heading(R"(^;-+\s*(CONFIG|IDLOC|DEVID)\b.*)");
    static const std::regex rule(R"(^;={5,}.*)");
    static const std::regex ifdef(R"(^\s*IFDEF\s+__(\w+).*)", std::regex::icase);
    static const std::regex endif(R"(^\s*ENDIF\b.*)", std::regex::icase);
    static const std::regex maxram(R"(^\s*__MAXRAM\s+H'([0-9A-Fa-f]+)'.*)", std::regex::icase);
    static const std::regex equ(R"(^(\w+)\s+EQU\s+H'([0-9A-Fa-f]+)'.*)", std::regex::icase);
    static const std::regex id_location(R"(_IDLOC(\d+))");

    Facts facts;
    std::ifstream in(path);
    if (!in) return facts;
    facts.read = true;
    enum { NONE, REGISTERS, BITS } mode = NONE;
    std::string heading;
    bool skipping = false;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (skipping) {
            if (std::regex_match(line, endif)) skipping = false;
            continue;
        }
        if (std::regex_match(line, m, ifdef)) {
            if (upper(m[1]) != upper(part)) skipping = true;
            continue;
        }
        if (std::regex_match(line, register_heading)) {
            mode = REGISTERS;
        } else if (std::regex_match(line, m, bits_heading)) {
            mode = BITS;
            heading = m[1];
            facts.bits[heading];
        } else if (std::regex_match(line, other_heading) || std::regex_match(line, rule)) {
            mode = NONE;
        } else if (std::regex_match(line, m, maxram)) {
            facts.max_ram = static_cast<unsigned>(std::stoul(m[1], nullptr, 16));
        } else if (std::regex_match(line, m, equ)) {
            const std::string name = m[1];
            const unsigned value = static_cast<unsigned>(std::stoul(m[2], nullptr, 16));
            std::smatch id;
            if (std::regex_match(name, id, id_location)) {
                const std::size_t n = std::stoul(id[1]);
                if (facts.id_locations.size() <= n) facts.id_locations.resize(n + 1);
                facts.id_locations[n] = value;
            } else if (name == "_CONFIG") {
                facts.config = value;
            } else if (name == "W" || name == "F") {
                // the destination bit of the instructions, no register
            } else if (mode == REGISTERS) {
                facts.registers.emplace_back(name, value);
            } else if (mode == BITS) {
                facts.bits[heading].emplace(name, value);
            }
        }
    }
    return facts;
}

}  // namespace header_facts
