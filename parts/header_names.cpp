// The names of a part's include file, found in the table of parts: the
// registers by address, their bits by number, the write-only registers' bits,
// the configuration word and the ID locations, and the setting names.
#include "header_names.h"

#include <iterator>

#include "config_names.h"

namespace parts {

namespace {

void add_bits(std::vector<HeaderName> &names, const Register *rows, std::size_t count) {
    for (std::size_t r = 0; r < count; ++r)
        for (std::size_t b = 0; b < rows[r].bit_count; ++b) names.push_back({rows[r].bits[b].name, rows[r].bits[b].number});
}

const char *const ID_LOCATIONS[] = {"_IDLOC0", "_IDLOC1", "_IDLOC2", "_IDLOC3"};

}  // namespace

bool has_header_names(const Part &part) { return part.header != nullptr && part.core != Core::MIDRANGE; }

std::vector<HeaderName> header_names(const Part &part) {
    std::vector<HeaderName> names;
    if (!has_header_names(part)) return names;
    names.push_back({"W", 0});
    names.push_back({"F", 1});
    for (std::size_t r = 0; r < part.register_count; ++r) names.push_back({part.registers[r].name, part.registers[r].address});
    add_bits(names, part.registers, part.register_count);
    add_bits(names, part.write_only, part.write_only_count);
    names.push_back({"_CONFIG", part.config_address});
    for (unsigned n = 0; n < part.id_count && n < std::size(ID_LOCATIONS); ++n)
        names.push_back({ID_LOCATIONS[n], part.id_address + n});
    std::size_t count = 0;
    const ConfigName *settings = config_names(part, count);
    for (std::size_t i = 0; i < count; ++i) names.push_back({settings[i].name, settings[i].value});
    return names;
}

bool header_value(const Part &part, std::string_view name, unsigned &value) {
    for (const HeaderName &header : header_names(part))
        if (name == header.name) {
            value = header.value;
            return true;
        }
    return false;
}

}  // namespace parts
