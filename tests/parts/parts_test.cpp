// The lookups of the table of parts, and the rules every row keeps.
#include <gtest/gtest.h>

#include <string>

#include "parts.h"

namespace {

using parts::Core;

// The cases pin three rules: letter case does not matter, one prefix "P" or "PIC" may stand before
// the name, and the rest must be a table name in full. So "pic12f508" and "P12F508" both give the
// row 12F508, and "pmcv08a" gives MCV08A.
TEST(PartsLookup, FindPartTakesTheNamesMicrochipWrites) {
    struct Case {
        const char *typed;
        const char *part;  // nullptr: none
    };
    // The cases without a part mark the limits: a prefix with nothing behind it, a trailing blank,
    // a name cut short ("12F50"), a doubled prefix, a file name, and well-formed names that have
    // no row (16C54D, 16F877A).
    static const Case cases[] = {
        {"12F508", "12F508"},       {"PIC12F508", "12F508"},  {"p12f508", "12F508"},   {"P12F508", "12F508"},
        {"pic12f508", "12F508"},    {"10f200", "10F200"},     {"16C56A", "16C56A"},    {"16c5x", "16C5X"},
        {"PIC16F84A", "16F84A"},    {"16f84", "16F84"},       {"p16c711", "16C711"},   {"rf509af", "RF509AF"},
        {"mcv08a", "MCV08A"},       {"pmcv08a", "MCV08A"},    {"12F529T39A", "12F529T39A"},
        {"", nullptr},              {"PIC", nullptr},         {"P", nullptr},          {"12F508 ", nullptr},
        {"12F50", nullptr},         {"16C54D", nullptr},      {"PP12F508", nullptr},   {"16F877A", nullptr},
        {"p12f508.inc", nullptr},
    };
    for (const Case &c : cases) {
        const parts::Part *part = parts::find_part(c.typed);
        if (c.part == nullptr) {
            EXPECT_EQ(part, nullptr) << c.typed;
        } else {
            // ASSERT, not EXPECT: it leaves the test here, before the next line reads the name
            // through a null pointer.
            ASSERT_NE(part, nullptr) << c.typed;
            EXPECT_STREQ(part->name, c.part) << c.typed;
        }
    }
    // A long run of the prefix letter is still no name, whatever number of them a lookup takes
    // off.
    EXPECT_EQ(parts::find_part(std::string(100, 'P')), nullptr);
}

// A folder before the file name is passed over, with "/" as well as "\", and letter case does not
// matter. The rest must be the file name in full: "p12f508" lacks the extension and "12f508.inc"
// the leading p. The p is no fixed rule, though, as rf509ag.inc shows.
TEST(PartsLookup, PartOfHeaderTakesAPartsOwnIncludeFile) {
    struct Case {
        const char *file;
        const char *part;
    };
    // Headers that serve several parts name no single part, so p16c5x.inc and p16f5x.inc give
    // nullptr. So does p16c52.inc: the part 16C52 exists, but its row has no header of its own.
    static const Case cases[] = {
        {"p12f508.inc", "12F508"},   {"P12F508.INC", "12F508"},     {"P10F200.inc", "10F200"},
        {"p16f84a.inc", "16F84A"},   {"inc/p16f526.inc", "16F526"}, {"C:\\MPLAB\\P16C57.INC", "16C57"},
        {"rf509ag.inc", "RF509AG"},  {"pmcv28a.inc", "MCV28A"},     {"p16c5x.inc", nullptr},
        {"p16f5x.inc", nullptr},     {"P16C5X.INC", nullptr},       {"p16c52.inc", nullptr},
        {"p12f508", nullptr},        {"12f508.inc", nullptr},       {"p16f877a.inc", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        const parts::Part *part = parts::part_of_header(c.file);
        if (c.part == nullptr) {
            EXPECT_EQ(part, nullptr) << c.file;
        } else {
            ASSERT_NE(part, nullptr) << c.file;
            EXPECT_STREQ(part->name, c.part) << c.file;
        }
    }
}

TEST(PartsLookup, RegistersAndBitsByNameAndAddress) {
    const parts::Part &f526 = *parts::find_part("16F526");
    struct Case {
        const char *name;
        unsigned address;
    };
    // Addresses count through all banks of 32 registers: EECON at 0x21 is register 1 of bank 1.
    // The mixed spellings "adres" and "EEData" show that letter case is ignored here too.
    static const Case registers[] = {{"ADCON0", 0x09}, {"adres", 0x0A}, {"EECON", 0x21}, {"EEData", 0x25},
                                     {"EEADR", 0x26},  {"OSCCAL", 0x05}, {"PORTB", 0x06}, {"CM1CON0", 0x08}};
    for (const Case &c : registers) {
        const parts::Register *reg = parts::find_register(f526, c.name);
        ASSERT_NE(reg, nullptr) << c.name;
        EXPECT_EQ(reg->address, c.address) << c.name;
    }
    // GPIO and INTCON are registers of other parts. A lookup must answer for the given part alone,
    // or a source could use a register its chip does not have.
    EXPECT_EQ(parts::find_register(f526, "GPIO"), nullptr);
    EXPECT_EQ(parts::find_register(f526, "INTCON"), nullptr);
    EXPECT_EQ(parts::find_register(f526, "OPTION_REG"), nullptr);  // no file address
    EXPECT_EQ(parts::find_register(f526, ""), nullptr);
    // Registers without a file address stand in a list of their own, with NO_ADDRESS in place of
    // an address. The two lookups do not overlap: find_register misses OPTION_REG, and
    // find_write_only misses STATUS.
    const parts::Register *option = parts::find_write_only(f526, "option_reg");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->address, parts::NO_ADDRESS);
    ASSERT_NE(parts::find_bit(*option, "NOT_RBWU"), nullptr);
    EXPECT_EQ(parts::find_bit(*option, "NOT_RBWU")->number, 7u);
    EXPECT_EQ(parts::find_write_only(f526, "STATUS"), nullptr);

    const parts::Register *status = parts::register_at(f526, 3);
    ASSERT_NE(status, nullptr);
    EXPECT_STREQ(status->name, "STATUS");
    EXPECT_EQ(parts::find_bit(*status, "cwuf")->number, 6u);
    // The 16F526 has two program pages, which one select bit tells apart, so its STATUS has no
    // PA1.
    EXPECT_EQ(parts::find_bit(*status, "PA1"), nullptr);
    EXPECT_STREQ(parts::bit_at(*status, 7)->name, "RBWUF");
    EXPECT_EQ(parts::register_at(f526, 0x0D), nullptr);
    // The write-only rows carry this very value as their address, yet none may come back:
    // register_at answers for file registers only.
    EXPECT_EQ(parts::register_at(f526, parts::NO_ADDRESS), nullptr);

    // Two names at one address: the first is the address's name.
    const parts::Part &f519 = *parts::find_part("12F519");
    EXPECT_STREQ(parts::register_at(f519, 6)->name, "GPIO");
    // The second name of a shared address is still found by name, although register_at never gives
    // it.
    EXPECT_EQ(parts::find_register(f519, "PORTB")->address, 6u);
    const parts::Register &adcon0 = *parts::find_register(f526, "ADCON0");
    // Bits share numbers as registers share addresses: GO_NOT_DONE and NOT_DONE are both bit 1 of
    // ADCON0. By number the lookup gives the one name, by name it finds either.
    EXPECT_STREQ(parts::bit_at(adcon0, 1)->name, "GO_NOT_DONE");
    EXPECT_EQ(parts::find_bit(adcon0, "NOT_DONE")->number, 1u);
    // A bit number without a name gives nullptr, not the nearest named bit.
    EXPECT_EQ(parts::bit_at(*parts::find_register(f526, "EECON"), 5), nullptr);

    // The same name, another address on another part.
    EXPECT_EQ(parts::find_register(*parts::find_part("10F220"), "ADCON0")->address, 0x07u);
    EXPECT_EQ(parts::find_register(*parts::find_part("12F510"), "ADCON0")->address, 0x08u);
    EXPECT_EQ(parts::find_register(*parts::find_part("16F527"), "ADCON0")->address, 0x09u);
    EXPECT_EQ(parts::find_register(*parts::find_part("16C71"), "ADCON0")->address, 0x08u);
    // In a mid-range part a bank holds 128 registers, so 0x86 is register 6 of bank 1.
    EXPECT_EQ(parts::find_register(*parts::find_part("16F84"), "TRISB")->address, 0x86u);
    // The std::string on one side makes this a comparison of the text; two plain char pointers
    // would be compared by address.
    EXPECT_EQ(parts::register_at(*parts::find_part("10F200"), 5)->name, std::string("OSCCAL"));
    EXPECT_EQ(parts::register_at(*parts::find_part("16F54"), 5)->name, std::string("PORTA"));
}

// The memory map of each kind of part, as its data sheet gives it.
TEST(PartsTable, MemoryMaps) {
    // The fields follow the order of the columns below. words counts program words, reset is the
    // address where the part starts, ids is the address of the first of four ID words, and max_ram
    // is the highest data address.
    struct Case {
        const char *name;
        Core core;
        unsigned words, pages, reset;
        bool calibration;
        unsigned config, ids, banks, max_ram;
    };
    // Worked for the 12F509: 1024 words in pages of 512 make 2 pages, the last word 0x3FF is the
    // reset vector, the IDs follow at 0x400, and 2 banks of 32 registers end at 0x3F. In the
    // 12F519, of the same size, the IDs start 0x40 words further on, at 0x440.
    static const Case cases[] = {
        // name          core            words pages reset  cal    config  IDs     banks ram
        {"10F200",      Core::BASELINE, 256,  1,    0x0FF, true,  0xFFF,  0x100,  1,    0x1F},
        {"10F222",      Core::BASELINE, 512,  1,    0x1FF, true,  0xFFF,  0x200,  1,    0x1F},
        {"12F508",      Core::BASELINE, 512,  1,    0x1FF, true,  0xFFF,  0x200,  1,    0x1F},
        {"12F509",      Core::BASELINE, 1024, 2,    0x3FF, true,  0xFFF,  0x400,  2,    0x3F},
        {"12F519",      Core::BASELINE, 1024, 2,    0x3FF, true,  0xFFF,  0x440,  2,    0x3F},
        {"12F529T39A",  Core::ENHANCED, 1536, 3,    0x5FF, true,  0xFFF,  0x640,  8,    0xFF},
        {"16C52",       Core::BASELINE, 384,  1,    0x17F, false, 0xFFF,  0x180,  1,    0x1F},
        {"16C54",       Core::BASELINE, 512,  1,    0x1FF, false, 0xFFF,  0x200,  1,    0x1F},
        {"16C56A",      Core::BASELINE, 1024, 2,    0x3FF, false, 0xFFF,  0x400,  1,    0x1F},
        {"16C57",       Core::BASELINE, 2048, 4,    0x7FF, false, 0xFFF,  0x800,  4,    0x7F},
        {"16C5X",       Core::BASELINE, 2048, 4,    0x7FF, false, 0xFFF,  0x800,  4,    0x7F},
        {"16F505",      Core::BASELINE, 1024, 2,    0x3FF, true,  0xFFF,  0x400,  4,    0x7F},
        {"16F526",      Core::BASELINE, 1024, 2,    0x3FF, true,  0xFFF,  0x440,  4,    0x7F},
        {"16F527",      Core::ENHANCED, 1024, 2,    0x3FF, true,  0xFFF,  0x440,  4,    0x7F},
        {"16F570",      Core::ENHANCED, 2048, 4,    0x7FF, true,  0xFFF,  0x840,  8,    0xFF},
        {"16F59",       Core::BASELINE, 2048, 4,    0x7FF, false, 0xFFF,  0x800,  8,    0xFF},
        {"16C71",       Core::MIDRANGE, 1024, 1,    0x000, false, 0x2007, 0x2000, 2,    0xAF},
        {"16C710",      Core::MIDRANGE, 512,  1,    0x000, false, 0x2007, 0x2000, 2,    0xAF},
        {"16F84A",      Core::MIDRANGE, 1024, 1,    0x000, false, 0x2007, 0x2000, 2,    0xCF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const parts::Part *part = parts::find_part(c.name);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->core, c.core);
        EXPECT_EQ(part->program_words, c.words);
        EXPECT_EQ(part->pages, c.pages);
        EXPECT_EQ(part->reset_vector, c.reset);
        EXPECT_EQ(part->calibration_word, c.calibration);
        EXPECT_EQ(part->config_address, c.config);
        EXPECT_EQ(part->id_address, c.ids);
        EXPECT_EQ(part->id_count, 4u);
        EXPECT_EQ(part->data_banks, c.banks);
        EXPECT_EQ(part->max_ram, c.max_ram);
    }
}

// What every row keeps: the rules of its core.
TEST(PartsTable, EveryRowKeepsTheRulesOfItsCore) {
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    // The 66 rows are the 62 with a header of their own and the 4 without one that header_test.cpp
    // counts. A new part changes this number and the matching one there.
    ASSERT_EQ(count, 66u);
    for (std::size_t i = 0; i < count; ++i) {
        const parts::Part &part = table[i];
        SCOPED_TRACE(part.name);
        // The comparison is of addresses, not names: one name leads to one row, so of two rows
        // with the same name at least one fails here.
        EXPECT_EQ(parts::find_part(part.name), &part);  // one row per name
        if (part.header != nullptr) {
            // The way back from the header must lead to the same row, so no two parts can claim
            // one header.
            EXPECT_EQ(parts::part_of_header(part.header), &part);
        }
        // Baseline and enhanced parts share the 12-bit rules below; mid-range parts follow their
        // own.
        const bool twelve_bit = part.core != Core::MIDRANGE;
        EXPECT_EQ(part.page_words, twelve_bit ? 512u : 2048u);
        // A part smaller than one page still has a page: for the 16C52, 384 / 512 would give 0.
        // The 12F529T39A has 1536 / 512 = 3.
        EXPECT_EQ(part.pages, part.program_words > part.page_words ? part.program_words / part.page_words : 1u);
        EXPECT_EQ(part.reset_vector, twelve_bit ? part.program_words - 1 : 0u);
        // the interrupt vector of the cores with interrupts (RETFIE)
        EXPECT_EQ(part.interrupt_vector, part.core == Core::BASELINE ? parts::NO_ADDRESS : 0x004u);
        // At or behind the end of program memory, not exactly at it: the 12F519 has 0x400 words
        // and its IDs at 0x440.
        EXPECT_GE(part.id_address, part.program_words);
        EXPECT_EQ(part.config_address, twelve_bit ? 0xFFFu : 0x2007u);
        // The factory calibration word is the OSCCAL register's.
        EXPECT_EQ(part.calibration_word, parts::find_register(part, "OSCCAL") != nullptr);
        // max_ram is the last address, hence the + 1: 0x7F gives 128 / 32 = 4 banks.
        EXPECT_EQ(part.data_banks, twelve_bit ? (part.max_ram + 1) / 32 : 2u);
        // The 12-bit parts have registers without a file address; in the mid-range parts such
        // registers have one, like TRISB at 0x86, so their list is empty.
        EXPECT_EQ(part.write_only_count == 0, !twelve_bit);
        ASSERT_NE(part.register_count, 0u);
        static const char *const first[] = {"INDF", "TMR0", "PCL", "STATUS", "FSR"};
        for (unsigned a = 0; a < 5; ++a) EXPECT_STREQ(part.registers[a].name, first[a]);
        for (std::size_t r = 0; r < part.register_count; ++r) {
            const parts::Register &reg = part.registers[r];
            if (r > 0) {
                // Equal addresses are allowed, since one register may have two names, as GPIO and
                // PORTB at 6 in the 12F519.
                EXPECT_LE(part.registers[r - 1].address, reg.address) << reg.name << ": rows go by address";
            }
            EXPECT_LE(reg.address, part.max_ram) << reg.name;
            // Again by address: a name given to two rows of one part leads to only one of them,
            // and the other fails.
            EXPECT_EQ(parts::find_register(part, reg.name), &reg) << "two rows of " << reg.name;
        }
        for (std::size_t r = 0; r < part.write_only_count; ++r)
            EXPECT_EQ(part.write_only[r].address, parts::NO_ADDRESS) << part.write_only[r].name;
    }
}

// Names are found letter case blind because every name of the table is in
// upper case; bits go by number, and no register has a bit name twice.
TEST(PartsTable, NamesAreUpperCaseAndBitsGoByNumber) {
    // Only small letters are refused, so digits and underscores pass; an empty name fails as well.
    auto upper = [](const char *name) {
        for (const char *c = name; *c; ++c)
            if (*c >= 'a' && *c <= 'z') return false;
        return *name != '\0';
    };
    // Holds for file registers and write-only ones alike, so both lists go through it below.
    auto check = [&](const parts::Register &reg) {
        EXPECT_TRUE(upper(reg.name)) << reg.name;
        for (std::size_t b = 0; b < reg.bit_count; ++b) {
            EXPECT_TRUE(upper(reg.bits[b].name)) << reg.name << "." << reg.bits[b].name;
            EXPECT_LE(reg.bits[b].number, 7u) << reg.name << "." << reg.bits[b].name;
            if (b > 0) {
                // Equal numbers are allowed for bits with two names, such as bit 1 of ADCON0 in
                // the 16F526.
                EXPECT_LE(reg.bits[b - 1].number, reg.bits[b].number) << reg.name << "." << reg.bits[b].name;
            }
            EXPECT_EQ(parts::find_bit(reg, reg.bits[b].name), &reg.bits[b]) << reg.name << "." << reg.bits[b].name;
        }
    };
    std::size_t count = 0;
    const parts::Part *table = parts::all_parts(count);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(upper(table[i].name)) << table[i].name;
        for (std::size_t r = 0; r < table[i].register_count; ++r) check(table[i].registers[r]);
        for (std::size_t r = 0; r < table[i].write_only_count; ++r) check(table[i].write_only[r]);
    }
}

}  // namespace
