// The parts: every 12-bit-core PIC that gpasm knows, and the 14-bit parts the
// translators take, each with its memory map and its special registers and
// bits under the names its data sheet gives. One table, read by all three
// programs: a program asks it for an address, never writes one of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace parts {

enum class Core {
    BASELINE,  // the 12-bit core of the PIC16C5X: 33 instructions
    ENHANCED,  // the enhanced 12-bit core (16F527, 16F570, 12F529T39A/T48A): MOVLB, RETFIE, RETURN
               // (gpasm 1.4 takes only MOVLB on the 12F529T39A/T48A)
    MIDRANGE,  // the 14-bit core (16C71, 16C84, 16F84 ...): translators only
};

// A named bit of a special register: its name and its number, 0 to 7.
struct Bit {
    const char *name;
    unsigned number;
};

// The address of a register that has none in the data memory: the OPTION
// and TRIS registers of the 12-bit core, which only the OPTION and TRIS
// instructions write.
constexpr unsigned NO_ADDRESS = 0xFFFF;

// A special register: its name, its file address (bank bits included, as
// the part's header gives it), and its named bits. Several rows may share an
// address (PORTB beside GPIO, INTCON0 beside INTCON); the first row of an
// address is its name.
struct Register {
    const char *name;
    unsigned address;
    const Bit *bits;
    std::size_t bit_count;
};

struct Part {
    const char *name;            // as Microchip writes it behind "PIC": "12F508"
    Core core;
    unsigned program_words;      // words of program memory: 256 to 2048
    unsigned page_words;         // words a GOTO reaches: 512 (the page bits pick the page)
    unsigned pages;              // program_words / page_words, at least 1
    unsigned reset_vector;       // where execution starts
    unsigned interrupt_vector;   // where an interrupt jumps to; NO_ADDRESS on parts without interrupts
    unsigned data_memory;        // the data EEPROM or flash data memory in the image; NO_ADDRESS for none
    unsigned data_bytes;         // ... its bytes
    bool data_packed;            // ... two bytes to a word of the image (gpasm's DB there on the 12-bit
                                 // core: the address counts bytes), else one byte in each word (14-bit)
    bool calibration_word;       // the last program word holds the factory MOVLW of OSCCAL
    unsigned config_address;     // the configuration word
    unsigned id_address;         // the first of the ID locations
    unsigned id_count;           // how many ID locations
    unsigned data_banks;         // data memory banks that FSR (or MOVLB) selects
    unsigned max_ram;            // the highest data address (__MAXRAM)
    const Register *registers;   // the special registers, by address
    std::size_t register_count;
    const char *header;          // its own gputils include file ("p12f508.inc"); nullptr when none
    const Register *write_only;  // OPTION_REG, TRISGPIO, TRISB ...: address NO_ADDRESS, named for
    std::size_t write_only_count; // their bits (the 12-bit core; none on the 14-bit core)
};

// The part of a name as Microchip writes it: "12F508", "PIC12F508",
// "p12f508", "16C56A", found letter case blind. nullptr if unknown.
const Part *find_part(std::string_view name);

// The processor of an include file's name: "p12f508.inc" gives 12F508,
// "P16C5X.INC" no part (it names no single part). nullptr if none.
const Part *part_of_header(std::string_view file_name);

// The register of a name on a part, letter case blind; nullptr if the part
// has no register of that name.
const Register *find_register(const Part &part, std::string_view name);

// The register of a name among the part's write-only registers (OPTION_REG,
// TRISB ...), letter case blind; nullptr if none. find_register never gives
// one of them, as they have no file address.
const Register *find_write_only(const Part &part, std::string_view name);

// The register at a file address on a part (the first row of that address);
// nullptr if the part has no special register there.
const Register *register_at(const Part &part, unsigned address);

// The named bit of a register, letter case blind; nullptr if none.
const Bit *find_bit(const Register &reg, std::string_view name);

// The first name of a register's bit by its number; nullptr if unnamed.
const Bit *bit_at(const Register &reg, unsigned number);

// Every part, in table order, for tests and the table of doc/parts.md.
const Part *all_parts(std::size_t &count);

}  // namespace parts
