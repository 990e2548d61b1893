// Looking up the table of parts: a part by its name or its include file, a
// register by its name or address, a bit by its name or number. Every name
// of the table is in upper case, so a name asked for is upper-cased once and
// then compared as it is.
#include "parts.h"

#include <string>

#include "names.h"
#include "word_index.h"

namespace parts {

namespace {

// Longer than any name of the table: a longer name is none of them.
constexpr std::size_t LONGEST_NAME = 32;

const Part *part_named(std::string_view upper) {
    static std::size_t count = 0;
    static const Part *const table = all_parts(count);
    static const platform::WordIndex index(count, [](std::size_t i) { return std::string_view(table[i].name); });
    const int row = index.find(upper);
    return row == platform::WordIndex::NONE ? nullptr : &table[row];
}

bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

const Register *register_named(const Register *rows, std::size_t count, std::string_view name) {
    if (name.size() > LONGEST_NAME) return nullptr;
    const std::string upper = platform::upper_cased(std::string(name));
    for (std::size_t i = 0; i < count; ++i)
        if (upper == rows[i].name) return &rows[i];
    return nullptr;
}

}  // namespace

const Part *find_part(std::string_view name) {
    if (name.size() > LONGEST_NAME) return nullptr;
    const std::string upper = platform::upper_cased(std::string(name));
    const std::string_view typed = upper;
    if (const Part *part = part_named(typed)) return part;
    if (starts_with(typed, "PIC")) return part_named(typed.substr(3));
    if (starts_with(typed, "P")) return part_named(typed.substr(1));
    return nullptr;
}

const Part *part_of_header(std::string_view file_name) {
    const std::size_t slash = file_name.find_last_of("/\\");
    if (slash != std::string_view::npos) file_name.remove_prefix(slash + 1);
    const std::string wanted(file_name);
    std::size_t count = 0;
    const Part *table = all_parts(count);
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].header != nullptr && platform::same_letters(wanted, table[i].header)) return &table[i];
    return nullptr;
}

const Register *find_register(const Part &part, std::string_view name) {
    return register_named(part.registers, part.register_count, name);
}

const Register *find_write_only(const Part &part, std::string_view name) {
    return register_named(part.write_only, part.write_only_count, name);
}

const Register *register_at(const Part &part, unsigned address) {
    for (std::size_t i = 0; i < part.register_count; ++i)
        if (part.registers[i].address == address) return &part.registers[i];
    return nullptr;
}

const Bit *find_bit(const Register &reg, std::string_view name) {
    if (name.size() > LONGEST_NAME) return nullptr;
    const std::string upper = platform::upper_cased(std::string(name));
    for (std::size_t i = 0; i < reg.bit_count; ++i)
        if (upper == reg.bits[i].name) return &reg.bits[i];
    return nullptr;
}

const Bit *bit_at(const Register &reg, unsigned number) {
    for (std::size_t i = 0; i < reg.bit_count; ++i)
        if (reg.bits[i].number == number) return &reg.bits[i];
    return nullptr;
}

}  // namespace parts
