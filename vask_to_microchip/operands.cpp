// Operand translation: register names become register numbers, the field
// width prefixes that fit the operand's field are removed, and the rest is
// rewritten as an expression.
#include <cstdio>
#include <iterator>
#include <string_view>

#include "vask.h"
#include "word_index.h"

namespace vask {

namespace {

// Register names: VASK operand, Microchip text.
struct RegisterName {
    const char *vask;
    const char *microchip;
};

const RegisterName REGISTER_NAMES[] = {
    {"W", "W"},
    {"{FSR}", "0"},  // indirect access through FSR
    {"RTCC", "1"},
    {"PCL", "2"},
    {"F", "3"},
    {"STATUS", "3"},
    {"FSR", "4"},
    {"PORTA", "5"},
    {"PORTB", "6"},
    {"PORTC", "7"},
    {"$PORTA", "5"},
    {"$PORTB", "6"},
    {"$PORTC", "7"},
    {"EEDATA", "0x8"},  // PIC16C84
    {"EEADR", "0x9"},
    {"PCLATH", "0xA"},
    {"INTCON", "0xB"},
    {"ADCON0", "0x8"},  // PIC16C71
    {"ADRES", "0x9"},
};
static_assert(sizeof(REGISTER_NAMES) / sizeof(REGISTER_NAMES[0]) == 19, "19 register names");

// The registers every part has at the same address under VASK's names; the
// other names of REGISTER_NAMES are those of the PIC16C5X, 16C71 and 16C84.
const char *const CORE_REGISTERS[] = {"W", "{FSR}", "RTCC", "PCL", "F", "STATUS", "FSR"};
static_assert(std::size(CORE_REGISTERS) == 7, "seven registers of every part");

bool core_register(std::string_view name) {
    for (const char *core : CORE_REGISTERS)
        if (name == core) return true;
    return false;
}

// A register name of the part named by .PROCSET becomes its address there
// (a port also with the $ in front); false for a name that is no register
// of the part, which stays a name.
bool part_register(Line &op) {
    std::string_view name = op.view();
    if (name.size() > 1 && name[0] == '$') name.remove_prefix(1);
    const parts::Register *reg = parts::find_register(*ST.PART, name);
    if (reg == nullptr) return false;
    char text[16];
    std::snprintf(text, sizeof text, reg->address < 8 ? "%u" : "0x%X", reg->address);
    NAME_PART_REGISTER(op, *reg, text);
    return true;
}

// Removes prefix when the operand begins with it.
void drop_prefix(Line &op, std::string_view prefix) {
    if (op.at(1) == prefix[0] && op.view().substr(0, prefix.size()) == prefix)
        op.erase(1, static_cast<int>(prefix.size()));
}

}  // namespace

bool IS_LITERAL(const Line &op) { return op.length() >= 2 && op.at(1) == '#'; }

bool SPLIT_BIT_OPERAND() {
    int at = ST.OPERAND.find(":#");
    if (at == 0) return false;
    ST.SAVED_OPERAND = ST.OPERAND.copy(1, at - 1);
    ST.OPERAND = ST.OPERAND.copy(at + 2, ST.OPERAND.length());
    return true;
}

void REPLACE_REG(Line &op) {
    if (op.empty()) return;
    static const platform::WordIndex index(std::size(REGISTER_NAMES), [](size_t i) { return REGISTER_NAMES[i].vask; });
    const int row = index.find(op.view());
    if (row != platform::WordIndex::NONE && (ST.PART == nullptr || core_register(op.view()))) {
        const char *number = REGISTER_NAMES[row].microchip;
        if (NAMES_ON() && number[0] != 'W')  // a core register: its number is its address, 0 to 4
            NAME_REGISTER(op, static_cast<unsigned>(number[0] - '0'), number);
        else
            op = number;
        return;
    }
    if (ST.PART != nullptr && part_register(op)) return;
    drop_prefix(op, "5^");
    drop_prefix(op, "7^");
    REPLACE_EXPR(op);
}

void REPLACE_BIT(Line &op) {
    if (op.empty()) return;
    drop_prefix(op, "3^");
    REPLACE_EXPR(op);
}

void REPLACE_ADDR(Line &op) {
    if (op.empty()) return;
    drop_prefix(op, "8^");
    drop_prefix(op, "9^");
    drop_prefix(op, "11^");
    REPLACE_EXPR(op);
}

void REPLACE_LIT(Line &op) {
    if (op.empty()) return;
    drop_prefix(op, "#");
    drop_prefix(op, "8^");
    REPLACE_EXPR(op);
}

void BIT_INSTRUCTION(const char *mnemonic) {
    OUT("\t");
    OUT(mnemonic);
    REPLACE_REG(ST.SAVED_OPERAND);
    REPLACE_BIT(ST.OPERAND);
    OUT("\t");
    OUT(ST.SAVED_OPERAND.view());
    OUT(",");
    OUT(ST.OPERAND.view());
}

}  // namespace vask
