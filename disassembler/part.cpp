// DIS_C5X: the memory map of the chosen processor. The answers 54 to 57 give
// the PIC16C54 to PIC16C57 as DIS_C5X has always known them; a part answered
// by its name gives what the table of parts says of it.
#include "dis.h"

namespace dis {

namespace {

// processor, words of program memory (the reset vector is the last one)
struct Memory {
    int proc;
    uint32_t words;
};
static const Memory MEMORIES[] = {
    {54, 0x200},
    {55, 0x200},
    {56, 0x400},
    {57, 0x800},
};

constexpr uint32_t CONFIG_ADDRESS = 0xFFF;  // the configuration word of the PIC16C5X
constexpr uint32_t ID_LOCATIONS = 4;        // behind program memory

}  // namespace

uint32_t PROGRAM_MEMORY_WORDS() {
    if (S.PART != nullptr) return S.PART->program_words;
    for (const Memory &m : MEMORIES)
        if (m.proc == S.PROC_NUMBER) return m.words;
    return 0x800;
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

bool ENHANCED_CORE() { return S.PART != nullptr && S.PART->core == parts::Core::ENHANCED; }

}  // namespace dis
