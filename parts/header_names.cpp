// The names of a part's include file, found in the table of parts: the
// registers by address, their bits by number, the write-only registers' bits,
// the configuration word and the ID locations, and the setting names.
#include "header_names.h"

#include <iterator>

#include "config_names.h"

namespace parts {

namespace {

const char *const ID_LOCATIONS[] = {"_IDLOC0", "_IDLOC1", "_IDLOC2", "_IDLOC3"};

// Every name of the part's header with its value, handed to visit until it
// returns true; whether it did. A part without a header: the table's W, F,
// registers and bits alone.
template <typename Visit>
bool visit_names(const Part &part, Visit visit) {
    if (visit(HeaderName{"W", 0}) || visit(HeaderName{"F", 1})) return true;
    for (std::size_t r = 0; r < part.register_count; ++r)
        if (visit(HeaderName{part.registers[r].name, part.registers[r].address})) return true;
    const Register *sets[] = {part.registers, part.write_only};
    const std::size_t counts[] = {part.register_count, part.write_only_count};
    for (int s = 0; s < 2; ++s)
        for (std::size_t r = 0; r < counts[s]; ++r)
            for (std::size_t b = 0; b < sets[s][r].bit_count; ++b)
                if (visit(HeaderName{sets[s][r].bits[b].name, sets[s][r].bits[b].number})) return true;
    if (part.header == nullptr) return false;
    if (visit(HeaderName{"_CONFIG", part.config_address})) return true;
    for (unsigned n = 0; n < part.id_count && n < std::size(ID_LOCATIONS); ++n)
        if (visit(HeaderName{ID_LOCATIONS[n], part.id_address + n})) return true;
    std::size_t count = 0;
    const ConfigName *settings = config_names(part, count);
    for (std::size_t i = 0; i < count; ++i)
        if (visit(HeaderName{settings[i].name, settings[i].value})) return true;
    return false;
}

}  // namespace

bool has_header_names(const Part &part) { return part.header != nullptr && part.core != Core::MIDRANGE; }

std::vector<HeaderName> header_names(const Part &part) {
    std::vector<HeaderName> names;
    if (!has_header_names(part)) return names;
    visit_names(part, [&names](const HeaderName &name) {
        names.push_back(name);
        return false;
    });
    return names;
}

bool header_value(const Part &part, std::string_view name, unsigned &value) {
    return has_header_names(part) && source_value(part, name, value);
}

bool source_value(const Part &part, std::string_view name, unsigned &value) {
    return visit_names(part, [&](const HeaderName &header) {
        if (name != header.name) return false;
        value = header.value;
        return true;
    });
}

}  // namespace parts
