// The table of doc/parts.md holds the table's memory maps: each part in one
// row, each figure its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "parts.h"
#include "doc_table.h"

namespace {

// Pads to at least three hex digits: 5 becomes 16'005, while 0x2007 keeps all four.
std::string address(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "16'%03X", value);
    return text;
}

const char *core_name(parts::Core core) {
    switch (core) {
    case parts::Core::BASELINE: return "12-bit";
    case parts::Core::ENHANCED: return "enhanced 12-bit";
    case parts::Core::MIDRANGE: return "14-bit";
    }
    return "";
}

// The columns of a part's row: core, program words, pages, reset vector,
// calibration word, configuration word, ID locations, data banks.
doc::Row columns_of(const parts::Part &part) {
    return {core_name(part.core),
            std::to_string(part.program_words),
            std::to_string(part.pages),
            address(part.reset_vector),
            part.calibration_word ? "yes" : "no",
            address(part.config_address),
            address(part.id_address) + "-" + address(part.id_address + part.id_count - 1),
            std::to_string(part.data_banks)};
}

TEST(PartsDoc, TableOfPartsHoldsTheMemoryMaps) {
    const auto rows = doc::table_after("parts.md", "# Parts");
    ASSERT_FALSE(rows.empty()) << "no table of parts in doc/parts.md";
    std::map<std::string, int> seen;
    for (const doc::Row &row : rows) {
        // One cell of part names and the eight of columns_of; stopping here keeps row[0] and
        // row.begin() + 1 below valid.
        ASSERT_EQ(row.size(), 9u) << row.at(0);
        std::istringstream names(row[0]);
        for (std::string name; std::getline(names, name, ',');) {
            // Drops the blanks after a comma, so "A, B" yields "A" and "B"; trailing blanks stay
            // and count as part of the name.
            name.erase(0, name.find_first_not_of(' '));
            SCOPED_TRACE(name);
            const parts::Part *part = parts::find_part(name);
            ASSERT_NE(part, nullptr) << "doc/parts.md names a part the table lacks";
            // find_part also accepts gpasm's lower-case names, so the exact spelling needs its own
            // check.
            EXPECT_EQ(name, part->name);
            ++seen[part->name];
            // Parts listed together share the row, so its figures must hold for each of them.
            EXPECT_EQ(doc::Row(row.begin() + 1, row.end()), columns_of(*part));
        }
    }
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    // operator[] gives 0 for a part no row named, and a part named twice has 2; both fail.
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(seen[table[i].name], 1) << table[i].name << " in the table of doc/parts.md";
}

}  // namespace
