// Labels, HEX_OF and the order of the symbol table.
#include "test_image.h"

namespace {

using dis::S;

// Starts in pass 1, since USE_SYMBOL warns about a new symbol in pass 2.
void fresh_tables() {
    dis::INIT_STATE();
    dis::CREATE_SYMBOL_TABLES();
    S.PASS_2 = false;
}

TEST(Symbols, HexOf) {
    // A positive n gives two digits for each of n bytes, counted from the low end, so 0x100 with 1
    // is "00". A negative n drops leading zeros but leaves one digit, so 0 is "0".
    struct { uint32_t value; int n; const char *hex; } cases[] = {
        {0x1FF, 2, "01FF"}, {0x1FF, -4, "1FF"}, {0, -4, "0"}, {0x100, 1, "00"},
        {0x12345678, 4, "12345678"}, {0xFFFFFFFF, -4, "FFFFFFFF"}, {0x0A, -2, "A"},
    };
    for (const auto &c : cases) {
        dis::HEX_OF(c.value, c.n);
        EXPECT_EQ(S.HEX, c.hex) << c.value << " " << c.n;
    }
}

TEST(Symbols, LabelsByKindAndInOnePass) {
    // The letter comes from the table, and in table 0 from the flag. The digits are filled up to
    // an even number: 0x1FF gives 01FF and 5 gives 05.
    struct { uint32_t value; int width; uint8_t flags; int table; const char *label; const char *one_pass; } cases[] = {
        {0x3F, 8, 0, 3, "I_3F", "16'3F"},
        {5, 3, 0, 1, "B_05", "16'05"},
        {0x0A, 8, dis::FLAG_VARIABLE, 0, "V_0A", "16'0A"},
        {0x1FF, 9, dis::FLAG_TARGET, 0, "A_01FF", "16'01FF"},
        {0x23, 9, dis::FLAG_TARGET, 0, "A_23", "16'23"},
        {0x623, 11, dis::FLAG_TARGET, 0, "A_0623", "16'0623"},
        {0x12345, 32, dis::FLAG_END, 0, "A_012345", "16'012345"},
    };
    for (const auto &c : cases) {
        fresh_tables();
        dis::USE_SYMBOL(c.value, c.width, c.flags, c.table);
        EXPECT_EQ(S.LABEL, c.label);
        // The same symbol is used once more: in one pass its label is the plain number.
        S.ONE_PASS = true;
        dis::USE_SYMBOL(c.value, c.width, c.flags, c.table);
        EXPECT_EQ(S.LABEL, c.one_pass);
    }
}

// (addr, width, flags) of table 0 in table order
std::vector<std::tuple<uint32_t, int, int>> table0() {
    std::vector<std::tuple<uint32_t, int, int>> out;
    // Each address has a list of record numbers; walking it shows the order in the table, not the
    // order of creation.
    for (const auto &g : S.tables[0])
        for (int r : g.second) out.emplace_back(S.records[r].addr, S.records[r].width, S.records[r].flags);
    return out;
}

TEST(Symbols, RecordsOfOneAddressKeepTheListOrder) {
    using T = std::vector<std::tuple<uint32_t, int, int>>;
    const uint8_t TGT = dis::FLAG_TARGET, VAR = dis::FLAG_VARIABLE, END = dis::FLAG_END;
    fresh_tables();
    // the first address of the table: new records go behind its first record
    dis::USE_SYMBOL(0x10, 9, TGT, 0);
    dis::USE_SYMBOL(0x10, 8, VAR, 0);
    // Goes directly behind the first record and so in front of the variable entered before it.
    dis::USE_SYMBOL(0x10, 11, END, 0);
    EXPECT_EQ(table0(), (T{{0x10, 9, TGT}, {0x10, 11, END}, {0x10, 8, VAR}}));
    // any other address: new records go in front of the others
    dis::USE_SYMBOL(0x05, 9, TGT, 0);
    // 0x05 now comes first in the table, so 0x10 is an ordinary address and this record goes in
    // front of its three others.
    dis::USE_SYMBOL(0x10, 11, TGT, 0);
    dis::USE_SYMBOL(0x20, 11, END, 0);
    dis::USE_SYMBOL(0x20, 32, END, 0);
    dis::USE_SYMBOL(0x10, 9, TGT, 0);  // found again, not new
    EXPECT_EQ(table0(), (T{{0x05, 9, TGT}, {0x10, 11, TGT}, {0x10, 9, TGT}, {0x10, 11, END},
                           {0x10, 8, VAR}, {0x20, 32, END}, {0x20, 11, END}}));
    EXPECT_EQ(S.SYMBOL_COUNT, 7);
}

TEST(Symbols, OneRecordPerValueInTheOtherTables) {
    fresh_tables();
    dis::USE_SYMBOL(0x3F, 8, 0, 3);
    dis::USE_SYMBOL(0x3F, 8, 0, 3);
    dis::USE_SYMBOL(0x10, 8, dis::FLAG_VARIABLE, 0);
    dis::USE_SYMBOL(0x10, 9, dis::FLAG_TARGET, 0);
    EXPECT_EQ(S.tables[3].size(), 1u);
    // 0x3F counts once; 0x10 counts twice, as variable and as target.
    EXPECT_EQ(S.SYMBOL_COUNT, 3);
}

TEST(Symbols, PassTwoMarksAndWarnsAboutNewSymbols) {
    fresh_tables();
    S.INSTR_ADDR = 7;
    dis::USE_SYMBOL(0x40, 9, dis::FLAG_TARGET, 0);
    int old = S.CUR_SYMBOL;
    // The record takes the instruction address at its creation; its marks stay 0 until pass 2 uses
    // it.
    EXPECT_EQ(S.records[old].ref, 7u);
    EXPECT_EQ(S.records[old].marks, 0);
    S.PASS_2 = true;
    testing::internal::CaptureStdout();
    dis::USE_SYMBOL(0x40, 9, dis::FLAG_TARGET, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(S.records[old].marks, dis::MARK_TARGET_USED | dis::MARK_USED);
    testing::internal::CaptureStdout();
    // A symbol new in pass 2 is still entered, so the count rises to 2; the warning shows its
    // value in eight digits.
    dis::USE_SYMBOL(0x1A40, 11, dis::FLAG_TARGET, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nNew symbol in 2nd pass: 16'00001A40\n");
    EXPECT_EQ(S.SYMBOL_COUNT, 2);
}

TEST(Symbols, UnknownTableIsFatal) {
    fresh_tables();
    // Table 5 ends the program, so the call runs in a child process.
    EXPECT_EXIT(dis::USE_SYMBOL(1, 8, 0, 5), testing::ExitedWithCode(dis::FATAL_STATUS), "");
}

}  // namespace
