// DIS_C5X: the memory map of the chosen processor. The answers 54 to 57 give
// the PIC16C54 to PIC16C57 as DIS_C5X has always known them; a part answered
// by its name gives what the table of parts says of it.
#include "dis.h"

namespace dis {

namespace {

constexpr uint32_t CONFIG_ADDRESS = 0xFFF;  // the configuration word of the PIC16C5X
constexpr uint32_t ID_LOCATIONS = 4;        // behind program memory

}  // namespace

uint32_t PROGRAM_MEMORY_WORDS() {
    if (S.PART != nullptr) return S.PART->program_words;
    // the answers 54 to 57: the memory of the PIC16C54 to 57 in the table of parts
    const parts::Part *part = parts::find_part("16C" + std::to_string(S.PROC_NUMBER));
    return part != nullptr ? part->program_words : 0x800;
}

uint32_t RESET_VECTOR() {
    if (S.PART != nullptr) return S.PART->reset_vector;
    return PROGRAM_MEMORY_WORDS() - 1;  // the PIC16C54 to 57: the last word
}

bool INTERRUPT_VECTOR(uint32_t &addr) {
    if (S.PART == nullptr || S.PART->interrupt_vector == parts::NO_ADDRESS) return false;
    addr = S.PART->interrupt_vector;
    return true;
}

uint32_t CONFIG_WORD_ADDRESS() { return S.PART != nullptr ? S.PART->config_address : CONFIG_ADDRESS; }

uint32_t ID_ADDRESS() { return S.PART != nullptr ? S.PART->id_address : PROGRAM_MEMORY_WORDS(); }

uint32_t ID_COUNT() { return S.PART != nullptr ? S.PART->id_count : ID_LOCATIONS; }

bool CALIBRATION_AT(uint32_t addr) {
    return S.PART != nullptr && S.PART->calibration_word && addr == S.PART->reset_vector;
}

std::string PROCESSOR_NAME() {
    return S.PART != nullptr ? std::string("PIC") + S.PART->name : "PIC16C" + std::to_string(S.PROC_NUMBER);
}

namespace {

const parts::Register *register_of(uint32_t f) {
    return S.PART != nullptr ? parts::register_at(*S.PART, f) : nullptr;
}

}  // namespace

bool PART_REGISTER_NAME(uint32_t f, std::string &name) {
    const parts::Register *reg = register_of(f);
    if (reg == nullptr) return false;
    name = reg->name;
    return true;
}

bool PART_BIT_NAME(uint32_t f, int b, std::string &name) {
    const parts::Register *reg = register_of(f);
    if (reg == nullptr || S.ONE_PASS) return false;
    const parts::Bit *bit = parts::bit_at(*reg, static_cast<unsigned>(b));
    if (bit == nullptr || IS_VASK_WORD(bit->name)) return false;
    name = bit->name;
    if (S.PASS_2) S.part_bits[name] = b;
    return true;
}

void WRITE_PART_BITS() {
    for (const auto &b : S.part_bits) WRITE_INDENTED(b.first + "\t=\t16'0" + std::to_string(b.second));
}

bool ENHANCED_CORE() { return S.PART != nullptr && S.PART->core == parts::Core::ENHANCED; }

}  // namespace dis
